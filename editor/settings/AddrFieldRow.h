#pragma once
#include "StcAddr.h"

#include <QObject>
#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;

// One address of a settings dialog: its field, its address button and the
// working copy that the button and the check at OK change. The record gets
// the copy only when the dialog's OK succeeds, so Cancel leaves it alone. A
// child of its dialog.
class AddrFieldRow : public QObject
{
public:
    // `label` starts the refusal text of the field (translated by the caller).
    AddrFieldRow(QDialog* dialog, QLineEdit* edit, QPushButton* button, const StcAddr& addr, const QString& label);

    // The field shows the copy's text when the copy holds an address.
    void Fill();
    // Field and button shown or hidden together; hiding keeps the text.
    void SetVisible(bool visible);
    // When `inUse`, parses the field into the copy as the copy's kind of
    // address, and one the panel writes (`written`) must lie in a register
    // the panel's driver writes; a failure shows the label followed by the
    // problem and answers false. Then a hidden, non-empty field is emptied
    // and its copy reset, so that an address switched off is not kept.
    bool Check(bool inUse, bool written = false);

    // Runs the address dialog on `addr` without the station choice, which
    // the settings records do not keep; when confirmed `edit` shows the
    // address. Whether it was confirmed.
    static bool PickShortAddr(QDialog* dialog, StcAddr* addr, QLineEdit* edit);

    StcAddr addr;

private:
    void Pick();

    QDialog* m_Dialog;
    QLineEdit* m_Edit;
    QPushButton* m_Button;
    QString m_Label;
};

#pragma once
#include <QList>
#include <QObject>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QWidget;
struct StcAddr;

// The address buttons of one dialog: each button opens the address input
// dialog on its record and, when confirmed, shows the record's text form in
// its line edit.
class AddrInputGroup : public QObject
{
    Q_OBJECT
public:
    AddrInputGroup(QObject* parent, QWidget* dialog);

    // Registers one (record, button, line edit) entry; the edit is cleared,
    // restricted to address characters and shows the record's text form when
    // the record holds an address.
    void AddAddrInput(StcAddr* addr, QAbstractButton* button, QLineEdit* edit);

public Q_SLOTS:
    void slotButtonClick(int id);

private:
    struct Entry
    {
        StcAddr* addr;
        QAbstractButton* button;
        QLineEdit* edit;
    };

    QWidget* m_Dialog;
    QList<Entry> m_Entries;
    QButtonGroup* m_Buttons;
};

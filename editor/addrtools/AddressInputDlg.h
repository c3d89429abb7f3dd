#pragma once
#include <QDialog>

class HConnect;
class QButtonGroup;
class QKeyEvent;
struct StcAddr;
struct StcRegType;

namespace Ui {
class AddressInputDlg;
}

// Composes one PLC or panel address without typing its text form:
// connection, station (fixed or read from a panel HW register), register
// type of the connection's device table and the address number, with an
// on-screen keypad. Works on its widgets until OK; the record is written
// only when every check passed. Deletes itself when closed.
//
// Two changes reach the project at construction: a record on a disabled
// connection is moved to the first enabled one, and connection 0 takes the
// name of the interface language.
class AddressInputDlg : public QDialog
{
    Q_OBJECT
public:
    AddressInputDlg(StcAddr* addr, QWidget* parent = nullptr);
    ~AddressInputDlg() override;

    // For records that keep no station (their stored form holds only the
    // connection, register and address): the station choice is not
    // offered, and OK leaves the record's station and HW flag as they are.
    void HideStation();
    // For a word record that can only be a block of the panel's own HW
    // registers: the panel is the one connection offered and HW its one
    // register, so that nothing else can be chosen and then refused.
    void OfferPanelWordsOnly();

public Q_SLOTS:
    void cbConnectIndexChanged(int index);
    void cbRegTypeChanged(int index);
    void btnGroupClicked(int id);
    // Keypad, Clear, Back and Cancel; the sending button decides.
    void btnClicked();
    // Checks the widgets in order; the first failure is shown and keeps the
    // dialog open with the record untouched.
    void btnOKClicked();

protected:
    // Return and Enter confirm; every other key is swallowed, so Escape does
    // not close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The project's connection `number`, or null.
    static HConnect* Connect(int number);
    static bool IsMultiStation(const HConnect* connect);
    static bool IsBitKind(int kind);
    // Refills cbRegType from the connection's table with the record's kind.
    void FillRegTypes(const HConnect* connect);
    int SelectedConnection() const;
    // The refusal text of the typed address against `type`; empty when it passes.
    QString CheckAddress(const StcRegType& type, const QString& firm) const;
    QString CheckStation() const;

    Ui::AddressInputDlg* ui;
    StcAddr* m_Addr;
    QButtonGroup* m_RadioGroup;
    bool m_StationHidden = false;
    bool m_PanelWordsOnly = false;
};

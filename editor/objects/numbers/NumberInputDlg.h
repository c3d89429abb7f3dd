#pragma once
#include "common/PropertyDialog.h"
#include "numbers/NumberInput.h"

class NumberFacePage;

namespace Ui {
class NumberInputDlg;
}

// Property dialog of the number input (PropertyDialog): the number pages it
// shares with the number display (NumberFacePage) with the input range as
// a second pair of limits; its own are the write and monitor addresses,
// the password mode, the keyboard's first value, the confirmation and the
// trigger. The face, flashing, text style, picture and the touch,
// notification and display conditions are the shared pages.
class NumberInputDlg : public PropertyDialog<NumberInput>
{
    Q_OBJECT
public:
    NumberInputDlg(const NumberInput* object, QWidget* parent = nullptr);
    ~NumberInputDlg() override;

public Q_SLOTS:
    void ckbPswInputModeStateChanged(int state);
    void btnWriteAddrClicked();
    // While checked, the monitor address is the write address.
    void ckbWRSameAddrStateChanged(int state);
    void editWriteAddressTextChanged(const QString& text);
    void btnReadAddrClicked();
    void ckbNeedConfirmStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(NumberInputData& data) const override;

private:
    void LoadOwn();
    void ConnectOwn();
    // The write address, record and text, also stands for the monitor address.
    void CopyWriteToRead();

    Ui::NumberInputDlg* ui;
    NumberFacePage* m_Number;
    int m_RangePair;   // the input range's limits in m_Number
};

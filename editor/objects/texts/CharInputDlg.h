#pragma once
#include "common/PropertyDialog.h"
#include "texts/CharInput.h"

class QButtonGroup;

namespace Ui {
class CharInputDlg;
}

// The property dialog of the text input (PropertyDialog): its own page
// holds the write and monitor addresses, the character count, the byte
// orders, the password mode, the keyboard, the confirmation and the
// trigger; the touch page adds the minimum press time in whole seconds.
// OK checks the write address and the monitor address (room for the whole
// text each) before the shared pages' addresses, the notification value
// and the flashing bit.
class CharInputDlg : public PropertyDialog<CharInput>
{
    Q_OBJECT
public:
    CharInputDlg(const CharInput* object, QWidget* parent = nullptr);
    ~CharInputDlg() override;

public Q_SLOTS:
    void btnWriteAddrClicked();
    void editWriteAddrTextChanged(const QString& text);
    void ckbEnReadStateChanged(int state);
    void ckbWRAddrSameStateChanged(int state);
    void btnReadAddrClicked();
    void spinNumCharValueChanged(int value);
    void ckbPswShowModeStateChanged(int state);
    void ckbNeedConfirmStateChanged(int state);
    void cbKeyBoardIndexChanged(int index);

protected:
    void Changed() override;
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(CharInputData& data) const override;

private:
    void LoadOwn();
    void ConnectOwn();
    // The read widgets' visibility and use for the monitor and same-address boxes.
    void ShowReadRows();
    // The write address, record and text, also stands for the monitor address.
    void CopyWriteToRead();
    // The font widgets the pinyin keyboard does not offer are usable only
    // with the character keyboard.
    void EnableForKeyboard(int index);

    Ui::CharInputDlg* ui;
};

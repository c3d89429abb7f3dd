#pragma once
#include "buttons/BitButton.h"
#include "common/PropertyDialog.h"

namespace Ui {
class BitButtonDlg;
}

class QButtonGroup;

// The property dialog of the bit button (PropertyDialog): its own page
// holds the function, the trigger, the confirmation and the write and
// monitor addresses; the shape page shows one state at a time (the current
// state buttons switch it, once the flashing bit of the state left parses),
// with a text and a picture page per state.
class BitButtonDlg : public PropertyDialog<BitButton>
{
    Q_OBJECT
public:
    BitButtonDlg(const BitButton* object, QWidget* parent = nullptr);
    ~BitButtonDlg() override;

public Q_SLOTS:
    void tabControlSettingIndexChanged(int index);
    void btnCurState0Clicked();
    void btnCurState1Clicked();
    void btngpFuncClicked(int id);
    void btnWriteAddrClicked();
    void editWriteAddrTextChnaged(const QString& text);
    void ckbEnableReadStateChanged(int state);
    void ckbIsWRSameAddrStateChanged(int state);
    void btnReadAddrClicked();
    void tabTextImgIndexChanged(int index);
    void btnCopyTextToState1Clicked();
    void btnCopyTextToState0Clicked();
    void btnState0SelectImgClicked();
    void btnCopyImgToState1Clicked();
    void btnCopyImgToState0Clicked();
    void ckbNeedConfirmStateChanged(int state);
    void slotCkbAllStateSetTspChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(BitButtonData& data) const override;
    bool CheckFieldText(const AddressRow<BitButtonData>& row, QLineEdit* edit, QString* failure) override;

private:
    void SetUpOwn();
    void LoadOwn();
    void ConnectOwn();

    // Shows state `target` once the flashing bit of the state being left
    // parses; otherwise stays in that state.
    void SwitchState(bool target);
    void BindState(bool on);
    void ShowStateButtons(bool on);
    void CopyText(bool toOn);
    void CopyPicture(bool toOn);
    // The monitor address follows the write address.
    void CopyWriteToMonitor();
    void EnableConfirmTime(bool on);

    Ui::BitButtonDlg* ui;
    QButtonGroup* m_FuncGroup = nullptr;
};

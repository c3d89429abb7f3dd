#pragma once
#include "buttons/BitButton.h"
#include "common/TwoStateDialog.h"

namespace Ui {
class BitButtonDlg;
}

class QButtonGroup;

// The property dialog of the bit button (PropertyDialog): its own page
// holds the function, the trigger, the confirmation and the write and
// monitor addresses; the two-state pages (TwoStatePages) show one state at
// a time, with a text and a picture page per state.
class BitButtonDlg : public TwoStateDialog<BitButton>
{
    Q_OBJECT
public:
    BitButtonDlg(const BitButton* object, QWidget* parent = nullptr);
    ~BitButtonDlg() override;

public Q_SLOTS:
    void btngpFuncClicked(int id);
    void btnWriteAddrClicked();
    void editWriteAddrTextChnaged(const QString& text);
    void ckbEnableReadStateChanged(int state);
    void ckbIsWRSameAddrStateChanged(int state);
    void btnReadAddrClicked();
    void ckbNeedConfirmStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(BitButtonData& data) const override;
    bool CheckFieldText(const AddressRow<BitButtonData>& row, QLineEdit* edit, QString* failure) override;

private:
    void SetUpOwn();
    void LoadOwn();
    void ConnectOwn();

    // The monitor address follows the write address.
    void CopyWriteToMonitor();
    void EnableConfirmTime(bool on);

    Ui::BitButtonDlg* ui;
    QButtonGroup* m_FuncGroup = nullptr;
};

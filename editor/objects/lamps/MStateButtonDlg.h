#pragma once
#include "lamps/MStateButton.h"
#include "lamps/MultiStateDialog.h"

namespace Ui {
class MStateButtonDlg;
}

// The property dialog of the multi-state button (MultiStateDialog): its own
// page holds the switch mode with its constant, the data type, the written
// and the watched word, the trigger, the confirmation and how the watched
// value selects a state (StateValueRows); the appearance page is
// MultiStatePages; the touch and display pages hold the conditions.
class MStateButtonDlg : public MultiStateDialog<MStateButton>
{
    Q_OBJECT
public:
    MStateButtonDlg(const MStateButton* object, QWidget* parent = nullptr);
    ~MStateButtonDlg() override;

public Q_SLOTS:
    void cbStateSwModeIndexChanged(int index);
    void cbDataTypeIndexChanged(int index);
    void btnWriteAddrClicked();
    void ckbIsWRSameAddrStateChanged(int state);
    void editWriteAddrTextChanged(const QString& text);
    void btnReadAddrClicked();
    void ckbNeedConfirmStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(MStateButtonData& data) const override;
    QString FieldName(const AddressRow<MStateButtonData>& row) const override;

private:
    void ShowSwitchMode(int mode);
    // The constant takes only values of the data type shown.
    void BoundConstant();
    void CopyWriteToMonitor();
    void EnableConfirmTime(bool on);

    Ui::MStateButtonDlg* ui;
};

#pragma once
#include "common/TwoStateDialog.h"
#include "lamps/BitLight.h"

namespace Ui {
class BitLightDlg;
}

// The property dialog of the bit lamp (PropertyDialog): its own page holds
// the watched bit; the two-state pages (TwoStatePages) show one state at a
// time, with a text and a picture page per state; the display page holds
// the display condition. The lamp has no touch page.
class BitLightDlg : public TwoStateDialog<BitLight>
{
    Q_OBJECT
public:
    BitLightDlg(const BitLight* object, QWidget* parent = nullptr);
    ~BitLightDlg() override;

public Q_SLOTS:
    void btnReadAddrClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    Ui::BitLightDlg* ui;
};

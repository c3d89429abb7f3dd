#pragma once
#include "common/PropertyDialog.h"
#include "shapes/CornerFlowBlock.h"

class FlowControlsPage;

namespace Ui {
class CornerFlowBlockDlg;
}

// The property dialog of the corner flow block (PropertyDialog, without a
// preview): the three colours, the pipe width, the trigger bit, direction
// and speed (FlowControlsPage) and the display condition. A pipe width
// outside the list stays until the user chooses one; OK refuses a width
// the path cannot be cut into.
class CornerFlowBlockDlg : public PropertyDialog<CornerFlowBlock>
{
    Q_OBJECT
public:
    CornerFlowBlockDlg(const CornerFlowBlock* object, QWidget* parent = nullptr);
    ~CornerFlowBlockDlg() override;

    // The widths the list offers.
    static constexpr int NarrowestPipe = 16;
    static constexpr int WidestPipe = 30;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(CornerFlowBlockData& data) const override;

private:
    Ui::CornerFlowBlockDlg* ui;
    FlowControlsPage* m_Flow;
};

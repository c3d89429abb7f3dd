#pragma once
#include "common/PropertyDialog.h"
#include "shapes/FlowBlock.h"

class FlowControlsPage;

namespace Ui {
class FlowBlockDlg;
}

// The property dialog of the flow block (PropertyDialog): the fill style
// and the five colours, the layout, the number of flow blocks, the trigger
// bit, direction and speed (FlowControlsPage), the flashing rows and the
// display condition. OK checks the trigger bit, the direction bit and the
// speed register where they are in use, then the display and flashing bits.
class FlowBlockDlg : public PropertyDialog<FlowBlock>
{
    Q_OBJECT
public:
    FlowBlockDlg(const FlowBlock* object, QWidget* parent = nullptr);
    ~FlowBlockDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(FlowBlockData& data) const override;

private:
    Ui::FlowBlockDlg* ui;
    FlowControlsPage* m_Flow;
};

#pragma once
#include "stepbuttons/StepButton.h"
#include "stepbuttons/StepStatesDialog.h"

namespace Ui {
class StepButtonDlg;
}

// The property dialog of the stepping button (StepStatesDialog): its
// function page, the state pages, the touch and display pages. OK checks
// the write address, the conditions, the notification value, the custom
// values and then the flashing bit.
class StepButtonDlg : public StepStatesDialog<StepButton>
{
    Q_OBJECT
public:
    StepButtonDlg(const StepButton* object, QWidget* parent = nullptr);
    ~StepButtonDlg() override;

protected:
    bool Check(QString* failure) override;

private:
    Ui::StepButtonDlg* ui;
};

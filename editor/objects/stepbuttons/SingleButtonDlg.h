#pragma once
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/StepStatesDialog.h"

namespace Ui {
class SingleButtonDlg;
}

// The property dialog of the radio button (StepStatesDialog), with the
// spacing of its buttons on the shape page. OK checks the write address,
// the conditions, the flashing bit and then the notification value.
class SingleButtonDlg : public StepStatesDialog<SingleButton>
{
    Q_OBJECT
public:
    SingleButtonDlg(const SingleButton* object, QWidget* parent = nullptr);
    ~SingleButtonDlg() override;

protected:
    bool Check(QString* failure) override;

private:
    Ui::SingleButtonDlg* ui;
};

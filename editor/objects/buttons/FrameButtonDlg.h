#pragma once
#include "buttons/FrameButton.h"
#include "common/PropertyDialog.h"

class QButtonGroup;

namespace Ui {
class FrameButtonDlg;
}

// Property dialog of the frame button (PropertyDialog): its own page holds
// the function, the target screen and the trigger. OK checks the function
// against the screen the button is on and the target before the shared
// pages; the edited button itself is read only once, in the constructor.
class FrameButtonDlg : public PropertyDialog<FrameButton>
{
    Q_OBJECT
public:
    FrameButtonDlg(const FrameButton* object, QWidget* parent = nullptr);
    ~FrameButtonDlg() override;

public Q_SLOTS:
    // Function code := id; the target list follows the function.
    void btngpFuncClicked(int code);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    // Target list of a function: frames, pop-up windows or system windows
    // as "number:name" (3 digits, 4 for system windows); none for the
    // functions whose target is the button's own screen.
    void FillTargetList(int code);
    // The stored target number, when a screen of the list still carries it.
    void SelectStoredTarget();
    // OK's steps of the function page; each fills `failure` on refusal.
    bool CheckFunctionPlace(QString* failure);
    bool CheckTarget(QString* failure);

    Ui::FrameButtonDlg* ui;
    QButtonGroup* m_FuncGroup;
};

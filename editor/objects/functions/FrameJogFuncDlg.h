#pragma once
#include <QDialog>

class QButtonGroup;
struct StcMultiFunc;

namespace Ui {
class FrameJogFuncDlg;
}

// Edits the frame-jump step of a multi-function button: the start frame,
// the frame before the button's, a chosen frame or a chosen pop-up window
// (by list position, the panel's index of the screen), and its trigger.
// The step changes only at OK.
class FrameJogFuncDlg : public QDialog
{
    Q_OBJECT
public:
    // `step` outlives the dialog's run.
    FrameJogFuncDlg(StcMultiFunc* step, QWidget* parent = nullptr);
    ~FrameJogFuncDlg() override;

public Q_SLOTS:
    // Target kind := id; the list shows the frames (2) or the pop-up
    // windows (3), and is disabled, as it stands, for the others.
    void btngpFuncClicked(int id);
    void accept() override;

private:
    Ui::FrameJogFuncDlg* ui;
    StcMultiFunc* m_Step;
    QButtonGroup* m_Targets;
    int m_Target = 0;
};

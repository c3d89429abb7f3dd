#pragma once
#include "StcAddr.h"

#include <QDialog>

struct StcMultiFunc;

namespace Ui {
class CoilFuncDlg;
}

// Edits a coil step of a multi-function button (set, reset, toggle, jog):
// its coil, and its trigger or, for a jog, the coil's value while the
// button is held. The step changes only when OK's check of the coil passed.
class CoilFuncDlg : public QDialog
{
    Q_OBJECT
public:
    // `step` outlives the dialog's run.
    CoilFuncDlg(StcMultiFunc* step, QWidget* parent = nullptr);
    ~CoilFuncDlg() override;

public Q_SLOTS:
    void btnModifyAddrClicked();
    void accept() override;

private:
    Ui::CoilFuncDlg* ui;
    StcMultiFunc* m_Step;
    StcAddr m_Address;   // the coil as edited, until OK
};

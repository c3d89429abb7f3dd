#pragma once
#include "StcAddr.h"

#include <QDialog>

struct StcMultiFunc;

namespace Ui {
class SetDataFuncDlg;
}

// Edits a register step of a multi-function button: the data type and the
// register, and the constant of a write-data step (a user-input step asks
// the operator for the value on the panel), with its trigger. OK checks
// the register for the data type and the constant as the panel record
// reads it (ValueText); the step changes only when both pass.
class SetDataFuncDlg : public QDialog
{
    Q_OBJECT
public:
    // `step` outlives the dialog's run.
    SetDataFuncDlg(StcMultiFunc* step, QWidget* parent = nullptr);
    ~SetDataFuncDlg() override;

public Q_SLOTS:
    // The value's validator follows the data type.
    void cbDataTypeIndexChanged(int dataType);
    void btnBitAddrClick();
    void accept() override;

private:
    Ui::SetDataFuncDlg* ui;
    StcMultiFunc* m_Step;
    StcAddr m_Address;   // the register as edited, until OK
};

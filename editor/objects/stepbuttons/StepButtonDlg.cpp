/*
 * Sets up the stepping button's form and hands its states widget to the shared dialog base, which
 * the checks at OK also use.
 */
#include "stepbuttons/StepButtonDlg.h"

#include "ui_stepbuttondlg.h"

StepButtonDlg::StepButtonDlg(const StepButton* object, QWidget* parent)
    : StepStatesDialog(object, parent)
    , ui(new Ui::StepButtonDlg)
{
    ui->setupUi(this);
    UseStepStates(ui->states, nullptr, nullptr);
}

StepButtonDlg::~StepButtonDlg()
{
    delete ui;
}

// Stops at the first failure, whose message is kept.
bool StepButtonDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && CheckCustomValues(failure) && CheckConditionAddresses(failure)
           && CheckNotificationValue(failure) && Pages()->CheckFlashing(failure);
}

/*
 * Fits the shared step-states dialog to the radio button: the constructor fills the form, binds
 * the spacing field and rewords two of the shared labels.
 */
#include "stepbuttons/SingleButtonDlg.h"

#include "ui_singlebuttondlg.h"

SingleButtonDlg::SingleButtonDlg(const SingleButton* object, QWidget* parent)
    : StepStatesDialog(object, parent)
    , ui(new Ui::SingleButtonDlg)
{
    ui->setupUi(this);
    UseStepStates(ui->states, &Data().buttonSpace, "RadioButton");
    // the radio button shares the cells' backgrounds alone
    DialogKit::Need<QCheckBox>(ui->states, QStringLiteral("ckbStateFaceAllSame"))
        ->setText(tr("所有状态使用状态0的文本底色"));
    // its lines divide buttons that stand apart
    DialogKit::Need<QLabel>(ui->states, QStringLiteral("lbSeparatorColor"))->setText(tr("分割线颜色："));
}

SingleButtonDlg::~SingleButtonDlg()
{
    delete ui;
}

bool SingleButtonDlg::Check(QString* failure)
{
    // The chain stops at the first check that fails, so the later ones do not run and cannot
    // replace its message in failure.
    return CheckAddressFields(failure) && CheckCustomValues(failure) && CheckConditionAddresses(failure)
           && Pages()->CheckFlashing(failure) && CheckNotificationValue(failure);
}

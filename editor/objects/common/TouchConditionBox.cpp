/*
 * Adds two options, the ban sign and the repeated login, to the shared condition box and carries
 * them between its check boxes and ObjectConditions.
 */
#include "common/TouchConditionBox.h"

#include "common/ObjectConditions.h"
#include "ui_touchconditionbox.h"

TouchConditionBox::TouchConditionBox(QWidget* parent)
    : ControlConditionBox(parent, &ObjectConditions::touchBitCtrl, &ObjectConditions::touchGradeCtrl)
    , ui(new Ui::TouchConditionBox)
{
    ui->setupUi(this);
    // Needs the widgets that setupUi has just created.
    FindRows(QStringLiteral("Touch"), {ui->ckbEnPswWhenLowerGrade});
}

TouchConditionBox::~TouchConditionBox()
{
    delete ui;
}

void TouchConditionBox::LoadExtras(const ObjectConditions& conditions)
{
    ui->ckbEnInvalidFlag->setChecked(conditions.showBanSign);
    ui->ckbEnPswWhenLowerGrade->setChecked(conditions.reloginOnLowLevel);
}

void TouchConditionBox::WriteExtras(ObjectConditions& conditions) const
{
    conditions.showBanSign = ui->ckbEnInvalidFlag->isChecked();
    conditions.reloginOnLowLevel = ui->ckbEnPswWhenLowerGrade->isChecked();
}

void TouchConditionBox::RowsShown()
{
    // Hiding leaves the check mark alone, so WriteExtras still stores the sign's setting while
    // neither condition is on.
    ui->ckbEnInvalidFlag->setVisible(AnyOn());
}

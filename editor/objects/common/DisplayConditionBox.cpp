/*
 * Ties the shared condition box to the record's show members, creating the form first because
 * FindRows looks widgets up by name.
 */
#include "common/DisplayConditionBox.h"

#include "common/ObjectConditions.h"
#include "ui_displayconditionbox.h"

DisplayConditionBox::DisplayConditionBox(QWidget* parent)
    : ControlConditionBox(parent, &ObjectConditions::showBitCtrl, &ObjectConditions::showGradeCtrl)
{
    Ui::DisplayConditionBox form;
    form.setupUi(this);
    FindRows(QStringLiteral("Show"), {});
}

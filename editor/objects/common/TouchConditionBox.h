#pragma once
#include "common/ControlConditionBox.h"

namespace Ui {
class TouchConditionBox;
}

// The touch condition ("触摸控制"): the levels come with the login asked for
// when the level is too low, and the sign the panel shows while touch is
// banned is offered while either condition is on.
class TouchConditionBox : public ControlConditionBox
{
    Q_OBJECT
public:
    explicit TouchConditionBox(QWidget* parent = nullptr);
    ~TouchConditionBox() override;

protected:
    void LoadExtras(const ObjectConditions& conditions) override;
    void WriteExtras(ObjectConditions& conditions) const override;
    void RowsShown() override;

private:
    Ui::TouchConditionBox* ui;
};

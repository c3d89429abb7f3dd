#pragma once
#include "common/ControlConditionBox.h"

// The display condition ("显示控制"): the object is shown only while its
// control bit has its state, or only to some user levels.
class DisplayConditionBox : public ControlConditionBox
{
    Q_OBJECT
public:
    explicit DisplayConditionBox(QWidget* parent = nullptr);
};

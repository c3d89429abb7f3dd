#pragma once
// Switches the backlight off; the next touch switches it on again.
#include "functions/PlainButtonFnc.h"

class ButtonFnc_OffBacklight : public PlainButtonFnc
{
public:
    explicit ButtonFnc_OffBacklight(QDataStream& stream);
    void ButtonFnc() override;
};

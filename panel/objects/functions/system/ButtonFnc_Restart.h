/*
 * Declares a button function that overrides only ButtonFnc of its base.
 */
#pragma once
// Reboots the panel.
#include "functions/PlainButtonFnc.h"

class ButtonFnc_Restart : public PlainButtonFnc
{
public:
    explicit ButtonFnc_Restart(QDataStream& stream);
    void ButtonFnc() override;
};

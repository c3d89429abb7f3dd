#pragma once
// Asks for the touch-screen calibration, which the host window runs.
#include "functions/PlainButtonFnc.h"

class ButtonFnc_TsCalibrate : public PlainButtonFnc
{
public:
    explicit ButtonFnc_TsCalibrate(QDataStream& stream);
    void ButtonFnc() override;
};

/*
 * Turns a touch into a call of g_PublicFnc.SetCalibrate; no calibration is done in this class,
 * which adds no state to its base.
 */
#include "ButtonFnc_TsCalibrate.h"

#include "functions/NewButtonFnc.h"
#include "PublicFnc.h"

ButtonFnc_TsCalibrate::ButtonFnc_TsCalibrate(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_TsCalibrate::ButtonFnc()
{
    g_PublicFnc.SetCalibrate();
}

// Code 31.
[[maybe_unused]] static const bool s_ButtonFnc_TsCalibrateRegistered =
    ButtonFncFactory::Register(31, "ButtonFnc_TsCalibrate", &ButtonFncFactory::Make<ButtonFnc_TsCalibrate>);

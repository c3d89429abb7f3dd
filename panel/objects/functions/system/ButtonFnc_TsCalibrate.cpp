#include "ButtonFnc_TsCalibrate.h"

#include "PublicFnc.h"

ButtonFnc_TsCalibrate::ButtonFnc_TsCalibrate(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_TsCalibrate::ButtonFnc()
{
    g_PublicFnc.SetCalibrate();
}

#include "ButtonFnc_OffBacklight.h"

#include "PublicFnc.h"

ButtonFnc_OffBacklight::ButtonFnc_OffBacklight(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_OffBacklight::ButtonFnc()
{
    g_PublicFnc.SetBacklightOff();
}

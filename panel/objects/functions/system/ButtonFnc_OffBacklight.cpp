/*
 * Forwards a touch to g_PublicFnc, which does the switching; the factory builds the object under
 * code 36.
 */
#include "ButtonFnc_OffBacklight.h"

#include "functions/NewButtonFnc.h"
#include "PublicFnc.h"

ButtonFnc_OffBacklight::ButtonFnc_OffBacklight(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_OffBacklight::ButtonFnc()
{
    g_PublicFnc.SetBacklightOff();
}

// Code 36.
[[maybe_unused]] static const bool s_ButtonFnc_OffBacklightRegistered =
    ButtonFncFactory::Register(36, "ButtonFnc_OffBacklight", &ButtonFncFactory::Make<ButtonFnc_OffBacklight>);

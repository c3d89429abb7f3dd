/*
 * Calls the static PublicFnc::Restart on a touch, without asking for confirmation here; the
 * factory builds it under code 34.
 */
#include "ButtonFnc_Restart.h"

#include "functions/NewButtonFnc.h"
#include "PublicFnc.h"

ButtonFnc_Restart::ButtonFnc_Restart(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_Restart::ButtonFnc()
{
    PublicFnc::Restart();
}

// Code 34.
[[maybe_unused]] static const bool s_ButtonFnc_RestartRegistered =
    ButtonFncFactory::Register(34, "ButtonFnc_Restart", &ButtonFncFactory::Make<ButtonFnc_Restart>);

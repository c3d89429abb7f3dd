/*
 * Ends the user's session through g_UserRight and then reports the logout to g_LogVarEvent. The
 * report is made at every action, without a check here that somebody was logged in.
 */
#include "ButtonFnc_UnUserLogin.h"

#include "functions/NewButtonFnc.h"
#include "LogVarEvent.h"
#include "UserRight.h"

ButtonFnc_UnUserLogin::ButtonFnc_UnUserLogin(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_UnUserLogin::ButtonFnc()
{
    g_UserRight.UnLoad();
    g_LogVarEvent.LogUser(LogVarEvent::LogoutId, QString(), QStringLiteral("user logout"));
}

// Code 24.
[[maybe_unused]] static const bool s_ButtonFnc_UnUserLoginRegistered =
    ButtonFncFactory::Register(24, "ButtonFnc_UnUserLogin", &ButtonFncFactory::Make<ButtonFnc_UnUserLogin>);

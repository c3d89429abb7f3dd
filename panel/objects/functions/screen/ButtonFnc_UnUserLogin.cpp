#include "ButtonFnc_UnUserLogin.h"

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

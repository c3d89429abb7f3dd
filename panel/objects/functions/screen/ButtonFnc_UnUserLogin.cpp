#include "ButtonFnc_UnUserLogin.h"

#include "LogVarEvent.h"
#include "UserRight.h"

#include <QDateTime>

ButtonFnc_UnUserLogin::ButtonFnc_UnUserLogin(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

void ButtonFnc_UnUserLogin::ButtonFnc()
{
    g_UserRight.UnLoad();
    if (!LogVarEvent::GetUsLogVar())
        return;
    StcOpretionAct entry;
    entry.logId = LogVarEvent::LogoutId;
    entry.time = quint32(QDateTime::currentSecsSinceEpoch());
    entry.content = QStringLiteral("user logout");
    g_LogVarEvent.UpdateLogSql(entry);
}

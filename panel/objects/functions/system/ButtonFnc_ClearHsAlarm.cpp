#include "ButtonFnc_ClearHsAlarm.h"

#include "functions/NewButtonFnc.h"
#include "PanelLog.h"

ButtonFnc_ClearHsAlarm::ButtonFnc_ClearHsAlarm(QDataStream& stream)
    : ParamButtonFnc<qint16>(stream)
{
}

void ButtonFnc_ClearHsAlarm::ButtonFnc()
{
    // The alarm history database is not built yet.
    WarnOnce(lcScreens(),
        QStringLiteral("deleting alarm history (button function 30) is not built yet: the button does nothing"));
}

// Code 30.
[[maybe_unused]] static const bool s_ButtonFnc_ClearHsAlarmRegistered =
    ButtonFncFactory::Register(30, "ButtonFnc_ClearHsAlarm", &ButtonFncFactory::Make<ButtonFnc_ClearHsAlarm>);

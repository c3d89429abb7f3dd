#include "ButtonFnc_AckAlarm.h"

#include "functions/NewButtonFnc.h"
#include "PanelLog.h"

ButtonFnc_AckAlarm::ButtonFnc_AckAlarm(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_AckAlarm::ButtonFnc()
{
    // The alarm tables and the alarm history are not built yet.
    if (m_Param <= 1)
        WarnOnce(lcScreens(),
            QStringLiteral("acknowledging alarms (button function 38) is not built yet: the button does nothing"));
}

// Code 38.
[[maybe_unused]] static const bool s_ButtonFnc_AckAlarmRegistered =
    ButtonFncFactory::Register(38, "ButtonFnc_AckAlarm", &ButtonFncFactory::Make<ButtonFnc_AckAlarm>);

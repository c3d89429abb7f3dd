#include "ButtonFnc_ClearHsAlarm.h"

#include "AlarmEvent.h"
#include "PanelServices.h"
#include "functions/NewButtonFnc.h"

ButtonFnc_ClearHsAlarm::ButtonFnc_ClearHsAlarm(QDataStream& stream, const ObjectContext& context)
    : ParamButtonFnc<qint16>(stream)
    , m_Alarms(context.services->alarms)
{
}

void ButtonFnc_ClearHsAlarm::ButtonFnc()
{
    // The host window reloads the alarm tables on its next 100 ms tick,
    // when the engine reports the rows gone.
    if (m_Alarms)
        m_Alarms->EmptySql(m_Param);
}

// Code 30.
[[maybe_unused]] static const bool s_ButtonFnc_ClearHsAlarmRegistered =
    ButtonFncFactory::Register(30, "ButtonFnc_ClearHsAlarm", &ButtonFncFactory::Make<ButtonFnc_ClearHsAlarm>);

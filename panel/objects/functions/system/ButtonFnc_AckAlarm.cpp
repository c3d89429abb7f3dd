#include "ButtonFnc_AckAlarm.h"

#include "AlarmEvent.h"
#include "PanelServices.h"
#include "functions/NewButtonFnc.h"

ButtonFnc_AckAlarm::ButtonFnc_AckAlarm(QDataStream& stream, const ObjectContext& context)
    : ParamButtonFnc<qint8>(stream)
    , m_Alarms(context.services->alarms)
{
}

void ButtonFnc_AckAlarm::ButtonFnc()
{
    if (!m_Alarms || m_Param > 1)
        return;
    // The history tables show the change once they read the rows again.
    if (m_Alarms->UpdateAckAlarm(m_Param == 0))
        m_Alarms->SetNeedUpHsTable(true);
}

// Code 38.
[[maybe_unused]] static const bool s_ButtonFnc_AckAlarmRegistered =
    ButtonFncFactory::Register(38, "ButtonFnc_AckAlarm", &ButtonFncFactory::Make<ButtonFnc_AckAlarm>);

#pragma once
// Deletes the alarm history of the alarm at the record's number (qint16;
// the editor writes -1: every alarm, which also clears the active alarms).
#include "functions/ParamButtonFnc.h"

class AlarmEvent;
struct ObjectContext;

class ButtonFnc_ClearHsAlarm : public ParamButtonFnc<qint16>
{
public:
    ButtonFnc_ClearHsAlarm(QDataStream& stream, const ObjectContext& context);
    void ButtonFnc() override;

private:
    AlarmEvent* m_Alarms;
};

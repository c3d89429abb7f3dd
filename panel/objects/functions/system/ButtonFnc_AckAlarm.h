#pragma once
// Acknowledges (record action 0) the open rows, or deletes (1) the closed
// rows, that the operator selected in the history alarm tables; other
// actions do nothing.
#include "functions/ParamButtonFnc.h"

class AlarmEvent;
struct ObjectContext;

class ButtonFnc_AckAlarm : public ParamButtonFnc<qint8>
{
public:
    ButtonFnc_AckAlarm(QDataStream& stream, const ObjectContext& context);
    void ButtonFnc() override;

private:
    AlarmEvent* m_Alarms;
};

#pragma once
// Acknowledges (record action 0) or deletes (1) the alarms selected in the
// alarm tables; other actions do nothing.
#include "functions/ParamButtonFnc.h"

class ButtonFnc_AckAlarm : public ParamButtonFnc<qint8>
{
public:
    explicit ButtonFnc_AckAlarm(QDataStream& stream);
    void ButtonFnc() override;
};

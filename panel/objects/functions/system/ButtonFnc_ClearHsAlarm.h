#pragma once
// Deletes the alarm history of the alarm at the record's number (qint16;
// the editor writes -1: every alarm).
#include "functions/ParamButtonFnc.h"

class ButtonFnc_ClearHsAlarm : public ParamButtonFnc<qint16>
{
public:
    explicit ButtonFnc_ClearHsAlarm(QDataStream& stream);
    void ButtonFnc() override;
};

#pragma once
// Switches the touch sound (record switch 0, LW64011; the buzzer is told
// at once) or the alarm sound (switch 1, LW64012) on or off, and stores
// the parameters so that the setting survives a restart. Record: switch
// (qint8), acts on press (bool).
#include "functions/ParamButtonFnc.h"

class ButtonFnc_SpcDataFnc : public ParamButtonFnc<qint8>
{
public:
    explicit ButtonFnc_SpcDataFnc(QDataStream& stream);
    void ButtonFnc() override;
};

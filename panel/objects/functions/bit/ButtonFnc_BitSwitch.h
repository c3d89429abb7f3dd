#pragma once
// Toggles a bit register; nothing until its device delivered the bit.
// Record: register triple, acts on press (bool).
#include "functions/RegisterButtonFnc.h"

class ButtonFnc_BitSwitch : public RegisterButtonFnc
{
public:
    explicit ButtonFnc_BitSwitch(QDataStream& stream);
    void ButtonFnc() override;
    bool CanAct() override { return Delivered<bool>(); }

private:
    // The bit as the last action found it.
    bool m_Value = false;
};

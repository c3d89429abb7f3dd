/*
 * Inverts a register bit by reading it, then writing and logging the opposite, so a delivered 1
 * becomes 0.
 */
#include "ButtonFnc_BitSwitch.h"

#include "functions/NewButtonFnc.h"

ButtonFnc_BitSwitch::ButtonFnc_BitSwitch(QDataStream& stream)
    : RegisterButtonFnc(stream)
{
    stream >> m_ActOnPress;
}

void ButtonFnc_BitSwitch::ButtonFnc()
{
    // Before the delivery there is no real bit to invert.
    if (!CanAct())
        return;
    m_Value = ReadRegister<bool>();
    WriteRegister<bool>(!m_Value);
}

// Code 2.
[[maybe_unused]] static const bool s_ButtonFnc_BitSwitchRegistered =
    ButtonFncFactory::Register(2, "ButtonFnc_BitSwitch", &ButtonFncFactory::Make<ButtonFnc_BitSwitch>);

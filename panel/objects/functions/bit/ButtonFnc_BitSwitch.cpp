#include "ButtonFnc_BitSwitch.h"

ButtonFnc_BitSwitch::ButtonFnc_BitSwitch(QDataStream& stream)
    : RegisterButtonFnc(stream)
{
    stream >> m_ActOnPress;
}

void ButtonFnc_BitSwitch::ButtonFnc()
{
    m_Value = ReadRegister<bool>();
    WriteRegister<bool>(!m_Value);
}

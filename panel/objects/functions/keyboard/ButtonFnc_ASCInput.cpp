/*
 * Decodes the record of a text entry and, at the action, passes its settings to g_KeyBuff, the
 * notification first and then the request for the keyboard.
 */
#include "ButtonFnc_ASCInput.h"

#include "functions/NewButtonFnc.h"
#include "KeyBuff.h"

ButtonFnc_ASCInput::ButtonFnc_ASCInput(QDataStream& stream)
{
    qint8 options = 0;
    qint8 length = 0;
    qint8 keyboard = 0;
    stream >> m_Hidden >> options >> length >> m_Reg >> m_ActOnPress >> keyboard;
    // The record's signed bytes are taken as unsigned, so a length read as -56 means 200 bytes.
    m_Options = quint8(options);
    m_Length = quint8(length);
    m_Keyboard = quint8(keyboard);
    m_Inform.Read(stream);
}

void ButtonFnc_ASCInput::ButtonFnc()
{
    m_Inform.Post();
    if (m_Keyboard == 0)
        g_KeyBuff.SetAscKey(m_Hidden, m_Options, m_Length, m_Reg.attribute, m_Reg.address, m_Reg.sendCode);
    else if (m_Keyboard == 1)
        g_KeyBuff.SetPyKey(m_Hidden, m_Length, m_Reg.attribute, m_Reg.address, m_Reg.sendCode);
}

// Code 11.
[[maybe_unused]] static const bool s_ButtonFnc_ASCInputRegistered =
    ButtonFncFactory::Register(11, "ButtonFnc_ASCInput", &ButtonFncFactory::Make<ButtonFnc_ASCInput>);

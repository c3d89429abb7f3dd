/*
 * Passes the record's number to g_WinControl.SetFrame as it was read; no range check is made here,
 * not even for a negative number.
 */
#include "ButtonFnc_Frame.h"

#include "functions/NewButtonFnc.h"
#include "WinControl.h"

ButtonFnc_Frame::ButtonFnc_Frame(QDataStream& stream)
    : ParamButtonFnc<qint16>(stream)
{
}

void ButtonFnc_Frame::ButtonFnc()
{
    g_WinControl.SetFrame(m_Param);
}

// Code 20.
[[maybe_unused]] static const bool s_ButtonFnc_FrameRegistered =
    ButtonFncFactory::Register(20, "ButtonFnc_Frame", &ButtonFncFactory::Make<ButtonFnc_Frame>);

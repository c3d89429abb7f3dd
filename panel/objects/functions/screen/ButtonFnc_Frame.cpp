#include "ButtonFnc_Frame.h"

#include "WinControl.h"

ButtonFnc_Frame::ButtonFnc_Frame(QDataStream& stream)
    : ParamButtonFnc<qint16>(stream)
{
}

void ButtonFnc_Frame::ButtonFnc()
{
    g_WinControl.SetFrame(m_Param);
}

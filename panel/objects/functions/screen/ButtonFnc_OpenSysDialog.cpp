#include "ButtonFnc_OpenSysDialog.h"

#include "WinControl.h"

ButtonFnc_OpenSysDialog::ButtonFnc_OpenSysDialog(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_OpenSysDialog::ButtonFnc()
{
    g_WinControl.SetSysDialog(m_Param, true);
}

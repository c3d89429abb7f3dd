#include "ButtonFnc_CloseSysDialog.h"

#include "UserRight.h"
#include "WinControl.h"
#include "functions/system/ButtonFnc_SaveParam.h"

ButtonFnc_CloseSysDialog::ButtonFnc_CloseSysDialog(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_CloseSysDialog::ButtonFnc()
{
    ButtonFnc_SaveParam::CloseBox();
    g_UserRight.SaveToReg();
    g_WinControl.SetSysDialog(m_Param, false);
}

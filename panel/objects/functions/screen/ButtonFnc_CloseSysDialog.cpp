/*
 * Closes a system window after closing the result box and calling SaveToReg. Both of these steps
 * run whatever position the record names, not just for the user management window.
 */
#include "ButtonFnc_CloseSysDialog.h"

#include "functions/NewButtonFnc.h"
#include "functions/system/ButtonFnc_SaveParam.h"
#include "UserRight.h"
#include "WinControl.h"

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

// Code 40.
[[maybe_unused]] static const bool s_ButtonFnc_CloseSysDialogRegistered =
    ButtonFncFactory::Register(40, "ButtonFnc_CloseSysDialog", &ButtonFncFactory::Make<ButtonFnc_CloseSysDialog>);

/*
 * Asks g_WinControl to show the system window the record names, through the same call that
 * ButtonFnc_CloseSysDialog makes with false.
 */
#include "ButtonFnc_OpenSysDialog.h"

#include "functions/NewButtonFnc.h"
#include "WinControl.h"

ButtonFnc_OpenSysDialog::ButtonFnc_OpenSysDialog(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

void ButtonFnc_OpenSysDialog::ButtonFnc()
{
    g_WinControl.SetSysDialog(m_Param, true);
}

// Code 39.
[[maybe_unused]] static const bool s_ButtonFnc_OpenSysDialogRegistered =
    ButtonFncFactory::Register(39, "ButtonFnc_OpenSysDialog", &ButtonFncFactory::Make<ButtonFnc_OpenSysDialog>);

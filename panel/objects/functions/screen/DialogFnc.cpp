/*
 * Opens or closes a pop-up window through the one call SetDialog. The template argument gives the
 * direction, so both button functions share one body and one record layout.
 */
#include "DialogFnc.h"

#include "functions/NewButtonFnc.h"
#include "WinControl.h"

template<bool Open>
DialogFnc<Open>::DialogFnc(QDataStream& stream)
    : ParamButtonFnc<qint8>(stream)
{
}

template<bool Open>
void DialogFnc<Open>::ButtonFnc()
{
    g_WinControl.SetDialog(m_Param, Open);
}

template class DialogFnc<true>;
template class DialogFnc<false>;

// Codes 21 and 22.
[[maybe_unused]] static const bool s_ButtonFnc_OpenDialogRegistered =
    ButtonFncFactory::Register(21, "ButtonFnc_OpenDialog", &ButtonFncFactory::Make<ButtonFnc_OpenDialog>);
[[maybe_unused]] static const bool s_ButtonFnc_CloseDialogRegistered =
    ButtonFncFactory::Register(22, "ButtonFnc_CloseDialog", &ButtonFncFactory::Make<ButtonFnc_CloseDialog>);

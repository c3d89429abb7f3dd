/*
 * Requests a system dialog from g_KeyBuff by the number fixed as template argument. The record
 * holds no dialog number, so the function code alone decides between login and date and time.
 */
#include "SysKeyFnc.h"

#include "functions/NewButtonFnc.h"
#include "KeyBuff.h"

template<quint8 Dialog>
SysKeyFnc<Dialog>::SysKeyFnc(QDataStream& stream)
    : PlainButtonFnc(stream)
{
}

template<quint8 Dialog>
void SysKeyFnc<Dialog>::ButtonFnc()
{
    g_KeyBuff.SetSysKey(Dialog);
}

template class SysKeyFnc<1>;
template class SysKeyFnc<2>;

// Codes 23 and 25.
[[maybe_unused]] static const bool s_ButtonFnc_UserLoginRegistered =
    ButtonFncFactory::Register(23, "ButtonFnc_UserLogin", &ButtonFncFactory::Make<ButtonFnc_UserLogin>);
[[maybe_unused]] static const bool s_ButtonFnc_SetDateTimeRegistered =
    ButtonFncFactory::Register(25, "ButtonFnc_SetDateTime", &ButtonFncFactory::Make<ButtonFnc_SetDateTime>);

/*
 * Writes the value fixed as template argument through WriteRegister, which logs it too. The bit's
 * old value is not read, so the action does not wait for the device to deliver it.
 */
#include "BitConstFnc.h"

#include "functions/NewButtonFnc.h"

template<bool Value>
BitConstFnc<Value>::BitConstFnc(QDataStream& stream)
    : RegisterButtonFnc(stream)
{
    stream >> m_ActOnPress;
}

template<bool Value>
void BitConstFnc<Value>::ButtonFnc()
{
    WriteRegister<bool>(Value);
}

template class BitConstFnc<true>;
template class BitConstFnc<false>;

// Codes 0 and 1.
[[maybe_unused]] static const bool s_ButtonFnc_BitSetRegistered =
    ButtonFncFactory::Register(0, "ButtonFnc_BitSet", &ButtonFncFactory::Make<ButtonFnc_BitSet>);
[[maybe_unused]] static const bool s_ButtonFnc_BitResetRegistered =
    ButtonFncFactory::Register(1, "ButtonFnc_BitReset", &ButtonFncFactory::Make<ButtonFnc_BitReset>);

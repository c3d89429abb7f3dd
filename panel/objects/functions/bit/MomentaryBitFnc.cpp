/*
 * Ties a register bit to the touch. Press and Release write opposite values with a log entry each,
 * and m_Held remembers between them that a release is still owed; the destructor settles it when
 * Release never came.
 */
#include "MomentaryBitFnc.h"

#include "functions/NewButtonFnc.h"

template<bool Held>
MomentaryBitFnc<Held>::MomentaryBitFnc(QDataStream& stream)
    : RegisterButtonFnc(stream)
{
    m_NoResume = true;
}

// The base class is still intact at this point, so m_Reg can be used. After a normal Release
// m_Held is false and nothing is written.
template<bool Held>
MomentaryBitFnc<Held>::~MomentaryBitFnc()
{
    // Not an operator's write: no log entry.
    if (m_Held)
        DataWrite<bool>(m_Reg.address, m_Reg.sendCode, m_Reg.attribute, !Held);
}

template<bool Held>
void MomentaryBitFnc<Held>::Press()
{
    WriteRegister<bool>(Held);
    m_Held = true;
}

template<bool Held>
void MomentaryBitFnc<Held>::Release()
{
    WriteRegister<bool>(!Held);
    m_Held = false;
}

template class MomentaryBitFnc<true>;
template class MomentaryBitFnc<false>;

// Codes 3 and 4.
[[maybe_unused]] static const bool s_ButtonFnc_BitPressONRegistered =
    ButtonFncFactory::Register(3, "ButtonFnc_BitPressON", &ButtonFncFactory::Make<ButtonFnc_BitPressON>);
[[maybe_unused]] static const bool s_ButtonFnc_BitPressOFFRegistered =
    ButtonFncFactory::Register(4, "ButtonFnc_BitPressOFF", &ButtonFncFactory::Make<ButtonFnc_BitPressOFF>);

/*
 * Reads the register, lets Next choose the following value of the cycle and writes it back coded;
 * if the number cannot be read, nothing is written.
 */
#include "LoopStepFnc.h"

#include "functions/NewButtonFnc.h"

template<typename T, bool Up>
LoopStepFnc<T, Up>::LoopStepFnc(QDataStream& stream)
    : ValueRangeFnc<T>(stream)
{
    stream >> this->m_ActOnPress;
}

template<typename T, bool Up>
T LoopStepFnc<T, Up>::Next(T value) const
{
    if (Up)
        return FncValue::LoopUp(value, this->m_Step, this->m_Minimum, this->m_Maximum);
    using Wide = FncValue::Wide<T>;
    if (value > this->m_Maximum)
        return this->m_Minimum;
    if (value < this->m_Minimum)
        return this->m_Maximum;
    // The value is within the limits by now, so this matters for a step of 0: with value and
    // maximum both 10, 10 >= 10 gives the minimum.
    if (Wide(value) >= Wide(this->m_Maximum) + Wide(this->m_Step))
        return this->m_Minimum;
    // Less than a full step is left above the minimum: with 0 to 10 and step 3 the values run 10,
    // 7, 4, 1 and then 10 again.
    if (Wide(value) < Wide(this->m_Minimum) + Wide(this->m_Step))
        return this->m_Maximum;
    return T(value - this->m_Step);
}

template<typename T, bool Up>
void LoopStepFnc<T, Up>::ButtonFnc()
{
    T value{};
    if (!this->ReadNumber(value))
        return;
    this->template WriteRegister<T>(this->Coded(Next(value)));
}

#define LOOPSTEPFNC(T)                     \
    template class LoopStepFnc<T, true>;  \
    template class LoopStepFnc<T, false>;
LOOPSTEPFNC(unsigned short)
LOOPSTEPFNC(short)
LOOPSTEPFNC(unsigned int)
LOOPSTEPFNC(int)
LOOPSTEPFNC(float)
#undef LOOPSTEPFNC

// Codes 8 and 9.
[[maybe_unused]] static const bool s_ButtonFnc_LoopADDRegistered =
    ButtonFncFactory::Register(8, "ButtonFnc_LoopADD", ButtonFncFactory::AllTypes<ButtonFnc_LoopADD>());
[[maybe_unused]] static const bool s_ButtonFnc_LoopDecRegistered =
    ButtonFncFactory::Register(9, "ButtonFnc_LoopDec", ButtonFncFactory::AllTypes<ButtonFnc_LoopDec>());

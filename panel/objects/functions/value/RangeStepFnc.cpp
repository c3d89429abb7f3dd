/*
 * Reads the register, adds or subtracts the step, clamps the result and writes it back in the
 * register's coding. While a continuous button is held, ButtonFnc only writes and remembers the
 * value, and Release makes the log entry. A function that is not continuous logs inside ButtonFnc.
 */
#include "RangeStepFnc.h"

#include "functions/NewButtonFnc.h"

template<typename T, bool Up>
RangeStepFnc<T, Up>::RangeStepFnc(QDataStream& stream)
    : ValueRangeFnc<T>(stream)
{
    stream >> m_Continuous >> this->m_ActOnPress;
    const quint16 attribute = this->m_Reg.attribute;
    if (FncValue::IsBcd(attribute) && FncValue::HasBcdWidth(attribute)) {
        T step = this->m_Step;
        T minimum = this->m_Minimum;
        T maximum = this->m_Maximum;
        // Every one decoded, so that none is left half done.
        const bool valid = FncValue::FromBcd(attribute, step) & FncValue::FromBcd(attribute, minimum)
                           & FncValue::FromBcd(attribute, maximum);
        // All three or none: if one is no valid BCD, step and limits all stay as read.
        if (valid) {
            this->m_Step = step;
            this->m_Minimum = minimum;
            this->m_Maximum = maximum;
        }
    }
}

template<typename T, bool Up>
void RangeStepFnc<T, Up>::ButtonFnc()
{
    T value{};
    if (!this->ReadNumber(value))
        return;
    // The limits are tested on the exact sum, so that an unsigned value
    // does not wrap below its minimum.
    const double exact = Up ? double(value) + double(this->m_Step) : double(value) - double(this->m_Step);
    // With unsigned short, value 2, step 5 and minimum 0, exact is -3 and the minimum is taken;
    // the difference cast to T would be 65533.
    T result = exact > double(this->m_Maximum) ? this->m_Maximum
               : exact < double(this->m_Minimum) ? this->m_Minimum
                                           : T(Up ? value + this->m_Step : value - this->m_Step);
    result = this->Coded(result);
    // Kept in coded form, as written, so the log entry at the release shows what went to the
    // register.
    m_LastWritten = result;
    DataWrite<T>(this->m_Reg.address, this->m_Reg.sendCode, this->m_Reg.attribute, result);
    if (!m_Continuous)
        this->Log(FncValue::Text(result));
}

template<typename T, bool Up>
void RangeStepFnc<T, Up>::Release()
{
    // A function that acts at the release writes first, so the entry below covers that value too.
    if (!this->m_ActOnPress)
        ButtonFnc();
    if (m_Continuous)
        this->Log(FncValue::Text(m_LastWritten));
}

#define RANGESTEPFNC(T)                     \
    template class RangeStepFnc<T, true>;  \
    template class RangeStepFnc<T, false>;
RANGESTEPFNC(unsigned short)
RANGESTEPFNC(short)
RANGESTEPFNC(unsigned int)
RANGESTEPFNC(int)
RANGESTEPFNC(float)
#undef RANGESTEPFNC

// Codes 6 and 7.
[[maybe_unused]] static const bool s_ButtonFnc_ADDRegistered =
    ButtonFncFactory::Register(6, "ButtonFnc_ADD", ButtonFncFactory::AllTypes<ButtonFnc_ADD>());
[[maybe_unused]] static const bool s_ButtonFnc_DecRegistered =
    ButtonFncFactory::Register(7, "ButtonFnc_Dec", ButtonFncFactory::AllTypes<ButtonFnc_Dec>());

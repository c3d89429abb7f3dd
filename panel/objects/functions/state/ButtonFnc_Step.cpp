/*
 * Reads the register as a number, derives the next state by the mode and writes it coded again.
 * NextBit and NextEntry look for the state the value stands for and share m_LastIndex as the
 * fallback. The index goes to m_StateNum, where NextEntry in turn starts its search.
 */
#include "ButtonFnc_Step.h"

#include "functions/NewButtonFnc.h"

template<typename T>
ButtonFnc_Step<T>::ButtonFnc_Step(QDataStream& stream)
    : StateButtonFnc<T>(stream)
{
}

template<typename T>
void ButtonFnc_Step<T>::ButtonFnc()
{
    T value{};
    if (!this->ReadNumber(value))
        return;
    T result{};
    switch (this->m_Mode) {
    case 0:
        result = FncValue::LoopUp(value, this->m_Step, this->m_Minimum, this->m_Maximum);
        break;
    case 1:
        if (!NextBit(value, result))
            return;
        break;
    case 2:
        if (!NextEntry(value, result))
            return;
        break;
    default:
        return;
    }
    this->m_StateNum = quint16(m_LastIndex);
    this->WriteRegister(this->Coded(result));
}

template<typename T>
bool ButtonFnc_Step<T>::NextBit(T value, T& result)
{
    int found = -1;
    // Zero is no state, yet BitValue gives 0 for a bit outside T, such as bit 16 of an unsigned
    // short, and would match it.
    if (value != 0)
        for (int k = 0; k < this->m_StateCount && found < 0; ++k)
            if (value == this->BitValue(k))
                found = k;
    // With 4 states and maximum 3, value 4 is bit 2, so 8 is written next; at 8 the index 4 passes
    // the maximum and 1 follows. Value 5 is no single bit and continues after m_LastIndex.
    int next = found >= 0 ? found + 1 : m_LastIndex + 1;
    if (next > qint64(this->m_Maximum)) {
        next = 0;
        result = 1;
    } else {
        result = this->BitValue(next);
    }
    m_LastIndex = qint16(next);
    return true;
}

template<typename T>
bool ButtonFnc_Step<T>::NextEntry(T value, T& result)
{
    const QVector<T>& table = this->m_Table;
    if (table.isEmpty())
        return false;
    // Starting at the current state tells duplicate values apart: in a table 5, 7, 5 with state 2,
    // value 5 is found at index 2, not 0. A match before the start is not seen.
    const int start = this->m_StateNum < this->m_StateCount ? this->m_StateNum : 0;
    int found = -1;
    for (int i = start; i < this->m_StateCount && i < table.size() && found < 0; ++i)
        if (table.at(i) == value)
            found = i;
    int next = found >= 0 ? found + 1 : m_LastIndex + 1;
    if (next > qint64(this->m_Maximum) || next >= table.size())
        next = 0;
    result = table.at(next);
    m_LastIndex = qint16(next);
    return true;
}

template class ButtonFnc_Step<unsigned short>;
template class ButtonFnc_Step<unsigned int>;

// Code 37.
[[maybe_unused]] static const bool s_ButtonFnc_StepRegistered =
    ButtonFncFactory::Register(37, "ButtonFnc_Step", ButtonFncFactory::UnsignedTypes<ButtonFnc_Step>());

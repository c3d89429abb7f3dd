#include "controls/SliderData.h"

#include "DataAccess.h"
#include "functions/FncValue.h"

#include <limits>
#include <type_traits>

namespace SliderRange {

// The slider's range of a float register.
constexpr int FloatSteps = 10000;
constexpr qint64 Shift32 = qint64(1) << 31;
// The widest span of a slider's range that Qt places a knob on.
constexpr qint64 WidestSpan = std::numeric_limits<int>::max();

} // namespace SliderRange

template<typename T>
qint64 SliderData<T>::Shifted(T value)
{
    if constexpr (std::is_same<T, unsigned int>::value)
        return qint64(value) - SliderRange::Shift32;
    else
        return qint64(value);
}

template<typename T>
T SliderData<T>::Unshifted(qint64 value)
{
    if constexpr (std::is_same<T, unsigned int>::value)
        return T(value + SliderRange::Shift32);
    else
        return T(value);
}

BaseSliderData::~BaseSliderData() = default;

std::unique_ptr<BaseSliderData> BaseSliderData::Read(QDataStream& stream, int valueType)
{
    switch (valueType) {
    case 0:
        return std::make_unique<SliderData<unsigned short>>(stream);
    case 1:
        return std::make_unique<SliderData<short>>(stream);
    case 2:
        return std::make_unique<SliderData<unsigned int>>(stream);
    case 3:
        return std::make_unique<SliderData<int>>(stream);
    case 4:
        return std::make_unique<SliderData<float>>(stream);
    default:
        return nullptr;
    }
}

template<typename T>
SliderData<T>::SliderData(QDataStream& stream)
{
    stream >> m_Reg;
    m_Digits = BcdDigits<T>(m_Reg.attribute);
    m_Minimum = m_Digits.Plain(FncValue::Read<T>(stream));
    m_Maximum = m_Digits.Plain(FncValue::Read<T>(stream));
    // a limit that is no finite number leaves no range to map the register
    // onto: the record is damaged
    if constexpr (std::is_floating_point<T>::value) {
        if (!qIsFinite(m_Minimum) || !qIsFinite(m_Maximum))
            stream.setStatus(QDataStream::ReadCorruptData);
    } else {
        m_Halved = Shifted(m_Maximum) - Shifted(m_Minimum) > SliderRange::WidestSpan;
    }
}

template<typename T>
int SliderData<T>::GetMin() const
{
    if constexpr (std::is_floating_point<T>::value)
        return 0;
    else
        return int(Shifted(m_Minimum));
}

template<typename T>
int SliderData<T>::GetMax() const
{
    if constexpr (std::is_floating_point<T>::value)
        return SliderRange::FloatSteps;
    else if (m_Halved)
        return int(Shifted(m_Minimum) + (Shifted(m_Maximum) - Shifted(m_Minimum)) / 2);
    else
        return int(Shifted(m_Maximum));
}

template<typename T>
int SliderData<T>::GetData() const
{
    const T value = m_Digits.Plain(DataRead<T>(m_Reg.address, m_Reg.sendCode, m_Reg.attribute));
    if constexpr (std::is_floating_point<T>::value) {
        if (!(value >= m_Minimum))   // below, or not a number
            return 0;
        if (value > m_Maximum || m_Maximum <= m_Minimum)
            return SliderRange::FloatSteps;
        // in double: the span of two finite floats may exceed a float
        return int((double(value) - m_Minimum) / (double(m_Maximum) - m_Minimum) * SliderRange::FloatSteps);
    } else {
        const qint64 low = Shifted(m_Minimum);
        // halved, the top value takes the slider's top
        const qint64 at = m_Halved ? low + (Shifted(value) - low + 1) / 2 : Shifted(value);
        return int(qBound<qint64>(GetMin(), at, qMax(GetMin(), GetMax())));
    }
}

template<typename T>
QString SliderData<T>::SetData(int value)
{
    T written{};
    if constexpr (std::is_floating_point<T>::value)
        written = T(m_Minimum + double(value) / SliderRange::FloatSteps * (double(m_Maximum) - m_Minimum));
    else if (!m_Halved)
        written = Unshifted(value);
    else if (value >= GetMax())
        written = m_Maximum;
    else
        written = Unshifted(Shifted(m_Minimum) + 2 * (qint64(value) - Shifted(m_Minimum)));
    // the register takes the digits of the number chosen; the log shows
    // the number
    DataWrite<T>(m_Reg.address, m_Reg.sendCode, m_Reg.attribute, m_Digits.Coded(written));
    return FncValue::Text(written);
}

template class SliderData<unsigned short>;
template class SliderData<short>;
template class SliderData<unsigned int>;
template class SliderData<int>;
template class SliderData<float>;

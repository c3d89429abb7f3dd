#pragma once
// Values of the button functions' records and registers: how a value of
// type T lies on the stream, its text in the operation log, and the BCD
// form of a register.
#include "DataAccess.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QString>
#include <type_traits>

namespace FncValue {

// A value of T on the stream: qint16 for the 16-bit types, qint32 for the
// 32-bit ones, a double for float.
template<typename T>
using Stored = std::conditional_t<std::is_same<T, float>::value, double,
                                  std::conditional_t<sizeof(T) == 2, qint16, qint32>>;

template<typename T>
T Read(QDataStream& stream)
{
    Stored<T> stored{};
    stream >> stored;
    return T(stored);
}

// The log text of a written value: "true"/"false" for bits, decimal
// numbers, floats with six significant digits.
inline QString Text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

template<typename T>
QString Text(T value)
{
    if constexpr (std::is_floating_point<T>::value)
        return QString::number(double(value), 'g', 6);
    else
        return QString::number(value);
}

// Sums of the 16-bit types are formed in 32-bit integers, others in T.
template<typename T>
using Wide = std::conditional_t<sizeof(T) == 2 && std::is_integral<T>::value, qint32, T>;

// A register whose number base (attribute bits 10 to 12) is BCD.
inline bool IsBcd(quint16 attribute)
{
    return ((attribute >> 10) & 0x7) == 4;
}

// Four BCD digits for value class 0, eight for class 2; other classes
// have no BCD form.
inline bool HasBcdWidth(quint16 attribute)
{
    const quint16 valueClass = RegAttr::ValueClass(attribute);
    return valueClass == 0 || valueClass == 2;
}

// A float takes part as its unsigned integer part; not a number counts 0.
template<typename T>
quint32 Unsigned(T value)
{
    if constexpr (std::is_floating_point<T>::value)
        return !(value > 0) ? 0u : value >= T(4294967295.0) ? 0xFFFFFFFFu : quint32(value);
    else
        return quint32(value);
}

// The register value read as BCD digits, the width from the value class;
// false when a digit was above 9 (taken as 9). Needs HasBcdWidth.
template<typename T>
bool FromBcd(quint16 attribute, T& value)
{
    bool ok = true;
    const quint32 coded = Unsigned(value);
    const quint32 decoded = RegAttr::ValueClass(attribute) == 0 ? BcdFromDec<unsigned short>(quint16(coded), &ok)
                                                                 : BcdFromDec<unsigned int>(coded, &ok);
    value = T(decoded);
    return ok;
}

// The value as BCD digits, the width from the value class.
template<typename T>
T ToBcd(quint16 attribute, T value)
{
    const quint32 plain = Unsigned(value);
    const quint32 coded = RegAttr::ValueClass(attribute) == 0 ? DecFromBcd<unsigned short>(quint16(plain))
                                                               : DecFromBcd<unsigned int>(plain);
    return T(coded);
}

// The next value of a cycle through minimum..maximum: out of range goes to
// the other end, past the maximum wraps to the minimum, and a sum that
// does not rise above the minimum (a step of 0 at the minimum) goes to the
// maximum.
template<typename T>
T LoopUp(T value, T step, T minimum, T maximum)
{
    if (value > maximum)
        return minimum;
    if (value < minimum)
        return maximum;
    const Wide<T> next = Wide<T>(value) + Wide<T>(step);
    if (next > Wide<T>(maximum))
        return minimum;
    if (next > Wide<T>(minimum))
        return T(next);
    return maximum;
}

} // namespace FncValue

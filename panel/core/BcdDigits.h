#pragma once
// A register that an object sizes or places something by, read as T, whose
// number may lie in BCD digits: those of an unsigned 16-bit register (value
// class 0) or 32-bit one (class 2) in the BCD base. The object's constants
// of such a register (a range, limits) are coded the same way.
#include "DataAccess.h"

#include <type_traits>

template<typename T>
class BcdDigits
{
    static constexpr bool Codable = std::is_same<T, unsigned short>::value || std::is_same<T, unsigned int>::value;

public:
    BcdDigits() = default;
    explicit BcdDigits(quint16 attribute)
        : m_Bcd(Codable && RegAttr::Base(attribute) == RegAttr::BaseBcd
                && RegAttr::ValueClass(attribute) == (sizeof(T) == 2 ? 0 : 2))
    {
    }
    bool Held() const { return m_Bcd; }
    // The number a value stands for; a nibble above 9 counts as 9, as a
    // number display of the digits reads it, so that it stays in range.
    T Plain(T value) const
    {
        T number = 0;
        Digits(value, &number);
        return number;
    }
    // The same number in *number; false when a nibble is above 9: the
    // value holds no BCD digits.
    bool Digits(T value, T* number) const
    {
        bool ok = true;
        if constexpr (Codable)
            *number = m_Bcd ? BcdFromDec<T>(value, &ok) : value;
        else
            *number = value;
        return ok;
    }
    // What the register takes to hold the number `value`.
    T Coded(T value) const
    {
        if constexpr (Codable)
            return m_Bcd ? DecFromBcd<T>(value) : value;
        else
            return value;
    }

private:
    bool m_Bcd = false;
};

// Whether a register of any value class holds BCD digits.
inline bool BcdHeld(quint16 attribute)
{
    return BcdDigits<unsigned short>(attribute).Held() || BcdDigits<unsigned int>(attribute).Held();
}

// A value read from a register of any value class as a number: what its
// BCD digits stand for where the register holds them, false when a nibble
// is above 9; the value itself otherwise.
inline bool BcdPlain(quint16 attribute, double& value)
{
    const auto decode = [&value](auto digits, auto raw) {
        decltype(raw) number = 0;
        const bool ok = digits.Digits(raw, &number);
        value = number;
        return ok;
    };
    const BcdDigits<unsigned short> narrow(attribute);
    if (narrow.Held())
        return decode(narrow, static_cast<unsigned short>(qint64(value)));
    const BcdDigits<unsigned int> wide(attribute);
    if (wide.Held())
        return decode(wide, static_cast<unsigned int>(qint64(value)));
    return true;
}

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
        if constexpr (Codable) {
            bool ok = true;
            return m_Bcd ? BcdFromDec<T>(value, &ok) : value;
        } else {
            return value;
        }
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

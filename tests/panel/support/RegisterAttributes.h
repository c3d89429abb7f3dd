#pragma once
// Attribute words of local registers in the panel's tests: the value class
// (bits 13-15) and the number base (bits 10-12); a bit register adds its
// bit number (bits 0-3).
#include <QtGlobal>

namespace RegisterAttributes {

constexpr quint16 U16 = 0 << 13;
constexpr quint16 S16 = 1 << 13;
constexpr quint16 U32 = 2 << 13;
constexpr quint16 S32 = 3 << 13;
constexpr quint16 F32 = 4 << 13;
constexpr quint16 BitType = 6 << 13;

constexpr quint16 Binary = 0 << 10;
constexpr quint16 Octal = 1 << 10;
constexpr quint16 Decimal = 2 << 10;
constexpr quint16 Hex = 3 << 10;
constexpr quint16 Bcd = 4 << 10;

} // namespace RegisterAttributes

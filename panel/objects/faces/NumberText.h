#pragma once
// The text of a number as the number display face shows it: the number base
// and BCD of a register's attribute word, rounding half up to an integer,
// the digits in the base without leading zeros (hexadecimal in lower case),
// and the decimal point put before the last decimals digits of a decimal
// integer. A float keeps its fraction and shows exactly decimals places.
#include <QString>
#include <QtGlobal>

namespace NumberText {

// Number base of an attribute word (bits 10-12): 0 binary, 1 octal,
// 2 decimal, 3 hexadecimal, 4 BCD; 5 to 7 are shown in decimal.
constexpr int BcdBase = 4;
inline int Base(quint16 attribute) { return (attribute >> 10) & 0x7; }

// The radix the digits are written in: 2, 8, 10, 16; 10 for BCD and the
// unassigned bases.
int Radix(int base);

// v cut toward zero to a 64-bit integer: a value beyond the range held at
// its end, a NaN (a scaled value whose gain or offset is none) 0. A plain
// conversion of such a value is undefined and differs from machine to
// machine (a PC shows a huge positive value as the most negative number,
// the panel's own build as -1 or a wrapped value), so the emulator and the
// panel would each show something else.
qint64 Truncated(double v);

// v rounded half up (v + 0.5 floored, then Truncated) in radix, the point inserted for
// radix 10 and decimals above 0: 2519 with 2 decimals is "25.19", 5 with 3
// decimals "0.005", -5 "-0.005".
QString Integer(double v, int radix, quint8 decimals);

// v in fixed notation with decimals places.
QString Fixed(double v, quint8 decimals);

// The text shown for an invalid BCD digit: one "#" per digit of the
// register (4 for a 16-bit, 8 for a 32-bit register).
QString InvalidBcd(bool wide);

} // namespace NumberText

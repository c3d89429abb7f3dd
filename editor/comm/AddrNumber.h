#pragma once
#include <QString>

// The number in an address text as the address converters read it: a
// register number, or a word number and the bit after its point. A text
// that is no such number, or a number beyond 16 bits or a bit beyond 15, is
// refused, so that no device address wraps onto another one.
struct AddrNumber
{
    int value = 0;  // register, word or byte number, 0..65535
    int bit = 0;    // the bit after the point, 0..15

    // The whole text as one number in `base`.
    bool Read(const QString& text, int base);
    // "word.bit", both decimal.
    bool ReadWordBit(const QString& text);
};

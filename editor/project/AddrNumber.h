#pragma once
#include <QString>

// The number in an address text as the address converters read it: a
// register number, or a word number and the bit after its point. A text
// that is no such number, or a number beyond 16 bits or a bit beyond 15, is
// refused, so that no device address wraps onto another one.
struct AddrNumber
{
    int value = 0;  // register, word or byte number, 0..maximum
    int bit = 0;    // the bit after the point, 0..15 (0..7 after a byte number)

    // The whole text as one number in `base`; a few devices number some
    // registers beyond 16 bits and say so with a larger `maximum`.
    bool Read(const QString& text, int base, uint maximum = 0xFFFF);
    // "word.bit", both decimal.
    bool ReadWordBit(const QString& text) { return ReadPointBit(text, 15); }
    // "byte.bit", both decimal.
    bool ReadByteBit(const QString& text) { return ReadPointBit(text, 7); }

private:
    bool ReadPointBit(const QString& text, uint maxBit);
};

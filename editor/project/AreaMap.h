#pragma once
#include "AddressConversion.h"

// One register of a device whose addressing is a table of areas: its name,
// the numbers it takes, the area code the panel's driver knows it by and
// where its numbers lie in the device's address space. A name may have
// several rows, one per range of numbers.
struct AreaRow
{
    // How the address text is read and placed in the device.
    enum Form : quint8 {
        Number,      // n in `radix`: offset + n × factor
        HalfNumber,  // a byte number of a device counted in words: offset + n / 2
        WordBit,     // "word.bit": offset + word, the bit as written
        ByteBit,     // "byte.bit": offset + byte, the bit (0..7) as written
        EvenByte,    // "byte.bit" in words that start at even bytes: offset + the even byte, odd byte's bits 8..15
        ByteOfWord,  // "byte.bit" in words of two bytes: offset + byte / 2, odd byte's bits 8..15
        BitIndex,    // "byte.bit" counted in bits: offset + 8 × byte + bit
        BitOfGroup,  // n: a bit of a group of sixteen, offset + n - n % 16, bit n % 16
    };
    enum Access : quint8 { AnyAccess, ReadOnly, WriteOnly };

    const char* name;
    quint8 radix;
    uint from, to;           // the numbers the row takes (the word or byte number of a point form)
    quint8 code;
    int offset;
    int factor = 1;
    Form form = Number;
    quint8 bitMode = 2;      // bit mode of a bit address: 2 bit access, 1 bit of a word
    quint8 wordMode = 0;     // bit mode of a word address
    Access access = AnyAccess;  // a register read and written at different places
};

// Every number of 16 bits.
constexpr uint AnyNumber = 0xFFFF;
// Bit mode of a bit that is read within its word and written alone.
constexpr quint8 ReadInWord = 0xFF;

// The addressing of a device as a table of areas, and the station its
// requests go to. A register the table has not, or a number outside its
// rows, is refused, and so is a device address beyond 16 bits: either
// would send the request to another register.
class AreaMap
{
public:
    template <int N>
    constexpr AreaMap(const AreaRow (&rows)[N], AddressConversion::StationRule station)
        : m_Rows(rows)
        , m_Count(N)
        , m_Station(station)
    {
    }

    bool Convert(const StcAddr& addr, const HConnect& connection, StcComMapEntry& entry) const;
    // Whether the register's numbers are byte numbers that the device's
    // words halve, an odd one meaning the word of the even one before it.
    bool HalvesByteNumbers(const QString& regName) const;

private:
    bool Place(const AreaRow& row, const StcAddr& addr, StcComMapEntry& entry) const;

    const AreaRow* m_Rows;
    int m_Count;
    AddressConversion::StationRule m_Station;
};

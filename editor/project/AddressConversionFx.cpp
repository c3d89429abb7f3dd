// The FX family: the maker's controllers and drive, the MITSUBISHI FX3U and
// FX2N and the FX-compatible controllers. Their drivers address the device
// memory as 16-bit words: a register becomes an area code and a word
// address, a bit register also a bit number in that word. Every converter
// sends to the address's own station.
#include "AddressConversion.h"

#include "AddrNumber.h"
#include "StcAddr.h"

namespace AddressConversionFxMaps {

// The FX types the two maps range-check by.
enum FxType : quint8 { CounterValue = 0, TimerValue = 1, DataRegister = 2, Relay = 3, State = 4,
                       CounterContact = 5, TimerContact = 6, Input = 7, Output = 8 };

struct FxRegister
{
    const char* name;
    FxType type;
    int base;
};

// Within a type the number alone tells the ordinary from the special range
// (M or SM, D or SD, CW or CD).
const FxRegister FxRegisters[] = {
    {"X", Input, 8},          {"Y", Output, 8},       {"M", Relay, 10},         {"SM", Relay, 10},
    {"S", State, 10},         {"C", CounterContact, 10}, {"T", TimerContact, 10}, {"D", DataRegister, 10},
    {"SD", DataRegister, 10}, {"TW", TimerValue, 10}, {"CW", CounterValue, 10}, {"CD", CounterValue, 10},
};

// One range of numbers of a type in a map: area code, and the device
// address first + n × factor (factor 0: first + n / 16, the word of bit n).
struct MapRange
{
    FxType type;
    int from, to;
    quint8 code;
    int first;
    int factor;
};

constexpr int BitWord = 0;

// The FX3U map of the maker's controllers and the MITSUBISHI FX3U.
const MapRange Fx3uMap[] = {
    {CounterValue, 0, 199, 0, 1280, 1},       {CounterValue, 200, 255, 1, 1136, 2},
    {TimerValue, 0, 511, 2, 2048, 1},         {DataRegister, 0, 7999, 3, 8192, 1},
    {DataRegister, 8000, 8511, 4, 8384, 1},   {Relay, 0, 7679, 5, 17408, BitWord},
    {Relay, 8000, 8511, 6, 17920 - 8000 / 16, BitWord}, {State, 0, 4095, 7, 18032, BitWord},
    {CounterContact, 0, 255, 8, 17952, BitWord}, {TimerContact, 0, 511, 9, 17968, BitWord},
    {Input, 0, 255, 10, 18000, BitWord},      {Output, 0, 255, 11, 17888, BitWord},
};

// The FX2N map (variant 1) and the smaller map of the maker's drive
// (variant 0).
const MapRange Fx2nMap[] = {
    {CounterValue, 0, 199, 0, 1280, 1},       {CounterValue, 200, 255, 1, 1136, 2},
    {TimerValue, 0, 255, 2, 2048, 1},         {DataRegister, 0, 7999, 3, 8192, 1},
    {DataRegister, 8000, 8999, 4, -6208, 1},  {Relay, 0, 7999, 5, 0, BitWord},
    {Relay, 8000, 8999, 6, 224 - 8000 / 16, BitWord}, {State, 0, 999, 7, 320, BitWord},
    {CounterContact, 0, 255, 8, 240, BitWord}, {TimerContact, 0, 255, 9, 256, BitWord},
    {Input, 0, 255, 10, 288, BitWord},        {Output, 0, 255, 11, 192, BitWord},
};
const MapRange DriveMap[] = {
    {CounterValue, 0, 199, 0, 1280, 1},       {CounterValue, 200, 255, 1, 1136, 2},
    {TimerValue, 0, 255, 2, 1024, 1},         {DataRegister, 0, 7999, 3, 2048, 1},
    {DataRegister, 8000, 8255, 4, -6208, 1},  {Relay, 0, 1535, 5, 128, BitWord},
    {Relay, 8000, 8255, 6, 240 - 8000 / 16, BitWord}, {State, 0, 999, 7, 0, BitWord},
    {CounterContact, 0, 255, 8, 224, BitWord}, {TimerContact, 0, 255, 9, 96, BitWord},
    {Input, 0, 255, 10, 64, BitWord},         {Output, 0, 255, 11, 80, BitWord},
};

// A register of a compatible controller: decided by its name alone, without
// a range check beyond the 16 bits of the device address.
struct CompatRegister
{
    const char* name;
    int base;
    quint8 code;
    int first;       // device address: first + n (factor 1 or 2) or first + n / 16 (bits)
    int factor;
    int bitOrigin;   // bits: the number the bit numbering starts from
};

const CompatRegister Fx2nCompat[] = {
    {"X", 8, 1, 288, BitWord, 0},    {"Y", 8, 2, 192, BitWord, 0},    {"M", 10, 3, 0, BitWord, 0},
    {"S", 10, 4, 320, BitWord, 0},   {"SM", 10, 5, 224, BitWord, 8000}, {"T", 10, 6, 256, BitWord, 0},
    {"C", 10, 7, 240, BitWord, 0},   {"D", 10, 8, 8192, 1, 0},        {"SD", 10, 9, -6208, 1, 0},
    {"TW", 10, 10, 2048, 1, 0},      {"CW", 10, 11, 1280, 1, 0},      {"CD", 10, 12, 1136, 2, 0},
};
const CompatRegister Fx1sCompat[] = {
    {"X", 8, 10, 64, BitWord, 0},    {"Y", 8, 11, 80, BitWord, 0},    {"M", 10, 5, 128, BitWord, 0},
    {"S", 10, 7, 0, BitWord, 0},     {"SM", 10, 6, 240, BitWord, 8000}, {"T", 10, 9, 96, BitWord, 0},
    {"C", 10, 8, 224, BitWord, 0},   {"D", 10, 3, 2048, 1, 0},        {"SD", 10, 4, -6208, 1, 0},
    {"TW", 10, 2, 1024, 1, 0},       {"CW", 10, 0, 1280, 1, 0},       {"CD", 10, 1, 1136, 2, 0},
};

// Bit mode and bit number of an address: a bit of "D_Bit" is read and
// written inside its word; any other bit is read as part of its word and
// written as a bit.
void SetBitMode(const StcAddr& addr, StcComMapEntry& entry, int bitOfWord)
{
    entry.BitNo = 0;
    if (addr.wordFlag) {
        entry.BitMode = 0;
        return;
    }
    entry.BitMode = entry.IsRead ? 1 : 2;
    if (addr.regName == QLatin1String("D_Bit")) {
        entry.BitMode = 1;
        entry.BitNo = quint8(bitOfWord);
    }
}

// The type and number of an FX address; false for a register the maps do
// not hold or a number that is none.
bool ParseFxAddr(const StcAddr& addr, StcComMapEntry& entry, FxType& type, int& number)
{
    entry.IndirectStation = 0;
    entry.Station = addr.station;
    AddrNumber n;
    if (addr.regName == QLatin1String("D_Bit")) {
        if (!(addr.wordFlag ? n.Read(addr.addrText.section(QLatin1Char('.'), 0, 0), 10) : n.ReadWordBit(addr.addrText)))
            return false;
        type = DataRegister;
        number = n.value;
        SetBitMode(addr, entry, n.bit);
        return true;
    }
    for (const FxRegister& r : FxRegisters) {
        if (addr.regName == QLatin1String(r.name)) {
            if (!n.Read(addr.addrText, r.base))
                return false;
            type = r.type;
            number = n.value;
            SetBitMode(addr, entry, 0);
            return true;
        }
    }
    return false;
}

// Area code and device address of type and number by `map`; bits also get
// their bit number. False outside the map's ranges.
template<int N>
bool MapFxAddr(const MapRange (&map)[N], FxType type, int number, StcComMapEntry& entry)
{
    for (const MapRange& range : map) {
        if (range.type != type || number < range.from || number > range.to)
            continue;
        entry.RegCode = range.code;
        if (range.factor == BitWord) {
            entry.DevAddr = quint16(range.first + number / 16);
            entry.BitNo = quint8(number % 16);
        } else {
            entry.DevAddr = quint16(range.first + range.factor * number);
        }
        return true;
    }
    return false;
}

template<int N>
bool ConvertCompat(const CompatRegister (&registers)[N], const StcAddr& addr, StcComMapEntry& entry)
{
    entry.IndirectStation = 0;
    entry.Station = addr.station;
    SetBitMode(addr, entry, 0);
    for (const CompatRegister& r : registers) {
        if (addr.regName != QLatin1String(r.name))
            continue;
        // Their tables number bits beyond 16 bits (up to 99999); what must
        // fit 16 bits is the device address.
        AddrNumber n;
        if (!n.Read(addr.addrText, r.base, 999999) || n.value < r.bitOrigin)
            return false;
        int device = 0;
        if (r.factor == BitWord) {
            device = r.first + (n.value - r.bitOrigin) / 16;
            entry.BitNo = quint8((n.value - r.bitOrigin) % 16);
        } else {
            device = r.first + r.factor * n.value;
        }
        if (device < 0 || device > 0xFFFF)
            return false;
        entry.RegCode = r.code;
        entry.DevAddr = quint16(device);
        return true;
    }
    return false;
}

} // namespace AddressConversionFxMaps

bool AddressConversion::ConvertFx3uAddr(const StcAddr& addr, StcComMapEntry& entry)
{
    using namespace AddressConversionFxMaps;
    FxType type;
    int number = 0;
    return ParseFxAddr(addr, entry, type, number) && MapFxAddr(Fx3uMap, type, number, entry);
}

bool AddressConversion::ConvertFx2nAddr(const StcAddr& addr, quint8 variant, StcComMapEntry& entry)
{
    using namespace AddressConversionFxMaps;
    FxType type;
    int number = 0;
    if (!ParseFxAddr(addr, entry, type, number))
        return false;
    return variant == 1 ? MapFxAddr(Fx2nMap, type, number, entry) : MapFxAddr(DriveMap, type, number, entry);
}

bool AddressConversion::ConvertFx2nCompatAddr(const StcAddr& addr, StcComMapEntry& entry)
{
    return AddressConversionFxMaps::ConvertCompat(AddressConversionFxMaps::Fx2nCompat, addr, entry);
}

bool AddressConversion::ConvertFx1sCompatAddr(const StcAddr& addr, StcComMapEntry& entry)
{
    return AddressConversionFxMaps::ConvertCompat(AddressConversionFxMaps::Fx1sCompat, addr, entry);
}

// Delta DVP, FATEK, XINJE, MEGMEET, INVT, Emerson and MIKOM: FX-like
// register names, each area at a fixed offset of the device's address
// space, some areas split into ranges with offsets of their own. Rows:
// name, radix of the number, range, area code, device address offset (+ n
// × factor).
#include "DeviceAreaMaps.h"

namespace AddressConversionDeltaRows {

constexpr uint Any = AnyNumber;

// The 32-bit counters are read at their counter address and written at a
// place of their own.
const AreaRow DeltaRows[] = {
    {"M", 10, 0, 1535, 1, 2048},        {"M", 10, 1536, 4095, 2, 43520},
    {"X", 8, 0, 255, 3, 1024},          {"Y", 8, 0, 255, 4, 1280},
    {"S", 10, 0, 255, 5, 0},            {"S", 10, 256, 511, 6, 0},
    {"S", 10, 512, 767, 7, 0},          {"S", 10, 768, 1023, 8, 0},
    {"T", 10, 0, Any, 9, 1536},         {"C", 10, 0, Any, 10, 3584},
    {"D", 10, 0, 4095, 11, 4096},       {"D", 10, 4096, 9999, 12, 32768},
    {"TW", 10, 0, Any, 13, 1536},       {"CW", 10, 0, Any, 14, 3584},
    {"CD", 10, 0, Any, 255, 3584, 1, AreaRow::Number, 2, 0, AreaRow::ReadOnly},
    {"CD", 10, 0, Any, 15, 1392, 2, AreaRow::Number, 2, 0, AreaRow::WriteOnly},
};

// All numbers decimal. A bit is read within its group of sixteen and
// written alone.
constexpr AreaRow FatekBit(const char* name, quint8 code)
{
    return {name, 10, 0, Any, code, 0, 1, AreaRow::BitOfGroup, ReadInWord};
}

const AreaRow FatekRows[] = {
    FatekBit("X", 1),          FatekBit("Y", 2),         FatekBit("M", 3),
    FatekBit("S", 4),          FatekBit("T", 5),         FatekBit("C", 6),
    {"R", 10, 0, Any, 7, 0},   {"D", 10, 0, Any, 8, 0},  {"TR", 10, 0, Any, 9, 0},
    {"CR", 10, 0, Any, 10, 0}, {"F", 10, 0, Any, 11, 0}, {"DRC", 10, 0, Any, 12, 0},
};

const AreaRow XinjeXcRows[] = {
    {"X", 8, 0, Any, 0, 16384},    {"Y", 8, 0, Any, 1, 18432},    {"M", 10, 0, Any, 2, 0},
    {"SM", 10, 0, Any, 3, 16576},  {"S", 10, 0, Any, 4, 20480},   {"T", 10, 0, Any, 5, 25600},
    {"C", 10, 0, Any, 6, 27648},   {"D", 10, 0, Any, 7, 0},       {"SD", 10, 0, Any, 8, 8384},
    {"TD", 10, 0, Any, 9, 12288},  {"CD", 10, 0, Any, 10, 14336}, {"FD", 10, 0, Any, 11, 18432},
    {"SFD", 10, 0, Any, 12, 18624}, {"ED", 10, 0, Any, 13, 28672},
};

// The inputs and outputs of the expansion modules are numbered from X10000,
// X20000 and X30000 as written (octal digits); the octal ranges below are
// the same texts. Numbers between the ranges name no input.
const AreaRow XinjeXdRows[] = {
    {"M", 10, 0, Any, 0, 0},
    {"X", 8, 0, 077, 1, 20480},          {"X", 8, 010000, 011777, 2, 16640},
    {"X", 8, 020000, 020177, 3, 14544},  {"X", 8, 030000, 030077, 4, 11248},
    {"Y", 8, 0, 077, 5, 24576},          {"Y", 8, 010000, 011777, 6, 20736},
    {"Y", 8, 020000, 020177, 7, 18640},  {"Y", 8, 030000, 030077, 8, 15344},
    {"S", 10, 0, Any, 9, 28672},    {"SM", 10, 0, Any, 10, 36864},  {"T", 10, 0, Any, 11, 40960},
    {"C", 10, 0, Any, 12, 45056},   {"ET", 10, 0, Any, 13, 49152},  {"SEM", 10, 0, Any, 14, 49280},
    {"HM", 10, 0, Any, 15, 49408},  {"HS", 10, 0, Any, 16, 55552},  {"HT", 10, 0, Any, 17, 57600},
    {"HC", 10, 0, Any, 18, 58624},  {"HSC", 10, 0, Any, 19, 59648}, {"D", 10, 0, Any, 20, 0},
    {"ID", 10, 0, 99, 21, 20480},          {"ID", 10, 10000, 11599, 22, 10736},
    {"ID", 10, 20000, 20199, 23, 2736},    {"ID", 10, 30000, 30099, 24, -6464},
    {"QD", 10, 0, 99, 25, 24576},          {"QD", 10, 10000, 11599, 26, 14832},
    {"QD", 10, 20000, 20199, 27, 6832},    {"QD", 10, 30000, 30099, 28, -2368},
    {"SD", 10, 0, Any, 29, 28672},  {"TD", 10, 0, Any, 30, 32768},  {"CD", 10, 0, Any, 31, 36864},
    {"ETD", 10, 0, Any, 32, 40960}, {"HD", 10, 0, Any, 33, 41088},  {"HSD", 10, 0, Any, 34, 47232},
    {"HTD", 10, 0, Any, 35, 48256}, {"HCD", 10, 0, Any, 36, 49280}, {"HSCD", 10, 0, Any, 37, 50304},
    {"FD", 10, 0, Any, 38, 50368},  {"SFD", 10, 0, Any, 39, 58560}, {"FS", 10, 0, Any, 40, 62656},
};

// MEGMEET and INVT share the layout; their codes and some ranges differ.
const AreaRow MegmeetRows[] = {
    {"X", 8, 0, Any, 0, 1200},         {"Y", 8, 0, Any, 1, 0},
    {"M", 10, 0, 2047, 2, 2000},       {"M", 10, 2048, 10239, 2, 9952},
    {"SM", 10, 0, 255, 3, 4400},       {"SM", 10, 256, 511, 3, 29744},
    {"S", 10, 0, 1023, 4, 6000},       {"S", 10, 1024, 4095, 4, 29976},
    {"T", 10, 0, 255, 5, 8000},        {"T", 10, 256, 511, 5, 10744},
    {"C", 10, 0, 255, 6, 9200},        {"C", 10, 256, 306, 6, 9744},
    {"D", 10, 0, Any, 7, 0},
    {"SD", 10, 0, 255, 8, 8000},       {"SD", 10, 256, 511, 8, 11744},
    {"Z", 10, 0, Any, 9, 8500},
    {"TW", 10, 0, 255, 10, 9000},      {"TW", 10, 256, 511, 10, 10744},
    {"CW", 10, 0, 255, 11, 9500},      {"CW", 10, 256, 306, 11, 9744},
    {"R", 10, 0, Any, 12, 13000},
};

// The 32-bit counters from 200 take two words each.
const AreaRow InvtRows[] = {
    {"X", 8, 0, Any, 192, 1200},       {"Y", 8, 0, Any, 1, 0},
    {"M", 10, 0, 2047, 2, 2000},       {"M", 10, 2048, 10239, 2, 9952},
    {"SM", 10, 0, 255, 3, 4400},       {"SM", 10, 256, 1023, 3, 29744},
    {"S", 10, 0, 1023, 4, 6000},       {"S", 10, 1024, 4095, 4, 29976},
    {"T", 10, 0, 255, 5, 8000},        {"T", 10, 256, 511, 5, 10744},
    {"C", 10, 0, 255, 6, 9200},        {"C", 10, 256, 511, 6, 9744},
    {"D", 10, 0, Any, 7, 0},
    {"SD", 10, 0, 255, 8, 8000},       {"SD", 10, 256, 1023, 8, 11744},
    {"Z", 10, 0, Any, 11, 8500},
    {"TW", 10, 0, 255, 9, 9000},       {"TW", 10, 256, 511, 9, 10744},
    {"CW", 10, 0, 199, 10, 9500},      {"CW", 10, 200, 255, 10, 9300, 2},
    {"CW", 10, 256, 306, 10, 9488, 2},
    {"R", 10, 0, Any, 12, 13000},
};

const AreaRow EmersonRows[] = {
    {"X", 8, 0, Any, 0, 1200},         {"Y", 8, 0, Any, 1, 0},
    {"M", 10, 0, 2047, 2, 2000},       {"M", 10, 2048, 7999, 2, 9952},
    {"SM", 10, 0, Any, 3, 4400},       {"S", 10, 0, Any, 4, 6000},
    {"T", 10, 0, Any, 5, 8000},        {"C", 10, 0, Any, 6, 9200},
    {"D", 10, 0, Any, 7, 0},           {"SD", 10, 0, Any, 8, 8000},
    {"TW", 10, 0, Any, 9, 9000},
    {"CW", 10, 0, 199, 10, 9500},      {"CW", 10, 200, 255, 64, 9300, 2},
    {"Z", 10, 0, Any, 11, 8500},
};

// The user areas U0 to U7 lie 200 words apart.
const AreaRow MikomRows[] = {
    {"X", 8, 0, Any, 128, 0},          {"Y", 8, 0, Any, 1, 512},
    {"M", 10, 0, Any, 2, 4096},        {"SM", 10, 0, Any, 3, 1024},
    {"S", 10, 0, Any, 4, 2560},        {"T", 10, 0, Any, 5, 1536},
    {"C", 10, 0, Any, 6, 2048},        {"D", 10, 0, Any, 7, 0},
    {"SD", 10, 0, Any, 8, 32768},      {"TW", 10, 0, Any, 9, 33536},
    {"CW", 10, 0, Any, 10, 34048},     {"Z", 10, 0, Any, 11, 33280},
    {"U0", 10, 0, Any, 12, 40000},     {"U1", 10, 0, Any, 13, 40200},
    {"U2", 10, 0, Any, 14, 40400},     {"U3", 10, 0, Any, 15, 40600},
    {"U4", 10, 0, Any, 16, 40800},     {"U5", 10, 0, Any, 17, 41000},
    {"U6", 10, 0, Any, 18, 41200},     {"U7", 10, 0, Any, 19, 41400},
};

} // namespace AddressConversionDeltaRows

const AreaMap DeltaAreas(AddressConversionDeltaRows::DeltaRows, AddressConversion::MultiDeviceStation);
const AreaMap FatekAreas(AddressConversionDeltaRows::FatekRows, AddressConversion::MultiDeviceStation);
const AreaMap XinjeXcAreas(AddressConversionDeltaRows::XinjeXcRows, AddressConversion::MultiDeviceStation);
const AreaMap XinjeXdAreas(AddressConversionDeltaRows::XinjeXdRows, AddressConversion::MultiDeviceStation);
const AreaMap MegmeetAreas(AddressConversionDeltaRows::MegmeetRows, AddressConversion::MultiDeviceStation);
const AreaMap InvtAreas(AddressConversionDeltaRows::InvtRows, AddressConversion::MultiDeviceStation);
const AreaMap EmersonAreas(AddressConversionDeltaRows::EmersonRows, AddressConversion::MultiDeviceStation);
const AreaMap MikomAreas(AddressConversionDeltaRows::MikomRows, AddressConversion::MultiDeviceStation);

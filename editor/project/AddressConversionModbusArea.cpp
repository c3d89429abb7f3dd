// Haiwell, Taian, SamKoon, HollySys, Schneider Modicon, YASKAWA Memobus,
// ZHENGHANG, Trio and ABB: controllers reached over Modbus under their
// makers' own register names, with the area codes the panel's Modbus
// driver expects of each. Rows: name, radix, range, area code, device
// address offset (+ n × factor), then the form of the address text and the
// bit mode of a bit address where they are not a plain number and a bit
// access.
#include "DeviceAreaMaps.h"

namespace AddressConversionModbusAreaRows {

constexpr uint Any = AnyNumber;

constexpr AreaRow Bits(const char* name, AreaRow::Form form, quint8 code, int offset, quint8 bitMode)
{
    return {name, 10, 0, Any, code, offset, 1, form, bitMode};
}

const AreaRow HaiwellRows[] = {
    {"X", 10, 0, Any, 192, 0},        {"Y", 10, 0, Any, 1, 1536},      {"M", 10, 0, Any, 2, 3072},
    {"SM", 10, 0, Any, 3, 16896},     {"S", 10, 0, Any, 4, 28672},     {"T", 10, 0, Any, 5, 15360},
    {"C", 10, 0, Any, 6, 16384},      {"AI", 10, 0, Any, 199, 0},      {"AQ", 10, 0, Any, 8, 256},
    {"V", 10, 0, Any, 9, 512},        {"TCV", 10, 0, Any, 10, 15360},  {"CCV", 10, 0, Any, 11, 16384},
    {"SV", 10, 0, Any, 204, 17408},
};

// "Z" and "V" alternate in one area; the 32-bit counters from 200 take two
// words each.
const AreaRow TaianRows[] = {
    {"X", 8, 0, Any, 0, 0},            {"Y", 8, 0, Any, 1, 256},        {"M", 10, 0, Any, 2, 512},
    {"SM", 10, 0, Any, 3, -4160},      {"S", 10, 0, 1023, 4, 2048},     {"S", 10, 1024, 4095, 4, 3328},
    {"T", 10, 0, Any, 5, 3072},        {"C", 10, 0, Any, 6, 3584},
    {"D", 10, 0, Any, 7, 17208},       {"SD", 10, 0, Any, 7, 17208},
    {"Z", 10, 0, Any, 8, 25720, 2},    {"V", 10, 0, Any, 8, 25721, 2},
    {"T.Current", 10, 0, Any, 9, 16384},
    {"C.Current", 10, 0, 199, 10, 16896},   {"C.Current", 10, 200, 255, 10, 16696, 2},
    {"T.Present", 10, 0, Any, 11, 25752},
    {"C.Present", 10, 0, 199, 12, 26264},   {"C.Present", 10, 200, 255, 12, 26064, 2},
};

const AreaRow SamkoonRows[] = {
    {"X", 8, 0, Any, 112, 0},         {"Y", 8, 0, Any, 1, 10000},      {"M", 10, 0, Any, 2, 30000},
    {"T", 10, 0, Any, 3, 60768},      {"C", 10, 0, Any, 4, 60512},     {"S", 10, 0, Any, 5, 50000},
    {"D", 10, 0, Any, 6, 40000},      {"TV", 10, 0, Any, 7, 60256},    {"CV", 10, 0, Any, 8, 60000},
    {"V", 10, 0, Any, 9, 48192},      {"Z", 10, 0, Any, 10, 48200},    {"AI", 10, 0, Any, 112, 20000},
    {"AO", 10, 0, Any, 12, 20512},    {"32CV", 10, 0, Any, 113, 60000},
};

// LM and LE number bytes; their words are byte numbers halved.
const AreaRow HollysysLmRows[] = {
    Bits("IX", AreaRow::ByteBit, 0, 0, 1),       Bits("QX", AreaRow::ByteBit, 1, 0, 1),
    Bits("MX", AreaRow::ByteBit, 2, 3000, 1),    Bits("IW", AreaRow::HalfNumber, 0, 0, 1),
    Bits("QW", AreaRow::HalfNumber, 1, 0, 1),    Bits("MW", AreaRow::HalfNumber, 2, 3000, 1),
};

const AreaRow HollysysLkRows[] = {
    Bits("IX", AreaRow::WordBit, 192, 0, 1),     Bits("QX", AreaRow::WordBit, 1, 0, 1),
    Bits("MX", AreaRow::WordBit, 2, 5000, 1),    {"IW", 10, 0, Any, 192, 0},
    {"QW", 10, 0, Any, 1, 0},                    {"MW", 10, 0, Any, 2, 5000},
};

// The inputs and outputs are read and written bit by bit, so a byte.bit
// address is the bit 8 × byte + bit of its table: the byte alone would put
// the eight bits of a byte on one input or coil (and a bit access keeps no
// bit number of its own). The memory bits lie in words of two bytes, the
// odd byte in bits 8..15.
const AreaRow ModiconRows[] = {
    Bits("IX", AreaRow::BitIndex, 128, 0, 2),    Bits("QX", AreaRow::BitIndex, 1, 0, 2),
    Bits("MX", AreaRow::ByteOfWord, 2, 0, 1),    {"MW", 10, 0, Any, 3, 0},
    {"MD", 10, 0, Any, 3, 0, 2},
};

// "IB" is numbered in hexadecimal.
const AreaRow MemobusRows[] = {
    {"IB", 16, 0, Any, 192, 0},                  Bits("IW_Bit", AreaRow::WordBit, 193, 0, 1),
    Bits("MB-1", AreaRow::WordBit, 2, 0, 1),     Bits("MB-2", AreaRow::WordBit, 2, 0, 1),
    {"MF", 10, 0, Any, 3, 0},   {"ML", 10, 0, Any, 3, 0},   {"MW", 10, 0, Any, 3, 0},
    {"IF", 10, 0, Any, 196, 0}, {"IL", 10, 0, Any, 196, 0}, {"IW", 10, 0, Any, 196, 0},
};

// Every bit is counted in bits, 8 × byte + bit: the inputs and the outputs
// from 0 (Q15.7 is coil 127), the memory bits from coil 128 on.
const AreaRow ZhenghangRows[] = {
    Bits("I", AreaRow::BitIndex, 128, 0, 2),     Bits("Q", AreaRow::BitIndex, 1, 0, 2),
    Bits("M", AreaRow::BitIndex, 2, 128, 2),     Bits("VW", AreaRow::HalfNumber, 3, 0, 2),
    Bits("AI", AreaRow::HalfNumber, 132, 0, 2),  Bits("AQ", AreaRow::HalfNumber, 133, 8, 2),
};

const AreaRow TrioRows[] = {
    Bits("VR_Bit", AreaRow::WordBit, 0, 0, 1),   Bits("Table_Bit", AreaRow::WordBit, 1, 0, 1),
    {"VR", 10, 0, Any, 0, 0},                    {"Table", 10, 0, Any, 1, 0},
};

// The memory bits are coils counted in bits, 8 × byte + bit.
const AreaRow AbbRows[] = {
    Bits("MX", AreaRow::BitIndex, 0, 0, 2),      {"MW0", 10, 0, Any, 1, 0},
    {"MW1", 10, 0, Any, 2, 32768},
};

} // namespace AddressConversionModbusAreaRows

namespace ModbusAreaRows = AddressConversionModbusAreaRows;

const AreaMap HaiwellAreas(ModbusAreaRows::HaiwellRows, AddressConversion::MultiDeviceStation);
const AreaMap TaianAreas(ModbusAreaRows::TaianRows, AddressConversion::MultiDeviceStation);
const AreaMap SamkoonAreas(ModbusAreaRows::SamkoonRows, AddressConversion::MultiDeviceStation);
const AreaMap HollysysLmAreas(ModbusAreaRows::HollysysLmRows, AddressConversion::MultiDeviceStation);
const AreaMap HollysysLkAreas(ModbusAreaRows::HollysysLkRows, AddressConversion::MultiDeviceStation);
const AreaMap ModiconAreas(ModbusAreaRows::ModiconRows, AddressConversion::MultiDeviceStation);
const AreaMap MemobusAreas(ModbusAreaRows::MemobusRows, AddressConversion::MultiDeviceStation);
const AreaMap ZhenghangAreas(ModbusAreaRows::ZhenghangRows, AddressConversion::MultiDeviceStation);
const AreaMap TrioAreas(ModbusAreaRows::TrioRows, AddressConversion::MultiDeviceStation);
const AreaMap AbbAreas(ModbusAreaRows::AbbRows, AddressConversion::MultiDeviceStation);

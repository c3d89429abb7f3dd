// Siemens S7-200 (PPI), OMRON SYSMAC and Panasonic FP: the makers' own
// protocols, whose memory-area codes the panel's drivers take. All three
// send to the connection's device station.
#include "DeviceAreaMaps.h"

namespace AddressConversionSiemensRows {

constexpr uint Any = AnyNumber;

// The bit mode carries the S7 access width, whatever the word flag says:
// 3 a bit of a byte (in a word starting at an even byte, the odd byte's
// bits 8..15), 2 a timer or counter bit, 4 a byte, 5 a double word, 0 a
// timer or counter value, 6 a word. Timers and counters keep their own
// areas; byte numbers are not rounded.
struct S7Width
{
    static constexpr quint8 ByteBit = 3, StatusBit = 2, Byte = 4, Double = 5, Value = 0, Word = 6;
};

constexpr AreaRow S7Bit(const char* name, quint8 code)
{
    return {name, 10, 0, Any, code, 0, 1, AreaRow::EvenByte, S7Width::ByteBit, S7Width::ByteBit};
}
constexpr AreaRow S7Number(const char* name, quint8 code, quint8 width)
{
    return {name, 10, 0, Any, code, 0, 1, AreaRow::Number, width, width};
}

const AreaRow S7Rows[] = {
    S7Bit("I", 0x81),  S7Bit("Q", 0x82),  S7Bit("V", 0x84),  S7Bit("S", 4),  S7Bit("SM", 5),  S7Bit("M", 0x83),
    S7Number("T", 31, S7Width::StatusBit),   S7Number("C", 30, S7Width::StatusBit),
    S7Number("MB", 0x83, S7Width::Byte),     S7Number("VB", 0x84, S7Width::Byte),
    S7Number("MD", 0x83, S7Width::Double),   S7Number("VD", 0x84, S7Width::Double),
    S7Number("ID", 0x81, S7Width::Double),   S7Number("QD", 0x82, S7Width::Double),
    S7Number("SD", 4, S7Width::Double),      S7Number("SMD", 5, S7Width::Double),
    S7Number("TW", 31, S7Width::Value),      S7Number("CW", 30, S7Width::Value),
    S7Number("IW", 0x81, S7Width::Word),     S7Number("QW", 0x82, S7Width::Word),
    S7Number("MW", 0x83, S7Width::Word),     S7Number("VW", 0x84, S7Width::Word),
    S7Number("SW", 4, S7Width::Word),        S7Number("SMW", 5, S7Width::Word),
    S7Number("AIW", 6, S7Width::Word),       S7Number("AQW", 7, S7Width::Word),
};

// OMRON CS/CJ: a word and its bits share the area code. The older C/CPM
// names have no code the driver knows and are refused.
constexpr AreaRow Word(const char* name, quint8 code)
{
    return {name, 10, 0, Any, code, 0, 1, AreaRow::Number, 0, 0};
}
constexpr AreaRow BitOfWord(const char* name, quint8 code)
{
    return {name, 10, 0, Any, code, 0, 1, AreaRow::WordBit, 1, 1};
}

const AreaRow OmronRows[] = {
    BitOfWord("CIO_Bit", 0xB0), BitOfWord("W_Bit", 0xB1), BitOfWord("H_Bit", 0xB2), BitOfWord("A_Bit", 0xB3),
    BitOfWord("D_Bit", 0x82),   BitOfWord("TW_Bit", 0x89), BitOfWord("CW_Bit", 0x99),
    Word("CIO", 0xB0),    Word("W", 0xB1),    Word("H", 0xB2),    Word("A", 0xB3),
    Word("D", 0x82),      Word("TW", 0x89),    Word("CW", 0x99),
};

// Panasonic FP: the bit registers are written word.bit. Data registers
// above 65535 lie in an area of their own, 16 codes on.
const AreaRow PanasonicRows[] = {
    BitOfWord("X", 1), BitOfWord("Y", 2), BitOfWord("R", 3), BitOfWord("L", 4), BitOfWord("T", 5), BitOfWord("C", 6),
    Word("WX", 1), Word("WY", 2), Word("WR", 3), Word("WL", 4),
    Word("SV", 7), Word("EV", 8), Word("DT", 9), Word("LD", 10),
    {"DT", 10, 65536, 99999, 9 + 16, -65536, 1, AreaRow::Number, 0, 0},
};

} // namespace AddressConversionSiemensRows

const AreaMap S7Areas(AddressConversionSiemensRows::S7Rows, AddressConversion::ConnectionStation);
const AreaMap OmronAreas(AddressConversionSiemensRows::OmronRows, AddressConversion::ConnectionStation);
const AreaMap PanasonicAreas(AddressConversionSiemensRows::PanasonicRows, AddressConversion::ConnectionStation);

#include "DeviceRegTables.h"

namespace DeviceRegTables {

// One register type: kind (0 bit, 2 word, 3 bit of a byte, 4 double word,
// 5 bit of a word), name, radix, minimum and maximum address number.
// `variantStep` is added to the maximum once per variant number of the
// device that uses the table.
struct Row
{
    quint8 kind;
    const char* name;
    quint8 radix;
    qint32 minimum;
    qint32 maximum;
    qint32 variantStep = 0;
};

struct RowSpan
{
    const Row* rows;
    int count;
};

template <int N>
constexpr RowSpan Rows(const Row (&rows)[N])
{
    return {rows, N};
}

struct DeviceTable
{
    const char* deviceName;
    RowSpan table;
    int variant = 0;
};

// Generic Modbus: coils, bits of holding registers, holding registers.
const Row ModbusRows[] = {
    {0, "MB", 10, 0, 65535},
    {5, "MW_Bit", 10, 0, 65535},
    {2, "MW", 10, 0, 65535},
};

// FX3U vocabulary, shared by the maker's KZ00 and KZ10 controllers.
const Row Fx3uRows[] = {
    {0, "X", 8, 0, 255},
    {0, "Y", 8, 0, 255},
    {0, "M", 10, 0, 7679},
    {0, "SM", 10, 8000, 8511},
    {0, "S", 10, 0, 4095},
    {0, "T", 10, 0, 511},
    {0, "C", 10, 0, 255},
    {5, "D_Bit", 10, 0, 7999},
    {2, "D", 10, 0, 7999},
    {2, "SD", 10, 8000, 8511},
    {2, "TW", 10, 0, 511},
    {2, "CW", 10, 0, 199},
    {4, "CD", 10, 200, 255},
};

// FX2N vocabulary. The drive RD-MLK-A/N (variant 0) has fewer M, SM and SD
// registers than the FX2N (variant 1); the last column is what variant 1
// adds to the maximum.
const Row Fx2nRows[] = {
    {0, "X", 8, 0, 255},
    {0, "Y", 8, 0, 255},
    {0, "M", 10, 0, 1535, 6464},
    {0, "SM", 10, 8000, 8255, 744},
    {0, "S", 10, 0, 999},
    {0, "T", 10, 0, 255},
    {0, "C", 10, 0, 255},
    {5, "D_Bit", 10, 0, 7999},
    {2, "D", 10, 0, 7999},
    {2, "SD", 10, 8000, 8255, 744},
    {2, "TW", 10, 0, 255},
    {2, "CW", 10, 0, 199},
    {4, "CD", 10, 200, 255},
};

const Row DeltaDvpRows[] = {
    {0, "X", 8, 0, 255},
    {0, "Y", 8, 0, 255},
    {0, "M", 10, 0, 4095},
    {0, "S", 10, 0, 1023},
    {0, "T", 10, 0, 255},
    {0, "C", 10, 0, 255},
    {2, "D", 10, 0, 9999},
    {2, "TW", 10, 0, 255},
    {2, "CW", 10, 0, 199},
    {4, "CD", 10, 200, 255},
};

const Row FatekRows[] = {
    {0, "X", 10, 0, 9999},
    {0, "Y", 10, 0, 9999},
    {0, "M", 10, 0, 9999},
    {0, "S", 10, 0, 9999},
    {0, "T", 10, 0, 9999},
    {0, "C", 10, 0, 9999},
    {2, "D", 10, 0, 9999},
    {2, "R", 10, 0, 9999},
    {2, "TR", 10, 0, 9999},
    {2, "CR", 10, 0, 9999},
    {2, "F", 10, 0, 9999},
    {2, "DRC", 10, 200, 255},
};

const Row InovanceH1uRows[] = {
    {0, "X", 8, 0, 255},
    {0, "Y", 8, 0, 255},
    {0, "M", 10, 0, 3583},
    {0, "S", 10, 0, 999},
    {0, "SM", 10, 8000, 8999},
    {0, "T", 10, 0, 255},
    {0, "C", 10, 0, 255},
    {2, "D", 10, 0, 8511},
    {2, "SD", 10, 8000, 8999},
    {2, "TW", 10, 0, 255},
    {2, "CW", 10, 0, 199},
    {2, "CD", 10, 200, 255},
};

const Row InovanceH3uRows[] = {
    {0, "X", 8, 0, 255},
    {0, "Y", 8, 0, 255},
    {0, "M", 10, 0, 8511},
    {0, "S", 10, 0, 4095},
    {0, "SM", 10, 8000, 9023},
    {0, "T", 10, 0, 511},
    {0, "C", 10, 0, 255},
    {2, "D", 10, 0, 8511},
    {2, "SD", 10, 8000, 9023},
    {2, "TW", 10, 0, 511},
    {2, "CW", 10, 0, 199},
    {2, "CD", 10, 200, 255},
};

// One table for all four WECON models.
const Row WeconRows[] = {
    {0, "X", 8, 0, 99999},
    {0, "Y", 8, 0, 99999},
    {0, "M", 10, 0, 99999},
    {0, "S", 10, 0, 99999},
    {0, "SM", 10, 8000, 9999},
    {0, "T", 10, 0, 99999},
    {0, "C", 10, 0, 99999},
    {2, "D", 10, 0, 7999},
    {2, "SD", 10, 8000, 9999},
    {2, "TW", 10, 0, 99999},
    {2, "CW", 10, 0, 199},
    {2, "CD", 10, 200, 255},
};

// S7-200: byte.bit areas, then the word and double-word views of them.
const Row SiemensS7200Rows[] = {
    {3, "I", 10, 0, 4095},
    {3, "Q", 10, 0, 4095},
    {3, "S", 10, 0, 4095},
    {3, "M", 10, 0, 4095},
    {3, "SM", 10, 0, 4095},
    {3, "V", 10, 0, 10239},
    {0, "T", 10, 0, 255},
    {0, "C", 10, 0, 255},
    {2, "IW", 10, 0, 4094},
    {4, "ID", 10, 0, 4092},
    {2, "QW", 10, 0, 4094},
    {4, "QD", 10, 0, 4092},
    {2, "MW", 10, 0, 4094},
    {4, "MD", 10, 0, 4092},
    {2, "VW", 10, 0, 10238},
    {4, "VD", 10, 0, 10236},
    {2, "TW", 10, 0, 255},
    {2, "CW", 10, 0, 255},
    {2, "SW", 10, 0, 4094},
    {4, "SD", 10, 0, 4092},
    {2, "SMW", 10, 0, 4094},
    {4, "SMD", 10, 0, 4092},
    {2, "AIW", 10, 0, 62},
    {2, "AQW", 10, 0, 62},
};

// Older OMRON series; no longer offered, but stored connections keep it.
const Row OmronCpmRows[] = {
    {2, "IR", 10, 0, 4095},
    {2, "HR", 10, 0, 4095},
    {2, "LR", 10, 0, 4095},
    {2, "AR", 10, 0, 4095},
    {2, "TC", 10, 0, 4095},
    {2, "DM", 10, 0, 4095},
    {5, "IR_Bit", 10, 0, 4095},
    {5, "HR_Bit", 10, 0, 4095},
    {5, "LR_Bit", 10, 0, 4095},
    {5, "AR_Bit", 10, 0, 4095},
    {0, "T", 10, 0, 4095},
    {0, "C", 10, 0, 4095},
};

const Row OmronCsCjRows[] = {
    {2, "CIO", 10, 0, 3189},
    {2, "W", 10, 0, 6143},
    {2, "H", 10, 0, 511},
    {2, "A", 10, 0, 959},
    {2, "D", 10, 0, 32767},
    {2, "TW", 10, 0, 4095},
    {2, "CW", 10, 0, 4095},
    {5, "CIO_Bit", 10, 0, 3189},
    {5, "W_Bit", 10, 0, 6143},
    {5, "H_Bit", 10, 0, 511},
    {5, "A_Bit", 10, 0, 959},
    {5, "D_Bit", 10, 0, 32767},
    {5, "TW_Bit", 10, 0, 4095},
    {5, "CW_Bit", 10, 0, 4095},
};

const Row PanasonicFpRows[] = {
    {5, "X", 10, 0, 9999},
    {5, "Y", 10, 0, 9999},
    {5, "R", 10, 0, 9999},
    {5, "L", 10, 0, 9999},
    {5, "T", 10, 0, 9999},
    {5, "C", 10, 0, 9999},
    {2, "WX", 10, 0, 9999},
    {2, "WY", 10, 0, 9999},
    {2, "WR", 10, 0, 9999},
    {2, "WL", 10, 0, 9999},
    {2, "DT", 10, 0, 99999},
    {2, "LD", 10, 0, 8447},
    {2, "SV", 10, 0, 9999},
    {2, "EV", 10, 0, 65535},
};

const Row XinjeXcRows[] = {
    {0, "X", 8, 0, 543},
    {0, "Y", 8, 0, 543},
    {0, "M", 10, 0, 7999},
    {0, "SM", 10, 8000, 8511},
    {0, "S", 10, 0, 1023},
    {0, "T", 10, 0, 618},
    {0, "C", 10, 0, 634},
    {2, "D", 10, 0, 7999},
    {2, "SD", 10, 8000, 8511},
    {2, "TD", 10, 0, 618},
    {2, "CD", 10, 0, 634},
    {2, "FD", 10, 0, 5000},
    {2, "SFD", 10, 8000, 8511},
    {2, "ED", 10, 0, 36863},
};

const Row XinjeXdRows[] = {
    {0, "M", 10, 0, 20479},
    {0, "X", 8, 0, 12351},
    {0, "Y", 8, 0, 12351},
    {0, "SM", 10, 0, 4095},
    {0, "S", 10, 0, 7999},
    {0, "T", 10, 0, 4095},
    {0, "C", 10, 0, 4095},
    {0, "ET", 10, 0, 39},
    {0, "SEM", 10, 0, 127},
    {0, "HM", 10, 0, 6143},
    {0, "HSC", 10, 0, 39},
    {0, "HS", 10, 0, 999},
    {0, "HT", 10, 0, 1023},
    {0, "HC", 10, 0, 1023},
    {2, "D", 10, 0, 20479},
    {2, "ID", 10, 0, 30099},
    {2, "QD", 10, 0, 30099},
    {2, "SD", 10, 0, 4095},
    {2, "TD", 10, 0, 4095},
    {2, "CD", 10, 0, 4095},
    {2, "ETD", 10, 0, 39},
    {2, "HD", 10, 0, 6143},
    {2, "HSD", 10, 0, 1023},
    {2, "HTD", 10, 0, 1023},
    {2, "HCD", 10, 0, 1023},
    {2, "HSCD", 10, 0, 39},
    {2, "FD", 10, 0, 8191},
    {2, "SFD", 10, 0, 4095},
    {2, "FS", 10, 0, 47},
};

const Row MegmeetMcRows[] = {
    {0, "X", 8, 0, 255},
    {0, "Y", 8, 0, 255},
    {0, "M", 10, 0, 10239},
    {0, "SM", 10, 0, 511},
    {0, "S", 10, 0, 4095},
    {0, "T", 10, 0, 511},
    {0, "C", 10, 0, 306},
    {2, "D", 10, 0, 7999},
    {2, "SD", 10, 0, 511},
    {2, "Z", 10, 0, 15},
    {2, "TW", 10, 0, 511},
    {2, "CW", 10, 0, 306},
    {2, "R", 10, 0, 32767},
};

const Row InvtIvcRows[] = {
    {0, "X", 8, 0, 511},
    {0, "Y", 8, 0, 511},
    {0, "M", 10, 0, 10239},
    {0, "SM", 10, 0, 1023},
    {0, "S", 10, 0, 4095},
    {0, "T", 10, 0, 511},
    {0, "C", 10, 0, 511},
    {2, "D", 10, 0, 7999},
    {2, "R", 10, 0, 32767},
    {2, "SD", 10, 0, 1023},
    {2, "Z", 10, 0, 15},
    {2, "TW", 10, 0, 511},
    {2, "CW", 10, 0, 306},
};

// HollySys LM and LE: no longer offered, but stored connections keep them.
const Row HollysysLmRows[] = {
    {3, "IX", 10, 0, 511},
    {3, "QX", 10, 0, 511},
    {3, "MX", 10, 0, 7816},
    {2, "IW", 10, 0, 510},
    {2, "QW", 10, 0, 510},
    {2, "MW", 10, 0, 8190},
};

const Row HollysysLeRows[] = {
    {3, "IX", 10, 0, 1023},
    {3, "QX", 10, 0, 1023},
    {3, "MX", 10, 0, 16383},
    {2, "IW", 10, 0, 1022},
    {2, "QW", 10, 0, 1022},
    {2, "MW", 10, 0, 16382},
    {2, "MD", 10, 0, 16380},
};

const Row HollysysLkRows[] = {
    {5, "IX", 10, 0, 4095},
    {5, "QX", 10, 0, 4095},
    {5, "MX", 10, 0, 60535},
    {2, "IW", 10, 0, 4095},
    {2, "QW", 10, 0, 4095},
    {2, "MW", 10, 0, 60535},
};

const Row MikomMxRows[] = {
    {0, "X", 8, 0, 511},
    {0, "Y", 8, 0, 511},
    {0, "M", 10, 0, 4095},
    {0, "S", 10, 0, 1535},
    {0, "SM", 10, 0, 511},
    {0, "T", 10, 0, 511},
    {0, "C", 10, 0, 511},
    {2, "D", 10, 0, 32767},
    {2, "SD", 10, 0, 511},
    {2, "Z", 10, 0, 255},
    {2, "TW", 10, 0, 511},
    {2, "CW", 10, 0, 511},
    {2, "U0", 10, 0, 199},
    {2, "U1", 10, 0, 199},
    {2, "U2", 10, 0, 199},
    {2, "U3", 10, 0, 199},
    {2, "U4", 10, 0, 199},
    {2, "U5", 10, 0, 199},
    {2, "U6", 10, 0, 199},
    {2, "U7", 10, 0, 199},
};

const Row SchneiderModiconRows[] = {
    {3, "IX", 10, 0, 8191},
    {3, "QX", 10, 0, 8191},
    {3, "MX", 10, 0, 65535},
    {2, "MW", 10, 0, 65535},
    {2, "MD", 10, 0, 32767},
};

// "IB" is written in hexadecimal; "MB-1" and "MB-2" split the bits of the
// M words at word 10000.
const Row YaskawaMemobusRows[] = {
    {0, "IB", 16, 0, 65535},
    {5, "IW_Bit", 10, 0, 43007},
    {5, "MB-1", 10, 0, 9999},
    {5, "MB-2", 10, 10000, 65534},
    {2, "MF", 10, 0, 65533},
    {2, "ML", 10, 0, 65533},
    {2, "MW", 10, 0, 65534},
    {2, "IF", 10, 0, 43007},
    {2, "IL", 10, 0, 43007},
    {2, "IW", 10, 0, 43007},
};

const Row EmersonEcRows[] = {
    {0, "X", 8, 0, 255},
    {0, "Y", 8, 0, 255},
    {0, "M", 10, 0, 7999},
    {0, "SM", 10, 0, 255},
    {0, "S", 10, 0, 999},
    {0, "T", 10, 0, 255},
    {0, "C", 10, 0, 255},
    {2, "D", 10, 0, 7999},
    {2, "SD", 10, 0, 255},
    {2, "TW", 10, 0, 255},
    {2, "CW", 10, 0, 255},
    {2, "Z", 10, 0, 15},
};

const Row HaiwellEsRows[] = {
    {0, "X", 10, 0, 255},
    {0, "Y", 10, 0, 255},
    {0, "M", 10, 0, 2047},
    {0, "SM", 10, 0, 215},
    {0, "S", 10, 0, 255},
    {0, "T", 10, 0, 127},
    {0, "C", 10, 0, 127},
    {2, "AI", 10, 0, 63},
    {2, "AQ", 10, 0, 63},
    {2, "V", 10, 0, 2047},
    {2, "TCV", 10, 0, 127},
    {2, "CCV", 10, 0, 127},
    {2, "SV", 10, 0, 154},
};

const Row HaiwellHRows[] = {
    {0, "X", 10, 0, 1023},
    {0, "Y", 10, 0, 1023},
    {0, "M", 10, 0, 12287},
    {0, "SM", 10, 0, 215},
    {0, "S", 10, 0, 2047},
    {0, "T", 10, 0, 1023},
    {0, "C", 10, 0, 255},
    {2, "AI", 10, 0, 255},
    {2, "AQ", 10, 0, 255},
    {2, "V", 10, 0, 14847},
    {2, "TCV", 10, 0, 1023},
    {2, "CCV", 10, 0, 255},
    {2, "SV", 10, 0, 154},
};

// The last four names contain a point yet are word registers.
const Row TaianTp03Rows[] = {
    {0, "X", 8, 0, 255},
    {0, "Y", 8, 0, 255},
    {0, "M", 10, 0, 7999},
    {0, "SM", 10, 8000, 8511},
    {0, "S", 10, 0, 4095},
    {0, "T", 10, 0, 511},
    {0, "C", 10, 0, 255},
    {2, "D", 10, 0, 7999},
    {2, "SD", 10, 8000, 8511},
    {2, "V", 10, 0, 15},
    {2, "Z", 10, 0, 15},
    {2, "T.Current", 10, 0, 511},
    {2, "C.Current", 10, 0, 255},
    {2, "T.Present", 10, 0, 511},
    {2, "C.Present", 10, 0, 255},
};

const Row ZhenghangA5Rows[] = {
    {3, "I", 10, 0, 15},
    {3, "Q", 10, 0, 15},
    {3, "M", 10, 0, 15},
    {2, "VW", 10, 0, 1998},
    {2, "AI", 10, 0, 14},
    {2, "AQ", 10, 0, 2},
};

const Row TrioRows[] = {
    {5, "VR_Bit", 10, 0, 4096},
    {5, "Table_Bit", 10, 0, 31999},
    {2, "VR", 10, 0, 4096},
    {2, "Table", 10, 0, 31999},
};

const Row AbbRows[] = {
    {3, "MX", 10, 0, 8191},
    {2, "MW0", 10, 0, 32767},
    {2, "MW1", 10, 0, 32767},
};

const Row SamkoonFgsRows[] = {
    {0, "X", 8, 0, 1535},
    {0, "Y", 8, 0, 1535},
    {0, "M", 10, 0, 8191},
    {0, "T", 10, 0, 255},
    {0, "C", 10, 0, 255},
    {0, "S", 10, 0, 999},
    {2, "D", 10, 0, 8191},
    {2, "TV", 10, 0, 255},
    {2, "CV", 10, 0, 199},
    {2, "AI", 10, 0, 179},
    {2, "AO", 10, 0, 179},
    {4, "32CV", 10, 200, 255},
};

// Device name -> table. Names are distinct, so their order does not matter.
const DeviceTable Devices[] = {
    {"Vorlex_KZ00", Rows(Fx3uRows)},
    {"Vorlex_KZ10", Rows(Fx3uRows)},
    {"MITSUBISHI_FX3U", Rows(Fx3uRows)},
    {"Modbus_Modbus RTU Master", Rows(ModbusRows)},
    {"Vorlex_RD-MLK-A/N", Rows(Fx2nRows), 0},
    {"Modbus TCP_Modbus Master TCP/IP", Rows(ModbusRows)},
    {"MITSUBISHI_FX2N", Rows(Fx2nRows), 1},
    {"XINJE_XC", Rows(XinjeXcRows)},
    {"XINJE_XD/XL", Rows(XinjeXdRows)},
    {"Siemens_Simatic S7-200(PPI)", Rows(SiemensS7200Rows)},
    {"Delta Corporation_Delta DVP Series", Rows(DeltaDvpRows)},
    {"FATEK_FATEK ASCII", Rows(FatekRows)},
    {"Inovance_H1u/H2u", Rows(InovanceH1uRows)},
    {"Inovance_H3u", Rows(InovanceH3uRows)},
    {"WECON_LX1S", Rows(WeconRows)},
    {"WECON_LX2N", Rows(WeconRows)},
    {"WECON_LX2V", Rows(WeconRows)},
    {"WECON_LX3V", Rows(WeconRows)},
    {"OMRON_SYSMAC C/CPM Series", Rows(OmronCpmRows)},
    {"OMRON_SYSMAC CS/CJ Series", Rows(OmronCsCjRows)},
    {"MEGMEET_MC Series", Rows(MegmeetMcRows)},
    {"INVT_IVC Series", Rows(InvtIvcRows)},
    {"HollySys_LM Series", Rows(HollysysLmRows)},
    {"HollySys_LE Series", Rows(HollysysLeRows)},
    {"HollySys_LK Series", Rows(HollysysLkRows)},
    {"MIKOM_MX Series", Rows(MikomMxRows)},
    {"Schneider_Electric Twido", Rows(ModbusRows)},
    {"Schneider_Modicon Modbus RTU", Rows(SchneiderModiconRows)},
    {"YASKAWA_NS600 Modbus", Rows(ModbusRows)},
    {"YASKAWA_SERVOPACK SEGDM Modbus", Rows(ModbusRows)},
    {"YASKAWA_Memobus(MP Series)", Rows(YaskawaMemobusRows)},
    {"Emerson_EC Series(RTU)", Rows(EmersonEcRows)},
    {"Haiwell_E/S Series", Rows(HaiwellEsRows)},
    {"Haiwell_H Series", Rows(HaiwellHRows)},
    {"Taian_TP03 Series", Rows(TaianTp03Rows)},
    {"Yokogawa_FA-M3 Series Modbus", Rows(ModbusRows)},
    {"ZHENGHANG_A5 Series", Rows(ZhenghangA5Rows)},
    {"Trio_Trio Modbus RTU", Rows(TrioRows)},
    {"ABB_ABB", Rows(AbbRows)},
    {"Panasonic_FP Series", Rows(PanasonicFpRows)},
    {"SamKoon_FGs Series", Rows(SamkoonFgsRows)},
};

void Append(const RowSpan& table, int variant, QList<StcRegType>& list)
{
    for (int i = 0; i < table.count; ++i) {
        const Row& row = table.rows[i];
        StcRegType type;
        type.kind = row.kind;
        type.name = QString::fromLatin1(row.name);
        type.radix = row.radix;
        type.minimum = quint32(row.minimum);
        type.maximum = quint32(row.maximum + row.variantStep * variant);
        list.append(type);
    }
}

bool AppendDeviceTable(const QString& deviceName, QList<StcRegType>& list)
{
    for (const DeviceTable& device : Devices)
        if (deviceName == QLatin1String(device.deviceName)) {
            Append(device.table, device.variant, list);
            return true;
        }
    return false;
}

void AppendModbusFxTable(QList<StcRegType>& list)
{
    Append(Rows(ModbusRows), 0, list);
    Append(Rows(Fx3uRows), 0, list);
}

} // namespace DeviceRegTables

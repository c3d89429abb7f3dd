// The address conversion of the device families beyond Modbus and FX: one
// table of cases per converter (area codes, device addresses, bit modes
// and bit numbers the panel's drivers take unchanged, the edges of split
// ranges, refusals), the station rule of each family, and every register
// of every offered device's table converting at both ends of its range.
#include "AddressConversion.h"
#include "CommConnect.h"
#include "CommData.h"
#include "CommDevice.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "OfferedDevices.h"
#include "PlcAddr.h"
#include "StcRegTriple.h"
#include "StcRegType.h"
#include "Utility.h"

#include <QtTest>

#include <initializer_list>

namespace {

// One address of a family's table: bit or word address, register, text,
// read (1) or write (0), and what it converts to ("code mode bit dev") or
// "refused".
struct Case
{
    // The name of the row in the test log. Tables that add rows for more than one model put the
    // model into the tag, as in "LM IW 11" and "LE IW 11", so that the names within one test stay
    // distinct.
    const char* tag;
    bool word;
    const char* reg;
    const char* text;
    // Narrowed to quint8 for the converter and compared with the entry's IsRead afterwards, so it
    // has to stay 0 or 1.
    int access;
    // Compared as a whole string, so the spelling must follow the format in Convert exactly: the
    // four fields in that order, decimal numbers, single spaces.
    const char* expected;
};

// The flags are bool and the accesses int, but these constants convert into each other inside
// braces, so a row with the two columns swapped still compiles. Watch the column order when adding
// cases.
constexpr bool B = false;  // bit address
constexpr bool W = true;   // word address
constexpr int R = 1;       // read
constexpr int Wr = 0;      // write

// Has to run before the first AddCases of a data function, since QtTest needs the columns before
// rows are added. The order and types here must match what AddCases streams, and the names must
// match the QFETCH calls in Check.
void Columns()
{
    QTest::addColumn<QString>("firm");
    QTest::addColumn<QString>("model");
    QTest::addColumn<StcAddr>("addr");
    QTest::addColumn<int>("access");
    QTest::addColumn<QString>("expected");
}

// Appends to the rows already there, so one data function can call it once per model after a
// single Columns call; the rows carry firm and model themselves.
void AddCases(const char* firm, const char* model, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        QTest::newRow(c.tag) << QString::fromUtf8(firm) << QString::fromUtf8(model)
                             << PlcAddr(c.word, c.reg, c.text) << c.access << QString::fromLatin1(c.expected);
}

// COM1 of a fresh project on the device, station 1, multi-station mode as given.
void UseDevice(CommConnect& connects, const QString& firm, const QString& model, bool multiStation = false)
{
    HConnect& com1 = *connects.connects[1];
    com1.firm = firm;
    com1.model = model;
    // The station rows give their addresses stations 5, 6 and 7, so a result of station 1 can be
    // traced to this setting and not to the address.
    com1.extendParam->deviceStation = 1;
    com1.extendParam->multiStation = multiStation;
}

// Gives the result as one line of text, so that a refusal and a conversion fit the same expected
// column. The filled entry goes back to the caller, which checks the fields the text leaves out:
// name, access and list position in Check, the station fields in stations.
QString Convert(const CommConnect& connects, const StcAddr& addr, int access, StcComMapEntry& entry)
{
    // The call takes a place for the register triple; the tests judge the entry alone and never
    // look at this result.
    StcRegTriple triple;
    if (!AddressConversion::ConvertAddr(connects, addr, quint8(access), 1, StcComMapEntry::FrameList, 3, &triple,
                                        entry))
        return QStringLiteral("refused");
    return QStringLiteral("code%1 mode%2 bit%3 dev%4").arg(entry.RegCode).arg(entry.BitMode).arg(entry.BitNo)
        .arg(entry.DevAddr);
}

// The address text of a register table row's number: a word or byte
// number with a bit for the bit-of-word and bit-of-byte kinds.
QString RowText(const StcRegType& row, quint32 number)
{
    // The number is written in the radix of its own table row, because the converter reads the
    // text that way: in a row of radix 8 the number 15 becomes "17".
    const QString text = QString::number(number, row.radix);
    // The suffixes name the highest bit of a byte (7) and of a word (15), so together with the
    // row's maximum number the sweep reaches the very last bit of a range.
    if (row.kind == 3)
        return text + QStringLiteral(".7");
    if (row.kind == 5)
        return text + QStringLiteral(".15");
    return text;
}

} // namespace

// QtTest runs the private slots and pairs each test with the function of the same name plus
// "_data", so both must be renamed together. Check and CheckDevice are declared outside the slots
// section, which keeps them from being run as tests themselves.
class TestAddressFamilies : public QObject
{
    Q_OBJECT

    void Check()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(StcAddr, addr);
        QFETCH(int, access);
        QFETCH(QString, expected);
        // Built anew for each row, so no device or station setting carries over from the row
        // before.
        CommConnect connects;
        UseDevice(connects, firm, model);
        StcComMapEntry entry;
        QCOMPARE(Convert(connects, addr, access, entry), expected);
        // After a refusal the entry's contents carry no meaning for the test, so the fields are
        // compared for accepted addresses only.
        if (expected != QLatin1String("refused")) {
            // The register name is checked apart from the code because several names share one:
            // VW, VD and VB of the S7 all convert to code 132.
            QCOMPARE(entry.RegName, addr.regName);
            // QCOMPARE wants both sides of the same type, hence the casts here and on the next
            // line. The 3 is the list position Convert hands in, which must come back unchanged.
            QCOMPARE(entry.IsRead, quint8(access));
            QCOMPARE(entry.ListPos, quint16(3));
        }
    }

private Q_SLOTS:
    // The bit mode is the access width; bits of an odd byte are bits 8..15
    // of the word at the even byte before it.
    void s7_data()
    {
        Columns();
        // For V 101.3 the odd byte 101 becomes device address 100 and bit 3 becomes 3 + 8 = 11,
        // while V 100.3 keeps bit 3. Byte, word and double word names keep their number, so VB 7
        // stays at 7. The name decides and not the word flag: V 101.3 gives the same result with
        // either. A bit of 8 is refused and not carried into the next byte.
        AddCases("Siemens", "Simatic S7-200(PPI)", {
            {"V 101.3: odd byte", B, "V", "101.3", R, "code132 mode3 bit11 dev100"},
            {"V 100.3: even byte", B, "V", "100.3", R, "code132 mode3 bit3 dev100"},
            {"V written as a word flag says", W, "V", "101.3", Wr, "code132 mode3 bit11 dev100"},
            {"I 0.7", B, "I", "0.7", R, "code129 mode3 bit7 dev0"},
            {"Q 3.0", B, "Q", "3.0", Wr, "code130 mode3 bit8 dev2"},
            {"M 4.1", B, "M", "4.1", R, "code131 mode3 bit1 dev4"},
            {"S 1.2", B, "S", "1.2", R, "code4 mode3 bit10 dev0"},
            {"SM 1.1", B, "SM", "1.1", R, "code5 mode3 bit9 dev0"},
            {"VW 200", W, "VW", "200", R, "code132 mode6 bit0 dev200"},
            {"VD 200", W, "VD", "200", R, "code132 mode5 bit0 dev200"},
            {"VB 7: byte numbers not rounded", W, "VB", "7", R, "code132 mode4 bit0 dev7"},
            {"MB 3", W, "MB", "3", R, "code131 mode4 bit0 dev3"},
            {"T 37: timer bit", B, "T", "37", R, "code31 mode2 bit0 dev37"},
            {"TW 37: timer value", W, "TW", "37", R, "code31 mode0 bit0 dev37"},
            {"C 5", B, "C", "5", Wr, "code30 mode2 bit0 dev5"},
            {"CW 5", W, "CW", "5", R, "code30 mode0 bit0 dev5"},
            {"ID 4", W, "ID", "4", R, "code129 mode5 bit0 dev4"},
            {"QD 4", W, "QD", "4", R, "code130 mode5 bit0 dev4"},
            {"SD 8", W, "SD", "8", R, "code4 mode5 bit0 dev8"},
            {"SMD 10", W, "SMD", "10", R, "code5 mode5 bit0 dev10"},
            {"IW 2", W, "IW", "2", R, "code129 mode6 bit0 dev2"},
            {"SMW 2", W, "SMW", "2", R, "code5 mode6 bit0 dev2"},
            {"AIW 4", W, "AIW", "4", R, "code6 mode6 bit0 dev4"},
            {"AQW 2", W, "AQW", "2", R, "code7 mode6 bit0 dev2"},
            {"a bit beyond the byte", B, "V", "1.8", R, "refused"},
            {"a name without area", W, "XW", "2", R, "refused"},
        });
    }
    void s7() { Check(); }

    void omron_data()
    {
        Columns();
        // A word and its bits share the area code and differ in the mode: D and D_Bit both give
        // code 130, with mode 0 for the word and mode 1 for the bit. The part before the point is
        // the word address and the part after it the bit, 0 to 15; bit 16 is refused, not moved on
        // to word 101.
        AddCases("OMRON", "SYSMAC CS/CJ Series", {
            {"D_Bit 100.15", B, "D_Bit", "100.15", R, "code130 mode1 bit15 dev100"},
            {"CIO 3000", W, "CIO", "3000", R, "code176 mode0 bit0 dev3000"},
            {"CIO_Bit 1.2", B, "CIO_Bit", "1.2", Wr, "code176 mode1 bit2 dev1"},
            {"W 5", W, "W", "5", R, "code177 mode0 bit0 dev5"},
            {"H_Bit 2.3", B, "H_Bit", "2.3", R, "code178 mode1 bit3 dev2"},
            {"A 959", W, "A", "959", R, "code179 mode0 bit0 dev959"},
            {"TW 1", W, "TW", "1", R, "code137 mode0 bit0 dev1"},
            {"TW_Bit 1.4", B, "TW_Bit", "1.4", R, "code137 mode1 bit4 dev1"},
            {"CW_Bit 1.0", B, "CW_Bit", "1.0", R, "code153 mode1 bit0 dev1"},
            {"D 32767", W, "D", "32767", R, "code130 mode0 bit0 dev32767"},
            {"a bit above 15", B, "D_Bit", "100.16", R, "refused"},
        });
        // The older series' names have no area the driver knows.
        AddCases("OMRON", "SYSMAC C/CPM Series", {
            {"C/CPM DM 100", W, "DM", "100", R, "refused"},
            {"C/CPM IR_Bit 1.1", B, "IR_Bit", "1.1", R, "refused"},
        });
    }
    void omron() { Check(); }

    // Data registers above 65535 lie 16 codes on.
    void panasonic_data()
    {
        Columns();
        // DT 70000 gives 70000 - 65536 = 4464 with code 9 + 16 = 25, and DT 65535 is the last
        // number under code 9. The upper end is a limit of its own: DT 100000 is refused although
        // 34464 would fit into 16 bits. WR has no second code, so 70000 is refused there. Bit and
        // word names of an area share the code, such as R and WR with 3, and differ in the mode.
        AddCases("Panasonic", "FP Series", {
            {"DT 70000", W, "DT", "70000", R, "code25 mode0 bit0 dev4464"},
            {"DT 65535", W, "DT", "65535", R, "code9 mode0 bit0 dev65535"},
            {"DT 65536", W, "DT", "65536", Wr, "code25 mode0 bit0 dev0"},
            {"DT 99999", W, "DT", "99999", R, "code25 mode0 bit0 dev34463"},
            {"DT 100000", W, "DT", "100000", R, "refused"},
            {"R 10.5", B, "R", "10.5", R, "code3 mode1 bit5 dev10"},
            {"X 1.15", B, "X", "1.15", R, "code1 mode1 bit15 dev1"},
            {"Y 2.0", B, "Y", "2.0", Wr, "code2 mode1 bit0 dev2"},
            {"L 3.1", B, "L", "3.1", R, "code4 mode1 bit1 dev3"},
            {"T 4.2", B, "T", "4.2", R, "code5 mode1 bit2 dev4"},
            {"C 5.3", B, "C", "5.3", R, "code6 mode1 bit3 dev5"},
            {"WX 3", W, "WX", "3", R, "code1 mode0 bit0 dev3"},
            {"WY 3", W, "WY", "3", R, "code2 mode0 bit0 dev3"},
            {"WR 3", W, "WR", "3", R, "code3 mode0 bit0 dev3"},
            {"WL 3", W, "WL", "3", R, "code4 mode0 bit0 dev3"},
            {"SV 1", W, "SV", "1", R, "code7 mode0 bit0 dev1"},
            {"EV 65535", W, "EV", "65535", R, "code8 mode0 bit0 dev65535"},
            {"LD 8", W, "LD", "8", R, "code10 mode0 bit0 dev8"},
            {"WR above 16 bits", W, "WR", "70000", R, "refused"},
        });
    }
    void panasonic() { Check(); }

    void delta_data()
    {
        Columns();
        // The offsets change at the edges of the split ranges. M 1535 is 2048 + 1535 = 3583, but M
        // 1536 starts again at 45056; D 4095 is 4096 + 4095 = 8191, but D 4096 is 32768 + 4096 =
        // 36864. The S numbers keep their address and change only the code, as between 255 and
        // 256. CD is the one register here whose code and address depend on the access: reading CD
        // 200 goes to 3584 + 200 = 3784, writing it to 1792.
        AddCases("Delta Corporation", "Delta DVP Series", {
            {"M 1535", B, "M", "1535", R, "code1 mode2 bit0 dev3583"},
            {"M 1536", B, "M", "1536", R, "code2 mode2 bit0 dev45056"},
            {"M 4096", B, "M", "4096", R, "refused"},
            {"X 17 octal", B, "X", "17", R, "code3 mode2 bit0 dev1039"},
            {"X 8 is no octal number", B, "X", "8", R, "refused"},
            {"Y 0", B, "Y", "0", Wr, "code4 mode2 bit0 dev1280"},
            {"S 255", B, "S", "255", R, "code5 mode2 bit0 dev255"},
            {"S 256", B, "S", "256", R, "code6 mode2 bit0 dev256"},
            {"S 767", B, "S", "767", R, "code7 mode2 bit0 dev767"},
            {"S 1023", B, "S", "1023", R, "code8 mode2 bit0 dev1023"},
            {"S 1024", B, "S", "1024", R, "refused"},
            {"T 1", B, "T", "1", R, "code9 mode2 bit0 dev1537"},
            {"C 2", B, "C", "2", R, "code10 mode2 bit0 dev3586"},
            {"D 4095", W, "D", "4095", R, "code11 mode0 bit0 dev8191"},
            {"D 4096", W, "D", "4096", R, "code12 mode0 bit0 dev36864"},
            {"D 10000", W, "D", "10000", R, "refused"},
            {"TW 3", W, "TW", "3", R, "code13 mode0 bit0 dev1539"},
            {"CW 5", W, "CW", "5", R, "code14 mode0 bit0 dev3589"},
            {"CD 200 read at the counter", W, "CD", "200", R, "code255 mode0 bit0 dev3784"},
            {"CD 200 written in pairs", W, "CD", "200", Wr, "code15 mode0 bit0 dev1792"},
            {"a name it has not", W, "R", "1", R, "refused"},
        });
    }
    void delta() { Check(); }

    // Bits are read within their group of sixteen and written alone.
    void fatek_data()
    {
        Columns();
        // Number 25 is 16 + 9, so the device address is the start of its group, 16, and the bit
        // number is 9. Reading and writing give the same two numbers and differ in the mode, 0
        // against 2. At the upper end C 9999 is 9984 + 15. Word registers keep their number and
        // use mode 0 as well.
        AddCases("FATEK", "FATEK ASCII", {
            {"X 25 read", B, "X", "25", R, "code1 mode0 bit9 dev16"},
            {"X 25 written", B, "X", "25", Wr, "code1 mode2 bit9 dev16"},
            {"Y 16", B, "Y", "16", R, "code2 mode0 bit0 dev16"},
            {"M 15", B, "M", "15", R, "code3 mode0 bit15 dev0"},
            {"S 40", B, "S", "40", Wr, "code4 mode2 bit8 dev32"},
            {"T 33", B, "T", "33", R, "code5 mode0 bit1 dev32"},
            {"C 9999", B, "C", "9999", R, "code6 mode0 bit15 dev9984"},
            {"R 7", W, "R", "7", R, "code7 mode0 bit0 dev7"},
            {"D 9999", W, "D", "9999", R, "code8 mode0 bit0 dev9999"},
            {"TR 2", W, "TR", "2", R, "code9 mode0 bit0 dev2"},
            {"CR 3", W, "CR", "3", R, "code10 mode0 bit0 dev3"},
            {"F 1", W, "F", "1", R, "code11 mode0 bit0 dev1"},
            {"DRC 200", W, "DRC", "200", R, "code12 mode0 bit0 dev200"},
            {"a name it has not", W, "Q", "1", R, "refused"},
        });
    }
    void fatek() { Check(); }

    void xinjeXc_data()
    {
        Columns();
        // Inputs and outputs are octal: X 17 is 15 and lands on 16384 + 15 = 16399. SM, SD and SFD
        // count from 8000, so SD 8000 is the first of its area at 16384. That is also where the
        // inputs start; code and mode keep bit and word areas apart. ED starts at 28672, so 36863
        // reaches 65535 exactly and the next number has to be refused, since it would wrap to 0.
        AddCases("XINJE", "XC", {
            {"X 17 octal", B, "X", "17", R, "code0 mode2 bit0 dev16399"},
            {"Y 10 octal", B, "Y", "10", Wr, "code1 mode2 bit0 dev18440"},
            {"M 100", B, "M", "100", R, "code2 mode2 bit0 dev100"},
            {"SM 8000", B, "SM", "8000", R, "code3 mode2 bit0 dev24576"},
            {"S 1", B, "S", "1", R, "code4 mode2 bit0 dev20481"},
            {"T 2", B, "T", "2", R, "code5 mode2 bit0 dev25602"},
            {"C 3", B, "C", "3", R, "code6 mode2 bit0 dev27651"},
            {"D 7999", W, "D", "7999", R, "code7 mode0 bit0 dev7999"},
            {"SD 8000", W, "SD", "8000", R, "code8 mode0 bit0 dev16384"},
            {"TD 1", W, "TD", "1", R, "code9 mode0 bit0 dev12289"},
            {"CD 2", W, "CD", "2", R, "code10 mode0 bit0 dev14338"},
            {"FD 5", W, "FD", "5", R, "code11 mode0 bit0 dev18437"},
            {"SFD 8000", W, "SFD", "8000", R, "code12 mode0 bit0 dev26624"},
            {"ED 36863: the top word", W, "ED", "36863", R, "code13 mode0 bit0 dev65535"},
            {"ED 36864: beyond 16 bits", W, "ED", "36864", R, "refused"},
            {"a name it has not", W, "ZZ", "1", R, "refused"},
        });
    }
    void xinjeXc() { Check(); }

    // The inputs and outputs are judged by their digits as written; numbers
    // between the module ranges name nothing.
    void xinjeXd_data()
    {
        Columns();
        // The ten-thousands digit picks the range and the remaining digits count within it, octal
        // for X and Y. X 11777 is octal 1777 = 1023 above the start 20736, giving 21759. X 100
        // would be the next octal number after 77, yet it is refused because the first range ends
        // there. ID and QD start their ranges at the same addresses as X and Y but count in
        // decimal: ID 20199 is 22736 + 199 = 22935, and QD 11599 is 24832 + 1599 = 26431.
        AddCases("XINJE", "XD/XL", {
            {"X 77", B, "X", "77", R, "code1 mode2 bit0 dev20543"},
            {"X 100: between the ranges", B, "X", "100", R, "refused"},
            {"X 10000", B, "X", "10000", R, "code2 mode2 bit0 dev20736"},
            {"X 11777", B, "X", "11777", R, "code2 mode2 bit0 dev21759"},
            {"X 20177", B, "X", "20177", R, "code3 mode2 bit0 dev22863"},
            {"X 30000", B, "X", "30000", R, "code4 mode2 bit0 dev23536"},
            {"X 30100: beyond the last range", B, "X", "30100", R, "refused"},
            {"Y 0", B, "Y", "0", Wr, "code5 mode2 bit0 dev24576"},
            {"Y 11777", B, "Y", "11777", R, "code6 mode2 bit0 dev25855"},
            {"Y 20000", B, "Y", "20000", R, "code7 mode2 bit0 dev26832"},
            {"Y 30077", B, "Y", "30077", R, "code8 mode2 bit0 dev27695"},
            {"M 20479", B, "M", "20479", R, "code0 mode2 bit0 dev20479"},
            {"SEM 1", B, "SEM", "1", R, "code14 mode2 bit0 dev49281"},
            {"HSC 39", B, "HSC", "39", R, "code19 mode2 bit0 dev59687"},
            {"D 5", W, "D", "5", R, "code20 mode0 bit0 dev5"},
            {"ID 99", W, "ID", "99", R, "code21 mode0 bit0 dev20579"},
            {"ID 500: between the ranges", W, "ID", "500", R, "refused"},
            {"ID 10000", W, "ID", "10000", R, "code22 mode0 bit0 dev20736"},
            {"ID 20199", W, "ID", "20199", R, "code23 mode0 bit0 dev22935"},
            {"ID 30099", W, "ID", "30099", R, "code24 mode0 bit0 dev23635"},
            {"QD 0", W, "QD", "0", R, "code25 mode0 bit0 dev24576"},
            {"QD 11599", W, "QD", "11599", R, "code26 mode0 bit0 dev26431"},
            {"QD 20000", W, "QD", "20000", R, "code27 mode0 bit0 dev26832"},
            {"QD 30000", W, "QD", "30000", R, "code28 mode0 bit0 dev27632"},
            {"HSCD 39", W, "HSCD", "39", R, "code37 mode0 bit0 dev50343"},
            {"FS 47", W, "FS", "47", R, "code40 mode0 bit0 dev62703"},
        });
    }
    void xinjeXd() { Check(); }

    void megmeet_data()
    {
        Columns();
        // Most areas consist of two pieces. M 2047 is 2000 + 2047 = 4047 and M 2048 starts the
        // second piece at 12000; C 255 is 9200 + 255 = 9455, C 256 would start at 10000, so C 306
        // is 10050 and the last one. M 2048 and SD 256 both give 12000, and C 256 and CW 256 share
        // 10000, so the code and mode are needed to tell a bit from a word.
        AddCases("MEGMEET", "MC Series", {
            {"X 17 octal", B, "X", "17", R, "code0 mode2 bit0 dev1215"},
            {"Y 7", B, "Y", "7", Wr, "code1 mode2 bit0 dev7"},
            {"M 2047", B, "M", "2047", R, "code2 mode2 bit0 dev4047"},
            {"M 2048", B, "M", "2048", R, "code2 mode2 bit0 dev12000"},
            {"M 10240", B, "M", "10240", R, "refused"},
            {"SM 256", B, "SM", "256", R, "code3 mode2 bit0 dev30000"},
            {"SM 512", B, "SM", "512", R, "refused"},
            {"S 1024", B, "S", "1024", R, "code4 mode2 bit0 dev31000"},
            {"T 256", B, "T", "256", R, "code5 mode2 bit0 dev11000"},
            {"C 255", B, "C", "255", R, "code6 mode2 bit0 dev9455"},
            {"C 306", B, "C", "306", R, "code6 mode2 bit0 dev10050"},
            {"C 307", B, "C", "307", R, "refused"},
            {"D 3", W, "D", "3", R, "code7 mode0 bit0 dev3"},
            {"SD 256", W, "SD", "256", R, "code8 mode0 bit0 dev12000"},
            {"Z 1", W, "Z", "1", R, "code9 mode0 bit0 dev8501"},
            {"TW 256", W, "TW", "256", R, "code10 mode0 bit0 dev11000"},
            {"CW 200", W, "CW", "200", R, "code11 mode0 bit0 dev9700"},
            {"CW 256", W, "CW", "256", R, "code11 mode0 bit0 dev10000"},
            {"R 1", W, "R", "1", R, "code12 mode0 bit0 dev13001"},
        });
    }
    void megmeet() { Check(); }

    // INVT's 32-bit counters from 200 take two words each.
    void invt_data()
    {
        Columns();
        // CW 199 is 9500 + 199 = 9699, one word per counter. From 200 the step is two: CW 255 is
        // 9700 + 2 × 55 = 9810. CW 256 starts over at 10000. The counter bits are not doubled, so
        // C 307 is 10000 + 51 = 10051. Bits and values also end at different numbers: C 307
        // converts while CW 307 is refused.
        AddCases("INVT", "IVC Series", {
            {"X 0", B, "X", "0", R, "code192 mode2 bit0 dev1200"},
            {"SM 1023", B, "SM", "1023", R, "code3 mode2 bit0 dev30767"},
            {"C 307", B, "C", "307", R, "code6 mode2 bit0 dev10051"},
            {"C 512", B, "C", "512", R, "refused"},
            {"SD 1023", W, "SD", "1023", R, "code8 mode0 bit0 dev12767"},
            {"Z 2", W, "Z", "2", R, "code11 mode0 bit0 dev8502"},
            {"TW 1", W, "TW", "1", R, "code9 mode0 bit0 dev9001"},
            {"CW 199", W, "CW", "199", R, "code10 mode0 bit0 dev9699"},
            {"CW 200", W, "CW", "200", R, "code10 mode0 bit0 dev9700"},
            {"CW 255", W, "CW", "255", R, "code10 mode0 bit0 dev9810"},
            {"CW 256", W, "CW", "256", R, "code10 mode0 bit0 dev10000"},
            {"CW 307", W, "CW", "307", R, "refused"},
        });
    }
    void invt() { Check(); }

    void emerson_data()
    {
        Columns();
        // The 32-bit counters have a code of their own here: CW 230 is 9700 + 2 × 30 = 9760 with
        // code 64, while CW 199 keeps code 10. There is no second piece for the counter values, so
        // CW 256 is refused where the INVT table goes on at 10000. M ends earlier too, with 8000
        // already refused.
        AddCases("Emerson", "EC Series(RTU)", {
            {"X 17 octal", B, "X", "17", R, "code0 mode2 bit0 dev1215"},
            {"M 2047", B, "M", "2047", R, "code2 mode2 bit0 dev4047"},
            {"M 2048", B, "M", "2048", R, "code2 mode2 bit0 dev12000"},
            {"M 8000", B, "M", "8000", R, "refused"},
            {"SM 1", B, "SM", "1", R, "code3 mode2 bit0 dev4401"},
            {"SD 1", W, "SD", "1", R, "code8 mode0 bit0 dev8001"},
            {"TW 1", W, "TW", "1", R, "code9 mode0 bit0 dev9001"},
            {"CW 199", W, "CW", "199", R, "code10 mode0 bit0 dev9699"},
            {"CW 230: 32-bit counter", W, "CW", "230", R, "code64 mode0 bit0 dev9760"},
            {"CW 256", W, "CW", "256", R, "refused"},
            {"Z 3", W, "Z", "3", R, "code11 mode0 bit0 dev8503"},
        });
    }
    void emerson() { Check(); }

    void mikom_data()
    {
        Columns();
        // Each U area is 200 words long and has its own code: U3 10 is 40000 + 3 × 200 + 10 =
        // 40610 with code 12 + 3 = 15. U7 199 is the last word of the last area, 40000 + 1400 +
        // 199 = 41599. The other areas add a fixed start to the number, such as 512 for Y and 4096
        // for M.
        AddCases("MIKOM", "MX Series", {
            {"X 17 octal", B, "X", "17", R, "code128 mode2 bit0 dev15"},
            {"Y 1", B, "Y", "1", Wr, "code1 mode2 bit0 dev513"},
            {"M 1", B, "M", "1", R, "code2 mode2 bit0 dev4097"},
            {"SD 1", W, "SD", "1", R, "code8 mode0 bit0 dev32769"},
            {"TW 1", W, "TW", "1", R, "code9 mode0 bit0 dev33537"},
            {"CW 1", W, "CW", "1", R, "code10 mode0 bit0 dev34049"},
            {"Z 1", W, "Z", "1", R, "code11 mode0 bit0 dev33281"},
            {"U0 0", W, "U0", "0", R, "code12 mode0 bit0 dev40000"},
            {"U3 10", W, "U3", "10", R, "code15 mode0 bit0 dev40610"},
            {"U7 199", W, "U7", "199", R, "code19 mode0 bit0 dev41599"},
            {"U8: no such area", W, "U8", "1", R, "refused"},
        });
    }
    void mikom() { Check(); }

    void haiwell_data()
    {
        Columns();
        // X is read as a decimal number in this family, unlike the octal inputs of the tables
        // before it. Every area has a fixed start: SV 10 is 17408 + 10 = 17418, Y 1 is 1536 + 1 =
        // 1537. Timer and counter values go by TCV and CCV, so the TW of other families is
        // refused.
        AddCases("Haiwell", "E/S Series", {
            {"SV 10", W, "SV", "10", R, "code204 mode0 bit0 dev17418"},
            {"AI 3", W, "AI", "3", R, "code199 mode0 bit0 dev3"},
            {"AQ 1", W, "AQ", "1", R, "code8 mode0 bit0 dev257"},
            {"V 1", W, "V", "1", R, "code9 mode0 bit0 dev513"},
            {"TCV 1", W, "TCV", "1", R, "code10 mode0 bit0 dev15361"},
            {"CCV 2", W, "CCV", "2", R, "code11 mode0 bit0 dev16386"},
            {"X 5, decimal", B, "X", "5", R, "code192 mode2 bit0 dev5"},
            {"Y 1", B, "Y", "1", Wr, "code1 mode2 bit0 dev1537"},
            {"SM 1", B, "SM", "1", R, "code3 mode2 bit0 dev16897"},
            {"a name it has not", W, "TW", "1", R, "refused"},
        });
        // M starts at 3072, so 12287 gives 15359.
        AddCases("Haiwell", "H Series", {{"H: M 12287", B, "M", "12287", R, "code2 mode2 bit0 dev15359"}});
    }
    void haiwell() { Check(); }

    void taian_data()
    {
        Columns();
        // D and SD lie in one run under one code: D 1 is 17208 + 1 and SD 8000 is 17208 + 8000 =
        // 25208. The S area is split, with 1023 at 2048 + 1023 = 3071 and 1024 starting again at
        // 4352. Z 3 and V 3 are neighbours, at 25726 and 25727. The counter values run on without
        // a gap at 200: 199 gives 17095 and 200 gives 17096. SM has a lower limit as well, so 100
        // is refused and not taken below the start of the area.
        AddCases("Taian", "TP03 Series", {
            {"X 17 octal", B, "X", "17", R, "code0 mode2 bit0 dev15"},
            {"Y 17 octal", B, "Y", "17", Wr, "code1 mode2 bit0 dev271"},
            {"SM 8000", B, "SM", "8000", R, "code3 mode2 bit0 dev3840"},
            {"SM 100: below the device", B, "SM", "100", R, "refused"},
            {"S 1023", B, "S", "1023", R, "code4 mode2 bit0 dev3071"},
            {"S 1024", B, "S", "1024", R, "code4 mode2 bit0 dev4352"},
            {"S 4096", B, "S", "4096", R, "refused"},
            {"D 1", W, "D", "1", R, "code7 mode0 bit0 dev17209"},
            {"SD 8000", W, "SD", "8000", R, "code7 mode0 bit0 dev25208"},
            {"Z 3", W, "Z", "3", R, "code8 mode0 bit0 dev25726"},
            {"V 3", W, "V", "3", R, "code8 mode0 bit0 dev25727"},
            {"T.Current 1", W, "T.Current", "1", R, "code9 mode0 bit0 dev16385"},
            {"C.Current 199", W, "C.Current", "199", R, "code10 mode0 bit0 dev17095"},
            {"C.Current 200", W, "C.Current", "200", R, "code10 mode0 bit0 dev17096"},
            {"C.Current 256", W, "C.Current", "256", R, "refused"},
            {"T.Present 1", W, "T.Present", "1", R, "code11 mode0 bit0 dev25753"},
            {"C.Present 199", W, "C.Present", "199", R, "code12 mode0 bit0 dev26463"},
            {"C.Present 200", W, "C.Present", "200", R, "code12 mode0 bit0 dev26464"},
        });
    }
    void taian() { Check(); }

    void samkoon_data()
    {
        Columns();
        // 32CV and CV both start at 60000 and differ in the code, 113 against 8. X and AI share
        // code 112, where the mode (2 for the bit, 0 for the word) and the start (0 and 20000)
        // separate them. X and Y are octal, so Y 17 is 10000 + 15 = 10015.
        AddCases("SamKoon", "FGs Series", {
            {"32CV 200", W, "32CV", "200", R, "code113 mode0 bit0 dev60200"},
            {"X 17 octal", B, "X", "17", R, "code112 mode2 bit0 dev15"},
            {"Y 17 octal", B, "Y", "17", Wr, "code1 mode2 bit0 dev10015"},
            {"M 1", B, "M", "1", R, "code2 mode2 bit0 dev30001"},
            {"T 1", B, "T", "1", R, "code3 mode2 bit0 dev60769"},
            {"C 1", B, "C", "1", R, "code4 mode2 bit0 dev60513"},
            {"S 1", B, "S", "1", R, "code5 mode2 bit0 dev50001"},
            {"D 1", W, "D", "1", R, "code6 mode0 bit0 dev40001"},
            {"TV 1", W, "TV", "1", R, "code7 mode0 bit0 dev60257"},
            {"CV 1", W, "CV", "1", R, "code8 mode0 bit0 dev60001"},
            {"V 1", W, "V", "1", R, "code9 mode0 bit0 dev48193"},
            {"Z 1", W, "Z", "1", R, "code10 mode0 bit0 dev48201"},
            {"AI 1", W, "AI", "1", R, "code112 mode0 bit0 dev20001"},
            {"AO 1", W, "AO", "1", R, "code12 mode0 bit0 dev20513"},
        });
    }
    void samkoon() { Check(); }

    void hollysys_data()
    {
        Columns();
        // Word names count in bytes, so the number is halved and the remainder dropped: IW 11
        // gives 5, and MW 10 gives 3000 + 5 = 3005. Bit names keep their number: MX 2.7 gives 3000
        // + 2 = 3002 with bit 7. The bit must lie within a byte, so 1.8 is refused.
        AddCases("HollySys", "LM Series", {
            {"LM IW 11: byte numbers halved", W, "IW", "11", R, "code0 mode0 bit0 dev5"},
            {"LM QW 4", W, "QW", "4", R, "code1 mode0 bit0 dev2"},
            {"LM MW 10", W, "MW", "10", R, "code2 mode0 bit0 dev3005"},
            {"LM MX 2.7", B, "MX", "2.7", R, "code2 mode1 bit7 dev3002"},
            {"LM QX 1.0", B, "QX", "1.0", Wr, "code1 mode1 bit0 dev1"},
            {"LM IX 1.8: beyond the byte", B, "IX", "1.8", R, "refused"},
        });
        AddCases("HollySys", "LE Series", {
            {"LE IW 11", W, "IW", "11", R, "code0 mode0 bit0 dev5"},
            {"LE MD 0: no such area", W, "MD", "0", R, "refused"},
        });
        // This series does not halve word numbers, so IW 11 stays at 11, and its bits run up to
        // 15. M starts at 5000 here, not 3000, which makes MW 60535 the last one that fits: 5000 +
        // 60535 = 65535.
        AddCases("HollySys", "LK Series", {
            {"LK IW 11", W, "IW", "11", R, "code192 mode0 bit0 dev11"},
            {"LK IX 4.1", B, "IX", "4.1", R, "code192 mode1 bit1 dev4"},
            {"LK MX 3.15", B, "MX", "3.15", R, "code2 mode1 bit15 dev5003"},
            {"LK MW 60535", W, "MW", "60535", R, "code2 mode0 bit0 dev65535"},
            {"LK QW 2", W, "QW", "2", R, "code1 mode0 bit0 dev2"},
        });
    }
    void hollysys() { Check(); }

    // The memory bits lie in words of two bytes.
    void modicon_data()
    {
        Columns();
        // MX 5.3 falls into word 5 / 2 = 2 as its upper byte, so the bit becomes 3 + 8 = 11; MX
        // 4.3 is the same word with bit 3. MD counts double words, so its number is doubled: MD 10
        // starts at word 20, MW 10 at word 10. Inputs and outputs carry the full bit count in the
        // device address, and the bit number is still filled in beside it. IX 8191.7 gives 8 ×
        // 8191 + 7 = 65535, the top of 16 bits.
        AddCases("Schneider", "Modicon Modbus RTU", {
            {"MX 5.3: odd byte", B, "MX", "5.3", R, "code2 mode1 bit11 dev2"},
            {"MX 4.3: even byte", B, "MX", "4.3", R, "code2 mode1 bit3 dev2"},
            {"MD 10", W, "MD", "10", R, "code3 mode0 bit0 dev20"},
            {"MW 10", W, "MW", "10", R, "code3 mode0 bit0 dev10"},
            {"IX 3.2: the bit 8 × 3 + 2", B, "IX", "3.2", R, "code128 mode2 bit2 dev26"},
            {"IX 8191.7: the last input", B, "IX", "8191.7", R, "code128 mode2 bit7 dev65535"},
            {"QX 1.1: the bit 8 × 1 + 1", B, "QX", "1.1", Wr, "code1 mode2 bit1 dev9"},
        });
    }
    void modicon() { Check(); }

    void memobus_data()
    {
        Columns();
        // IB is read as hexadecimal, so 1F is 31 and 1G is refused, whereas the word number in
        // IW_Bit 10.3 is decimal. MF, ML and MW with the same number give the same address,
        // without the doubling that MD has in the Modicon table. MB-1 and MB-2 share code 2, and
        // the word number is passed on as written.
        AddCases("YASKAWA", "Memobus(MP Series)", {
            {"IB 1F hexadecimal", B, "IB", "1F", R, "code192 mode2 bit0 dev31"},
            {"IB 1G is no number", B, "IB", "1G", R, "refused"},
            {"IW_Bit 10.3", B, "IW_Bit", "10.3", R, "code193 mode1 bit3 dev10"},
            {"MB-1 9.15", B, "MB-1", "9.15", Wr, "code2 mode1 bit15 dev9"},
            {"MB-2 10000.1", B, "MB-2", "10000.1", R, "code2 mode1 bit1 dev10000"},
            {"MF 2", W, "MF", "2", R, "code3 mode0 bit0 dev2"},
            {"ML 2", W, "ML", "2", R, "code3 mode0 bit0 dev2"},
            {"MW 2", W, "MW", "2", R, "code3 mode0 bit0 dev2"},
            {"IF 4", W, "IF", "4", R, "code196 mode0 bit0 dev4"},
            {"IL 4", W, "IL", "4", R, "code196 mode0 bit0 dev4"},
            {"IW 4", W, "IW", "4", R, "code196 mode0 bit0 dev4"},
        });
    }
    void memobus() { Check(); }

    void zhenghang_data()
    {
        Columns();
        // The outputs and memory bits share code 1 or 2 with mode 2 and lie one after the other: Q
        // 15.7 is 8 × 15 + 7 = 127, and M starts at 128, so M 2.5 is 128 + 16 + 5 = 149. Word
        // numbers count in bytes and are halved: VW 11 gives 5, AI 6 gives 3, and AQ 4 gives 8 + 2
        // = 10.
        AddCases("ZHENGHANG", "A5 Series", {
            {"M 2.5: counted in bits", B, "M", "2.5", R, "code2 mode2 bit5 dev149"},
            {"I 1.2: the bit 8 × 1 + 2", B, "I", "1.2", R, "code128 mode2 bit2 dev10"},
            {"Q 0.7", B, "Q", "0.7", Wr, "code1 mode2 bit7 dev7"},
            {"Q 15.7: the last output, below the memory bits", B, "Q", "15.7", Wr, "code1 mode2 bit7 dev127"},
            {"VW 11", W, "VW", "11", R, "code3 mode0 bit0 dev5"},
            {"AI 6", W, "AI", "6", R, "code132 mode0 bit0 dev3"},
            {"AQ 4", W, "AQ", "4", R, "code133 mode0 bit0 dev10"},
        });
    }
    void zhenghang() { Check(); }

    void trio_data()
    {
        Columns();
        // The bit names share the code of their word register, VR with 0 and Table with 1, and are
        // told apart by mode 1. Numbers are passed on without an offset.
        AddCases("Trio", "Trio Modbus RTU", {
            {"VR_Bit 5.9", B, "VR_Bit", "5.9", R, "code0 mode1 bit9 dev5"},
            {"Table_Bit 1.0", B, "Table_Bit", "1.0", Wr, "code1 mode1 bit0 dev1"},
            {"VR 4096", W, "VR", "4096", R, "code0 mode0 bit0 dev4096"},
            {"Table 31999", W, "Table", "31999", R, "code1 mode0 bit0 dev31999"},
        });
    }
    void trio() { Check(); }

    void abb_data()
    {
        Columns();
        // MW1 starts at 32768, so number 10 gives 32778 and number 32768 would need 65536, one
        // more than 16 bits hold. It is refused, since wrapping would turn it into address 0. MW0
        // has no offset, and the two are also told apart by their codes.
        AddCases("ABB", "ABB", {
            {"MW1 10", W, "MW1", "10", R, "code2 mode0 bit0 dev32778"},
            {"MW1 32768: beyond 16 bits", W, "MW1", "32768", R, "refused"},
            {"MW0 5", W, "MW0", "5", R, "code1 mode0 bit0 dev5"},
            {"MX 3.7: the bit 8 × 3 + 7", B, "MX", "3.7", R, "code0 mode2 bit7 dev31"},
        });
    }
    void abb() { Check(); }

    // Siemens, OMRON and Panasonic send to the connection's station however
    // the address is written; the other families take the address's station
    // (or the panel word holding it) in multi-station mode only.
    void stations_data()
    {
        // These rows need the station mode as a column and expect station fields instead of codes,
        // so they declare their own columns and do not go through Columns and Check.
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<StcAddr>("addr");
        QTest::addColumn<bool>("multiStation");
        QTest::addColumn<QString>("expected");
        // The 5 is the address's own station and the last 1 marks it as indirect, which the Delta
        // row in multi-station mode shows as "ind1 st5". Here neither may come through.
        const StcAddr vw = PlcAddr(true, "VW", "2", 1, 5, 1);
        QTest::newRow("S7, multi-station") << "Siemens" << "Simatic S7-200(PPI)" << vw << true << "ind0 st1";
        QTest::newRow("OMRON, multi-station") << "OMRON" << "SYSMAC CS/CJ Series" << PlcAddr(true, "D", "2", 1, 5, 1)
                                              << true << "ind0 st1";
        QTest::newRow("Panasonic, multi-station") << "Panasonic" << "FP Series" << PlcAddr(true, "DT", "2", 1, 5)
                                                  << true << "ind0 st1";
        // One address serves both Delta rows, so the station mode is the only difference between
        // "ind0 st1" and "ind1 st5".
        const StcAddr d = PlcAddr(true, "D", "2", 1, 5, 1);
        QTest::newRow("Delta, single station") << "Delta Corporation" << "Delta DVP Series" << d << false << "ind0 st1";
        QTest::newRow("Delta, multi-station") << "Delta Corporation" << "Delta DVP Series" << d << true << "ind1 st5";
        QTest::newRow("FATEK, multi-station") << "FATEK" << "FATEK ASCII" << PlcAddr(true, "D", "2", 1, 5)
                                              << true << "ind0 st5";
        const StcAddr mw = PlcAddr(true, "MW0", "2", 1, 6, 1);
        QTest::newRow("ABB, single station") << "ABB" << "ABB" << mw << false << "ind0 st1";
        QTest::newRow("ABB, multi-station") << "ABB" << "ABB" << mw << true << "ind1 st6";
        QTest::newRow("Haiwell, multi-station") << "Haiwell" << "H Series" << PlcAddr(true, "V", "2", 1, 7)
                                                << true << "ind0 st7";
    }

    void stations()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(StcAddr, addr);
        QFETCH(bool, multiStation);
        QFETCH(QString, expected);
        CommConnect connects;
        UseDevice(connects, firm, model, multiStation);
        StcComMapEntry entry;
        // The conversion has to be accepted first; after a refusal the station fields compared
        // below would say nothing about the rule.
        QVERIFY(Convert(connects, addr, 1, entry) != QLatin1String("refused"));
        QCOMPARE(QStringLiteral("ind%1 st%2").arg(entry.IndirectStation).arg(entry.Station), expected);
    }

    // Every register of every device the catalogue offers converts at the
    // first and the last number its table allows, in both interface
    // languages' firm texts; only the two devices without registers have no
    // converter. The WECON tables let timer values run to 99999, beyond the
    // 16-bit addresses of the controllers: those are refused, not wrapped.
    void offeredDevicesConvert()
    {
        // A failed check returns from CheckDevice alone, so the sweep still goes on to the
        // remaining devices and the log can name more than one.
        ForEachOfferedDevice([this](const QString& firm, const QString& model) { CheckDevice(firm, model); });
    }

private:
    void CheckDevice(const QString& firm, const QString& model)
    {
        // The firm text may come in either interface language, so the special cases below are
        // matched against the device name and not against the firm.
        const QString device = CommData::GetDeviceName(firm, model);
        const CommDevice* row = CommDevice::Find(firm, model);
        // Must come before the converter is read below, as the lookup result is a pointer and is
        // null for a device that is not found.
        QVERIFY2(row, qPrintable(device));
        const bool registerless =
            device == "Modbus_Modbus RTU Slave" || device == "Other Protocol_User-defined Protocol";
        // The comparison works in both directions: it fails when a device with registers has no
        // converter, and also when one of the two named devices gets one.
        QVERIFY2((row->converter == CommDevice::NoConverter) == registerless, qPrintable(device));
        QList<StcRegType> rows;
        CommData::GetRegTypeList(firm, model, rows);
        CommConnect connects;
        UseDevice(connects, firm, model);
        for (const StcRegType& reg : rows) {
            // Only the two ends are tried. Gaps inside a range, such as X 100 of the XINJE XD, are
            // covered by the family tables above.
            for (quint32 number : {reg.minimum, reg.maximum}) {
                // Kinds 2 and 4 are the word registers; the others are passed as bits, with
                // RowText adding the bit part for kinds 3 and 5.
                const StcAddr addr = PlcAddr(reg.kind == 2 || reg.kind == 4, reg.name, RowText(reg, number));
                // Decided for each number and not for the whole row, so the lower end of the same
                // TW register must still convert. Wrapping to 16 bits would turn 99999 into 34463,
                // a different timer. The test is for exactly 99999, so it has to follow if that
                // table's maximum changes.
                const bool beyond = device.startsWith("WECON_") && reg.name == "TW" && number == 99999;
                // Both directions are needed because some converters choose by access: Delta's CD
                // gets another code and address when written, and FATEK's bits another mode.
                for (int access : {R, Wr}) {
                    StcComMapEntry entry;
                    const QString what = device + ": " + addr.regName + addr.addrText;
                    // One check covers both outcomes: an ordinary number must not be refused, and
                    // a number beyond the controller must be. The message names the device,
                    // register and text, as these loops have no data rows to identify a failure.
                    QVERIFY2((Convert(connects, addr, access, entry) == QLatin1String("refused")) == beyond,
                             qPrintable(what));
                }
            }
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code has to be included
// after it; without that include the test's meta-object would be missing at link time.
QTEST_MAIN(TestAddressFamilies)
#include "tst_addressfamilies.moc"

// Register triples (attribute word, panel-memory numbers, the refresh of
// device triples) and the condition and notification blocks of the panel's
// object records. Golden bytes are written by hand from the block layouts the
// panel reads: kind byte, triple (attribute, address, send code as int16),
// then the block's fields; QVariant as Qt writes it (quint32 type, int8 null
// flag, value).
#include "DataTypes.h"
#include "MarkingTranslator.h"
#include "PlcAddr.h"
#include "StcAddr.h"
#include "StcCtrlBit.h"
#include "StcCtrlLevel.h"
#include "StcInformBit.h"
#include "StcInformWord.h"
#include "StcMacroVar.h"
#include "StcRegTriple.h"
#include "StreamBytes.h"
#include "Utility.h"

#include <QtTest>

// Checks, row by row, that Utility builds attribute words, register numbers and register triples,
// and that its block writers emit exact bytes. A slot ending in _data fills a table, and the slot
// of the same name fetches one row, calls Utility and compares the outcome. Block tests run a
// writer through StreamBytes; some then inspect the triple left in the record, because the writers
// refresh it as a side effect. kBit and kWord feed many rows, so a change to either changes the
// golden bytes there. The metatype declaration lets a triple serve as a column type.
Q_DECLARE_METATYPE(StcRegTriple)

namespace {

// A triple from its six hex digits pairs, "attribute address sendCode".
StcRegTriple Triple(const char* hex)
{
    // fromHex skips characters that are not hex digits, so a space between fields is harmless. The
    // text must still give six bytes, since b[0] to b[5] are read without a length check.
    const QByteArray b = QByteArray::fromHex(hex);
    StcRegTriple t;
    // The bytes are joined high byte first through unsigned types, so a byte of 0x80 or more is
    // not sign-extended into its neighbour. "C803" becomes 0xC803 and is then stored as the
    // negative qint16 with the same bits.
    t.attribute = qint16(quint16(quint8(b[0]) << 8 | quint8(b[1])));
    t.address = qint16(quint16(quint8(b[2]) << 8 | quint8(b[3])));
    t.sendCode = qint16(quint16(quint8(b[4]) << 8 | quint8(b[5])));
    return t;
}

QByteArray Hex(const char* hex)
{
    // Spaces are skipped by fromHex, so golden rows can be grouped by field: "01 85" is the two
    // bytes 01 and 85.
    return QByteArray::fromHex(hex);
}

QByteArray TripleBytes(const StcRegTriple& t)
{
    // Uses the triple's own stream operator, so comparing two triples this way covers the
    // attribute, address and send code in the form the blocks contain.
    return StreamBytes([&](QDataStream& s) { s << t; });
}

// The bit address the block rows use: panel-memory bit HW_Bit20.3, whose
// triple is C803 0014 0000.
const StcAddr kBit = PlcAddr(false, "HW_Bit", "20.3", 0);
// The word address of the notification rows: HW100 (address 0064, send 0).
const StcAddr kWord = PlcAddr(false, "HW", "100", 0);

// The Part's tables, one dimension each.
const QList<QPair<int, quint16>> kValueClasses = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 0}, {5, 2},
                                                   {6, 4}, {7, 6}, {8, 0}, {200, 0}};
// Pairs of radix and the code expected in bits 10-12. Radix 9 stands for BCD and gives 4; radixes
// without a code, here 0 and 3, give 0, the same as binary.
const QList<QPair<int, quint16>> kNumberBases = {{2, 0}, {8, 1}, {10, 2}, {16, 3}, {9, 4}, {0, 0}, {3, 0}};
// Pairs an address with the area code expected in bits 7-9 of the attribute word.
struct AreaCase
{
    StcAddr addr;
    quint16 area;
};
// The codes are 0 for panel memory, 1 for a device, 2 for recipe memory and 3 for control bits.
// The connection (last argument) matters as well as the name: HRW is 2 on connection 0 but 1 on
// connection 1, while Ctrl is 3 on both.
const QList<AreaCase> kAreas = {
    {PlcAddr(false, "HW", "100", 0), 0},  {PlcAddr(false, "HW_Bit", "1.0", 0), 0}, {PlcAddr(false, "HRW", "5", 0), 2},
    {PlcAddr(false, "D", "100", 1), 1},   {PlcAddr(false, "D", "100", 2), 1},      {PlcAddr(false, "D", "100", 3), 1},
    {PlcAddr(false, "HRW", "5", 1), 1},   {PlcAddr(false, "Ctrl", "0", 1), 3},     {PlcAddr(false, "Ctrl", "0", 0), 3}};

} // namespace

// Qt Test runs the private slots as tests; the helpers under plain private are not slots, so they
// are not run on their own. A slot and its _data partner must agree on column names and types,
// because QFETCH looks columns up by name and checks the type.
class TestRegTriple : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void attrWord_data()
    {
        // Values are streamed into a row in the order the columns are added here. The integer
        // columns are int because the rows use plain literals; the test narrows them to quint8
        // where the call needs it.
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("radix");
        QTest::addColumn<StcAddr>("addr");
        QTest::addColumn<int>("expected");
        const StcAddr hw = PlcAddr(false, "HW", "100", 0);
        // value class, decimal base, panel memory
        QTest::newRow("16-bit unsigned") << 0 << 10 << hw << 0x0800;
        // The value class sits in bits 13-15 and the number base in bits 10-12. Class 2 gives
        // 0x4000 and decimal, code 2, gives 0x0800, together 0x4800.
        QTest::newRow("32-bit unsigned") << 1 << 10 << hw << 0x4800;
        QTest::newRow("16-bit signed") << 2 << 10 << hw << 0x2800;
        QTest::newRow("32-bit signed") << 3 << 10 << hw << 0x6800;
        // BCD shares the class of the unsigned type of the same width. Its base code comes from
        // the radix alone, so with radix 10 the word equals that of a plain unsigned value.
        QTest::newRow("16-bit BCD") << 4 << 10 << hw << 0x0800;
        QTest::newRow("32-bit BCD") << 5 << 10 << hw << 0x4800;
        QTest::newRow("float") << 6 << 10 << hw << 0x8800;
        QTest::newRow("bool") << 7 << 10 << hw << 0xC800;
        QTest::newRow("ASCII string") << 8 << 10 << hw << 0x0800;
        QTest::newRow("unknown type") << 9 << 10 << hw << 0x0800;
        // number base
        QTest::newRow("binary") << 0 << 2 << hw << 0x0000;
        QTest::newRow("octal") << 0 << 8 << hw << 0x0400;
        QTest::newRow("hexadecimal") << 0 << 16 << hw << 0x0C00;
        // Code 4 in bits 10-12 is 0x1000. The BCD rows of the notification blocks carry this same
        // base code.
        QTest::newRow("BCD radix 9") << 0 << 9 << hw << 0x1000;
        QTest::newRow("unknown radix") << 0 << 7 << hw << 0x0000;
        // area
        QTest::newRow("recipe memory") << 0 << 10 << PlcAddr(false, "HRW", "5", 0) << 0x0900;
        QTest::newRow("device connection 1") << 0 << 10 << PlcAddr(false, "D", "100", 1) << 0x0880;
        QTest::newRow("device connection 3") << 0 << 10 << PlcAddr(false, "D", "100", 3) << 0x0880;
        // On a connection other than 0 the HRW name no longer selects recipe memory: the area is 1
        // (0x0080) instead of 2 (0x0100).
        QTest::newRow("HRW on a device is the PLC image") << 0 << 10 << PlcAddr(false, "HRW", "5", 2) << 0x0880;
        // Class 6 is 0xC000, decimal is 0x0800 and area 3 is 0x0180, which add up to 0xC980.
        QTest::newRow("control bit") << 7 << 10 << PlcAddr(false, "Ctrl", "0", 1) << 0xC980;
        // bit number: decimal text after the last "."
        QTest::newRow("bit 3") << 7 << 10 << kBit << 0xC803;
        QTest::newRow("bit 15") << 7 << 10 << PlcAddr(false, "HW_Bit", "20.15", 0) << 0xC80F;
        // "1.2.7" yields bit 7, so the text must be split at its last dot, not its first.
        QTest::newRow("last dot counts") << 7 << 10 << PlcAddr(false, "HW_Bit", "1.2.7", 0) << 0xC807;
        QTest::newRow("no number after dot") << 7 << 10 << PlcAddr(false, "HW_Bit", "20.x", 0) << 0xC800;
        QTest::newRow("trailing dot") << 7 << 10 << PlcAddr(false, "HW_Bit", "20.", 0) << 0xC800;
        // a damaged bit number never spills into the area bits
        QTest::newRow("bit above 15 stays in bits 0-3") << 7 << 10 << PlcAddr(false, "HW_Bit", "20.18", 0) << 0xC802;
        // Bit 12 fills the low nibble with C while the device area sets 0x0080: 0xC000 + 0x0800 +
        // 0x0080 + 0x000C = 0xC88C. In a triple the device bit number comes from elsewhere, as the
        // regTriple rows show.
        QTest::newRow("device bit of a word") << 7 << 10 << PlcAddr(false, "D", "100.12", 1) << 0xC88C;
        // the Part's worked cases
        QTest::newRow("recipe word 32-bit signed") << 3 << 10 << PlcAddr(false, "HRW", "5", 0) << 0x6900;
    }
    void attrWord()
    {
        QFETCH(int, dataType);
        QFETCH(int, radix);
        QFETCH(StcAddr, addr);
        QFETCH(int, expected);
        // QCOMPARE needs both sides to have the same type, so the 16-bit result is widened to int.
        // It stays unsigned on the way, and 0xC800 compares as 51200.
        QCOMPARE(int(Utility::MakeAttrWord(quint8(dataType), radix, addr)), expected);
    }

    // Every value class, number base and area together: each lands in its own
    // bits and bits 4-6 stay 0.
    void attrWordCombinations()
    {
        // Runs 10 types, 7 radixes and 9 addresses, 630 words in all. Testing each field against
        // its own table shows that no field depends on, or overflows into, another.
        for (const auto& cls : kValueClasses) {
            for (const auto& base : kNumberBases) {
                for (const AreaCase& area : kAreas) {
                    const quint16 w = Utility::MakeAttrWord(quint8(cls.first), base.first, area.addr);
                    // One slot covers all the combinations, so this label is what tells which of
                    // them failed.
                    const QString where = QString("type %1 radix %2 %3%4")
                                              .arg(cls.first)
                                              .arg(base.first)
                                              .arg(area.addr.regName, area.addr.addrText);
                    // The class takes the top three bits of an unsigned 16-bit word, so the shift
                    // alone isolates it. The other fields need the mask 7 after shifting.
                    QVERIFY2((w >> 13) == cls.second, qPrintable(where));
                    QVERIFY2(((w >> 10) & 7) == base.second, qPrintable(where));
                    QVERIFY2(((w >> 7) & 7) == area.area, qPrintable(where));
                    // The mask 0x70 covers bits 4-6. Bits 0-3 are left out because they hold the
                    // bit number.
                    QVERIFY2((w & 0x70) == 0, qPrintable(where));
                }
            }
        }
    }

    // Triples before and after: device triples keep what the communication
    // file collection stored (bit number, address, send code).
    void regTriple_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("radix");
        QTest::addColumn<StcAddr>("addr");
        QTest::addColumn<StcRegTriple>("before");
        QTest::addColumn<StcRegTriple>("after");
        QTest::newRow("panel word") << 0 << 10 << kWord << Triple("000000000000") << Triple("080000640000");
        // On connection 0 the attribute and address are made anew, so FFFF and 1234 vanish, but
        // the send code 0007 must survive.
        QTest::newRow("panel word keeps send code")
            << 0 << 10 << kWord << Triple("FFFF12340007") << Triple("080000640007");
        QTest::newRow("panel bit") << 7 << 10 << kBit << Triple("000000000000") << Triple("C80300140000");
        // The address is the register number of X17: octal 17 is 15, added to 0x6500, which gives
        // 0x650F. The text has no dot, so the bit number in the attribute stays 0.
        QTest::newRow("panel octal X") << 7 << 10 << PlcAddr(false, "X", "17", 0) << Triple("000000000000")
                                       << Triple("C800650F0000");
        QTest::newRow("recipe word") << 3 << 10 << PlcAddr(false, "HRW", "5", 0) << Triple("000000000000")
                                     << Triple("690000050000");
        // A control bit gets a new attribute, while its address 000C and send code 2003 stay as
        // they were, just as for a device register.
        QTest::newRow("control bit keeps address and send code")
            << 7 << 10 << PlcAddr(false, "Ctrl", "0", 1) << Triple("0000000C2003") << Triple("C980000C2003");
        // Only the low four bits of the old attribute are kept. 0x0005 supplies bit 5, and class,
        // base and area add 0xC880, giving 0xC885.
        QTest::newRow("device bit keeps the collection's bit number")
            << 7 << 10 << PlcAddr(false, "M", "100", 1) << Triple("000500404001") << Triple("C88500404001");
        // The text says bit 5 but the stored triple says bit 2, and 2 is the result: 0xC882.
        // Taking the bit from the text would point a device triple at another place than the one
        // collected for it.
        QTest::newRow("device bit of a word: collection wins over the text")
            << 7 << 10 << PlcAddr(false, "D", "100.5", 2) << Triple("000200302001") << Triple("C88200302001");
        // Of 0xFFF3 only the nibble 3 remains. The rest is rebuilt as class 1 (0x2000),
        // hexadecimal (0x0C00) and device area (0x0080), giving 0x2C83.
        QTest::newRow("device word drops stale upper bits")
            << 2 << 16 << PlcAddr(false, "D", "100", 3) << Triple("FFF300016002") << Triple("2C8300016002");
        // Refreshing covers connections 0 to 3 in these rows; on connection 4 the attribute stays
        // untouched too, so the triple comes back bit for bit.
        QTest::newRow("connection 4 is left alone")
            << 0 << 10 << PlcAddr(false, "D", "100", 4) << Triple("12345678 0ABC") << Triple("123456780ABC");
    }
    void regTriple()
    {
        QFETCH(int, dataType);
        QFETCH(int, radix);
        QFETCH(StcAddr, addr);
        QFETCH(StcRegTriple, before);
        QFETCH(StcRegTriple, after);
        // MakeRegTriple changes its argument in place and part of the result depends on the old
        // contents, so it works on a copy of the before value.
        StcRegTriple triple = before;
        Utility::MakeRegTriple(quint8(dataType), radix, addr, triple);
        QCOMPARE(TripleBytes(triple).toHex(), TripleBytes(after).toHex());
    }

    void innerRegNo_data()
    {
        // A string literal streamed into a row is stored as a QString, so text columns must be
        // declared as QString.
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // X and Y addresses are read as octal: 17 is 15, so the result is 0x6500 + 15 = 0x650F.
        QTest::newRow("X octal") << "X" << "17" << 0x650F;
        QTest::newRow("Y octal") << "Y" << "777" << 0x5FFF;
        // M100 and D100 both map to 0x4064, so a register number does not identify the register
        // type by itself.
        QTest::newRow("M") << "M" << "100" << 0x4064;
        QTest::newRow("SM") << "SM" << "5" << 0x6005;
        QTest::newRow("S") << "S" << "10" << 0x670A;
        QTest::newRow("T") << "T" << "3" << 0x6303;
        QTest::newRow("C") << "C" << "255" << 0x62FF;
        QTest::newRow("D") << "D" << "100" << 0x4064;
        // For a bit inside a word only the part before the dot counts: 100 becomes 0x4000 + 0x64,
        // and the 5 is dropped.
        QTest::newRow("D_Bit word number") << "D_Bit" << "100.5" << 0x4064;
        QTest::newRow("SD") << "SD" << "1" << 0x8001;
        QTest::newRow("TW") << "TW" << "2" << 0x0C02;
        QTest::newRow("CW") << "CW" << "3" << 0x1003;
        QTest::newRow("CD") << "CD" << "4" << 0x0A04;
        QTest::newRow("HW_Bit word number") << "HW_Bit" << "20.3" << 20;
        QTest::newRow("HW") << "HW" << "65535" << 65535;
        QTest::newRow("HRW") << "HRW" << "5" << 5;
        // Zero is the answer for an unknown name but also for valid input such as an address that
        // wraps to 0, so it cannot serve as an error signal.
        QTest::newRow("unknown register") << "ZZ" << "5" << 0;
        QTest::newRow("names compare case-sensitively") << "hw" << "5" << 0;
        // Text that does not parse counts as 0, which leaves the base of the register, here
        // 0x6500.
        QTest::newRow("8 is no octal number") << "X" << "8" << 0x6500;
        QTest::newRow("empty address") << "HW" << "" << 0;
        // 49152 is 0xC000; adding the D base 0x4000 makes 0x10000, whose low 16 bits are 0.
        QTest::newRow("sum wraps at 16 bits") << "D" << "49152" << 0;
        // 40000 is 0x9C40; adding 0x8000 makes 0x11C40, and the carry out of bit 15 is lost,
        // leaving 0x1C40.
        QTest::newRow("SD wraps") << "SD" << "40000" << 0x1C40;
    }
    void innerRegNo()
    {
        QFETCH(QString, reg);
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(Utility::GetInnerRegNo(PlcAddr(false, reg, text, 0))), expected);
    }

    // Register names are compared with their translations in "Utility".
    void innerRegNoUsesTranslatedNames()
    {
        MarkingTranslator marker("Utility");
        // While the marker is installed, a translated name carries the "Utility:" prefix. The
        // plain name then matches nothing and gives 0, whereas the prefixed one is found, which
        // proves that the lookup compares translated text in that context.
        QCoreApplication::installTranslator(&marker);
        const int plain = Utility::GetInnerRegNo(PlcAddr(false, "HW", "100", 0));
        const int marked = Utility::GetInnerRegNo(PlcAddr(false, "Utility:HW", "100", 0));
        // Both results are taken before this and compared after it, because a failing QCOMPARE
        // returns at once and would skip the removal.
        QCoreApplication::removeTranslator(&marker);
        QCOMPARE(plain, 0);
        QCOMPARE(marked, 100);
    }

    void macroVarArgs_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<StcAddr>("addr");
        QTest::addColumn<StcRegTriple>("before");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<StcRegTriple>("stored");
        // The text lists address, send code and attribute, an order unlike that of the stored
        // triple, which starts with the attribute. Here 0x0064 is 100 and 0x0800 is 2048.
        QTest::newRow("panel word") << 0 << kWord << StcRegTriple() << "100, 0, 2048" << Triple("080000640000");
        QTest::newRow("panel bit") << 7 << kBit << StcRegTriple() << "20, 0, 51203" << Triple("C80300140000");
        // values with the top bit set print as unsigned 16-bit numbers
        QTest::newRow("device float, unsigned texts")
            << 6 << PlcAddr(false, "D", "100", 1) << Triple("0000FFFF8001") << "65535, 32769, 34944"
            << Triple("8880FFFF8001");
    }
    void macroVarArgs()
    {
        QFETCH(int, dataType);
        QFETCH(StcAddr, addr);
        QFETCH(StcRegTriple, before);
        QFETCH(QString, expected);
        QFETCH(StcRegTriple, stored);
        StcMacroVar var;
        var.dataType = quint8(dataType);
        var.addr = addr;
        var.regTriple = before;
        QCOMPARE(Utility::GetMacroVarArgs(var), expected);
        // The call has two effects: it returns the text and refreshes the triple in the variable,
        // so both are checked.
        QCOMPARE(TripleBytes(var.regTriple).toHex(), TripleBytes(stored).toHex());
    }

    void displayBlock_data()
    {
        QTest::addColumn<bool>("bitOn");
        QTest::addColumn<StcAddr>("addr");
        QTest::addColumn<StcRegTriple>("before");
        QTest::addColumn<bool>("activeState");
        QTest::addColumn<bool>("levelOn");
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<QByteArray>("golden");
        QTest::addColumn<StcRegTriple>("stored");
        const StcRegTriple none;
        // Kind 0 is the whole block. The user level 0x85 is not written when the level condition
        // is off, and the bit's triple is not refreshed when the bit condition is off.
        QTest::newRow("no condition") << false << kBit << none << true << false << 0x85 << Hex("00") << none;
        QTest::newRow("level") << false << kBit << none << true << true << 0x85 << Hex("01 85") << none;
        QTest::newRow("level mask with every bit") << false << kBit << none << true << true << 0xFF << Hex("01 FF")
                                                   << none;
        // With both conditions on, only the level form (kind 1, then the level byte) is written.
        // The bit is skipped completely, so its triple also stays empty.
        QTest::newRow("level wins over the bit") << true << kBit << none << true << true << 0x85 << Hex("01 85")
                                                 << none;
        // Kind 2 is followed by the six triple bytes and the active state, 00 here because the bit
        // is shown while off.
        QTest::newRow("bit shown while off") << true << kBit << none << false << false << 0 << Hex("02 C803 0014 0000 00")
                                             << Triple("C80300140000");
        QTest::newRow("device bit keeps the collection's place")
            << true << PlcAddr(false, "M", "100", 1) << Triple("000500404001") << true << false << 0
            << Hex("02 C885 0040 4001 01") << Triple("C88500404001");
    }
    void displayBlock()
    {
        QFETCH(bool, bitOn);
        QFETCH(StcAddr, addr);
        QFETCH(StcRegTriple, before);
        QFETCH(bool, activeState);
        QFETCH(bool, levelOn);
        QFETCH(int, userLevel);
        QFETCH(QByteArray, golden);
        QFETCH(StcRegTriple, stored);
        StcCtrlBit bit;
        bit.enable = bitOn;
        bit.address = addr;
        bit.triple = before;
        bit.activeState = activeState;
        StcCtrlLevel level;
        level.enable = levelOn;
        level.userLevel = quint8(userLevel);
        // The lambda captures by reference, so the refreshed triple lands in the local bit and can
        // be compared below.
        const QByteArray written = StreamBytes([&](QDataStream& s) { Utility::CompileExDisplayFnc(s, bit, level); });
        QCOMPARE(written.toHex(), golden.toHex());
        QCOMPARE(TripleBytes(bit.triple).toHex(), TripleBytes(stored).toHex());
    }

    void touchBlock_data()
    {
        QTest::addColumn<bool>("bitOn");
        QTest::addColumn<bool>("activeState");
        QTest::addColumn<bool>("levelOn");
        QTest::addColumn<int>("drawBan");
        QTest::addColumn<int>("changeLevel");
        QTest::addColumn<QByteArray>("golden");
        QTest::newRow("no condition") << false << true << false << 1 << 1 << Hex("00");
        // In the level form the flag byte comes before the level, and the last byte is the fixed
        // level 0x03 set in touchBlock.
        QTest::newRow("level, no flags") << false << true << true << 0 << 0 << Hex("01 00 03");
        QTest::newRow("level, ban picture") << false << true << true << 1 << 0 << Hex("01 01 03");
        QTest::newRow("level, change level") << false << true << true << 0 << 1 << Hex("01 10 03");
        // The ban-picture flag is bit 0 and the change-level flag is bit 4 of one byte, so both
        // together make 0x11.
        QTest::newRow("level, both flags") << false << true << true << 1 << 1 << Hex("01 11 03");
        // a flag is on or off: other non-zero values never reach the other nibble
        QTest::newRow("level, flags not 0/1") << false << true << true << 16 << 3 << Hex("01 11 03");
        QTest::newRow("level wins over the bit") << true << true << true << 1 << 0 << Hex("01 01 03");
        QTest::newRow("bit with ban picture") << true << true << false << 1 << 1
                                              << Hex("02 01 C803 0014 0000 01");
        // The bit form has only the ban-picture byte between the kind and the triple. changeLevel
        // is 1 here yet leaves no trace in the bytes.
        QTest::newRow("bit without ban picture") << true << false << false << 0 << 1
                                                 << Hex("02 00 C803 0014 0000 00");
    }
    void touchBlock()
    {
        QFETCH(bool, bitOn);
        QFETCH(bool, activeState);
        QFETCH(bool, levelOn);
        QFETCH(int, drawBan);
        QFETCH(int, changeLevel);
        QFETCH(QByteArray, golden);
        StcCtrlBit bit;
        bit.enable = bitOn;
        bit.address = kBit;
        bit.activeState = activeState;
        StcCtrlLevel level;
        level.enable = levelOn;
        level.userLevel = 0x03;
        const QByteArray written = StreamBytes([&](QDataStream& s) {
            Utility::CompileExTouchFnc(s, bit, level, quint8(drawBan), quint8(changeLevel));
        });
        QCOMPARE(written.toHex(), golden.toHex());
    }

    void informBlock_data()
    {
        // The columns must exist before the first row is added, and runInform fetches them by
        // these names.
        informColumns();
        QTest::newRow("nothing") << false << true << false << kWord << 0 << "1" << Hex("00");
        QTest::newRow("bit") << true << true << false << kWord << 0 << "1" << Hex("01 C803 0014 0000 01");
        QTest::newRow("bit writes 0") << true << false << false << kWord << 0 << "1" << Hex("01 C803 0014 0000 00");
        QTest::newRow("bit wins over the word") << true << true << true << kWord << 0 << "1"
                                                << Hex("01 C803 0014 0000 01");
        QTest::newRow("16-bit unsigned") << false << true << true << kWord << 0 << "65535"
                                         << Hex("02 0800 0064 0000 FFFF");
        // BCD uses the same kind as the unsigned type of its width. The decimal digits become hex
        // digits, so 2019 is written as 0x2019, and base code 4 in the attribute (0x1000) marks
        // the difference.
        QTest::newRow("16-bit BCD") << false << true << true << kWord << 4 << "2019" << Hex("02 1000 0064 0000 2019");
        QTest::newRow("16-bit signed") << false << true << true << kWord << 2 << "-2" << Hex("03 2800 0064 0000 FFFE");
        QTest::newRow("32-bit unsigned") << false << true << true << kWord << 1 << "4000000000"
                                         << Hex("04 4800 0064 0000 EE6B2800");
        QTest::newRow("32-bit BCD") << false << true << true << kWord << 5 << "12345678"
                                    << Hex("04 5000 0064 0000 12345678");
        // -100000 is written in two's complement: 0x100000000 - 0x186A0 = 0xFFFE7960.
        QTest::newRow("32-bit signed") << false << true << true << kWord << 3 << "-100000"
                                       << Hex("05 6800 0064 0000 FFFE7960");
        QTest::newRow("float as a double") << false << true << true << kWord << 6 << "1.5"
                                           << Hex("06 8800 0064 0000 3FF8000000000000");
        // the value is a float first: 0.1 keeps the float's precision
        QTest::newRow("float 0.1") << false << true << true << kWord << 6 << "0.1"
                                   << Hex("06 8800 0064 0000 3FB99999A0000000");
        QTest::newRow("recipe word") << false << true << true << PlcAddr(false, "HRW", "5", 0) << 3 << "7"
                                     << Hex("05 6900 0005 0000 00000007");
        QTest::newRow("value not a number") << false << true << true << kWord << 0 << "abc"
                                            << Hex("02 0800 0064 0000 0000");
        // 70000 does not fit 16 bits and gives 0, the same as text that is no number. It is not
        // cut down to its low 16 bits, which would be 0x1170.
        QTest::newRow("value out of the type's range") << false << true << true << kWord << 0 << "70000"
                                                       << Hex("02 0800 0064 0000 0000");
        // Bool and string words are treated like no notification at all: even an enabled word
        // writes just the kind byte 0.
        QTest::newRow("bool word has no form") << false << true << true << kWord << 7 << "1" << Hex("00");
        QTest::newRow("string word has no form") << false << true << true << kWord << 8 << "ab" << Hex("00");
    }
    void informBlock()
    {
        runInform(false);
    }

    void informVariant_data()
    {
        informColumns();
        // QVariant: quint32 type (1 bool, 2 int, 3 uint, 5 qulonglong, 38 float), int8 null flag, value
        QTest::newRow("nothing: 7 bytes and an invalid variant")
            << false << true << false << kWord << 0 << "1" << Hex("00 0000 0000 0000 00000000 01");
        // The kinds differ from those of the plain block: the bit is 6 instead of 1, and each word
        // kind is one lower. Its value is stored as a bool variant.
        QTest::newRow("bit") << true << true << false << kWord << 0 << "1"
                             << Hex("06 C803 0014 0000 00000001 00 01");
        QTest::newRow("bit wins over the word") << true << false << true << kWord << 0 << "1"
                                                << Hex("06 C803 0014 0000 00000001 00 00");
        QTest::newRow("16-bit unsigned") << false << true << true << kWord << 0 << "65535"
                                         << Hex("01 0800 0064 0000 00000003 00 0000FFFF");
        // 16-bit BCD is stored as an int variant and 32-bit BCD as a qulonglong, so the value
        // after the null flag takes four or eight bytes.
        QTest::newRow("16-bit BCD") << false << true << true << kWord << 4 << "2019"
                                    << Hex("01 1000 0064 0000 00000002 00 00002019");
        QTest::newRow("16-bit signed") << false << true << true << kWord << 2 << "-2"
                                       << Hex("02 2800 0064 0000 00000002 00 FFFFFFFE");
        QTest::newRow("32-bit unsigned") << false << true << true << kWord << 1 << "4000000000"
                                         << Hex("03 4800 0064 0000 00000003 00 EE6B2800");
        QTest::newRow("32-bit BCD") << false << true << true << kWord << 5 << "12345678"
                                    << Hex("03 5000 0064 0000 00000005 00 0000000012345678");
        QTest::newRow("32-bit signed") << false << true << true << kWord << 3 << "-100000"
                                       << Hex("04 6800 0064 0000 00000002 00 FFFE7960");
        // 0x26 is 38, the type number of float, yet the value takes eight bytes because the stream
        // writes floats at double precision.
        QTest::newRow("float") << false << true << true << kWord << 6 << "1.5"
                               << Hex("05 8800 0064 0000 00000026 00 3FF8000000000000");
        // The variant keeps its int type and holds 0, with the null flag clear, so it still
        // differs from the invalid variant of an empty block.
        QTest::newRow("value not a number") << false << true << true << kWord << 3 << "x"
                                            << Hex("04 6800 0064 0000 00000002 00 00000000");
        QTest::newRow("string word has no form") << false << true << true << kWord << 8 << "ab"
                                                 << Hex("00 0000 0000 0000 00000000 01");
    }
    void informVariant()
    {
        runInform(true);
    }

    // The writers leave the triples they wrote in the records.
    void informStoresTriples()
    {
        // The bit record keeps its defaults and counts as off, which lets the word be written in
        // the first half.
        StcInformBit bit;
        StcInformWord word;
        word.enable = true;
        word.address = PlcAddr(false, "HRW", "5", 0);
        word.dataType = DataType_Bcd32;
        word.value = "1";
        StreamBytes([&](QDataStream& s) { Utility::CompileExInform(s, bit, word); });
        // Class 2 (0x4000), BCD base 4 (0x1000) and recipe area 2 (0x0100) make 0x5100. The
        // expected text is in lower case because toHex produces lower-case digits.
        QCOMPARE(TripleBytes(word.triple).toHex(), QByteArray("510000050000"));

        // The triple is cleared while the word stays enabled. If it is still zero at the end, the
        // winning bit kept the writer from touching the word record.
        word.triple = StcRegTriple();
        bit.enable = true;
        bit.address = kBit;
        StreamBytes([&](QDataStream& s) { Utility::CompileExInformVariant(s, bit, word); });
        QCOMPARE(TripleBytes(bit.triple).toHex(), QByteArray("c80300140000"));
        QCOMPARE(TripleBytes(word.triple).toHex(), QByteArray("000000000000"));
    }

private:
    // Shared columns of the two notification blocks.
    void informColumns()
    {
        QTest::addColumn<bool>("bitOn");
        QTest::addColumn<bool>("bitValue");
        QTest::addColumn<bool>("wordOn");
        QTest::addColumn<StcAddr>("wordAddr");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("golden");
    }

    // Holds the common body of informBlock and informVariant. The flag chooses the writer, and
    // QFETCH reads the row of whichever slot is running. The comparison must stay last: on failure
    // it returns from this helper only, not from the calling slot.
    void runInform(bool variant)
    {
        QFETCH(bool, bitOn);
        QFETCH(bool, bitValue);
        QFETCH(bool, wordOn);
        QFETCH(StcAddr, wordAddr);
        QFETCH(int, dataType);
        QFETCH(QString, value);
        QFETCH(QByteArray, golden);
        StcInformBit bit;
        bit.enable = bitOn;
        bit.address = kBit;
        bit.value = bitValue;
        StcInformWord word;
        word.enable = wordOn;
        word.address = wordAddr;
        word.address.wordFlag = true;
        word.dataType = quint8(dataType);
        word.value = value;
        const QByteArray written = StreamBytes([&](QDataStream& s) {
            if (variant)
                Utility::CompileExInformVariant(s, bit, word);
            else
                Utility::CompileExInform(s, bit, word);
        });
        QCOMPARE(written.toHex(), golden.toHex());
    }
};

// Supplies main and runs the slots. The class is defined in a .cpp file, so its moc output has to
// be included after the class.
QTEST_MAIN(TestRegTriple)
#include "tst_regtriple.moc"

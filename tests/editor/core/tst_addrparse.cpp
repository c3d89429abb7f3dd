// Address texts: the display text, the parser with its rules in order (one
// table of cases), the control-bit and CSV forms, and the range check of
// runs of consecutive addresses. The project's connections carry real device
// tables: FX3U on 1, S7-200 on 2, a Modbus master of an FX3U on 3.
#include "CommConnect.h"
#include "CommData.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "FakeUiService.h"
#include "HConnect.h"
#include "HMI.h"
#include "OfferedDevices.h"
#include "StcAddr.h"
#include "TestAppDir.h"
#include "Utility.h"

#include <QtTest>

namespace {

// Ties the short name used in setup tokens to the pair of texts that CommData::GetRegTypeList
// needs to fill a register table.
struct Device
{
    const char* key;
    // Stored as UTF-8 bytes because several names hold Chinese characters, so SetDevice converts
    // them with fromUtf8; a Latin-1 conversion would garble them and the table lookup would fail.
    const char* firm;
    const char* model;
};

// SetDevice searches this by key. The key "overlap" is taken before the search, so a row of that
// name would not be reached.
const Device Devices[] = {
    {"fx3u", "MITSUBISHI(三菱)", "FX3U"},
    {"s7200", "Siemens(西门子)", "Simatic S7-200(PPI)"},
    {"modbusfx", "Modbus", "RTU Master(MITSUBISHI_FX3U)"},
    {"emerson", "Emerson(艾默生)", "EC Series(RTU)"},
    {"samkoon", "SamKoon(显控)", "FGs Series"},
    {"yaskawa", "YASKAWA(安川)", "Memobus(MP Series)"},
};

// A table of our own where two rows match the same text: D is hexadecimal,
// so "DA5" reads as D + A5 as well as DA + 5. B is a word addressed by bytes;
// HW_B would take "HW_B5" if the panel memory's HW did not claim it first.
QList<StcRegType> OverlapTable()
{
    // The fields are kind, name, radix, minimum and maximum. The order of rows matters: D stands
    // before DA so that "DA5" is claimed by D with the hexadecimal A5. The small maximum of 100
    // puts the end of the range within easy reach of the size cases for B.
    return {{2, "D", 16, 0, 65535}, {2, "DA", 10, 0, 100}, {1, "B", 10, 0, 100}, {2, "HW_B", 10, 0, 100}};
}

// Turns "8,7" into the list 8, 7: in the cases the first number is the data type and the second,
// where present, the character count of an ASCII text. Empty text gives an empty list, which
// parse() replaces with a null pointer.
QList<ushort> Types(const QString& text)
{
    QList<ushort> list;
    for (const QString& t : text.split(',', Qt::SkipEmptyParts))
        list << ushort(t.toUInt());
    return list;
}

} // namespace

// The tests share one HMI and change its connections in place. Each test body therefore goes
// through Setup before it touches an address, so rows can run alone or in another order. Qt Test
// pairs a slot with the data slot of the same name plus "_data".
class TestAddrParse : public QObject
{
    Q_OBJECT

private:
    TestAppDir m_AppDir;
    // Owned by this class: made in initTestCase and deleted in cleanupTestCase. g_HMI points to
    // the same object in between.
    HMI* m_Root = nullptr;

    // There is no bounds check, so n must be 0 to 4, the size that initTestCase verifies. Number 0
    // is the panel's own memory; 1 to 3 are given devices by Setup.
    HConnect* Conn(int n) { return m_Root->commConnect->connects[n]; }
    // Replaces the register table of connection n. An unknown key or an empty table is recorded as
    // a test failure, but the macros return from this helper only, so the caller still runs on.
    void SetDevice(int n, const QString& key);
    // Fresh default layout, then the setup tokens "<n>:<device>",
    // "<n>:multi", "<n>:off" and "<n>:overlap" (the table above).
    void Setup(const QString& setup);

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void addrText_data();
    void addrText();
    void parse_data();
    void parse();
    void typedStationSetsTheHwFlag_data();
    void typedStationSetsTheHwFlag();
    void csv_data();
    void csv();
    void range_data();
    void range();
    void offeredDeviceTables();

private:
    // Returns its findings as text and asserts nothing about the rows, so that one run can report
    // the faults of all devices together.
    QStringList WalkTable(const QString& firm, const QString& model);
};

void TestAddrParse::initTestCase()
{
    m_Root = new HMI(QStringLiteral("addrparse"), nullptr);
    // The Utility calls are given no HMI, so the global has to be the very object whose
    // connections Setup changes.
    g_HMI = m_Root;
    QVERIFY(m_Root->commConnect);
    // Number 4 is in the list, yet the parser cases refuse it when typed ("4\D100"); the highest
    // number a text may name there is 3.
    QCOMPARE(m_Root->commConnect->connects.size(), 5);
}

void TestAddrParse::cleanupTestCase()
{
    // Cleared before the delete, so code that reads the global while the object is being destroyed
    // finds null and not a dying HMI.
    g_HMI = nullptr;
    delete m_Root;
}

void TestAddrParse::SetDevice(int n, const QString& key)
{
    HConnect* c = Conn(n);
    // Only the register table is swapped. Firm and model stay as they were, so on connection 2 the
    // record still names the S7-200 after Setup has applied the defaults.
    if (key == QLatin1String("overlap")) {
        c->regTypes = OverlapTable();
        return;
    }
    for (const Device& d : Devices)
        if (key == QLatin1String(d.key)) {
            c->firm = QString::fromUtf8(d.firm);
            c->model = QString::fromUtf8(d.model);
            CommData::GetRegTypeList(c->firm, c->model, c->regTypes);
            // Without this check an empty table could go unnoticed, because many refusing rows
            // expect the general format error that an unknown register also gives.
            QVERIFY2(!c->regTypes.isEmpty(), qPrintable(key));
            return;
        }
    QFAIL(qPrintable("unknown device " + key));
}

// Puts connections 0 to 3 back to enabled, single station and default device before it reads the
// tokens, so nothing set by the previous row leaks into this one.
void TestAddrParse::Setup(const QString& setup)
{
    const char* defaults[] = {"fx3u", "s7200", "modbusfx"};
    for (int n = 0; n < 4; ++n) {
        Conn(n)->enabled = true;
        Conn(n)->extendParam->multiStation = false;
        // Connection 0 gets no device, since its registers are the panel's own. The defaults array
        // starts at connection 1, hence n - 1.
        if (n > 0)
            SetDevice(n, QLatin1String(defaults[n - 1]));
    }
    // Tokens apply from left to right and add up: "2:multi 2:off" leaves connection 2 in
    // multi-station mode and disabled.
    for (const QString& token : setup.split(' ', Qt::SkipEmptyParts)) {
        const int n = token.section(':', 0, 0).toInt();
        // Any word other than "multi" and "off" is taken as a device key, so a mistyped token ends
        // in the failure at the end of SetDevice.
        const QString what = token.section(':', 1);
        if (what == QLatin1String("multi"))
            Conn(n)->extendParam->multiStation = true;
        else if (what == QLatin1String("off"))
            Conn(n)->enabled = false;
        else
            SetDevice(n, what);
    }
}

// The rows fix when the parts of the text appear. Connection 0 has no "n\" prefix, the station
// shows only in multi-station mode, and the short text keeps just register and address.
void TestAddrParse::addrText_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("connection");
    QTest::addColumn<int>("station");
    QTest::addColumn<int>("hw");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("addr");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortText");

    QTest::newRow("panel memory") << "" << 0 << 2 << 0 << "HW" << "100" << "HW100" << "HW100";
    // The HW flag alone changes nothing; the "HW5:" part needs multi-station mode as well, as the
    // next row shows.
    QTest::newRow("panel memory, HW flag, single station") << "" << 0 << 5 << 1 << "HW" << "100" << "HW100"
                                                           << "HW100";
    QTest::newRow("panel memory, HW flag, multi-station") << "0:multi" << 0 << 5 << 1 << "HW" << "100"
                                                          << "HW5:HW100" << "HW100";
    QTest::newRow("single station") << "" << 1 << 2 << 0 << "D" << "100" << "1\\D100" << "D100";
    QTest::newRow("single station keeps station unseen") << "" << 2 << 7 << 0 << "D" << "10" << "2\\D10"
                                                         << "D10";
    QTest::newRow("same record, multi-station") << "2:multi" << 2 << 7 << 0 << "D" << "10" << "2\\7:D10"
                                                << "D10";
    QTest::newRow("multi-station") << "1:multi" << 1 << 2 << 0 << "D" << "100" << "1\\2:D100" << "D100";
    QTest::newRow("multi-station, HW") << "1:multi" << 1 << 5 << 1 << "D" << "100" << "1\\HW5:D100" << "D100";
    // The station is stored as a signed 16-bit number but shown unsigned, so -1 appears as 65536 -
    // 1 = 65535.
    QTest::newRow("HW station as unsigned") << "1:multi" << 1 << -1 << 1 << "D" << "1" << "1\\HW65535:D1"
                                            << "D1";
    QTest::newRow("disabled multi-station still shows station") << "1:off 1:multi" << 1 << 2 << 0 << "D"
                                                                << "100" << "1\\2:D100" << "D100";
    QTest::newRow("control bit") << "1:multi" << 1 << 3 << 0 << "Ctrl" << "0" << "1\\3:Ctrl0" << "Ctrl0";
    // With no address the full text still shows connection, station and register, while the short
    // text is empty.
    QTest::newRow("unset address") << "1:multi" << 1 << 2 << 0 << "D" << "" << "1\\2:D" << "";
    QTest::newRow("unset panel address") << "" << 0 << 2 << 0 << "" << "" << "" << "";
}

// Fills the record by hand, so the display functions are tested without relying on the parser.
void TestAddrParse::addrText()
{
    QFETCH(QString, setup);
    QFETCH(int, connection);
    QFETCH(int, station);
    QFETCH(int, hw);
    QFETCH(QString, reg);
    QFETCH(QString, addr);
    QFETCH(QString, text);
    QFETCH(QString, shortText);
    Setup(setup);

    StcAddr a;
    a.connection = quint8(connection);
    // The cast matches the field's signed type; a station above 32767 is held as a negative value.
    a.station = qint16(station);
    a.hwFlag = quint8(hw);
    a.regName = reg;
    a.addrText = addr;
    QCOMPARE(Utility::GetAddrText(a), text);
    QCOMPARE(Utility::GetAddrShortText(a), shortText);
}

// The rows are grouped by parser rule. Where a text breaks more than one rule, the expected error
// shows which one is tested first, so reordering the parser's checks can change these results.
void TestAddrParse::parse_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("types");   // data-type list, "" for none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("connection");
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("addr");
    QTest::addColumn<QString>("error");   // whole error text after the call; it starts as "F"

    // Ends in "!", unlike the otherwise equal text that the rows for too short a text and for some
    // control-bit forms expect. The comparison is exact, so the two must not be merged.
    const QString fmt = "F-输入格式错误!";
    // %1 is the highest address, written in the row's own radix, and %2 the number of addresses
    // the data type takes up. Bit-of-byte and bit-of-word rows use a shorter message without the
    // count.
    const QString maxWord = "F-地址超限!该寄存器的最大地址为: %1, 当前数据类型占用%2个地址.";
    // A text that reads leaves the error as the caller set it, so the expected error is the
    // starting "F".
    auto pass = [](const char* name, const QString& setup, bool word, const QString& text, const QString& types,
                   int connection, int station, const QString& reg, const QString& addr) {
        QTest::newRow(name) << setup << word << text << types << true << connection << station << reg << addr
                            << "F";
    };
    // The zeros and empty texts only fill the columns for the result; parse() returns before it
    // reads them when a refusal is expected.
    auto fail = [](const char* name, const QString& setup, bool word, const QString& text, const QString& types,
                   const QString& error) {
        QTest::newRow(name) << setup << word << text << types << false << 0 << 0 << "" << "" << error;
    };

    // 1. too short
    fail("one character", "", true, "D", "", "F-输入格式错误");
    fail("empty", "", true, "", "", "F-输入格式错误");

    // 2. control bit
    pass("ctrl", "1:multi", false, "1\\3:Ctrl0", "", 1, 3, "Ctrl", "0");
    fail("ctrl in word field", "1:multi", true, "1\\3:Ctrl0", "", "F-输入格式错误");
    fail("ctrl without station", "1:multi", false, "1\\Ctrl0", "", "F-输入格式错误");
    fail("ctrl on single station", "", false, "1\\3:Ctrl0", "", fmt);
    // A fixed station ends at 255, for the control bit as for registers.
    fail("ctrl station 256", "1:multi", false, "1\\256:Ctrl0", "", fmt);
    fail("ctrl trailing text", "1:multi", false, "1\\3:Ctrl00", "", fmt);
    fail("ctrl connection 5", "1:multi", false, "5\\3:Ctrl0", "", "F-无此连接号!");
    fail("ctrl connection not a number", "1:multi", false, "a\\3:Ctrl0", "", "F-连接号格式错误!");
    fail("ctrl connection off", "2:multi 2:off", false, "2\\3:Ctrl0", "", "F-输入的连接号未启用!");

    // 6. connection part
    fail("connection 0", "", true, "0\\D100", "", "F-无此连接号!");
    fail("connection 4", "", true, "4\\D100", "", "F-无此连接号!");
    fail("connection not a number", "", true, "x\\D100", "", "F-连接号格式错误!");
    fail("connection not enabled", "2:off", true, "2\\D100", "", "F-输入的连接号未启用!");

    // 7./9. station part and multi-station mode
    pass("station", "1:multi", true, "1\\2:D100", "", 1, 2, "D", "100");
    pass("HW station", "1:multi", true, "1\\HW5:D100", "", 1, 5, "D", "100");
    // After HW the number names a panel word and not a station, so its limit is 65535 and not 255;
    // 65536 is refused two rows on.
    pass("HW station above 255", "1:multi", true, "1\\HW300:D100", "", 1, 300, "D", "100");
    fail("station above 255", "1:multi", true, "1\\300:D100", "", fmt);
    fail("HW station above 65535", "1:multi", true, "1\\HW65536:D100", "", fmt);
    fail("station not a number", "1:multi", true, "1\\x:D100", "", fmt);
    // The station part has to agree with the mode in both directions: it is refused on a single
    // station and, in the next row, required on a multi-station connection.
    fail("station on single station", "", true, "1\\2:D100", "", fmt);
    fail("station missing on multi-station", "1:multi", true, "1\\D100", "", fmt);
    fail("station without connection, panel single", "", true, "2:D100", "", fmt);
    // Without a connection part the station belongs to connection 0, so this depends on the
    // panel's own mode.
    pass("station without connection, panel multi", "0:multi", true, "5:HW100", "", 0, 5, "HW", "100");
    fail("multi-station panel needs station", "0:multi", true, "HW100", "", fmt);

    // 8. panel memory first (prefix, case-insensitive, no number test)
    pass("panel word", "", true, "HW100", "", 0, 2, "HW", "100");
    pass("panel word lower case", "", true, "hw100", "", 0, 2, "HW", "100");
    pass("recipe memory", "", true, "HRW5", "", 0, 2, "HRW", "5");
    pass("panel bit of word", "", false, "HW_Bit100.5", "", 0, 2, "HW_Bit", "100.5");
    // In a word field HW already matches the front of "HW_Bit100". The search stops there, and the
    // rest, "_Bit100", is not a number.
    fail("panel first accepted prefix wins", "", true, "HW_Bit100", "", fmt);
    // The table of connection 1 does hold HW_B, but the panel's HW claims the text first and there
    // is no second try. The next row reaches HW_B by naming the connection.
    fail("panel prefix match ends the search", "1:overlap", true, "HW_B5", "", fmt);
    pass("same register with its connection", "1:overlap", true, "1\\HW_B5", "", 1, 2, "HW_B", "5");
    fail("HW word in a bit field tries connection 1", "", false, "HW100.5", "", fmt);
    // ... then connection 1, whole rest decimal
    pass("fallback to connection 1", "", true, "D100", "", 1, 2, "D", "100");
    pass("fallback lower case", "", true, "d100", "", 1, 2, "D", "100");
    pass("fallback octal bit", "", false, "X17", "", 1, 2, "X", "17");
    fail("fallback octal read fails", "", false, "X18", "", fmt);
    // Only a typed connection number is checked against the enabled flag. Since the display text
    // does name the connection, parse() leaves out the read-back for this row.
    pass("fallback ignores enabled flag", "1:off", true, "D100", "", 1, 2, "D", "100");
    fail("fallback on multi-station connection 1", "1:multi", true, "D100", "", fmt);
    fail("fallback kind not accepted", "", true, "M100", "", fmt);
    // The rest "1.5" has to be a whole decimal number here. With the connection named,
    // "1\d_bit7.15" is split at the dot and reads.
    fail("fallback has no dot handling", "", false, "D_Bit1.5", "", fmt);
    pass("fallback hexadecimal row", "1:yaskawa", false, "IB10", "", 1, 2, "IB", "10");
    // The IB row is hexadecimal, but the fallback does not use its radix: "10" reads as decimal
    // digits and "1F" does not.
    fail("fallback reads decimal only", "1:yaskawa", false, "IB1F", "", fmt);
    // ... with a connection part: the row's radix, cut at "."
    pass("connection word", "", true, "1\\D100", "", 1, 2, "D", "100");
    pass("connection bit of word", "", false, "1\\d_bit7.15", "", 1, 2, "D_Bit", "7.15");
    // Within a connection's table a prefix whose rest does not read is passed over and the search
    // goes on, unlike in the panel memory, where the first accepted prefix is final.
    pass("longer name after a prefix that does not read", "", false, "1\\SM8000", "", 1, 2, "SM", "8000");
    pass("first matching row wins", "2:overlap", true, "2\\DA5", "", 2, 2, "D", "A5");
    // The register name comes out as the table spells it, while the address keeps the case in
    // which it was typed.
    pass("first matching row wins, lower case", "2:overlap", true, "2\\da5", "", 2, 2, "D", "a5");
    pass("hexadecimal register", "3:yaskawa", false, "3\\IB1f", "", 3, 2, "IB", "1f");
    pass("Modbus rows before the FX rows", "", true, "3\\MW10", "", 3, 2, "MW", "10");
    pass("FX rows of the Modbus master", "", true, "3\\D10", "", 3, 2, "D", "10");
    fail("word register in a bit field", "", false, "1\\D100", "", fmt);
    fail("bit register in a word field", "", true, "1\\M100", "", fmt);
    fail("unknown register", "", true, "1\\Q100", "", fmt);

    // 10. address text
    fail("space after register", "", true, "1\\D 100", "", fmt);
    fail("octal digit 8", "", false, "1\\X18", "", fmt);
    fail("bit of byte without dot", "", false, "2\\I5", "", fmt);
    fail("bit of byte ending in dot", "", false, "2\\I5.", "", fmt);
    // "5.1e0" would pass as a floating-point number, so this row holds the parser to plain digits
    // on both sides of the dot.
    fail("bit of byte exponent", "", false, "2\\I5.1e0", "", fmt);
    pass("bit of byte", "", false, "2\\I0.7", "", 2, 2, "I", "0.7");
    pass("S row skipped for SM", "", false, "2\\SM1.2", "", 2, 2, "SM", "1.2");

    // 11. device rules
    fail("S7-200 AIW odd", "", true, "2\\AIW3", "", "该寄存器仅支持偶数访问!");
    fail("S7-200 AQW odd, lower case", "", true, "2\\aqw5", "", "该寄存器仅支持偶数访问!");
    pass("S7-200 AIW even", "", true, "2\\AIW4", "", 2, 2, "AIW", "4");
    // The rule depends on the data type: types 0 and 4 are refused from CW200 on, type 1 is
    // accepted, and without a type list there is nothing to refuse.
    fail("Emerson CW200 16-bit", "3:emerson", true, "3\\CW200", "0", "艾默生CW200以上仅支持双字访问");
    fail("Emerson CW255 BCD16", "3:emerson", true, "3\\CW255", "4", "艾默生CW200以上仅支持双字访问");
    pass("Emerson CW200 32-bit", "3:emerson", true, "3\\CW200", "1", 3, 2, "CW", "200");
    pass("Emerson CW200 without types", "3:emerson", true, "3\\CW200", "", 3, 2, "CW", "200");
    pass("Emerson CW199 16-bit", "3:emerson", true, "3\\CW199", "2", 3, 2, "CW", "199");
    fail("bit of byte above 7", "", false, "2\\I0.8", "", fmt);
    // Bit numbers run from 0 to 7 in a byte and from 0 to 15 in a word. Going past them is a
    // format error and not a range error.
    fail("bit of word above 15", "", false, "1\\D_Bit7.16", "", fmt);
    fail("panel bit above 15", "", false, "HW_Bit100.16", "", fmt);
    // The limits in the message are octal. 127 is 87 in decimal and 130 is 88, the first address
    // of the gap; 777 is 511, the last one before 1000 (512).
    fail("SamKoon X octal 130", "3:samkoon", false, "3\\X130", "",
         "F-输入地址超限!该地址输入范围为0~127,1000~2777");
    fail("SamKoon Y octal 777", "3:samkoon", false, "3\\Y777", "",
         "F-输入地址超限!该地址输入范围为0~127,1000~2777");
    pass("SamKoon X octal 127", "3:samkoon", false, "3\\X127", "", 3, 2, "X", "127");
    pass("SamKoon X octal 1000", "3:samkoon", false, "3\\X1000", "", 3, 2, "X", "1000");
    fail("SamKoon AI 32", "3:samkoon", true, "3\\AI32", "", "F-输入地址超限!该地址输入范围为0~31,100~179");
    pass("SamKoon AO 100", "3:samkoon", true, "3\\AO100", "", 3, 2, "AO", "100");

    // 12. range
    fail("below minimum", "", false, "1\\SM7999", "", "F-地址超限!该寄存器的最小地址为: 8000");
    // Octal 400 is 256, one past octal 377 (255). The message gives the maximum in octal too.
    fail("above maximum, octal", "", false, "1\\X400", "", maxWord.arg("377").arg(1));
    fail("above maximum, hexadecimal", "3:yaskawa", false, "3\\IB10000", "", maxWord.arg("FFFF").arg(1));
    fail("panel above maximum", "", true, "HW65536", "", maxWord.arg(65535).arg(1));
    pass("16-bit at the last word", "", true, "1\\D7999", "0", 1, 2, "D", "7999");
    // A 32-bit value takes two words, so it would need 7999 and 8000, and the table ends at 7999.
    fail("32-bit at the last word", "", true, "1\\D7999", "1", maxWord.arg(7999).arg(2));
    // Two characters fit in a word, so 7 need 4 words: 7996 to 7999 just fits, while 7997 would
    // reach 8000.
    pass("ASCII of 7 characters fits", "", true, "1\\D7996", "8,7", 1, 2, "D", "7996");
    fail("ASCII of 7 characters takes 4", "", true, "1\\D7997", "8,7", maxWord.arg(7999).arg(4));
    fail("ASCII without length takes 3", "", true, "1\\D7998", "8", maxWord.arg(7999).arg(3));
    // A length of 0 still counts as one address, unlike a missing length, which counts as 3 in the
    // row above.
    pass("ASCII of 0 characters takes 1", "", true, "1\\D7999", "8,0", 1, 2, "D", "7999");
    // One address of this row holds 32 bits, so a float needs one address and not two. At four
    // characters per address, 7 characters need two, and 255 + 1 is past the end.
    pass("double word, float takes 1", "", true, "1\\CD255", "6", 1, 2, "CD", "255");
    fail("double word, ASCII of 7 takes 2", "", true, "1\\CD255", "8,7", maxWord.arg(255).arg(2));
    // This row counts in bytes, so 32 bits take four addresses: 97 to 100 fits, and 98 to 101 goes
    // one past the maximum.
    pass("word by bytes, 32-bit fits", "2:overlap", true, "2\\B97", "1", 2, 2, "B", "97");
    fail("word by bytes, 32-bit takes 4", "2:overlap", true, "2\\B98", "1", maxWord.arg(100).arg(4));
    fail("bit of byte above maximum", "", false, "2\\V10240.0", "", "F-地址超限!该寄存器的最大地址为: 10239");
    fail("panel bit of word above maximum", "", false, "HW_Bit65536.0", "",
         "F-地址超限!该寄存器的最大地址为: 65535");
}

void TestAddrParse::parse()
{
    QFETCH(QString, setup);
    QFETCH(bool, word);
    QFETCH(QString, text);
    QFETCH(QString, types);
    QFETCH(bool, ok);
    Setup(setup);

    // Holds values that differ from what the cases expect, so a field the parser fails to write,
    // or writes during a refusal, shows up in the comparisons.
    StcAddr before;
    before.wordFlag = !word;   // the parser must keep what the caller set
    before.hwFlag = 1;
    before.connection = 2;
    before.station = 77;
    before.regName = "Q";
    before.addrText = "9";
    StcAddr out = before;
    QString error = "F";
    const QList<ushort> typeList = Types(types);
    // A null pointer means that no data type is known. It is not the same as type 0, as the two
    // Emerson CW200 rows with opposite results show.
    const QList<ushort>* typePtr = types.isEmpty() ? nullptr : &typeList;

    QCOMPARE(Utility::ParseAddrText(word, text, out, error, typePtr), ok);
    if (!ok) {
        QTEST(error, "error");
        // A refusal must leave the whole record alone, so a caller can keep its old address after
        // a bad entry.
        QCOMPARE(out, before);
        return;
    }
    QCOMPARE(error, QString("F"));
    QTEST(int(out.connection), "connection");
    QTEST(int(out.station), "station");
    QTEST(out.regName, "reg");
    QTEST(out.addrText, "addr");
    QCOMPARE(out.wordFlag, before.wordFlag);
    // A typed station part decides the HW flag itself (next test).
    if (!text.contains(QLatin1Char(':')) || text.contains(QLatin1String("Ctrl0")))
        QCOMPARE(out.hwFlag, before.hwFlag);

    // The display text of the result reads back as the same address (a text
    // naming a disabled connection does not read; the control bit has no HW
    // station form).
    if (!Conn(out.connection)->enabled)
        return;
    // A separate copy, because the HW flag may have to be cleared for the display while the parsed
    // result stays as it was checked.
    StcAddr shown = out;
    if (shown.regName == QLatin1String("Ctrl"))
        shown.hwFlag = 0;
    // Starts as a copy because the parser does not set the word flag, nor the HW flag when the
    // text has no station part; from an empty record those two could differ.
    StcAddr again = shown;
    QVERIFY2(Utility::ParseAddrText(word, Utility::GetAddrText(shown), again, error, typePtr),
             qPrintable(Utility::GetAddrText(shown) + error));
    QCOMPARE(again, shown);
}

// The station part of a typed text says whether the station is fixed or read
// from the panel's word HW<n>; what the field then shows is the text typed,
// and it reads back as the same address.
void TestAddrParse::typedStationSetsTheHwFlag_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("text");
    // The HW flag before the call. Most rows start from the opposite of the expected value, so a
    // flag left untouched would fail them; the last row expects exactly that it is untouched.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("hw");
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("shown");

    QTest::newRow("HW station above 255") << "1:multi" << "1\\HW300:D100" << 0 << 1 << 300 << "1\\HW300:D100";
    QTest::newRow("HW station") << "1:multi" << "1\\HW5:D100" << 0 << 1 << 5 << "1\\HW5:D100";
    QTest::newRow("fixed station over an HW one") << "1:multi" << "1\\5:D100" << 1 << 0 << 5 << "1\\5:D100";
    QTest::newRow("panel memory, fixed station") << "0:multi" << "5:HW100" << 1 << 0 << 5 << "5:HW100";
    // A text that names no station gives station 2 on a single-station connection, as in the cases
    // of parse().
    QTest::newRow("no station part keeps the flag") << "" << "1\\D100" << 1 << 1 << 2 << "1\\D100";
}

void TestAddrParse::typedStationSetsTheHwFlag()
{
    QFETCH(QString, setup);
    QFETCH(QString, text);
    QFETCH(int, before);
    Setup(setup);

    // The record is otherwise at its defaults; only the word flag and the flag under test are set.
    StcAddr out;
    out.wordFlag = true;
    out.hwFlag = quint8(before);
    QString error;
    QVERIFY2(Utility::ParseAddrText(true, text, out, error), qPrintable(error));
    QTEST(int(out.hwFlag), "hw");
    QTEST(int(out.station), "station");
    QTEST(Utility::GetAddrText(out), "shown");

    StcAddr again = out;
    QVERIFY2(Utility::ParseAddrText(true, Utility::GetAddrText(out), again, error), qPrintable(error));
    QCOMPARE(again, out);
}

// The form is connection, optional ":station", register and address, divided by "/". A fourth part
// sets the HW flag whatever its text, as "x" and "h" both show, and with three parts the flag is
// 0.
void TestAddrParse::csv_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("word");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<bool>("ok");
    // the record afterwards
    QTest::addColumn<int>("connection");
    QTest::addColumn<int>("station");
    QTest::addColumn<int>("hw");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("addr");

    // The record starts as connection 2, station 9, HW flag 0, register Q, address 9.
    QTest::newRow("HW station, multi-station") << "1:multi" << true << "1:3/D/100/x" << true << 1 << 3 << 1
                                               << "D" << "100";
    // The 3 is dropped on a single-station connection and station 2 is stored, but the fourth part
    // still sets the HW flag.
    QTest::newRow("HW station, single station") << "" << true << "1:3/D/100/x" << true << 1 << 2 << 1 << "D"
                                                << "100";
    QTest::newRow("station, multi-station") << "1:multi" << true << "1:4/D/100" << true << 1 << 4 << 0 << "D"
                                            << "100";
    // In multi-station mode a missing station keeps the one already in the record, here 9, where
    // ParseAddrText would refuse the text.
    QTest::newRow("station kept without colon") << "1:multi" << true << "1/D/100" << true << 1 << 9 << 0 << "D"
                                                << "100";
    QTest::newRow("panel memory") << "" << true << "0/HW/5" << true << 0 << 2 << 0 << "HW" << "5";
    QTest::newRow("bit of word") << "" << false << "1/D_Bit/7.3" << true << 1 << 2 << 0 << "D_Bit" << "7.3";
    QTest::newRow("two parts") << "" << true << "1/D" << false << 2 << 9 << 0 << "Q" << "9";
    QTest::newRow("colon outside the first part") << "" << true << "1/D:5/100" << false << 2 << 9 << 0 << "Q"
                                                  << "9";
    // Connection and HW flag are written before the address is checked, so a refusal here can
    // leave them changed while station, register and address stay. ParseAddrText, in contrast,
    // leaves the record whole.
    QTest::newRow("connection 4 is stored, then refused") << "" << true << "4/D/100" << false << 4 << 9 << 0
                                                          << "Q" << "9";
    QTest::newRow("out of range keeps HW and connection") << "" << true << "1/D/9000/h" << false << 1 << 9 << 1
                                                          << "Q" << "9";
    QTest::newRow("device rule") << "" << true << "2/AIW/3" << false << 2 << 9 << 0 << "Q" << "9";
}

// The record is compared after refusals too, because what a failed call leaves behind is part of
// the expected behaviour.
void TestAddrParse::csv()
{
    QFETCH(QString, setup);
    QFETCH(bool, word);
    QFETCH(QString, csv);
    QFETCH(bool, ok);
    Setup(setup);

    StcAddr out;
    out.wordFlag = word;
    out.connection = 2;
    out.station = 9;
    out.regName = "Q";
    out.addrText = "9";
    QCOMPARE(Utility::ParseCsvAddr(csv, out, nullptr), ok);
    QTEST(int(out.connection), "connection");
    QTEST(int(out.station), "station");
    QTEST(int(out.hwFlag), "hw");
    QTEST(out.regName, "reg");
    QTEST(out.addrText, "addr");
    QCOMPARE(out.wordFlag, word);
}

// The count n is the number of steps from the first address to the last, not the length of the
// run: 7990 with 9 steps ends at 7999. The last address is written even when it is out of range.
void TestAddrParse::range_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("connection");
    QTest::addColumn<int>("station");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("addr");
    QTest::addColumn<uint>("n");
    // Picks the warning text for the caller's purpose, 0 to 3 in these rows. With mode 4 an
    // ordinary overrun is refused without a box.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("last");      // last-address text; "-" when it is not written
    QTest::addColumn<QString>("warning");   // "" when no box is shown

    const QString copy = "复制的控件地址会超范围！\n建议修改复制个数";
    QTest::newRow("word fits") << "" << 1 << 2 << "D" << "7990" << 9u << 0 << true << "7999" << "";
    QTest::newRow("word beyond, multi-copy") << "" << 1 << 2 << "D" << "7990" << 10u << 0 << false << "8000"
                                             << copy;
    QTest::newRow("word beyond, macro variables") << "" << 1 << 2 << "D" << "7990" << 10u << 1 << false << "8000"
                                                  << "连续地址会超范围！\n建议修改地址或变量个数!";
    QTest::newRow("word beyond, alarm items") << "" << 1 << 2 << "D" << "7990" << 10u << 2 << false << "8000"
                                              << "连续地址会超范围！\n建议修改连续个数!";
    QTest::newRow("word beyond, history data") << "" << 1 << 2 << "D" << "7990" << 10u << 3 << false << "8000"
                                               << "连续地址会超范围！\n建议修改地址个数!";
    QTest::newRow("word beyond, other mode") << "" << 1 << 2 << "D" << "7990" << 10u << 4 << false << "8000"
                                             << "";
    // Steps are counted in the row's radix: octal 370 is 248, and 7 more give 255, octal 377. The
    // next row's eighth step gives 256, octal 400.
    QTest::newRow("octal fits") << "" << 1 << 2 << "X" << "370" << 7u << 0 << true << "377" << "";
    QTest::newRow("octal beyond") << "" << 1 << 2 << "X" << "370" << 8u << 0 << false << "400" << copy;
    // The start may be typed in lower case; the last address is written in capitals.
    QTest::newRow("hexadecimal fits") << "3:yaskawa" << 3 << 2 << "IB" << "fff0" << 15u << 0 << true << "FFFF"
                                      << "";
    QTest::newRow("hexadecimal beyond") << "3:yaskawa" << 3 << 2 << "IB" << "FFF0" << 16u << 0 << false
                                        << "10000" << copy;
    // The bit number carries into the word: 100 * 16 + 14 + 3 = 1617, which is word 101, bit 1.
    QTest::newRow("bit of word carries") << "" << 1 << 2 << "D_Bit" << "100.14" << 3u << 0 << true << "101.1"
                                         << "";
    // The expected warning ends in a full-width exclamation mark that the shared copy text lacks,
    // so it is written out here.
    QTest::newRow("bit of word beyond") << "" << 1 << 2 << "D_Bit" << "7999.15" << 1u << 0 << false << "8000.0"
                                        << "复制的控件地址会超范围！\n建议修改复制个数！";
    QTest::newRow("panel bit of word") << "" << 0 << 2 << "HW_Bit" << "0.0" << 33u << 2 << true << "2.1" << "";
    QTest::newRow("bit of byte carries") << "" << 2 << 2 << "I" << "4095.6" << 1u << 0 << true << "4095.7"
                                         << "";
    // Bytes carry after bit 7: 4095 * 8 + 6 + 2 = 32768, which is byte 4096, bit 0.
    QTest::newRow("bit of byte beyond") << "" << 2 << 2 << "I" << "4095.6" << 2u << 0 << false << "4096.0"
                                        << copy;
    // For the control bit the count plays no part; only the station is checked. The next row
    // refuses station 256 even with 0 steps, and warns in mode 4 too.
    QTest::newRow("ctrl station") << "1:multi" << 1 << 255 << "Ctrl" << "0" << 5u << 0 << true << "-" << "";
    QTest::newRow("ctrl station above 255") << "1:multi" << 1 << 256 << "Ctrl" << "0" << 0u << 4 << false << "-"
                                            << "Ctrl地址的从机站号设置超限!";
    QTest::newRow("unset address") << "" << 1 << 2 << "D" << "" << 1u << 0 << false << "-" << "";
    // The name is compared with its case here, while the parser accepts "d100" for D. Callers have
    // to pass the name as the table spells it.
    QTest::newRow("register name is exact") << "" << 1 << 2 << "d" << "100" << 1u << 0 << false << "-" << "";
    // Only the table of the given connection is searched; there is no detour to the panel memory.
    QTest::newRow("register not in the table") << "" << 1 << 2 << "HW" << "100" << 1u << 0 << false << "-"
                                               << "";
}

void TestAddrParse::range()
{
    QFETCH(QString, setup);
    QFETCH(int, connection);
    QFETCH(int, station);
    QFETCH(QString, reg);
    QFETCH(QString, addr);
    QFETCH(uint, n);
    QFETCH(int, mode);
    QFETCH(bool, ok);
    QFETCH(QString, last);
    QFETCH(QString, warning);
    Setup(setup);

    // Has to exist before the range check, so that a warning lands in its message list. A new one
    // per row means the list starts empty.
    FakeUiService ui;
    StcAddr first;
    first.connection = quint8(connection);
    first.station = qint16(station);
    first.regName = reg;
    first.addrText = addr;
    // The marker shows whether the call wrote the last address at all, which an empty text could
    // not tell apart from an empty result.
    QString lastText = "-";
    QCOMPARE(Utility::CheckAddrRange(first, n, lastText, mode), ok);
    QCOMPARE(lastText, last);
    if (warning.isEmpty()) {
        QCOMPARE(ui.messages.size(), 0);
        return;
    }
    // The count comes first because a failed comparison returns, and messages[0] is then not read
    // from an empty list.
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(ui.messages[0].title, QString("警告"));
    QCOMPARE(ui.messages[0].text, warning);
}

// Every register of every device the catalogue offers, typed as the user
// types it on connection 1: both ends of its range (and of its bit numbers)
// read to that register and show again as the same text; one past either
// end, a bit number past the last and a digit outside the row's radix are
// refused with the message the dialogs show.
void TestAddrParse::offeredDeviceTables()
{
    QStringList faults;
    ForEachOfferedDevice([&](const QString& firm, const QString& model) { faults << WalkTable(firm, model); });
    // Equal lines are merged, so a device reached more than once with the same fault is listed
    // once.
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QStringList TestAddrParse::WalkTable(const QString& firm, const QString& model)
{
    // Brings connection 1 back to enabled and single station, as the texts built below have no
    // station part. The default device set here is replaced at once.
    Setup("");
    HConnect* c = Conn(1);
    c->firm = firm;
    c->model = model;
    CommData::GetRegTypeList(firm, model, c->regTypes);
    const QString device = CommData::GetDeviceName(firm, model);
    QStringList faults;
    auto accepts = [&](const StcRegType& row, const QString& addr) {
        // Kinds 1, 2 and 4 belong in a word field and the others in a bit field. The parser skips
        // rows of the wrong sort, so a wrong flag would make good addresses fail.
        const bool word = row.kind == 1 || row.kind == 2 || row.kind == 4;
        const QString text = "1\\" + row.name + addr;
        StcAddr out;
        QString error = "F";
        if (!Utility::ParseAddrText(word, text, out, error, nullptr))
            faults << device + ": " + text + " refused: " + error;
        else if (out.connection != 1 || out.regName != row.name || out.addrText != addr
                 || Utility::GetAddrText(out) != text)
            faults << device + ": " + text + " read as " + Utility::GetAddrText(out);
    };
    // The counterpart of accepts: being refused is not enough, the message must be the expected
    // one, which shows that the intended rule did the refusing.
    auto refuses = [&](const StcRegType& row, const QString& addr, const QString& expected) {
        const bool word = row.kind == 1 || row.kind == 2 || row.kind == 4;
        const QString text = "1\\" + row.name + addr;
        StcAddr out;
        QString error = "F";
        if (Utility::ParseAddrText(word, text, out, error, nullptr))
            faults << device + ": " + text + " accepted as " + out.regName + out.addrText;
        else if (error != expected)
            faults << device + ": " + text + " refused with " + error;
    };
    // The error starts as the field name "F"; the even-number rule replaces it.
    const QString fmt = "F-输入格式错误!";
    const QString below = "F-地址超限!该寄存器的最小地址为: %1";
    const QString above = "F-地址超限!该寄存器的最大地址为: %1";
    // No type list is passed, so a word or bit counts as one address and the number in this
    // message is fixed.
    const QString aboveWord = "F-地址超限!该寄存器的最大地址为: %1, 当前数据类型占用1个地址.";
    for (const StcRegType& row : c->regTypes) {
        const int radix = row.radix;
        // Writes the number in the row's radix, in capitals, because the range messages are
        // compared exactly and show the digits A to F that way.
        auto num = [radix](quint64 n) { return QString::number(n, radix).toUpper(); };
        // Kinds 3 and 5 are the bit of a byte and the bit of a word. Their addresses are a decimal
        // number, a dot and a bit number, so the radix is not used for them.
        if (row.kind == 3 || row.kind == 5) {
            const QString top = row.kind == 3 ? "7" : "15";
            const QString past = row.kind == 3 ? "8" : "16";
            accepts(row, QString::number(row.minimum) + ".0");
            accepts(row, QString::number(row.maximum) + "." + top);
            refuses(row, QString::number(row.minimum) + "." + past, fmt);
            // Widened to 64 bits before adding one, so that a maximum at the top of a 32-bit type
            // does not wrap round to 0.
            refuses(row, QString::number(quint64(row.maximum) + 1) + ".0", above.arg(row.maximum));
            // A minimum of 0 has nothing below it to type, and subtracting one from it would not
            // give a valid address text.
            if (row.minimum > 0)
                refuses(row, QString::number(row.minimum - 1) + ".0", below.arg(row.minimum));
            continue;
        }
        // The S7-200 analogue words are read at even numbers only.
        const bool evenOnly = device == QLatin1String("Siemens_Simatic S7-200(PPI)")
                              && (row.name == QLatin1String("AIW") || row.name == QLatin1String("AQW"));
        accepts(row, num(row.minimum));
        accepts(row, num(row.maximum));
        // Steps by 2 on the even-only rows, because the even-number rule comes before the range
        // check: an odd address past the end would give that rule's message and not the range
        // error.
        refuses(row, num(quint64(row.maximum) + (evenOnly ? 2 : 1)), aboveWord.arg(num(row.maximum)));
        if (evenOnly)
            refuses(row, num(row.minimum + 1), "该寄存器仅支持偶数访问!");
        if (row.minimum > 0)
            refuses(row, num(row.minimum - 1), below.arg(num(row.minimum)));
        // 8 is the first digit that octal lacks and G the first letter past hexadecimal. Decimal
        // rows have no such check here.
        if (radix == 8)
            refuses(row, "8", fmt);
        else if (radix == 16)
            refuses(row, "G", fmt);
    }
    return faults;
}

// Supplies main() with an application object and runs the slots. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAddrParse)
#include "tst_addrparse.moc"

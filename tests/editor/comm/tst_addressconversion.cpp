// The address conversion of the communication file: every PLC address in
// the addressing of its connection's device (codes the panel's drivers take
// unchanged), the control bits, the station rules, and the refusals of
// registers and numbers a device does not have.
#include "AddressConversion.h"
#include "CommConnect.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "PlcAddr.h"
#include "StcRegTriple.h"

#include <QtTest>

namespace {

// What a conversion gave, as one comparable text.
QString Describe(const StcComMapEntry& e)
{
    // The register name goes in last, because chained arg calls would also replace a percent
    // marker inside a text already inserted. ListKind, ListPos and Triple are not part of this
    // text, so a test that cares about them compares them separately.
    return QStringLiteral("ch%1 read%2 ind%3 st%4 code%5 mode%6 words%7 bit%8 dev%9 %10")
        .arg(e.Channel)
        .arg(e.IsRead)
        .arg(e.IndirectStation)
        .arg(e.Station)
        .arg(e.RegCode)
        .arg(e.BitMode)
        .arg(e.WordCount)
        .arg(e.BitNo)
        .arg(e.DevAddr)
        .arg(e.RegName);
}

} // namespace

// Each _data slot fills a table and Qt Test runs the slot of the same name once per row. The other
// slots run once. Every slot builds its own CommConnect or addresses, so no row depends on the one
// before it.
class TestAddressConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One address on COM1 of a device; the expected entry, or "refused".
    void convert_data()
    {
        // The order of these columns is the order of the << values in every row, and names and
        // types must match the QFETCH lines in convert(). In access, 1 is a read and 0 a write.
        // deviceStation is the connection's own station, while the address carries another one in
        // addr.
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("multiStation");
        QTest::addColumn<int>("deviceStation");
        QTest::addColumn<StcAddr>("addr");
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("expected");

        const QString modbus = "Modbus";
        const QString master = "Modbus RTU Master";
        // For a register write the word count alone picks the function: one word gives 6, two
        // words give 16 in the next row. In the expected text mode0 is a word access, mode1 a bit
        // inside a word and mode2 a bit addressed by itself.
        QTest::newRow("modbus word write of 16 bits: function 6")
            << modbus << master << false << 1 << PlcAddr(true, "MW", "100") << 0 << 1
            << "ch0 read0 ind0 st1 code6 mode0 words1 bit0 dev100 MW";
        QTest::newRow("modbus word write of 32 bits: function 16")
            << modbus << master << false << 1 << PlcAddr(true, "MW", "100") << 0 << 2
            << "ch0 read0 ind0 st1 code16 mode0 words2 bit0 dev100 MW";
        QTest::newRow("modbus coil write: function 5")
            << modbus << master << false << 1 << PlcAddr(false, "MB", "7") << 0 << 1
            << "ch0 read0 ind0 st1 code5 mode2 words1 bit0 dev7 MB";
        QTest::newRow("modbus coil write of several: function 15")
            << modbus << master << false << 1 << PlcAddr(false, "MB", "7") << 0 << 3
            << "ch0 read0 ind0 st1 code15 mode2 words3 bit0 dev7 MB";
        QTest::newRow("modbus coil read: function 1")
            << modbus << master << false << 1 << PlcAddr(false, "MB", "7") << 1 << 1
            << "ch0 read1 ind0 st1 code1 mode2 words1 bit0 dev7 MB";
        // The text is split at the point: 12 becomes the device address and 9 the bit number. The
        // bit is reached through its register, hence function 3 rather than the coil function 1.
        QTest::newRow("modbus bit of a register read: function 3, bit inside the word")
            << modbus << master << false << 1 << PlcAddr(false, "MW_Bit", "12.9") << 1 << 1
            << "ch0 read1 ind0 st1 code3 mode1 words1 bit9 dev12 MW_Bit";
        // The address asks for station 3 through a panel word, its last two arguments. With
        // multiStation off both are ignored, giving st1 and ind0; the next row differs only in
        // that switch and gets st3 and ind1.
        QTest::newRow("modbus, single station: the connection's station")
            << modbus << master << false << 1 << PlcAddr(true, "MW", "5", 1, 3, 1) << 1 << 1
            << "ch0 read1 ind0 st1 code3 mode0 words1 bit0 dev5 MW";
        QTest::newRow("modbus, multi-station: the address's station, read from a panel word")
            << modbus << master << true << 1 << PlcAddr(true, "MW", "5", 1, 3, 1) << 1 << 1
            << "ch0 read1 ind1 st3 code3 mode0 words1 bit0 dev5 MW";
        QTest::newRow("modbus register the device has not: refused")
            << modbus << master << false << 1 << PlcAddr(true, "D", "5") << 1 << 1 << "refused";
        QTest::newRow("modbus number that is none: refused")
            << modbus << master << false << 1 << PlcAddr(true, "MW", "12x") << 1 << 1 << "refused";
        // 65535 is the largest number that fits; 65536 cut to 16 bits would silently become
        // register 0.
        QTest::newRow("modbus number beyond 16 bits: refused")
            << modbus << master << false << 1 << PlcAddr(true, "MW", "65536") << 1 << 1 << "refused";
        QTest::newRow("modbus slave converts nothing")
            << modbus << "Modbus RTU Slave" << false << 1 << PlcAddr(true, "MW", "5") << 1 << 1 << "refused";
        QTest::newRow("user-defined protocol converts nothing")
            << "Other Protocol" << "User-defined Protocol" << false << 1 << PlcAddr(true, "MW", "5") << 1 << 1
            << "refused";
        // A control bit needs no device converter, so it succeeds where the row above is refused.
        // The station comes from the address (7), and the entry says read0 and words0 although a
        // read of one word was asked for.
        QTest::newRow("control bit on a device without converter")
            << "Other Protocol" << "User-defined Protocol" << false << 1 << PlcAddr(false, "Ctrl", "0", 1, 7) << 1
            << 1 << "ch0 read0 ind0 st7 code0 mode2 words0 bit0 dev0 Ctrl";
        // A firm text is matched by the part before its bracket, as the MITSUBISHI row further
        // down shows. With the bracket in front that part would be empty, so the text is kept
        // whole and matches no device.
        QTest::newRow("a firm beginning with ( is not cut: no device")
            << "(Vorlex)" << "KZ00" << false << 1 << PlcAddr(true, "D", "5") << 1 << 1 << "refused";

        // The Modbus masters of FX-type controllers take the FX names.
        const QString kz10 = "RTU Master(Vorlex_KZ10)";
        QTest::newRow("FX over Modbus: D100 is MW100")
            << modbus << kz10 << false << 2 << PlcAddr(true, "D", "100") << 1 << 1
            << "ch0 read1 ind0 st2 code3 mode0 words1 bit0 dev100 MW";
        // Octal 17 is 15, and the inputs start at coil 13312: 13312 + 15 = 13327.
        QTest::newRow("FX over Modbus: X17 (octal) is MB13327")
            << modbus << kz10 << false << 2 << PlcAddr(false, "X", "17") << 1 << 1
            << "ch0 read1 ind0 st2 code1 mode2 words1 bit0 dev13327 MB";
        QTest::newRow("FX over Modbus: CD200 is MW41992")
            << modbus << kz10 << false << 2 << PlcAddr(true, "CD", "200") << 1 << 2
            << "ch0 read1 ind0 st2 code3 mode0 words2 bit0 dev41992 MW";
        QTest::newRow("FX over Modbus: MB5 stays")
            << modbus << kz10 << false << 2 << PlcAddr(false, "MB", "5") << 0 << 1
            << "ch0 read0 ind0 st2 code5 mode2 words1 bit0 dev5 MB";
        // Counter values start at 41792, so 41792 + 30000 = 71792, which no longer fits. The range
        // has to hold for the converted number, not just for the 30000 that was typed.
        QTest::newRow("FX over Modbus: a Modbus address beyond 16 bits is refused")
            << modbus << kz10 << false << 2 << PlcAddr(true, "CW", "30000") << 1 << 1 << "refused";

        // The FX3U map; every FX converter sends to the address's station.
        const QString vorlex = "Vorlex";
        // Octal 17 is 15, which is bit 15 of the first input word. A read fetches that word
        // (mode1), while the write in the next row keeps the same address and bit but uses mode2.
        // The station is the address's 4, and the panel-word flag has no effect here: ind0.
        QTest::newRow("KZ00 X17 read: bit of the input word")
            << vorlex << "KZ00" << false << 1 << PlcAddr(false, "X", "17", 1, 4, 1) << 1 << 1
            << "ch0 read1 ind0 st4 code10 mode1 words1 bit15 dev18000 X";
        QTest::newRow("KZ00 X17 write: bit access")
            << vorlex << "KZ00" << false << 1 << PlcAddr(false, "X", "17") << 0 << 1
            << "ch0 read0 ind0 st2 code10 mode2 words1 bit15 dev18000 X";
        QTest::newRow("KZ00 M7680: no such relay")
            << vorlex << "KZ00" << false << 1 << PlcAddr(false, "M", "7680") << 1 << 1 << "refused";
        QTest::newRow("KZ00 SM8000")
            << vorlex << "KZ00" << false << 1 << PlcAddr(false, "SM", "8000") << 1 << 1
            << "ch0 read1 ind0 st2 code6 mode1 words1 bit0 dev17920 SM";
        // The special relays count from 8000: 17 is one whole word and one bit, so word 17920 + 1
        // and bit 1.
        QTest::newRow("KZ00 SM8017")
            << vorlex << "KZ00" << false << 1 << PlcAddr(false, "SM", "8017") << 1 << 1
            << "ch0 read1 ind0 st2 code6 mode1 words1 bit1 dev17921 SM";
        QTest::newRow("KZ00 CW199")
            << vorlex << "KZ00" << false << 1 << PlcAddr(true, "CW", "199") << 1 << 1
            << "ch0 read1 ind0 st2 code0 mode0 words1 bit0 dev1479 CW";
        // The 32-bit counters have a block of their own, starting at 1536 with number 200. They do
        // not continue the 16-bit block, where CW199 is 1280 + 199 = 1479.
        QTest::newRow("KZ00 CD200")
            << vorlex << "KZ00" << false << 1 << PlcAddr(true, "CD", "200") << 1 << 2
            << "ch0 read1 ind0 st2 code1 mode0 words2 bit0 dev1536 CD";
        QTest::newRow("KZ00 D8000 (16384)")
            << vorlex << "KZ00" << false << 1 << PlcAddr(true, "SD", "8000") << 1 << 1
            << "ch0 read1 ind0 st2 code4 mode0 words1 bit0 dev16384 SD";
        // The data registers start at 8192, so 100 gives 8292. Unlike the write of X17, a write to
        // a register bit stays in mode1.
        QTest::newRow("KZ00 D_Bit 100.7")
            << vorlex << "KZ00" << false << 1 << PlcAddr(false, "D_Bit", "100.7") << 0 << 1
            << "ch0 read0 ind0 st2 code3 mode1 words1 bit7 dev8292 D_Bit";
        QTest::newRow("KZ00 D_Bit with a bit above 15: refused")
            << vorlex << "KZ00" << false << 1 << PlcAddr(false, "D_Bit", "100.16") << 1 << 1 << "refused";
        QTest::newRow("KZ00 register outside the FX names: refused, not taken as CW0")
            << vorlex << "KZ00" << false << 1 << PlcAddr(true, "MW", "0") << 1 << 1 << "refused";
        // The special registers end at 8511, 512 of them from 8000 on, so this is the first number
        // refused.
        QTest::newRow("KZ00 D8512: beyond the map")
            << vorlex << "KZ00" << false << 1 << PlcAddr(true, "SD", "8512") << 1 << 1 << "refused";
        // Cut to 16 bits, 70000 would become 4464, a relay that exists. The check must therefore
        // come before the number is narrowed.
        QTest::newRow("KZ00 M70000: beyond 16 bits")
            << vorlex << "KZ00" << false << 1 << PlcAddr(false, "M", "70000") << 1 << 1 << "refused";
        QTest::newRow("the Chinese firm text names the same device")
            << "MITSUBISHI(三菱)" << "FX3U" << false << 1 << PlcAddr(true, "D", "0") << 1 << 1
            << "ch0 read1 ind0 st2 code3 mode0 words1 bit0 dev8192 D";

        // The FX2N map and the drive's smaller one.
        QTest::newRow("FX2N M7999")
            << "MITSUBISHI" << "FX2N" << false << 1 << PlcAddr(false, "M", "7999") << 1 << 1
            << "ch0 read1 ind0 st2 code5 mode1 words1 bit15 dev499 M";
        // The same relay is accepted for the FX2N just above, as word 499 bit 15 (499 * 16 + 15 =
        // 7999). The limit belongs to the model, not to the register name.
        QTest::newRow("drive M7999: its relays end at 1535")
            << vorlex << "RD-MLK-A/N" << false << 1 << PlcAddr(false, "M", "7999") << 1 << 1 << "refused";
        // Counted from 8000 on a base of 1792: 1792 + 999 = 2791.
        QTest::newRow("FX2N SD8999")
            << "MITSUBISHI" << "FX2N" << false << 1 << PlcAddr(true, "SD", "8999") << 1 << 1
            << "ch0 read1 ind0 st2 code4 mode0 words1 bit0 dev2791 SD";
        QTest::newRow("drive SD8256: beyond its special registers")
            << vorlex << "RD-MLK-A/N" << false << 1 << PlcAddr(true, "SD", "8256") << 1 << 1 << "refused";
        QTest::newRow("drive X10 (octal 8)")
            << vorlex << "RD-MLK-A/N" << false << 1 << PlcAddr(false, "X", "10") << 1 << 1
            << "ch0 read1 ind0 st2 code10 mode1 words1 bit8 dev64 X";

        // The compatible controllers: codes of their own, names decide.
        QTest::newRow("H1u CD230")
            << "Inovance" << "H1u/H2u" << false << 1 << PlcAddr(true, "CD", "230") << 1 << 2
            << "ch0 read1 ind0 st2 code12 mode0 words2 bit0 dev1596 CD";
        // 9000 is 562 * 16 + 8, hence word 562 and bit 8. The number is passed on to the
        // controller as it is.
        QTest::newRow("H1u M9000 beyond the device: no range check")
            << "Inovance" << "H1u/H2u" << false << 1 << PlcAddr(false, "M", "9000") << 1 << 1
            << "ch0 read1 ind0 st2 code3 mode1 words1 bit8 dev562 M";
        QTest::newRow("H3u SM8017")
            << "Inovance" << "H3u" << false << 1 << PlcAddr(false, "SM", "8017") << 0 << 1
            << "ch0 read0 ind0 st2 code5 mode2 words1 bit1 dev225 SM";
        // The special relays are counted from 8000, so 7999 would give an offset of -1.
        QTest::newRow("LX3V SM7999: below the special relays")
            << "WECON" << "LX3V" << false << 1 << PlcAddr(false, "SM", "7999") << 1 << 1 << "refused";
        QTest::newRow("LX3V SD8000")
            << "WECON" << "LX3V" << false << 1 << PlcAddr(true, "SD", "8000") << 1 << 1
            << "ch0 read1 ind0 st2 code9 mode0 words1 bit0 dev1792 SD";
        QTest::newRow("LX1S X17")
            << "WECON" << "LX1S" << false << 1 << PlcAddr(false, "X", "17") << 1 << 1
            << "ch0 read1 ind0 st2 code10 mode1 words1 bit15 dev64 X";
        // The name CW alone selects code 0 and one word per counter: 1280 + 230 = 1510. The H1u
        // row with the same number under the name CD gets another code and two words per counter.
        QTest::newRow("LX1S CW5: the 16-bit counters whatever the number")
            << "WECON" << "LX1S" << false << 1 << PlcAddr(true, "CW", "230") << 1 << 1
            << "ch0 read1 ind0 st2 code0 mode0 words1 bit0 dev1510 CW";
        QTest::newRow("LX1S D_Bit: not a register of the compatible controllers")
            << "WECON" << "LX1S" << false << 1 << PlcAddr(false, "D_Bit", "1.1") << 1 << 1 << "refused";
    }

    void convert()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(bool, multiStation);
        QFETCH(int, deviceStation);
        QFETCH(StcAddr, addr);
        QFETCH(int, access);
        QFETCH(int, words);
        QFETCH(QString, expected);

        CommConnect connects;
        // Index 1 is COM1, the connection the addresses of the table name; it appears in the
        // entries as channel 0.
        HConnect& com1 = *connects.connects[1];
        com1.firm = firm;
        com1.model = model;
        com1.extendParam->multiStation = multiStation;
        com1.extendParam->deviceStation = quint8(deviceStation);

        StcRegTriple triple;
        StcComMapEntry entry;
        // The list position 300 does not fit in a byte, so an entry that narrowed it would fail
        // the ListPos check below.
        const bool ok = AddressConversion::ConvertAddr(connects, addr, quint8(access), quint8(words),
                                                       StcComMapEntry::FrameList, 300, &triple, entry);
        QCOMPARE(ok ? Describe(entry) : QStringLiteral("refused"), expected);
        // Control bits are left out of the list checks. The triple is compared by address: the
        // entry points at the caller's object, which must therefore live as long as the entry is
        // used.
        if (ok && addr.regName != QLatin1String("Ctrl")) {
            QCOMPARE(entry.ListKind, quint8(StcComMapEntry::FrameList));
            QCOMPARE(entry.ListPos, quint16(300));
            QCOMPARE(entry.Triple, &triple);
        }
    }

    // The scratch entry of a scan is filled afresh: nothing of the address
    // converted before stays, also where a conversion fails half way.
    void entryStartsAfresh()
    {
        CommConnect connects;
        StcRegTriple triple;
        StcComMapEntry entry;
        // The connections keep their defaults here, and the expected 18000 depends on connection 2
        // having the KZ00-like input map by default. This call leaves a code, a bit number and an
        // address in the entry for the next ones to clear.
        QVERIFY(AddressConversion::ConvertAddr(connects, PlcAddr(false, "X", "17", 2, 9), 1, 1, 2, 4, &triple, entry));
        QCOMPARE(entry.DevAddr, quint16(18000));
        // A control bit sets few fields itself, so a leftover from X17, such as bit15 or dev18000,
        // would show in the full text.
        QVERIFY(
            AddressConversion::ConvertAddr(connects, PlcAddr(false, "Ctrl", "0", 1, 3), 1, 1, 0, 0, &triple, entry));
        QCOMPARE(Describe(entry), QStringLiteral("ch0 read0 ind0 st3 code0 mode2 words0 bit0 dev0 Ctrl"));
        // The relay number is out of range for the default device. Even after a refusal the code
        // and address must read 0, not the values of an earlier address.
        QVERIFY(!AddressConversion::ConvertAddr(connects, PlcAddr(false, "M", "9999"), 1, 1, 1, 7, &triple, entry));
        QCOMPARE(entry.RegCode, quint8(0));
        QCOMPARE(entry.DevAddr, quint16(0));
    }

    // Connection 0 and numbers above the PLC connections name no device.
    void onlyThePlcConnections()
    {
        CommConnect connects;
        StcComMapEntry entry;
        // The number has to be checked before it is used as an index. No triple is needed for a
        // conversion, so nullptr is passed.
        for (int connection : {0, 4, 9})
            QVERIFY(!AddressConversion::ConvertAddr(connects, PlcAddr(true, "D", "1", connection), 1, 1, 0, 0, nullptr,
                                                    entry));
        // The same address with connection 2 succeeds, which shows that the refusals above come
        // from the connection number alone. The channel is the connection number minus one.
        QVERIFY(AddressConversion::ConvertAddr(connects, PlcAddr(true, "D", "1", 2), 1, 1, 0, 0, nullptr, entry));
        QCOMPARE(entry.Channel, quint8(1));
    }

    void fxToModbus_data()
    {
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("X octal") << "X" << "17" << "MB 13327";
        // Octal 10 is 8, on a base of 13056 for the outputs: 13064.
        QTest::newRow("Y octal") << "Y" << "10" << "MB 13064";
        QTest::newRow("M kept") << "M" << "5" << "MB 5";
        // The special relays are moved down by 320: 8000 - 320 = 7680.
        QTest::newRow("SM") << "SM" << "8000" << "MB 7680";
        QTest::newRow("S") << "S" << "1" << "MB 8193";
        QTest::newRow("T") << "T" << "2" << "MB 12290";
        QTest::newRow("C") << "C" << "3" << "MB 12803";
        // Only the name changes; the text with its bit part is carried over whole.
        QTest::newRow("D_Bit kept") << "D_Bit" << "100.7" << "MW_Bit 100.7";
        QTest::newRow("D") << "D" << "5" << "MW 5";
        QTest::newRow("SD") << "SD" << "8000" << "MW 8000";
        // Timer values start at 41280 and counter values at 41792, each plus the number.
        QTest::newRow("TW") << "TW" << "1" << "MW 41281";
        QTest::newRow("CW") << "CW" << "1" << "MW 41793";
        QTest::newRow("CD two words each") << "CD" << "200" << "MW 41992";
        QTest::newRow("Modbus name stays") << "MW" << "9" << "MW 9";
        // 100 - 320 is negative and would turn into a large coil number in 16 bits.
        QTest::newRow("SM below 320 would wrap") << "SM" << "100" << "refused";
        QTest::newRow("X not octal") << "X" << "8" << "refused";
    }

    void fxToModbus()
    {
        QFETCH(QString, reg);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Connection 2, station 6 and flag 1 are there to be found again in the result. The word
        // flag is false for four of the names and true for the rest, so both values pass through
        // the conversion.
        const StcAddr fx = PlcAddr(reg != "X" && reg != "M" && reg != "SM" && reg != "D_Bit", reg, text, 2, 6, 1);
        StcAddr modbus;
        const bool ok = AddressConversion::FxToModbusAddr(fx, modbus);
        QCOMPARE(ok ? modbus.regName + " " + modbus.addrText : QStringLiteral("refused"), expected);
        // Only the name and the number may change; where the address is sent and how its station
        // is given must survive the conversion.
        if (ok) {
            QCOMPARE(modbus.connection, fx.connection);
            QCOMPARE(modbus.station, fx.station);
            QCOMPARE(modbus.hwFlag, fx.hwFlag);
            QCOMPARE(modbus.wordFlag, fx.wordFlag);
        }
    }
};

// No GUI application is created, so the test also runs without a display. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAddressConversion)
#include "tst_addressconversion.moc"

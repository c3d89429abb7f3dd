// The panel address of a recipe element: where and with which codes the
// panel reads and writes it, through the same conversion as a screen
// object's word address at that register; the device families' cases where
// the two once differed; refusals; the 11-byte and the 9-byte record forms.
#include "CommConnect.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "PlcAddr.h"
#include "StcRecipeDataType.h"
#include "StreamBytes.h"

#include <QtTest>

namespace {

QString Describe(const StcRecipeDataType& r)
{
    return QStringLiteral("ind%1 con%2 st%3 read%4 write%5 dev%6")
        .arg(r.IndirectStation)
        .arg(r.Connection)
        .arg(r.Station)
        .arg(quint8(r.ReadCode))
        .arg(quint8(r.WriteCode))
        .arg(quint16(r.DevAddr));
}

} // namespace

class TestRecipeAddresses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An element of `words` words at `addr` on COM1 (device station 2) or
    // the panel's memory; what its record says, or "refused".
    void element_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("multiStation");
        QTest::addColumn<StcAddr>("addr");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("expected");

        QTest::newRow("panel memory HW100") << "Vorlex" << "KZ00" << false << PlcAddr(true, "HW", "100", 0) << 1
                                            << "ind0 con0 st0 read0 write0 dev100";
        QTest::newRow("panel memory takes only its words")
            << "Vorlex" << "KZ00" << false << PlcAddr(true, "D", "100", 0) << 1 << "refused";
        QTest::newRow("Modbus MW40, two words: written with function 16")
            << "Modbus" << "Modbus RTU Master" << false << PlcAddr(true, "MW", "40", 1, 9) << 2
            << "ind0 con1 st2 read3 write16 dev40";
        QTest::newRow("Modbus MW40, one word: function 6")
            << "Modbus" << "Modbus RTU Master" << false << PlcAddr(true, "MW", "40", 1, 9) << 1
            << "ind0 con1 st2 read3 write6 dev40";
        QTest::newRow("Modbus, multi-station: the station in panel word 7")
            << "Modbus" << "Modbus RTU Master" << true << PlcAddr(true, "MW", "40", 1, 7, 1) << 1
            << "ind1 con1 st7 read3 write6 dev40";
        QTest::newRow("Modbus coils are no words") << "Modbus" << "Modbus RTU Master" << false
                                                   << PlcAddr(true, "MB", "40") << 1 << "refused";
        QTest::newRow("Modbus master of an FX3U: D100 is MW100")
            << "Modbus" << "RTU Master(MITSUBISHI_FX3U)" << false << PlcAddr(true, "D", "100") << 1
            << "ind0 con1 st2 read3 write6 dev100";
        QTest::newRow("FX3U D100: the controller's own station")
            << "MITSUBISHI" << "FX3U" << false << PlcAddr(true, "D", "100", 1, 5) << 1
            << "ind0 con1 st5 read3 write3 dev8292";
        QTest::newRow("FX3U M10: a bit register") << "MITSUBISHI" << "FX3U" << false << PlcAddr(true, "M", "10")
                                                  << 1 << "refused";
        QTest::newRow("WECON LX3V D10") << "WECON" << "LX3V" << false << PlcAddr(true, "D", "10") << 1
                                        << "ind0 con1 st2 read8 write8 dev8202";
        QTest::newRow("Delta D4095") << "Delta Corporation" << "Delta DVP Series" << false
                                     << PlcAddr(true, "D", "4095") << 1 << "ind0 con1 st2 read11 write11 dev8191";
        QTest::newRow("Delta D4096") << "Delta Corporation" << "Delta DVP Series" << false
                                     << PlcAddr(true, "D", "4096") << 1 << "ind0 con1 st2 read12 write12 dev36864";
        QTest::newRow("Delta D10000") << "Delta Corporation" << "Delta DVP Series" << false
                                      << PlcAddr(true, "D", "10000") << 1 << "refused";
        QTest::newRow("Delta CD200: read and written at two places")
            << "Delta Corporation" << "Delta DVP Series" << false << PlcAddr(true, "CD", "200") << 2 << "refused";
        QTest::newRow("XINJE XD ID100: between the ranges")
            << "XINJE" << "XD/XL" << false << PlcAddr(true, "ID", "100") << 1 << "refused";
        QTest::newRow("XINJE XD ID10000") << "XINJE" << "XD/XL" << false << PlcAddr(true, "ID", "10000") << 1
                                          << "ind0 con1 st2 read22 write22 dev20736";
        QTest::newRow("Siemens VW200: the connection's station")
            << "Siemens" << "Simatic S7-200(PPI)" << true << PlcAddr(true, "VW", "200", 1, 5, 1) << 1
            << "ind0 con1 st2 read132 write132 dev200";
        QTest::newRow("OMRON D100") << "OMRON" << "SYSMAC CS/CJ Series" << false << PlcAddr(true, "D", "100") << 1
                                    << "ind0 con1 st2 read130 write130 dev100";
        QTest::newRow("HollySys LM MW10: byte numbers halved")
            << "HollySys" << "LM Series" << false << PlcAddr(true, "MW", "10") << 1
            << "ind0 con1 st2 read2 write2 dev3005";
        QTest::newRow("ABB MW1 10") << "ABB" << "ABB" << false << PlcAddr(true, "MW1", "10") << 1
                                    << "ind0 con1 st2 read2 write2 dev32778";
        QTest::newRow("Haiwell TW: not in its table") << "Haiwell" << "H Series" << false
                                                      << PlcAddr(true, "TW", "1") << 1 << "refused";
        QTest::newRow("user-defined protocol: no device addresses")
            << "Other Protocol" << "User-defined Protocol" << false << PlcAddr(true, "MW", "1") << 1 << "refused";

        // Where the recipe rules once gave other places than the screen
        // objects use, the element is where the screen objects are.
        QTest::newRow("XINJE XC SD8000") << "XINJE" << "XC" << false << PlcAddr(true, "SD", "8000") << 1
                                         << "ind0 con1 st2 read8 write8 dev16384";
        QTest::newRow("XINJE XC SFD8000") << "XINJE" << "XC" << false << PlcAddr(true, "SFD", "8000") << 1
                                          << "ind0 con1 st2 read12 write12 dev26624";
        QTest::newRow("Schneider Modicon MD10") << "Schneider" << "Modicon Modbus RTU" << false
                                                << PlcAddr(true, "MD", "10") << 2 << "ind0 con1 st2 read3 write3 dev20";
        QTest::newRow("SamKoon 32CV200") << "SamKoon" << "FGs Series" << false << PlcAddr(true, "32CV", "200") << 2
                                         << "ind0 con1 st2 read113 write113 dev60200";
        QTest::newRow("Emerson CW230") << "Emerson" << "EC Series(RTU)" << false << PlcAddr(true, "CW", "230") << 2
                                       << "ind0 con1 st2 read64 write64 dev9760";
        QTest::newRow("WECON LX1S D10") << "WECON" << "LX1S" << false << PlcAddr(true, "D", "10") << 1
                                        << "ind0 con1 st2 read3 write3 dev2058";
        QTest::newRow("Panasonic DT70000") << "Panasonic" << "FP Series" << false << PlcAddr(true, "DT", "70000")
                                           << 1 << "ind0 con1 st2 read25 write25 dev4464";
        QTest::newRow("Haiwell AI3") << "Haiwell" << "E/S Series" << false << PlcAddr(true, "AI", "3") << 1
                                     << "ind0 con1 st2 read199 write199 dev3";
    }

    void element()
    {
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(bool, multiStation);
        QFETCH(StcAddr, addr);
        QFETCH(int, words);
        QFETCH(QString, expected);
        CommConnect connects;
        HConnect& com1 = *connects.connects[1];
        com1.firm = firm;
        com1.model = model;
        com1.extendParam->multiStation = multiStation;
        StcRecipeDataType record;
        record.WordCount = 9;
        record.DataOffset = 11;
        const bool ok = record.SetComInfor(connects, addr, quint8(words));
        QCOMPARE(ok ? Describe(record) : QStringLiteral("refused"), expected);
        // the caller's fields stay
        QCOMPARE(record.WordCount, quint8(9));
        QCOMPARE(record.DataOffset, qint16(11));
    }

    // A record of one connection leaves nothing to the next: an indirect
    // station on a multi-station connection, then a plain one.
    void indirectStationDoesNotCarryOver()
    {
        CommConnect connects;
        for (int i : {1, 2}) {
            connects.connects[i]->firm = "Modbus";
            connects.connects[i]->model = "Modbus RTU Master";
        }
        connects.connects[1]->extendParam->multiStation = true;
        StcRecipeDataType record;
        QVERIFY(record.SetComInfor(connects, PlcAddr(true, "MW", "1", 1, 7, 1), 1));
        QCOMPARE(record.IndirectStation, qint8(1));
        QVERIFY(record.SetComInfor(connects, PlcAddr(true, "MW", "1", 2, 7, 1), 1));
        QCOMPARE(Describe(record), QStringLiteral("ind0 con2 st2 read3 write6 dev1"));
    }

    // The 11-byte form carries every field; the 9-byte form of V102 panels
    // drops the indirect flag and keeps the station's low byte.
    void recordForms()
    {
        StcRecipeDataType r;
        r.IndirectStation = 1;
        r.Connection = 2;
        r.Station = 300;
        r.ReadCode = qint8(0x84);
        r.WriteCode = 16;
        r.WordCount = 2;
        r.DataOffset = 5;
        r.DevAddr = qint16(quint16(60200));
        QCOMPARE(StreamBytes([&r](QDataStream& s) { s << r; }),
                 QByteArray::fromHex("01" "02" "012c" "84" "10" "02" "0005" "eb28"));
        QCOMPARE(StreamBytes([&r](QDataStream& s) { s << StcRecipeDataTypeV102(r); }),
                 QByteArray::fromHex("02" "2c" "84" "10" "02" "0005" "eb28"));
    }
};

QTEST_GUILESS_MAIN(TestRecipeAddresses)
#include "tst_recipeaddresses.moc"

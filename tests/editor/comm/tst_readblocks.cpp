// The read blocks of a connection: the image places, read map, write map and
// send codes the builders give the collected entries, case by case and as
// invariants over seeded random entry lists.
#include "ReadBlockBuilder.h"
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QRandomGenerator>
#include <QtTest>

#include <deque>
#include <map>
#include <tuple>

Q_DECLARE_METATYPE(QList<StcComMapEntry>)

namespace {

// A collected entry; each gets a triple of its own from the Maps below.
StcComMapEntry Entry(int read, int code, int dev, int words, int mode = 0, int bit = 0, int kind = 0, int pos = 0,
                     int table = 0, int station = 2, int indirect = 0, int channel = 0)
{
    StcComMapEntry e;
    e.Channel = quint8(channel);
    e.IsRead = quint8(read);
    e.IndirectStation = quint8(indirect);
    e.Station = qint16(station);
    e.RegCode = quint8(code);
    e.BitMode = quint8(mode);
    e.WordCount = quint8(words);
    e.BitNo = quint8(bit);
    e.DevAddr = quint16(dev);
    e.ListKind = quint8(kind);
    e.ListPos = quint16(pos);
    e.TableIndex = table;
    return e;
}

// A read of a word register of the FX3U map (D n) and a bit of it (M n).
StcComMapEntry D(int n, int words = 1, int kind = 0, int pos = 0)
{
    return Entry(1, 3, 8192 + n, words, 0, 0, kind, pos);
}

// A Modbus coil read (bit entry) and a holding register read.
StcComMapEntry Coil(int n, int bits = 1, int kind = 0, int pos = 0)
{
    return Entry(1, 1, n, bits, 2, 0, kind, pos);
}
StcComMapEntry Register(int n, int words = 1, int station = 2, int indirect = 0)
{
    return Entry(1, 3, n, words, 0, 0, 0, 0, 0, station, indirect);
}

// One channel's build: the entries in the order given, each with its own
// triple (kept by index), and what the builder made of them.
struct Build
{
    explicit Build(QList<StcComMapEntry> list, int startWord = 0)
        : start(startWord)
    {
        for (StcComMapEntry& e : list) {
            triples.emplace_back();
            e.Triple = &triples.back();
        }
        entries = list;
    }

    bool Run(CommDevice::Builder kind)
    {
        const ReadBlockBuilder* builder = ReadBlockBuilder::For(kind);
        return builder && builder->Build(entries, readMap, writeMap, start, end, failure);
    }

    // The triple of the entry given at `index`.
    const StcRegTriple& Triple(int index) const { return triples.at(size_t(index)); }

    int start;
    std::deque<StcRegTriple> triples;  // stable addresses
    QList<StcComMapEntry> entries;
    QList<StcComMapEntry> readMap;
    QList<StcComMapEntry> writeMap;
    int end = -1;
    QString failure;
};

QString Places(const Build& b)
{
    QStringList parts;
    for (size_t i = 0; i < b.triples.size(); ++i)
        parts << QStringLiteral("%1.%2").arg(b.triples[i].address).arg(b.triples[i].attribute);
    return parts.join(' ');
}

QString Map(const QList<StcComMapEntry>& map)
{
    QStringList parts;
    for (const StcComMapEntry& e : map)
        parts << QStringLiteral("%1@%2:%3k%4").arg(e.DevAddr).arg(e.ImageAddr).arg(e.WordCount).arg(e.ListKind);
    return parts.join(' ');
}

// ---- Random entry lists ----

// The builders the invariants are checked on, with what keeps a device
// unit apart from another in each.
enum class Family { Fx, Modbus, ModbusArea, Delta, S7, Omron };

CommDevice::Builder BuilderOf(Family family)
{
    switch (family) {
    case Family::Fx:
        return CommDevice::FxBlocks;
    case Family::Modbus:
        return CommDevice::ModbusBlocks;
    case Family::ModbusArea:
        return CommDevice::ModbusAreaBlocks;
    case Family::Delta:
        return CommDevice::DeltaBlocks;
    case Family::S7:
        return CommDevice::S7Blocks;
    case Family::Omron:
        return CommDevice::OmronBlocks;
    }
    return CommDevice::NoBuilder;
}

bool Packed(Family family)
{
    return family != Family::Fx;
}

// Entries of one channel as a collection gives them: FX3U data registers
// and relay bits in their own areas; coils and registers on a few stations
// (in a few areas where the builder keeps areas apart); S7 bytes, words,
// timer values and status bits; OMRON words and their bits.
QList<StcComMapEntry> RandomEntries(QRandomGenerator& random, Family family, int count)
{
    QList<StcComMapEntry> list;
    for (int i = 0; i < count; ++i) {
        const int kind = random.bounded(8);  // 7: a kind no list takes
        const int pos = random.bounded(3);
        const int table = random.bounded(2);
        const bool read = random.bounded(4) != 0;
        const int station = 1 + random.bounded(2);
        const int indirect = random.bounded(4) == 0 ? 1 : 0;
        const bool bit = family != Family::Omron && random.bounded(3) == 0;
        const int bits = 1 + random.bounded(20);
        const int words = 1 + random.bounded(3);
        switch (family) {
        case Family::Fx:
            if (random.bounded(3) == 0) {
                // a relay bit: its word in the relay area, read in the word, written as a bit
                const int n = random.bounded(200);
                list << Entry(read, 5, 17408 + n / 16, 1, read ? 1 : 2, n % 16, kind, pos, table);
            } else {
                list << Entry(read, 3, 8192 + random.bounded(60), words, 0, 0, kind, pos, table);
            }
            break;
        case Family::Modbus: {
            const int code = read ? (bit ? 1 : 3) : (bit ? (bits == 1 ? 5 : 15) : (words == 1 ? 6 : 16));
            list << Entry(read, code, random.bounded(60), bit ? bits : words, bit ? 2 : random.bounded(2),
                          random.bounded(16), kind, pos, table, station, indirect);
            break;
        }
        case Family::ModbusArea:
            list << Entry(read, 1 + random.bounded(3), random.bounded(60), bit ? bits : words,
                          bit ? 2 : random.bounded(2), random.bounded(16), kind, pos, table, station, indirect);
            break;
        case Family::Delta:
            // one address space; words and bits in separate areas of it
            list << Entry(read, bit ? 1 : 11, bit ? random.bounded(60) : 4096 + random.bounded(60),
                          bit ? bits : words, bit ? 2 : 0, 0, kind, pos, table, station, indirect);
            break;
        case Family::S7:
            if (bit) {
                list << Entry(read, 30 + random.bounded(2), random.bounded(40), 1 + random.bounded(3), 2, 0, kind,
                              pos, table, station, indirect);
            } else {
                const int code = 30 + random.bounded(3) * 51;  // 30, 81 (unused by S7, an area all the same), 132
                list << Entry(read, code, random.bounded(60), words, code == 132 ? 3 + random.bounded(4) : 0,
                              random.bounded(16), kind, pos, table, station, indirect);
            }
            break;
        case Family::Omron:
            list << Entry(read, random.bounded(2) ? 130 : 176, random.bounded(60), words, random.bounded(2),
                          random.bounded(16), kind, pos, table, station, indirect);
            break;
        }
    }
    return list;
}

// The device address of an entry as the builder measures it: S7 timers and
// counters take two bytes per number.
int AddressOf(const StcComMapEntry& e, Family family)
{
    return family == Family::S7 && !e.IsBitEntry() && (e.RegCode == 30 || e.RegCode == 31) ? 2 * e.DevAddr
                                                                                           : e.DevAddr;
}

// Device units of an entry: bits, words, or in the S7 byte image bytes.
int UnitsOf(const StcComMapEntry& e, Family family)
{
    return family == Family::S7 && !e.IsBitEntry() ? 2 * e.WordCount : e.WordCount;
}

// What identifies a device unit: the block-keeping fields and the address.
using Unit = std::tuple<int, int, int, int, int, int>;

Unit UnitOf(const StcComMapEntry& e, Family family, int offset)
{
    const int address = AddressOf(e, family) + offset;
    switch (family) {
    case Family::Fx:
        return Unit(e.Channel, 0, 0, 0, e.RegCode, address);
    case Family::Modbus:
        return Unit(e.Channel, e.IndirectStation, e.Station, e.IsBitEntry(), 0, address);
    case Family::Delta:
        return Unit(e.Channel, e.IndirectStation, e.Station, e.IsBitEntry(), 0, address);
    default:
        return Unit(e.Channel, e.IndirectStation, e.Station, e.IsBitEntry(), e.RegCode, address);
    }
}

// The image place of unit `offset` of `e`: a bit index for the packed bits
// (whose words take two bytes in the S7 image), an image word or byte
// otherwise.
int PlaceOf(const StcComMapEntry& e, Family family, int offset)
{
    if (Packed(family) && e.IsBitEntry())
        return (family == Family::S7 ? e.ImageAddr / 2 : e.ImageAddr) * 16 + e.BitNo + offset;
    return e.ImageAddr + offset;
}

} // namespace

class TestReadBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyList()
    {
        for (CommDevice::Builder kind :
             {CommDevice::FxBlocks, CommDevice::ModbusBlocks, CommDevice::FatekBlocks, CommDevice::ModbusAreaBlocks,
              CommDevice::DeltaBlocks, CommDevice::S7Blocks, CommDevice::OmronBlocks, CommDevice::PanasonicBlocks}) {
            Build b({}, 17);
            QVERIFY(b.Run(kind));
            QCOMPARE(b.end, 17);
            QVERIFY(b.readMap.isEmpty() && b.writeMap.isEmpty());
        }
    }

    // The word-image builders: whole image words per device word, blocks of
    // overlapping addresses, read-map records only where not covered.
    void wordImage_data()
    {
        QTest::addColumn<QList<StcComMapEntry>>("entries");
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("readMap");
        QTest::addColumn<int>("end");

        QTest::newRow("32-bit D100 covers D101") << QList<StcComMapEntry>{D(101), D(100, 2)} << "1.0 0.0"
                                                << "8292@0:2k0" << 2;
        QTest::newRow("adjacent D100 and D101 are two blocks")
            << QList<StcComMapEntry>{D(100), D(101)} << "0.0 1.0" << "8292@0:1k0 8293@1:1k0" << 2;
        QTest::newRow("settings and a frame share one record of the settings")
            << QList<StcComMapEntry>{D(100, 1, 1, 3), D(100)} << "0.0 0.0" << "8292@0:1k0" << 1;
        QTest::newRow("two frames: two records on one image word")
            << QList<StcComMapEntry>{D(100, 1, 1, 3), D(100, 1, 1, 5)} << "0.0 0.0" << "8292@0:1k1 8292@0:1k1" << 1;
        QTest::newRow("a kind no list takes sorts last and covers nothing")
            << QList<StcComMapEntry>{D(100, 1, 7), D(100, 1, 1, 2)} << "0.0 0.0" << "8292@0:1k1 8292@0:1k7" << 1;
        QTest::newRow("an extension keeps the device distance")
            << QList<StcComMapEntry>{D(100, 2), D(101, 3)} << "0.0 1.0" << "8292@0:2k0 8293@1:3k0" << 4;
        QTest::newRow("relay bits share their word; the bit number is the attribute")
            << QList<StcComMapEntry>{Entry(1, 5, 17408, 1, 1, 3), Entry(1, 5, 17408, 1, 1, 9), D(0)}
            << "1.3 1.9 0.0" << "8192@0:1k0 17408@1:1k0" << 2;
    }

    void wordImage()
    {
        QFETCH(QList<StcComMapEntry>, entries);
        QFETCH(QString, places);
        QFETCH(QString, readMap);
        QFETCH(int, end);
        Build b(entries);
        QVERIFY(b.Run(CommDevice::FxBlocks));
        QCOMPARE(Places(b), places);
        QCOMPARE(Map(b.readMap), readMap);
        QCOMPARE(b.end, end);
    }

    // A read and a write of one register share the image place; only the
    // write gets a send code. Equal writes inside one block, walked one
    // after the other, share a record.
    void writeMapAndSendCodes()
    {
        QList<StcComMapEntry> list;
        for (int n = 0; n < 5; ++n)
            list << Entry(0, 3, 8192 + 10 * n, 1, 0, 0, 0, 0, 0, 2, 0, 1);
        list << Entry(0, 3, 8292, 2, 0, 0, 0, 0, 0, 2, 0, 1) << Entry(0, 3, 8292, 2, 0, 0, 1, 0, 0, 2, 0, 1)
             << Entry(1, 3, 8292, 2, 0, 0, 2, 0, 0, 2, 0, 1);
        Build b(list);
        QVERIFY(b.Run(CommDevice::FxBlocks));
        QCOMPARE(b.writeMap.size(), 6);
        QCOMPARE(b.Triple(5).sendCode, qint16(1 * 8192 + 5));
        QCOMPARE(b.Triple(6).sendCode, qint16(1 * 8192 + 5));
        QCOMPARE(b.Triple(7).sendCode, qint16(0));
        QCOMPARE(b.Triple(7).address, b.Triple(5).address);
        QCOMPARE(b.readMap.size(), 1);
    }

    // Writes of bits of one word from several screens: equal bits meet in
    // the walk and share one record, whatever order they were collected in.
    void equalBitWritesShareARecord()
    {
        Build b({Entry(0, 5, 0x4401, 1, 2, 0, 1, 0), Entry(1, 5, 0x4401, 1, 1, 0, 1, 1),
                 Entry(0, 5, 0x4401, 1, 2, 1, 1, 2), Entry(0, 5, 0x4401, 1, 2, 0, 1, 3)});
        QVERIFY(b.Run(CommDevice::FxBlocks));
        QCOMPARE(b.writeMap.size(), 2);
        QCOMPARE(b.Triple(0).sendCode, b.Triple(3).sendCode);
        QVERIFY(b.Triple(0).sendCode != b.Triple(2).sendCode);
    }

    // Bit writes of the FX maps go to the bit's own address; an area
    // without bits fails the build naming the address.
    void fxBitWrites_data()
    {
        QTest::addColumn<int>("builder");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("dev");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("written");  // -1: refused
        QTest::newRow("FX3U M10") << int(CommDevice::FxBlocks) << 5 << 0x4400 << 10 << 0x400A;
        QTest::newRow("FX3U Y0") << int(CommDevice::FxBlocks) << 11 << 0x45E0 << 0 << 0x5E00;
        QTest::newRow("FX3U data register bit") << int(CommDevice::FxBlocks) << 3 << 8292 << 1 << -1;
        QTest::newRow("FX3U relay outside its area") << int(CommDevice::FxBlocks) << 5 << 0x45E0 << 0 << -1;
        QTest::newRow("drive X0") << int(CommDevice::DriveBlocks) << 10 << 64 << 0 << 0x400;
        QTest::newRow("drive Y0") << int(CommDevice::DriveBlocks) << 11 << 80 << 0 << 0x500;
        QTest::newRow("drive M0") << int(CommDevice::DriveBlocks) << 5 << 128 << 0 << 0x800;
        QTest::newRow("FX2N X0") << int(CommDevice::Fx2nBlocks) << 10 << 288 << 0 << 0x1200;
        QTest::newRow("FX2N Y0") << int(CommDevice::Fx2nBlocks) << 11 << 192 << 0 << 0xC00;
        QTest::newRow("FX2N-compatible M") << int(CommDevice::Fx2nCompatBlocks) << 3 << 10 << 5 << 165;
        QTest::newRow("FX2N-compatible data register") << int(CommDevice::Fx2nCompatBlocks) << 8 << 10 << 5 << -1;
        QTest::newRow("FX2N-compatible state beyond 16 bits")
            << int(CommDevice::Fx2nCompatBlocks) << 4 << 4415 << 15 << -1;
        QTest::newRow("FX1S-compatible X") << int(CommDevice::Fx1sCompatBlocks) << 10 << 64 << 3 << 1027;
        QTest::newRow("FX1S-compatible counter value") << int(CommDevice::Fx1sCompatBlocks) << 0 << 64 << 3 << -1;
        QTest::newRow("FATEK: word plus bit") << int(CommDevice::FatekBlocks) << 9 << 100 << 7 << 107;
    }

    void fxBitWrites()
    {
        QFETCH(int, builder);
        QFETCH(int, code);
        QFETCH(int, dev);
        QFETCH(int, bit);
        QFETCH(int, written);
        StcAddr named;
        named.connection = 1;
        named.regName = QStringLiteral("Q");
        named.addrText = QStringLiteral("123");
        StcComMapEntry e = Entry(0, code, dev, 1, 2, bit);
        e.Addr = &named;
        Build b({e});
        const bool ok = b.Run(CommDevice::Builder(builder));
        QCOMPARE(ok, written >= 0);
        if (ok) {
            QCOMPARE(int(b.writeMap.first().DevAddr), written);
        } else {
            QVERIFY2(b.failure.contains("Q123"), qPrintable(b.failure));
        }
    }

    // The packed bits of the Modbus builder.
    void packedBits_data()
    {
        QTest::addColumn<QList<StcComMapEntry>>("entries");
        QTest::addColumn<QString>("places");
        QTest::addColumn<int>("end");

        // Plain entries of a station walk before its bits: the registers
        // here are on a later station.
        QTest::newRow("two coils and a register")
            << QList<StcComMapEntry>{Coil(0), Coil(1), Register(100, 1, 3)} << "0.0 0.1 1.0" << 2;
        QList<StcComMapEntry> twenty;
        QStringList twentyPlaces;
        for (int n = 0; n < 20; ++n) {
            twenty << Coil(n);
            twentyPlaces << QStringLiteral("%1.%2").arg(n / 16).arg(n % 16);
        }
        QTest::newRow("twenty coils: a partly filled word counts") << twenty << twentyPlaces.join(' ') << 2;
        QList<StcComMapEntry> sixteen = twenty.mid(0, 16);
        QStringList sixteenPlaces = twentyPlaces.mid(0, 16);
        QTest::newRow("sixteen coils") << sixteen << sixteenPlaces.join(' ') << 1;
        sixteen << Register(5, 1, 3);
        sixteenPlaces << "2.0";
        QTest::newRow("a register after a full bit word starts one word on") << sixteen << sixteenPlaces.join(' ')
                                                                               << 3;
        QTest::newRow("a coil inside a coil block") << QList<StcComMapEntry>{Coil(10, 8), Coil(12)} << "0.0 0.2" << 1;
        QTest::newRow("the same coil on the settings and a frame")
            << QList<StcComMapEntry>{Coil(4, 1, 1, 0), Coil(4)} << "0.0 0.0" << 1;
        QTest::newRow("two stations, the indirect one last")
            << QList<StcComMapEntry>{Register(9, 1, 3, 1), Register(9, 1, 3), Register(9, 1, 2)} << "2.0 1.0 0.0"
            << 3;
        QTest::newRow("a 32-bit counter value of code 113 takes no neighbour")
            << QList<StcComMapEntry>{Entry(1, 113, 60200, 2), Entry(1, 113, 60201, 2)} << "0.0 2.0" << 4;
    }

    void packedBits()
    {
        QFETCH(QList<StcComMapEntry>, entries);
        QFETCH(QString, places);
        QFETCH(int, end);
        Build b(entries);
        QVERIFY(b.Run(CommDevice::ModbusBlocks));
        QCOMPARE(Places(b), places);
        QCOMPARE(b.end, end);
    }

    // The other packing builders: areas kept apart, Delta's spare word
    // after its 32-bit counters, the S7 byte image with two bytes per timer
    // and counter, the OMRON and Panasonic gap in front of a word block that
    // does not adjoin the one before.
    void packedFamilies_data()
    {
        QTest::addColumn<int>("builder");
        QTest::addColumn<QList<StcComMapEntry>>("entries");
        QTest::addColumn<QString>("places");
        QTest::addColumn<int>("end");

        const int area = CommDevice::ModbusAreaBlocks;
        QTest::newRow("areas: one address in two areas, the lower code first")
            << area << QList<StcComMapEntry>{Entry(1, 3, 10, 1), Entry(1, 2, 10, 1)} << "1.0 0.0" << 2;
        QTest::newRow("areas: code 113 values share words as any other")
            << area << QList<StcComMapEntry>{Entry(1, 113, 60200, 2), Entry(1, 113, 60201, 2)} << "0.0 1.0" << 3;
        QTest::newRow("areas: a block at the top of the addresses does not wrap to address 0")
            << area << QList<StcComMapEntry>{Entry(1, 3, 0, 1), Entry(1, 3, 65535, 2), Entry(1, 3, 65535, 1, 0, 0, 1)}
            << "0.0 1.0 1.0" << 3;

        const int delta = CommDevice::DeltaBlocks;
        QTest::newRow("Delta: a 32-bit counter value keeps a spare word")
            << delta << QList<StcComMapEntry>{Entry(1, 255, 3784, 2)} << "0.0" << 3;
        QTest::newRow("Delta: the next block after the spare word")
            << delta << QList<StcComMapEntry>{Entry(1, 255, 3784, 2), Entry(1, 11, 4100, 1)} << "0.0 3.0" << 4;
        QTest::newRow("Delta: the same counter on a frame lies inside")
            << delta << QList<StcComMapEntry>{Entry(1, 255, 3784, 2), Entry(1, 255, 3784, 2, 0, 0, 1, 3)}
            << "0.0 0.0" << 3;
        QTest::newRow("Delta: the next counter extends, with a spare word again")
            << delta << QList<StcComMapEntry>{Entry(1, 255, 3784, 2), Entry(1, 255, 3785, 2)} << "0.0 2.0" << 5;
        QTest::newRow("Delta: one address of two stations")
            << delta << QList<StcComMapEntry>{Entry(1, 11, 4100, 1, 0, 0, 0, 0, 0, 1), Entry(1, 11, 4100, 1)}
            << "0.0 1.0" << 2;
        QTest::newRow("Delta: a station number and a station read from that panel word")
            << delta << QList<StcComMapEntry>{Entry(1, 11, 4100, 1, 0, 0, 0, 0, 0, 5, 1), Entry(1, 11, 4100, 1, 0, 0, 0, 0, 0, 5)}
            << "1.0 0.0" << 2;

        const int s7 = CommDevice::S7Blocks;
        const auto vw = [](int n, int words = 1) { return Entry(1, 132, n, words, words == 2 ? 5 : 6); };
        QTest::newRow("S7: VW200 and VW202 two bytes apart")
            << s7 << QList<StcComMapEntry>{vw(200), vw(202)} << "0.0 2.0" << 4;
        QTest::newRow("S7: VW202 inside VD200") << s7 << QList<StcComMapEntry>{vw(200, 2), vw(202)} << "0.0 2.0" << 4;
        QTest::newRow("S7: VB7 and VB8 one byte apart")
            << s7 << QList<StcComMapEntry>{Entry(1, 132, 7, 1, 4), Entry(1, 132, 8, 1, 4)} << "0.0 1.0" << 3;
        QTest::newRow("S7: timer values two bytes per number")
            << s7 << QList<StcComMapEntry>{Entry(1, 31, 5, 1), Entry(1, 31, 6, 1)} << "0.0 2.0" << 4;
        QTest::newRow("S7: timer 6 inside a value of timers 5 and 6")
            << s7 << QList<StcComMapEntry>{Entry(1, 31, 5, 2), Entry(1, 31, 6, 1)} << "0.0 2.0" << 4;
        QTest::newRow("S7: status bits packed, the bit word two bytes")
            << s7 << QList<StcComMapEntry>{Entry(1, 31, 5, 1, 2), Entry(1, 31, 6, 1, 2)} << "0.0 0.1" << 2;
        QTest::newRow("S7: a word after status bits two bytes on")
            << s7 << QList<StcComMapEntry>{Entry(1, 31, 5, 1, 2, 0, 0, 0, 0, 1), vw(200)} << "0.0 2.0" << 4;
        QTest::newRow("S7: timer 6's bit inside a run of timers 5 and 6")
            << s7 << QList<StcComMapEntry>{Entry(1, 31, 5, 2, 2), Entry(1, 31, 6, 1, 2)} << "0.0 0.1" << 2;
        QTest::newRow("S7: seventeen status bits fill a word of two bytes")
            << s7 << QList<StcComMapEntry>{Entry(1, 30, 0, 17, 2, 0, 0, 0, 0, 1), vw(0)} << "0.0 4.0" << 6;

        const int omron = CommDevice::OmronBlocks;
        QTest::newRow("OMRON: D100 then D300 leave a word free")
            << omron << QList<StcComMapEntry>{Entry(1, 130, 100, 1), Entry(1, 130, 300, 1)} << "0.0 2.0" << 3;
        QTest::newRow("OMRON: D100 then D101 adjoin")
            << omron << QList<StcComMapEntry>{Entry(1, 130, 100, 1), Entry(1, 130, 101, 1)} << "0.0 1.0" << 2;
        QTest::newRow("OMRON: the gap is the last placed entry's length")
            << omron << QList<StcComMapEntry>{Entry(1, 130, 100, 2), Entry(1, 130, 300, 1)} << "0.0 4.0" << 5;
        QTest::newRow("OMRON: a two-word entry after the block end keeps the gap")
            << omron << QList<StcComMapEntry>{Entry(1, 130, 100, 1), Entry(1, 130, 101, 2)} << "0.0 2.0" << 4;
        QTest::newRow("OMRON: an extension sets the gap")
            << omron << QList<StcComMapEntry>{Entry(1, 130, 100, 2), Entry(1, 130, 101, 3), Entry(1, 130, 300, 1)}
            << "0.0 1.0 7.0" << 8;

        const int panasonic = CommDevice::PanasonicBlocks;
        QTest::newRow("Panasonic: areas in code order, a gap between them")
            << panasonic << QList<StcComMapEntry>{Entry(1, 9, 5, 1), Entry(1, 3, 5, 1)} << "2.0 0.0" << 3;
        QTest::newRow("Panasonic: an adjoining word of the area takes the next word")
            << panasonic << QList<StcComMapEntry>{Entry(1, 9, 5, 1), Entry(1, 9, 6, 1)} << "0.0 1.0" << 2;
    }

    void packedFamilies()
    {
        QFETCH(int, builder);
        QFETCH(QList<StcComMapEntry>, entries);
        QFETCH(QString, places);
        QFETCH(int, end);
        Build b(entries);
        QVERIFY(b.Run(CommDevice::Builder(builder)));
        QCOMPARE(Places(b), places);
        QCOMPARE(b.end, end);
    }

    // The same coil read on the settings and on a frame: one record only.
    void coveredCoil()
    {
        Build b({Coil(4, 1, 1, 0), Coil(4)});
        QVERIFY(b.Run(CommDevice::ModbusBlocks));
        QCOMPARE(Map(b.readMap), QStringLiteral("4@0:1k0"));
    }

    // FATEK closes a word after bits; the FX2N-compatible 32-bit counters
    // take two image words per address.
    void otherWordImages()
    {
        Build fatek({Entry(1, 9, 100, 1, 2), Entry(1, 3, 100, 1)});
        QVERIFY(fatek.Run(CommDevice::FatekBlocks));
        QCOMPARE(Places(fatek), QStringLiteral("0.0 2.0"));
        Build counters({Entry(1, 12, 1136, 2), Entry(1, 12, 1138, 2), Entry(1, 12, 1136, 2, 0, 0, 1)});
        QVERIFY(counters.Run(CommDevice::Fx2nCompatBlocks));
        QCOMPARE(Places(counters), QStringLiteral("0.0 2.0 0.0"));
        QCOMPARE(counters.end, 4);
    }

    // A send code holds 8192 write-map records per channel; the next one
    // fails the build naming the channel instead of spilling into the next
    // channel's codes.
    void writeMapLimit()
    {
        QList<StcComMapEntry> list;
        for (int n = 0; n < 8192; ++n)
            list << Entry(0, 6, n, 1, 0, 0, 0, 0, 0, 2, 0, 1);
        Build full(list);
        QVERIFY(full.Run(CommDevice::ModbusBlocks));
        QCOMPARE(full.Triple(8191).sendCode, qint16(8192 + 8191));
        list << Entry(0, 6, 9000, 1, 0, 0, 0, 0, 0, 2, 0, 1);
        Build over(list);
        QVERIFY(!over.Run(CommDevice::ModbusBlocks));
        QVERIFY2(over.failure.contains("COM2") && over.failure.contains("8192"), qPrintable(over.failure));
    }

    // The image size and every place are 16-bit fields.
    void imageLimit()
    {
        Build fits({Register(0, 5, 2, 0)}, 0xFFFF - 5);
        QVERIFY(fits.Run(CommDevice::ModbusBlocks));
        QCOMPARE(fits.end, 0xFFFF);
        QList<StcComMapEntry> list{Entry(1, 3, 0, 6, 0, 0, 0, 0, 0, 2, 0, 2)};
        Build over(list, 0xFFFF - 5);
        QVERIFY(!over.Run(CommDevice::ModbusBlocks));
        QVERIFY2(over.failure.contains("Ethernet"), qPrintable(over.failure));
    }

    // Seeded random entry lists: every read entry lies in its read-map
    // records at its device distance, every device unit has one image place,
    // and every send code names a write-map record of the entry's own
    // device fields.
    void invariants_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<quint32>("seed");
        const std::pair<Family, const char*> families[] = {
            {Family::Fx, "FX"},       {Family::Modbus, "Modbus"}, {Family::ModbusArea, "Modbus areas"},
            {Family::Delta, "Delta"}, {Family::S7, "S7"},         {Family::Omron, "OMRON"},
        };
        for (const auto& family : families) {
            for (quint32 seed : {1u, 7u, 42u, 1234u, 99991u})
                QTest::newRow(qPrintable(QStringLiteral("%1 seed %2").arg(family.second).arg(seed)))
                    << int(family.first) << seed;
        }
    }

    void invariants()
    {
        QFETCH(int, family);
        QFETCH(quint32, seed);
        const Family f = Family(family);
        QRandomGenerator random(seed);
        const QList<StcComMapEntry> list = RandomEntries(random, f, 300);
        Build b(list, 40);
        QVERIFY(b.Run(BuilderOf(f)));

        // Every device unit read or written lands on one image place.
        std::map<Unit, int> placeOf;
        const auto place = [&](const StcComMapEntry& e, const char* what) {
            for (int k = 0; k < UnitsOf(e, f); ++k) {
                const Unit unit = UnitOf(e, f, k);
                const int at = PlaceOf(e, f, k);
                const auto found = placeOf.find(unit);
                if (found == placeOf.end())
                    placeOf.emplace(unit, at);
                else
                    QVERIFY2(found->second == at, qPrintable(QStringLiteral("%1 %2+%3 at %4 and %5")
                                                                 .arg(what)
                                                                 .arg(e.DevAddr)
                                                                 .arg(k)
                                                                 .arg(found->second)
                                                                 .arg(at)));
            }
        };
        for (const StcComMapEntry& e : qAsConst(b.entries))
            place(e, "entry");
        for (const StcComMapEntry& r : qAsConst(b.readMap))
            place(r, "read-map record");

        for (int i = 0; i < b.entries.size(); ++i) {
            const StcComMapEntry& e = b.entries.at(i);
            QCOMPARE(int(e.Triple->address), int(e.ImageAddr));
            QVERIFY(e.ImageAddr >= 40 && e.ImageAddr < b.end);
            if (e.IsRead) {
                // a record of the read map holds it at its device distance
                bool held = false;
                for (const StcComMapEntry& r : qAsConst(b.readMap)) {
                    const int distance = AddressOf(e, f) - AddressOf(r, f);
                    if (UnitOf(r, f, distance) == UnitOf(e, f, 0) && r.DevAddr <= e.DevAddr
                        && e.DevAddr + e.WordCount <= r.DevAddr + r.WordCount
                        && (ReadBlockBuilder::KindCovers(r, e) || r.ListKind == e.ListKind)) {
                        QCOMPARE(PlaceOf(e, f, 0), PlaceOf(r, f, distance));
                        held = true;
                    }
                }
                QVERIFY2(held, qPrintable(QStringLiteral("read of %1 kind %2 in no record")
                                              .arg(e.DevAddr)
                                              .arg(e.ListKind)));
                continue;
            }
            const int code = quint16(e.Triple->sendCode);
            QCOMPARE(code >> 13, int(e.Channel));
            QVERIFY((code & 0x1FFF) < b.writeMap.size());
            const StcComMapEntry& w = b.writeMap.at(code & 0x1FFF);
            QCOMPARE(w.Station, e.Station);
            QCOMPARE(w.IndirectStation, e.IndirectStation);
            QCOMPARE(w.RegCode, e.RegCode);
            QCOMPARE(w.BitMode, e.BitMode);
            QCOMPARE(w.WordCount, e.WordCount);
            QCOMPARE(w.BitNo, e.BitNo);
            const int written = !Packed(f) && e.IsBitEntry() ? (e.DevAddr * 16 + e.BitNo) & 0xFFFF : e.DevAddr;
            QCOMPARE(int(w.DevAddr), written);
        }
    }
};

QTEST_GUILESS_MAIN(TestReadBlocks)
#include "tst_readblocks.moc"

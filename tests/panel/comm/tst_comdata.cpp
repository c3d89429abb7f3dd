// The panel's reader of the communication file: every field of the head and
// of the master blocks as the file lays them out, and damaged or cut files,
// which must leave a block incomplete (so it is never polled) and, where
// the damage is in a count, the stream damaged (so the start-up stops).
#include "ComDataBytes.h"
#include "ComDataFile.h"
#include "PanelFormat.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QtTest>

using ComDataBytes::MapEntry;
using ComDataBytes::MasterBlock;

namespace {

constexpr int Frames = 2;
constexpr int Dialogs = 1;

// A block in which every list holds one value of its own, so that a test
// can find each list's count in the bytes.
MasterBlock TaggedBlock()
{
    MasterBlock b;
    b.protocol = 11;
    b.driverName = QStringLiteral("Modbus RTU(从站)");
    b.readLimit = 64;
    b.writeLimit = 8;
    b.mergeGap = 3;
    b.alwaysList = { 0xA001 };
    b.frameLists = { { 0xA101 }, {} };
    b.dialogLists = { { 0xA201 } };
    b.alwaysGroups = { { 0xA301 } };
    b.frameGroups = { { { 0xA401 } }, {} };
    b.dialogGroups = { { { 0xA501 } } };
    b.singleLists = { { 0xA601 } };
    MapEntry word;
    word.indirect = 1;
    word.station = 0x7A01;
    word.regCode = 0x83;
    word.kind = 4;
    word.length = 200;
    word.bit = 15;
    word.devAddr = 0xFFFE;
    word.image = 40000;
    MapEntry bit;
    bit.station = 7;
    bit.kind = 2;
    bit.devAddr = 12;
    bit.image = 5;
    b.readMap = { word, bit };
    MapEntry write;
    write.station = 0x7B01;
    write.regCode = 113;
    write.length = 2;
    write.devAddr = 300;
    write.image = 77;
    b.writeMap = { write };
    return b;
}

struct ReadBack
{
    bool headRead = false;
    StcComDataHead head;
    QList<quint8> markers;
    QMap<int, StcComChannel> masters;
    QDataStream::Status status = QDataStream::Ok;
    bool atEnd = false;
};

// Reads a file as the start-up does: the head, the control-bit section
// (here only stepped over), then the six slots.
ReadBack ReadFile(const QByteArray& bytes)
{
    ReadBack r;
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    r.headRead = ComDataFile::ReadHead(s, r.head);
    quint16 ctrlCount = 0;
    qint32 names = 0;
    s >> ctrlCount >> names;
    for (qint32 i = 0; i < names && s.status() == QDataStream::Ok; ++i) {
        QString name;
        s >> name;
    }
    for (int slot = 0; slot < ComDataFile::SlotCount; ++slot) {
        quint8 marker = 0;
        s >> marker;
        r.markers.append(marker);
        if (marker == PanelFormat::ObjectMarker && slot < ComDataFile::MasterSlots)
            r.masters.insert(slot, ComDataFile::ReadChannel(s, quint8(slot), Frames, Dialogs));
    }
    r.status = s.status();
    r.atEnd = s.atEnd();
    return r;
}

StcComChannel ReadBlock(const QByteArray& bytes, int slot, QDataStream::Status* status = nullptr)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    const StcComChannel block = ComDataFile::ReadChannel(s, quint8(slot), Frames, Dialogs);
    if (status)
        *status = s.status();
    return block;
}

void CompareEntry(const StcComDataMap& got, const MapEntry& want)
{
    QCOMPARE(got.IndirectStation, want.indirect);
    QCOMPARE(got.Station, want.station);
    QCOMPARE(got.RegCode, want.regCode);
    QCOMPARE(got.BitMode, want.kind);
    QCOMPARE(got.WordCount, want.length);
    QCOMPARE(got.BitNo, want.bit);
    QCOMPARE(got.DevAddr, want.devAddr);
    QCOMPARE(got.ImageAddr, want.image);
}

QByteArray Count(qint32 count)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << count;
    return bytes;
}

// Where the count of the list tagged `tag` stands in the block's bytes,
// `depth` counts further out (1: the count of the vector holding the list).
int CountOffset(const QByteArray& block, quint16 tag, int depth)
{
    QByteArray pattern = Count(1);
    pattern.append(char(tag >> 8)).append(char(tag & 0xFF));
    const int at = block.indexOf(pattern);
    return at < 0 ? -1 : at - 4 * depth;
}

// The bytes with a damaged count at `at`; empty when there is no such place.
QByteArray WithCount(QByteArray bytes, int at, qint32 count)
{
    if (at < 0 || at + 4 > bytes.size())
        return QByteArray();
    return bytes.replace(at, 4, Count(count));
}

} // namespace

class TestComData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryField()
    {
        MasterBlock ethernet = TaggedBlock();
        ethernet.protocol = 2;
        ethernet.driverName = QStringLiteral("Modbus TCP");
        ethernet.address = QStringLiteral("192.168.1.20");
        ethernet.port = 502;
        const QByteArray file = ComDataBytes::File(
            ComDataBytes::Head(1234, { { 0, 99 }, { 100, 100 } }, { QStringLiteral("0_2.0"), QStringLiteral("2_1.1") }),
            { { 0, TaggedBlock() }, { 2, ethernet } });

        const ReadBack r = ReadFile(file);
        QVERIFY(r.headRead);
        QCOMPARE(r.head.imageWords, quint16(1234));
        QCOMPARE(r.head.byteRanges, (QList<QList<quint16>>{ { 0, 99 }, { 100, 100 } }));
        QCOMPARE(r.markers, (QList<quint8>{ 0xAB, 18, 0xAB, 18, 18, 18 }));
        QCOMPARE(r.status, QDataStream::Ok);
        QVERIFY(r.atEnd);

        const MasterBlock want = TaggedBlock();
        const StcComChannel com1 = r.masters.value(0);
        QVERIFY(com1.complete);
        QCOMPARE(com1.protocol, want.protocol);
        QCOMPARE(com1.driverName, want.driverName);
        QVERIFY(com1.address.isEmpty());
        QCOMPARE(com1.readLimit, want.readLimit);
        QCOMPARE(com1.writeLimit, want.writeLimit);
        QCOMPARE(com1.mergeGap, want.mergeGap);
        QCOMPARE(com1.alwaysList, want.alwaysList);
        QCOMPARE(com1.frameLists.toList(), want.frameLists);
        QCOMPARE(com1.dialogLists.toList(), want.dialogLists);
        QCOMPARE(com1.alwaysGroups.toList(), want.alwaysGroups);
        QCOMPARE(com1.frameGroups.size(), want.frameGroups.size());
        for (int i = 0; i < want.frameGroups.size(); ++i)
            QCOMPARE(com1.frameGroups.at(i).toList(), want.frameGroups.at(i));
        QCOMPARE(com1.dialogGroups.size(), 1);
        QCOMPARE(com1.dialogGroups.at(0).toList(), want.dialogGroups.at(0));
        QCOMPARE(com1.singleLists.toList(), want.singleLists);
        QCOMPARE(com1.readMap.size(), want.readMap.size());
        for (int i = 0; i < want.readMap.size(); ++i)
            CompareEntry(com1.readMap.at(i), want.readMap.at(i));
        QCOMPARE(com1.writeMap.size(), 1);
        CompareEntry(com1.writeMap.at(0), want.writeMap.at(0));

        // The Ethernet slot alone carries the device's address and port.
        const StcComChannel eth = r.masters.value(2);
        QVERIFY(eth.complete);
        QCOMPARE(eth.protocol, qint8(2));
        QCOMPARE(eth.address, QStringLiteral("192.168.1.20"));
        QCOMPARE(eth.port, qint16(502));
        QCOMPARE(eth.readMap.size(), 2);
        CompareEntry(eth.readMap.at(1), want.readMap.at(1));
    }

    void blockWithoutItsEndMarker()
    {
        MasterBlock block = TaggedBlock();
        block.end = 0;
        // The block is refused, but the file goes on behind it.
        const ReadBack r = ReadFile(ComDataBytes::File(ComDataBytes::Head(10), { { 1, block }, { 2, TaggedBlock() } }));
        QVERIFY(!r.masters.value(1).complete);
        QVERIFY(r.masters.value(2).complete);
        QCOMPARE(r.status, QDataStream::Ok);
        QVERIFY(r.atEnd);
    }

    void damagedBlock_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray block = ComDataBytes::Master(TaggedBlock(), 0);
        const auto list = [&block](quint16 tag, int depth, qint32 count) {
            return WithCount(block, CountOffset(block, tag, depth), count);
        };
        QTest::newRow("always-read list past the file") << list(0xA001, 0, 0x00FFFFFF);
        QTest::newRow("negative frame list") << list(0xA101, 0, -1);
        QTest::newRow("pop-up list past the file") << list(0xA201, 0, 100000);
        QTest::newRow("always groups past the file") << list(0xA301, 1, 0x10000000);
        QTest::newRow("negative list in the frame groups") << list(0xA401, 0, -5);
        QTest::newRow("frame groups of 2^31-1 frames") << list(0xA401, 2, 0x7FFFFFFF);
        QTest::newRow("pop-up groups past the file") << list(0xA501, 2, 0x40000000);
        QTest::newRow("single-read lists past the file") << list(0xA601, 1, 0x7FFFFFFF);
        // The read map's count stands before its first entry (indirect flag,
        // then station 0x7A01); the write map's count is the last but one field.
        const int readMap = block.indexOf(QByteArray::fromHex("017a01")) - 4;
        const int writeMap = block.size() - 1 - 11 - 4;
        QTest::newRow("read map past the file") << WithCount(block, readMap, 3);
        QTest::newRow("read map of 70000 entries") << WithCount(block, readMap, 70000);
        QTest::newRow("negative read map") << WithCount(block, readMap, -2);
        QTest::newRow("write map past the file") << WithCount(block, writeMap, 2);
        QTest::newRow("write map of 2^31-1 entries") << WithCount(block, writeMap, 0x7FFFFFFF);
        // The driver name's length follows the protocol code.
        QTest::newRow("driver name of odd byte length") << WithCount(block, 1, 7);
        QTest::newRow("driver name of 2 GB") << WithCount(block, 1, 0x7FFFFFF0);
    }
    void damagedBlock()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isEmpty());
        QDataStream::Status status = QDataStream::Ok;
        QElapsedTimer clock;
        clock.start();
        const StcComChannel block = ReadBlock(bytes, 0, &status);
        QVERIFY(!block.complete);
        QVERIFY(status != QDataStream::Ok);
        // A damaged count is found out before anything is allocated for it.
        QVERIFY2(clock.elapsed() < 1000, "the damaged count was believed");
    }

    // A file cut anywhere inside a block never gives a complete block.
    void everyCutLeavesTheBlockIncomplete_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("serial slot") << 0;
        QTest::newRow("Ethernet slot") << 2;
    }
    void everyCutLeavesTheBlockIncomplete()
    {
        QFETCH(int, slot);
        MasterBlock tagged = TaggedBlock();
        tagged.address = QStringLiteral("10.0.0.7");
        const QByteArray bytes = ComDataBytes::Master(tagged, slot);
        QVERIFY(ReadBlock(bytes, slot).complete);
        for (int cut = 0; cut < bytes.size(); ++cut) {
            QDataStream::Status status = QDataStream::Ok;
            const StcComChannel block = ReadBlock(bytes.left(cut), slot, &status);
            QVERIFY2(!block.complete && status != QDataStream::Ok, qPrintable(QString::number(cut)));
        }
    }

    void damagedHead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray head = ComDataBytes::Head(300);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("cut in the image size") << head.left(1);
        QTest::newRow("cut in the ranges") << head.left(9);
        QTest::newRow("ranges past the file") << WithCount(head, 2, 0x01000000);
        QTest::newRow("negative range count") << WithCount(head, 2, -1);
        QTest::newRow("range of 2^31-1 values") << WithCount(head, 6, 0x7FFFFFFF);
    }
    void damagedHead()
    {
        QFETCH(QByteArray, bytes);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        StcComDataHead head;
        QVERIFY(!ComDataFile::ReadHead(s, head));
        QVERIFY(s.status() != QDataStream::Ok);
    }
};

QTEST_GUILESS_MAIN(TestComData)
#include "tst_comdata.moc"

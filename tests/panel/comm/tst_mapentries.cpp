// Read and write map entries: their stream form and their operations on the PLC image.
#include "PanelFormat.h"
#include "RegisterMemory.h"
#include "RegisterServices.h"
#include "StcComDataMap.h"

#include <QtTest>

namespace {

// a coil packed into a bit of an image word
constexpr qint8 BitKindOfWord = 2;

// The communication file's byte-order ranges as the tests set them.
class RangeServices : public RegisterServices
{
public:
    QList<QList<quint16>> ranges;
    QList<QList<quint16>> GetComRange() override { return ranges; }
};

// One entry in the stream form, field by field in table order.
QByteArray EntryBytes(qint8 indirect, qint16 station, qint8 regCode, qint8 bitMode, qint8 wordCount,
                      qint8 bitNo, qint16 devAddr, qint16 imageAddr)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << indirect << station << regCode << bitMode << wordCount << bitNo << devAddr << imageAddr;
    return bytes;
}

StcComDataMap Entry(quint16 imageAddr, quint8 wordCount, qint8 bitMode = 0, qint8 bitNo = 0, quint8 regCode = 0)
{
    StcComDataMap e;
    e.ImageAddr = imageAddr;
    e.WordCount = wordCount;
    e.BitMode = bitMode;
    e.BitNo = bitNo;
    e.RegCode = regCode;
    return e;
}

QList<QByteArray> ImageBytes(int first, int count)
{
    QList<QByteArray> out;
    QByteArray bytes;
    for (int b = first; b < first + count; ++b)
        bytes.append(char(ComImageByte(b)));
    out << bytes;
    return out;
}

} // namespace

class TestMapEntries : public QObject
{
    Q_OBJECT

private:
    RangeServices m_Services;

    // An image of 300 words with the given byte-order ranges.
    void Image(const QList<QList<quint16>>& ranges)
    {
        AllocComWord(300);
        g_Com1Start = g_Com1End = g_Com2Start = g_Com2End = 0;
        m_Services.ranges = ranges;
        GetSiemensRange();
    }

private Q_SLOTS:
    void initTestCase() { RegisterServices::Install(&m_Services); }
    void cleanupTestCase() { RegisterServices::Install(nullptr); }

    // --- stream form ----------------------------------------------------

    void streamForm_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("indirect");
        QTest::addColumn<int>("station");
        QTest::addColumn<int>("regCode");
        QTest::addColumn<int>("bitMode");
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<int>("bitNo");
        QTest::addColumn<int>("devAddr");
        QTest::addColumn<int>("imageAddr");
        QTest::addColumn<int>("mask");
        QTest::newRow("direct word entry")
            << EntryBytes(0, 1, 3, 0, 10, 0, 100, 20) << QByteArray("00 0001 03 00 0A 00 0064 0014")
            << 0 << 1 << 3 << 0 << 10 << 0 << 100 << 20 << 0x0001;
        QTest::newRow("indirect station, values used unsigned")
            << EntryBytes(1, 4000, qint8(0x83), 2, qint8(200), 19, qint16(0xFEDC), qint16(0x8001))
            << QByteArray("01 0FA0 83 02 C8 13 FEDC 8001")
            << 1 << 4000 << 0x83 << 2 << 200 << 19 << 0xFEDC << 0x8001 << 0x0008;
        QTest::newRow("negative station, bit 15")
            << EntryBytes(0, -2, 31, 1, 1, 15, 0, 7) << QByteArray("00 FFFE 1F 01 01 0F 0000 0007")
            << 0 << -2 << 31 << 1 << 1 << 15 << 0 << 7 << 0x8000;
    }
    void streamForm()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, hex);
        QFETCH(int, indirect);
        QFETCH(int, station);
        QFETCH(int, regCode);
        QFETCH(int, bitMode);
        QFETCH(int, wordCount);
        QFETCH(int, bitNo);
        QFETCH(int, devAddr);
        QFETCH(int, imageAddr);
        QFETCH(int, mask);
        QCOMPARE(bytes.size(), StcComDataMap::StreamSize);
        QCOMPARE(bytes, QByteArray::fromHex(hex));

        QDataStream s(bytes);
        PanelFormat::Pin(s);
        StcComDataMap e;
        s >> e;
        QCOMPARE(s.status(), QDataStream::Ok);
        QVERIFY(s.atEnd());
        QCOMPARE(int(e.IndirectStation), indirect);
        QCOMPARE(int(e.Station), station);
        QCOMPARE(int(e.RegCode), regCode);
        QCOMPARE(int(e.BitMode), bitMode);
        QCOMPARE(int(e.WordCount), wordCount);
        QCOMPARE(int(e.BitNo), bitNo);
        QCOMPARE(int(e.DevAddr), devAddr);
        QCOMPARE(int(e.ImageAddr), imageAddr);
        QCOMPARE(int(e.BitMask()), mask);
    }

    void mapList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("status");
        const QByteArray a = EntryBytes(0, 1, 3, 0, 2, 0, 100, 0);
        const QByteArray b = EntryBytes(0, 2, 4, 2, 16, 0, 8, 2);
        QTest::newRow("two entries") << QByteArray::fromHex("00000002") + a + b << 2 << int(QDataStream::Ok);
        QTest::newRow("empty map") << QByteArray::fromHex("00000000") << 0 << int(QDataStream::Ok);
        QTest::newRow("count beyond the bytes")
            << QByteArray::fromHex("00000003") + a + b << 0 << int(QDataStream::ReadCorruptData);
        QTest::newRow("absurd count")
            << QByteArray::fromHex("FFFFFFFF") + a << 0 << int(QDataStream::ReadCorruptData);
        QTest::newRow("count cut short") << QByteArray::fromHex("0000") << 0 << int(QDataStream::ReadPastEnd);
    }
    void mapList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        QFETCH(int, status);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QList<StcComDataMap> map { StcComDataMap() };
        StcComDataMap::ReadList(s, map);
        QCOMPARE(int(s.status()), status);
        QCOMPARE(map.size(), entries);
        if (entries == 2) {
            QCOMPARE(int(map.at(0).DevAddr), 100);
            QCOMPARE(int(map.at(1).Station), 2);
            QCOMPARE(int(map.at(1).BitMode), 2);
            QCOMPARE(int(map.at(1).ImageAddr), 2);
            QVERIFY(s.atEnd());
        }
    }

    // --- words ----------------------------------------------------------

    void wordsInAndOutOfByteRanges_data()
    {
        QTest::addColumn<QList<QList<quint16>>>("ranges");
        QTest::addColumn<int>("imageAddr");
        QTest::addColumn<bool>("byteAddressed");
        const QList<QList<quint16>> first { { 0, 99 }, { 0, 0 } };
        const QList<QList<quint16>> second { { 5, 5 }, { 120, 140 } };
        QTest::newRow("offset 10 in range 0-99") << first << 10 << true;
        QTest::newRow("offset 150 outside") << first << 150 << false;
        QTest::newRow("offset 99, range end") << first << 99 << true;
        QTest::newRow("offset 120 in the second range") << second << 120 << true;
        QTest::newRow("range with equal ends is none") << second << 5 << false;
        QTest::newRow("one range only: none") << QList<QList<quint16>> { { 0, 99 } } << 10 << false;
        QTest::newRow("no ranges") << QList<QList<quint16>> {} << 10 << false;
    }
    void wordsInAndOutOfByteRanges()
    {
        QFETCH(QList<QList<quint16>>, ranges);
        QFETCH(int, imageAddr);
        QFETCH(bool, byteAddressed);
        Image(ranges);
        const StcComDataMap e = Entry(quint16(imageAddr), 2);
        const quint32 before = RegisterChanges();
        {
            QWriteLocker lock(&g_ComDateLock);
            e.WordWrite({ 0x2A5C, 0x7E31 });
        }
        QVERIFY(RegisterChanges() != before);
        // the same words polled again change nothing the screens show
        const quint32 written = RegisterChanges();
        {
            QWriteLocker lock(&g_ComDateLock);
            e.WordWrite({ 0x2A5C, 0x7E31 });
        }
        QCOMPARE(RegisterChanges(), written);
        QList<unsigned short> read { 0x1111 };
        e.WordRead(read);
        if (byteAddressed) {
            QCOMPARE(ImageBytes(imageAddr, 4), QList<QByteArray> { QByteArray::fromHex("5C2A317E") });
            QCOMPARE(read, (QList<unsigned short> { 0x1111, 0x5C2A, 0x317E }));
        } else {
            QCOMPARE(int(g_ComWord[size_t(imageAddr)]), 0x2A5C);
            QCOMPARE(int(g_ComWord[size_t(imageAddr) + 1]), 0x7E31);
            QCOMPARE(read, (QList<unsigned short> { 0x1111, 0x2A5C, 0x7E31 }));
        }
    }

    // An entry that reaches past the image is left alone.
    void entryBeyondTheImage_data()
    {
        QTest::addColumn<QList<QList<quint16>>>("ranges");
        QTest::addColumn<int>("imageAddr");
        QTest::addColumn<bool>("bitsOutside");   // the bit operations' words lie outside as well
        const QList<QList<quint16>> bytes { { 590, 65000 }, { 0, 0 } };
        QTest::newRow("words: one past the end") << QList<QList<quint16>> {} << 299 << false;
        QTest::newRow("words: far outside") << QList<QList<quint16>> {} << 60000 << true;
        QTest::newRow("bytes: last byte") << bytes << 599 << true;
        QTest::newRow("bytes: past the image") << bytes << 700 << true;
    }
    void entryBeyondTheImage()
    {
        QFETCH(QList<QList<quint16>>, ranges);
        QFETCH(int, imageAddr);
        QFETCH(bool, bitsOutside);
        Image(ranges);
        const std::vector<quint16> before = g_ComWord;
        const StcComDataMap e = Entry(quint16(imageAddr), 2, 3, 4, 31);
        QList<unsigned short> read;
        e.WordRead(read);
        QVERIFY(read.isEmpty());
        {
            QWriteLocker lock(&g_ComDateLock);
            e.WordWrite({ 1, 2 });
        }
        QVERIFY(g_ComWord == before);
        if (!bitsOutside)
            return;
        QVERIFY(!e.BitRead());
        QList<unsigned short> device { 0 };
        QVERIFY(!e.WordBitCompare(device, 0xFFFF));
        QVERIFY(!e.WordBitCompare(device));
        QCOMPARE(device, QList<unsigned short> { 0 });
        {
            QWriteLocker lock(&g_ComDateLock);
            e.BitWrite(true);
        }
        QVERIFY(g_ComWord == before);
    }

    // --- bits -------------------------------------------------------------

    void bitWrite_data()
    {
        QTest::addColumn<int>("regCode");
        QTest::addColumn<int>("imageAddr");
        QTest::addColumn<int>("bitNo");
        QTest::addColumn<int>("word");    // image word that changes
        QTest::addColumn<int>("after");   // its value after setting the bit
        // Register types 30 and 31 address the image by byte: byte 7 is the high byte of word 3.
        QTest::newRow("type 31, offset 7, bit 3") << 31 << 7 << 3 << 3 << 0x0800;
        QTest::newRow("type 30, offset 7, bit 11") << 30 << 7 << 11 << 4 << 0x0008;
        QTest::newRow("type 30, offset 6, bit 15") << 30 << 6 << 15 << 3 << 0x8000;
        QTest::newRow("type 3, word 7, bit 3") << 3 << 7 << 3 << 7 << 0x0008;
        QTest::newRow("bit number 20 counts as 4") << 0 << 9 << 20 << 9 << 0x0010;
    }
    void bitWrite()
    {
        QFETCH(int, regCode);
        QFETCH(int, imageAddr);
        QFETCH(int, bitNo);
        QFETCH(int, word);
        QFETCH(int, after);
        Image({});
        const StcComDataMap e = Entry(quint16(imageAddr), 1, 2, qint8(bitNo), quint8(regCode));
        {
            QWriteLocker lock(&g_ComDateLock);
            e.BitWrite(true);
        }
        for (int w = 0; w < 300; ++w)
            QCOMPARE(int(g_ComWord[size_t(w)]), w == word ? after : 0);
        {
            QWriteLocker lock(&g_ComDateLock);
            g_ComWord[size_t(word)] = 0xFFFF;
            e.BitWrite(false);
        }
        QCOMPARE(int(g_ComWord[size_t(word)]), 0xFFFF & ~after);
    }

    void bitRead()
    {
        Image({ { 0, 99 }, { 0, 0 } });   // bit reads take the word even in a byte range
        g_ComWord[20] = 0x0400;
        QVERIFY(Entry(20, 1, 2, 10).BitRead());
        QVERIFY(!Entry(20, 1, 2, 9).BitRead());
        QVERIFY(Entry(20, 1, 2, 26).BitRead());
    }

    // Bit write into a word register: the caller sends the word only when the device lacks the bit.
    void wordBitCompare_data()
    {
        QTest::addColumn<int>("bitMode");
        QTest::addColumn<int>("bitNo");
        QTest::addColumn<bool>("withValue");
        QTest::addColumn<int>("value");       // value to write, or the image's own 16-bit value
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("send");
        QTest::addColumn<int>("sent");        // the list's word afterwards
        QTest::addColumn<QByteArray>("image");   // image bytes 10 and 11 afterwards
        QTest::newRow("kind 1: set, device lacks it") << 1 << 4 << true << 0x0010 << 0x0003 << true << 0x0013
                                                      << QByteArray::fromHex("1300");
        QTest::newRow("kind 1: device holds it") << 1 << 4 << true << 0x0010 << 0x0013 << false << 0x0013
                                                 << QByteArray::fromHex("1300");
        QTest::newRow("kind 1: clear") << 1 << 4 << true << 0x0000 << 0x0013 << true << 0x0003
                                       << QByteArray::fromHex("0300");
        QTest::newRow("kind 1: other bits of the value ignored") << 1 << 0 << true << 0xFFFE << 0x8001 << true
                                                                 << 0x8000 << QByteArray::fromHex("0080");
        // Kind 3: the value's bytes are exchanged (it comes as the byte
        // range reads: the even byte high); the image takes the changed word
        // whole, low byte first. A bit of the odd byte (bits 8-15) lies in
        // the high byte, and the device changed other bits of both bytes
        // since the image's 0xAA00.
        QTest::newRow("kind 3: set from the swapped value") << 3 << 9 << true << 0x0002 << 0x4411 << true
                                                            << 0x4611 << QByteArray::fromHex("1146");
        QTest::newRow("kind 3: set a bit of the even byte") << 3 << 3 << true << 0x0800 << 0x2011 << true
                                                            << 0x2019 << QByteArray::fromHex("1920");
        QTest::newRow("kind 3: set a bit of the odd byte") << 3 << 11 << true << 0x0008 << 0x2011 << true
                                                           << 0x2811 << QByteArray::fromHex("1128");
        QTest::newRow("kind 3: clear a bit of the odd byte") << 3 << 13 << true << 0x0000 << 0x2011 << true
                                                             << 0x0011 << QByteArray::fromHex("1100");
        QTest::newRow("kind 3: device holds it, whole word stored") << 3 << 9 << true << 0x0002 << 0x4611
                                                                    << false << 0x4611
                                                                    << QByteArray::fromHex("1146");
        QTest::newRow("kind 1 from the image: set") << 1 << 2 << false << 0x0004 << 0x0000 << true << 0x0004
                                                    << QByteArray::fromHex("0400");
        QTest::newRow("kind 1 from the image: already equal") << 1 << 2 << false << 0x0000 << 0x00F0 << false
                                                              << 0x00F0 << QByteArray::fromHex("F000");
        QTest::newRow("kind 3 from the image, not swapped") << 3 << 9 << false << 0x0200 << 0x0000 << true
                                                            << 0x0200 << QByteArray::fromHex("0002");
    }
    void wordBitCompare()
    {
        QFETCH(int, bitMode);
        QFETCH(int, bitNo);
        QFETCH(bool, withValue);
        QFETCH(int, value);
        QFETCH(int, device);
        QFETCH(bool, send);
        QFETCH(int, sent);
        QFETCH(QByteArray, image);
        // Kind 3 lives in a byte range, where the 16-bit value whose low byte is
        // byte 10 is word 5; kind 1 uses word 10. Without a value the image
        // holds the wanted bit; with one it starts as 0xAA00 (kind 3) or 0.
        Image(bitMode == 3 ? QList<QList<quint16>> { { 0, 99 }, { 0, 0 } } : QList<QList<quint16>> {});
        const quint16 start = withValue ? quint16(bitMode == 3 ? 0xAA00 : 0) : quint16(value);
        g_ComWord[bitMode == 3 ? 5 : 10] = start;
        const StcComDataMap e = Entry(10, 1, qint8(bitMode), qint8(bitNo));
        QList<unsigned short> word { quint16(device) };
        const bool result = withValue ? e.WordBitCompare(word, quint16(value)) : e.WordBitCompare(word);
        QCOMPARE(result, send);
        QCOMPARE(word, QList<unsigned short> { quint16(sent) });
        QCOMPARE(ImageBytes(bitMode == 3 ? 10 : 20, 2), QList<QByteArray> { image });
    }

    void wordBitCompareNeedsOneWord_data()
    {
        QTest::addColumn<QList<unsigned short>>("word");
        QTest::newRow("two words") << QList<unsigned short> { 0x0003, 0x0004 };
        QTest::newRow("none") << QList<unsigned short> {};
    }
    void wordBitCompareNeedsOneWord()
    {
        QFETCH(QList<unsigned short>, word);
        Image({});
        g_ComWord[10] = 0x1234;
        const StcComDataMap e = Entry(10, 1, 1, 4);
        QList<unsigned short> list = word;
        QVERIFY(!e.WordBitCompare(list, 0x0010));
        QVERIFY(!e.WordBitCompare(list));
        QCOMPARE(list, word);
        QCOMPARE(int(g_ComWord[10]), 0x1234);
    }

    // A bit write dropped undelivered puts back what the device holds, as
    // far as it is known: the bit the read before a bit-of-a-word write
    // brought, not an older answer's, or the bit a write it confirmed put
    // there; a bit it never told goes back to the image's start, 0, as the
    // screens showed it before. Word 10, bit 5.
    void aDroppedBitShowsWhatTheDeviceHolds_data()
    {
        QTest::addColumn<int>("bitMode");
        QTest::addColumn<int>("delivered");      // the word an answer stored; -1: none
        QTest::addColumn<int>("deliveredBit");   // the bit a coil answer set alone; -1: none
        QTest::addColumn<int>("confirmed");      // the bit an earlier write the device took sent; -1: none
        QTest::addColumn<int>("value");          // the bit written
        QTest::addColumn<int>("device");         // the word read before the write; -1: no read
        QTest::addColumn<int>("shown");          // the image word once the write is dropped
        QTest::newRow("bit of a word, set, the device cleared it since") << 1 << 0x0020 << -1 << -1 << 0x0020
                                                                          << 0x0080 << 0x0080;
        QTest::newRow("bit of a word, cleared, the device set it since") << 1 << 0x0000 << -1 << -1 << 0x0000
                                                                          << 0x00A0 << 0x00A0;
        QTest::newRow("bit of a word never delivered before") << 1 << -1 << -1 << -1 << 0x0000 << 0x0020 << 0x0020;
        QTest::newRow("coil of a delivered word") << 2 << 0x0004 << -1 << -1 << 0x0020 << -1 << 0x0004;
        QTest::newRow("coil of a word of which another bit came") << 2 << -1 << 2 << -1 << 0x0020 << -1 << 0x0004;
        QTest::newRow("coil never delivered") << 2 << -1 << -1 << -1 << 0x0020 << -1 << 0x0000;
        QTest::newRow("coil never delivered, set by a confirmed write") << 2 << -1 << -1 << 1 << 0x0000 << -1
                                                                        << 0x0020;
        QTest::newRow("coil of a delivered word, cleared by a confirmed write") << 2 << 0x0024 << -1 << 0 << 0x0020
                                                                                << -1 << 0x0004;
    }
    void aDroppedBitShowsWhatTheDeviceHolds()
    {
        QFETCH(int, bitMode);
        QFETCH(int, delivered);
        QFETCH(int, deliveredBit);
        QFETCH(int, confirmed);
        QFETCH(int, value);
        QFETCH(int, device);
        QFETCH(int, shown);
        Image({});
        {
            QWriteLocker image(&g_ComDateLock);
            if (delivered >= 0)
                Entry(10, 1).WordWrite(QList<unsigned short> { quint16(delivered) });
            if (deliveredBit >= 0)
                Entry(10, 1, BitKindOfWord, qint8(deliveredBit)).BitWrite(true);
        }
        const StcComDataMap e = Entry(10, 1, qint8(bitMode), 5);
        if (confirmed >= 0) {
            // the operator's earlier write, as the register access put it, and the device took it
            g_ComWord[10] = quint16((g_ComWord[10] & ~0x20) | (confirmed ? 0x20 : 0));
            e.KeepSent(QList<unsigned short> { quint16(confirmed) });
        }
        if (device >= 0) {
            QList<unsigned short> word { quint16(device) };
            QVERIFY(e.WordBitCompare(word, quint16(value)));
        } else {
            // the operator's bit, as the register access puts it
            g_ComWord[10] = quint16((g_ComWord[10] & ~0x20) | value);
        }
        QWriteLocker image(&g_ComDateLock);
        e.ShowDelivered();
        QCOMPARE(int(g_ComWord[10]), shown);
    }
};

QTEST_MAIN(TestMapEntries)
#include "tst_mapentries.moc"

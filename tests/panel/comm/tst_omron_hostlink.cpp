// The OMRON Host Link driver against a simulated unit over a
// pseudo-terminal pair: exact FINS frames, the address and count fields,
// reads and writes through the unit's areas, refused requests, faulty
// answers, and the change to MONITOR mode, which only the start asks for.
#include "CComPro_OMRON.h"
#include "HostLinkSimulator.h"
#include "ModbusPeer.h"
#include "PtyPair.h"
#include "SimulatedDevice.h"

#include <QtTest>

using Fault = PtyDeviceSimulator::Fault;
using HostLinkRig = SimulatedDevice::Rig<CComPro_OMRON, HostLinkSimulator>;

// Drives one CComPro_OMRON at a time from the first end of a shared pseudo-terminal pair, with the
// device side on the second. Tests that need answers build a HostLinkRig, which joins the driver
// to a simulated unit, then compare the unit's log, cells and mode changes. Tests that only look
// at what is sent put a bare PtyPeer there, which gives no answer. The driver's result codes are
// the contract checked throughout: 1 done, 2 no answer, 3 refused before sending, 32 and 256 for a
// faulty answer to a read or a write, 0 when the retry count is negative.
class TestOmronHostLink : public QObject
{
    Q_OBJECT

    PtyPair m_Line;

private Q_SLOTS:
    // QtTest runs this once before the other slots and runs none of them if it fails, so the tests
    // can use both ends of m_Line without checking them again.
    void initTestCase() { QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair"); }

    void exactFrames()
    {
        HostLinkRig rig(m_Line, 0);
        rig.device.SetCell(0x82, 100, 0x2A5C);
        rig.device.SetCell(0x82, 101, 0x7E31);
        QList<unsigned short> values;
        QCOMPARE(rig.driver.Read(0, 0x82, 0, 100, 2, values), quint16(1));
        QCOMPARE(values, (QList<unsigned short>{ 0x2A5C, 0x7E31 }));
        values = { 0x2A5C };
        QCOMPARE(rig.driver.Writer(0, 0x82, 0, 100, 1, values), quint16(1));
        QVERIFY(rig.TakenIn());
        // After the 0101 of the read come area 82, word 0064 (100), bit 00, count 0002 and the
        // check 72. The write has 0102 instead, count 0001, then the value 2A5C ahead of its check
        // 77. Comparing the whole list also proves that neither request was repeated.
        QCOMPARE(rig.device.Received(),
                 (QList<QByteArray>{ "@00FA08000020000000000FC00010182006400000272*\r",
                                     "@00FA08000020000000000FC0001028200640000012A5C77*\r" }));
    }

    // Area, address, bit and count fields (characters 30 to 41) and the
    // source unit (22, 23) of a read.
    void requestFields_data()
    {
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QByteArray>("sourceUnit");
        QTest::newRow("DM 100") << quint8(0x82) << quint8(0) << quint16(100) << quint16(2) << QByteArray("820064000002")
                                << QByteArray("FC");
        // 4660 is 0x1234: four different digits, so swapped address bytes would show.
        QTest::newRow("CIO 4660") << quint8(0xB0) << quint8(0) << quint16(0x1234) << quint16(1)
                                  << QByteArray("B01234000001") << QByteArray("FC");
        // Type 153 is not sent as it stands: it becomes area 89 with 0x8000 added to the address,
        // so counter 5 goes out as 8005. Type 0x89 in the next row keeps its address, which is
        // what holds timers and counters apart.
        QTest::newRow("counter value 5: area 89 from 8000") << quint8(153) << quint8(0) << quint16(5) << quint16(1)
                                                            << QByteArray("898005000001") << QByteArray("FC");
        QTest::newRow("timer value 5") << quint8(0x89) << quint8(0) << quint16(5) << quint16(1)
                                       << QByteArray("890005000001") << QByteArray("FC");
        // Access kind 1 changes two places of the frame: address 0x10 goes out as 8010, and the
        // source unit is 00 instead of FC.
        QTest::newRow("access kind 1") << quint8(0xB1) << quint8(1) << quint16(0x10) << quint16(3)
                                       << QByteArray("B18010000003") << QByteArray("00");
        // 300 is 0x012C, a count that needs both of its bytes.
        QTest::newRow("count 300") << quint8(0x82) << quint8(0) << quint16(0) << quint16(300)
                                   << QByteArray("82000000012C") << QByteArray("FC");
    }
    void requestFields()
    {
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(quint16, count);
        QFETCH(QByteArray, fields);
        QFETCH(QByteArray, sourceUnit);
        PtyPeer device(m_Line.Second());
        CComPro_OMRON driver;
        QVERIFY(SerialRequests::Open(driver, m_Line.First()));
        QList<unsigned short> values;
        // Nothing answers at the far end, so the read must end with 2. The request it sent is
        // still waiting on the line and is picked up afterwards.
        QCOMPARE(driver.Read(0, regType, access, address, count, values), quint16(2));
        const QByteArray frame = device.Read(100);
        // One frame and no repeat: 42 characters up to the end of the count field, 2 of check and
        // the closing pair.
        QCOMPARE(frame.size(), 46);
        QCOMPARE(frame.mid(30, 12), fields);
        QCOMPARE(frame.mid(22, 2), sourceUnit);
        QCOMPARE(frame.right(2), QByteArray("*\r"));
    }

    // Values written land in the unit's words and read back as written.
    void writeThenRead_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<int>("area");
        QTest::addColumn<quint32>("word");   // where the unit keeps the first value
        QTest::addColumn<int>("count");
        QTest::newRow("DM, station 0") << 0 << quint8(0x82) << quint16(100) << 0x82 << quint32(100) << 3;
        QTest::newRow("HR, station 7") << 7 << quint8(0xB2) << quint16(0) << 0xB2 << quint32(0) << 1;
        // The two values belong in cells 0x8005 and 0x8006 of area 0x89, not in cells 5 and 6,
        // where timer values are.
        QTest::newRow("counter values, station 12") << 12 << quint8(153) << quint16(5) << 0x89 << quint32(0x8005)
                                                    << 2;
        QTest::newRow("200 DM words") << 1 << quint8(0x82) << quint16(1000) << 0x82 << quint32(1000) << 200;
    }
    void writeThenRead()
    {
        QFETCH(int, station);
        QFETCH(quint8, regType);
        QFETCH(quint16, address);
        QFETCH(int, area);
        QFETCH(quint32, word);
        QFETCH(int, count);
        HostLinkRig rig(m_Line, station);
        QList<unsigned short> values;
        // The step is odd, so the values stay distinct even after wrapping at 16 bits (0xA001,
        // 0xA308, 0xA60F and so on); a shifted, repeated or byte-swapped word cannot pass
        // unnoticed.
        for (int j = 0; j < count; ++j)
            values << quint16(0xA001 + 0x0307 * j);
        // The driver gets a copy, so the later comparisons rest on a list it has not touched.
        QList<unsigned short> sent = values;
        QCOMPARE(rig.driver.Writer(quint8(station), regType, 0, address, quint16(count), sent), quint16(1));
        // The unit's cells are checked before reading back, because an address mistake shared by
        // Read and Writer would cancel out in a round trip.
        for (int j = 0; j < count; ++j)
            QCOMPARE(rig.device.Cell(area, word + j), values.at(j));
        QList<unsigned short> back;
        QCOMPARE(rig.driver.Read(quint8(station), regType, 0, address, quint16(count), back), quint16(1));
        QCOMPARE(back, values);
    }

    // Requests the driver must turn down by itself, with result 3 and not one byte on the line.
    void refused_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("station");
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("listSize");
        QTest::newRow("read of 0 words") << false << quint8(0) << quint8(0x82) << quint16(0) << 0 << 0;
        QTest::newRow("write of 0 words") << true << quint8(0) << quint8(0x82) << quint16(0) << 0 << 0;
        QTest::newRow("list shorter than count") << true << quint8(0) << quint8(0x82) << quint16(0) << 2 << 1;
        // The list is as long as the count, so only the size can be the reason: 42 characters of
        // header, 245 times 4 of data and 4 at the end make 1026. The 200 words that writeThenRead
        // sends make 846 and must pass.
        QTest::newRow("245 words: longer than a frame") << true << quint8(0) << quint8(0x82) << quint16(0) << 245
                                                        << 245;
        // The frame has two decimal digits for the unit number.
        QTest::newRow("unit 100") << false << quint8(100) << quint8(0x82) << quint16(0) << 1 << 0;
        // Adding 0x8000 for a counter value would give 0x10000, which no longer fits the 16-bit
        // address field.
        QTest::newRow("counter value 0x8000") << false << quint8(0) << quint8(153) << quint16(0x8000) << 1 << 0;
    }
    void refused()
    {
        QFETCH(bool, write);
        QFETCH(quint8, station);
        QFETCH(quint8, regType);
        QFETCH(quint16, address);
        QFETCH(int, count);
        QFETCH(int, listSize);
        PtyPeer device(m_Line.Second());
        CComPro_OMRON driver;
        QVERIFY(SerialRequests::Open(driver, m_Line.First()));
        QList<unsigned short> values;
        for (int i = 0; i < listSize; ++i)
            values << quint16(i);
        QCOMPARE(write ? driver.Writer(station, regType, 0, address, quint16(count), values)
                       : driver.Read(station, regType, 0, address, quint16(count), values),
                 quint16(3));
        QCOMPARE(device.Read(100), QByteArray());
    }

    // A faulty answer fails the attempt: 32 for a read, 256 for a write;
    // an error answer never changes the unit's mode.
    void faults_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("fault");
        // How many answers are faulty before good ones follow; -1 means all of them.
        QTest::addColumn<int>("answers");
        QTest::addColumn<quint16>("retries");
        QTest::addColumn<quint16>("result");
        QTest::newRow("read, silent") << false << int(Fault::Silent) << -1 << quint16(0) << quint16(2);
        QTest::newRow("read, end code 13") << false << int(Fault::ErrorCode) << -1 << quint16(1) << quint16(32);
        QTest::newRow("read, bad check") << false << int(Fault::BadCheck) << -1 << quint16(0) << quint16(32);
        QTest::newRow("read, bad check, then good") << false << int(Fault::BadCheck) << 1 << quint16(1) << quint16(1);
        QTest::newRow("write, silent") << true << int(Fault::Silent) << -1 << quint16(0) << quint16(2);
        QTest::newRow("write, end code 13") << true << int(Fault::ErrorCode) << -1 << quint16(1) << quint16(256);
        QTest::newRow("write, bad check") << true << int(Fault::BadCheck) << -1 << quint16(0) << quint16(256);
        QTest::newRow("write, end code 13, then good") << true << int(Fault::ErrorCode) << 1 << quint16(2)
                                                       << quint16(1);
    }
    void faults()
    {
        QFETCH(bool, write);
        QFETCH(int, fault);
        QFETCH(int, answers);
        QFETCH(quint16, retries);
        QFETCH(quint16, result);
        HostLinkRig rig(m_Line, 0, { retries });
        rig.device.SetFault(Fault(fault), answers);
        // Differs from the 0x4242 written below, so the cell tells afterwards whether a write was
        // carried out.
        rig.device.SetCell(0x82, 9, 0x1111);
        QList<unsigned short> values { 0x4242 };
        QCOMPARE(write ? rig.driver.Writer(0, 0x82, 0, 9, 1, values) : rig.driver.Read(0, 0x82, 0, 9, 1, values),
                 result);
        // Read appends to the list it is given: the one value already there becomes two on
        // success, and a failed read adds nothing.
        QCOMPARE(values.size(), !write && result == 1 ? 2 : 1);
        QVERIFY(rig.TakenIn());
        // Attempts stop at the retry limit or at the first good answer. With 2 retries and 1
        // faulty answer that is min(3, 2) = 2 frames; 99 merely stands above any retry count used
        // here.
        QCOMPARE(rig.device.Received().size(), qMin(int(retries) + 1, answers < 0 ? 99 : answers + 1));
        // The unit takes a write it does not refuse, whether its answer arrives or not.
        const bool taken = write && (result == 1 || Fault(fault) != Fault::ErrorCode);
        // A write that ends with 2 or 256 may still have changed the unit: with a silent or badly
        // checked answer the cell holds 0x4242. Only the end code leaves 0x1111, unless a later
        // attempt succeeds.
        QCOMPARE(rig.device.Cell(0x82, 9), quint16(taken ? 0x4242 : 0x1111));
        QCOMPARE(rig.device.ModeChanges(), QList<int>{});
    }

    // The status read and the change to MONITOR mode, to the unit given.
    void monitorMode_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<QList<QByteArray>>("frames");
        // The two digits before the asterisk are the exclusive or of all characters before them:
        // for "@00MS" the zeros cancel, and 40 xor 4D xor 53 gives 5E.
        QTest::newRow("unit 0") << 0 << QList<QByteArray>{ "@00MS5E*\r", "@00SC0252*\r" };
        QTest::newRow("unit 3") << 3 << QList<QByteArray>{ HostLinkSimulator::Sealed("@03MS"),
                                                           HostLinkSimulator::Sealed("@03SC02") };
    }
    void monitorMode()
    {
        QFETCH(int, station);
        QFETCH(QList<QByteArray>, frames);
        // The 2 here is the retry count, not the mode expected below. Two retries are allowed, yet
        // each request must appear only once in the log.
        HostLinkRig rig(m_Line, station, { 2 });
        // ShackHands returns false here, where the mode does change, and also where nothing is
        // sent, so the frames and ModeChanges show the outcome, not the return value.
        QVERIFY(!rig.driver.ShackHands(quint8(station)));
        QVERIFY(rig.TakenIn());
        QCOMPARE(rig.device.Received(), frames);
        QCOMPARE(rig.device.ModeChanges(), QList<int>{ 2 });
    }

    void negativeRetryCountSendsNothing()
    {
        PtyPeer device(m_Line.Second());
        CComPro_OMRON driver;
        // As a quint16, -1 is 65535. The driver has to take it as negative and make no attempt at
        // all, not as 65535 retries.
        QVERIFY(SerialRequests::Open(driver, m_Line.First(), 1, 7, quint16(-1)));
        QList<unsigned short> values { 1 };
        QCOMPARE(driver.Read(0, 0x82, 0, 0, 1, values), quint16(0));
        QCOMPARE(driver.Writer(0, 0x82, 0, 0, 1, values), quint16(0));
        QVERIFY(!driver.ShackHands(0));
        // One look at the line covers all three calls above.
        QCOMPARE(device.Read(100), QByteArray());
    }
};

// The generated main runs the private slots in the order they are declared, calling each test once
// for every row of the _data slot that bears its name. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOmronHostLink)
#include "tst_omron_hostlink.moc"

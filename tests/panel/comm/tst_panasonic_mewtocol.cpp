// The MEWTOCOL-COM driver against a simulated FP controller over a
// pseudo-terminal pair: exact request frames, reads and writes through every
// register type, refused requests, and faulty answers from the simulator
// or scripted.
#include "CComPro_Panasonic.h"
#include "MewtocolSimulator.h"
#include "ModbusPeer.h"
#include "PtyPair.h"
#include "SimulatedDevice.h"

#include <QtTest>

using Fault = PtyDeviceSimulator::Fault;
using MewtocolRig = SimulatedDevice::Rig<CComPro_Panasonic, MewtocolSimulator>;
using MewtocolScriptRig = SimulatedDevice::Rig<CComPro_Panasonic, ScriptedPtyPeer>;

// The tests share one pseudo-terminal pair: each opens a new driver on its first end and puts a
// simulator, a scripted peer or a bare reader on its second. Result 1 is success throughout; the
// other numbers are compared exactly, so a change of the driver's result codes shows up here.
class TestPanasonicMewtocol : public QObject
{
    Q_OBJECT

    PtyPair m_Line;

private Q_SLOTS:
    // A failure here makes QtTest skip every test function, so the tests can use m_Line without
    // checking it again.
    void initTestCase() { QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair"); }

    // Requests of station 1, byte for byte.
    void exactRequests_data()
    {
        // QtTest checks each value's type against its column's, so the quint8 and quint16 casts in
        // the rows are needed: a bare 9 would be an int.
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<QList<unsigned short>>("values");   // a read: count zeros
        QTest::addColumn<QByteArray>("request");
        using L = QList<unsigned short>;
        // Data registers go out as five-digit first and last numbers. The two hex digits before
        // the CR are the XOR of all characters from the % on: "%01#" gives 07, R makes it 55, the
        // two D cancel out, and the three digits 1 leave 54.
        QTest::newRow("DT100-DT101") << false << quint8(9) << quint16(100) << L{ 0, 0 }
                                     << QByteArray("%01#RDD001000010154\r");
        // Contact words have four-digit numbers, and the check keeps its leading zero: 0C, not C.
        QTest::newRow("words X0-X1") << false << quint8(1) << quint16(0) << L{ 0, 0 }
                                     << QByteArray("%01#RCCX000000010C\r");
        // A word travels low byte first, so 0x2A5C is sent as 5C2A.
        QTest::newRow("write DT100") << true << quint8(9) << quint16(100) << L{ 0x2A5C }
                                     << QByteArray("%01#WDD00100001005C2A55\r");
        // A 16-bit address ends at 65535. Type 25 is type 9 with 65536 added to the address, so
        // address 0 becomes DT65536.
        QTest::newRow("type 25 from 0: 65536 on") << false << quint8(25) << quint16(0) << L{ 0, 0 }
                                                 << MewtocolSimulator::Sealed("%01#RDD6553665537");
        QTest::newRow("DT9999-DT10000") << false << quint8(9) << quint16(9999) << L{ 0, 0 }
                                        << MewtocolSimulator::Sealed("%01#RDD0999910000");
        // The second number is the last register, not the count: 20 + 4 - 1 = 23.
        QTest::newRow("link registers, 4 from 20") << false << quint8(10) << quint16(20) << L{ 0, 0, 0, 0 }
                                                   << MewtocolSimulator::Sealed("%01#RDL0002000023");
        QTest::newRow("set values") << true << quint8(7) << quint16(12) << L{ 0x0102, 0xA0B0 }
                                    << MewtocolSimulator::Sealed("%01#WS001200130201B0A0");
        // A single register is still sent as a range, with the same number twice.
        QTest::newRow("elapsed values") << false << quint8(8) << quint16(3) << L{ 0 }
                                        << MewtocolSimulator::Sealed("%01#RK00030003");
    }
    void exactRequests()
    {
        QFETCH(bool, write);
        QFETCH(quint8, regType);
        QFETCH(quint16, address);
        QFETCH(QList<unsigned short>, values);
        QFETCH(QByteArray, request);
        MewtocolRig rig(m_Line, 1);
        // The count is taken before the list is emptied for a read. Read appends to the list it is
        // given, so the zeros in a row serve only to carry the count.
        const quint16 count = quint16(values.size());
        if (!write)
            values.clear();
        QCOMPARE(write ? rig.driver.Writer(1, regType, 0, address, count, values)
                       : rig.driver.Read(1, regType, 0, address, count, values),
                 quint16(1));
        QVERIFY(rig.TakenIn());
        // Comparing the whole list also fails the test when the driver sends a second request or a
        // repeat.
        QCOMPARE(rig.device.Received(), QList<QByteArray>{ request });
    }

    // Every register type: what is written is in the controller's register
    // and reads back the same.
    void writeThenRead_data()
    {
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<int>("area");
        QTest::addColumn<quint32>("first");   // the controller's register number
        QTest::addColumn<int>("count");
        // Register types 1 to 6 are these letters in order, and address 10 * t gives each type
        // words of its own: type 4 is area L from word 40.
        const char contacts[] = "XYRLTC";
        for (int t = 1; t <= 6; ++t) {
            QTest::newRow(qPrintable(QStringLiteral("contact words %1").arg(contacts[t - 1])))
                << quint8(t) << quint16(10 * t) << int(contacts[t - 1]) << quint32(10 * t) << 2;
        }
        QTest::newRow("set values") << quint8(7) << quint16(5) << int('S') << quint32(5) << 1;
        QTest::newRow("elapsed values") << quint8(8) << quint16(5) << int('K') << quint32(5) << 3;
        QTest::newRow("data registers") << quint8(9) << quint16(40000) << int('D') << quint32(40000) << 4;
        // Area 'L' already means the contact words of type 4, so link registers are looked up
        // under the simulator's own constant.
        QTest::newRow("link registers") << quint8(10) << quint16(7) << MewtocolSimulator::LinkRegisters
                                        << quint32(7) << 2;
        // 65536 + 4464 = 70000. A driver that dropped the offset would write DT4464, and the look
        // at cell 70000 would find the values missing.
        QTest::newRow("data registers from 65536") << quint8(25) << quint16(4464) << int('D') << quint32(70000) << 2;
        QTest::newRow("link registers from 65536") << quint8(26) << quint16(1) << MewtocolSimulator::LinkRegisters
                                                   << quint32(65537) << 1;
        QTest::newRow("200 data registers") << quint8(9) << quint16(0) << int('D') << quint32(0) << 200;
    }
    void writeThenRead()
    {
        QFETCH(quint8, regType);
        QFETCH(quint16, address);
        QFETCH(int, area);
        QFETCH(quint32, first);
        QFETCH(int, count);
        MewtocolRig rig(m_Line, 1);
        QList<unsigned short> values;
        // The two bytes of the first word differ, so exchanged bytes would be noticed. The step
        // keeps neighbouring registers apart, and even the 200th value, 0xFE93, still fits in 16
        // bits.
        for (int j = 0; j < count; ++j)
            values << quint16(0x2A5C + 0x0111 * j);
        QList<unsigned short> sent = values;
        QCOMPARE(rig.driver.Writer(1, regType, 0, address, quint16(count), sent), quint16(1));
        // Looking into the simulator's cells between the write and the read catches a mistake that
        // both directions share and that would cancel out on reading back.
        for (int j = 0; j < count; ++j)
            QCOMPARE(rig.device.Cell(area, first + j), values.at(j));
        // The 7 stands in the list beforehand to show that Read appends and leaves earlier values
        // alone.
        QList<unsigned short> back { 7 };
        QCOMPARE(rig.driver.Read(1, regType, 0, address, quint16(count), back), quint16(1));
        QCOMPARE(back, QList<unsigned short>{ 7 } + values);
    }

    // Requests the driver must turn down by itself, with result 3 and without a byte on the line.
    // Most rows break one limit by the smallest step.
    void refused_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("station");
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<int>("count");
        // Kept apart from count so that a write can be given fewer values than it announces.
        QTest::addColumn<int>("listSize");
        QTest::newRow("read of 0 registers") << false << quint8(1) << quint8(9) << quint8(0) << quint16(0) << 0 << 0;
        QTest::newRow("write of 0 registers") << true << quint8(1) << quint8(9) << quint8(0) << quint16(0) << 0 << 0;
        QTest::newRow("list shorter than count") << true << quint8(1) << quint8(9) << quint8(0) << quint16(0) << 2
                                                 << 1;
        QTest::newRow("bit write") << true << quint8(1) << quint8(3) << quint8(1) << quint16(0) << 1 << 1;
        QTest::newRow("register type 0") << false << quint8(1) << quint8(0) << quint8(0) << quint16(0) << 1 << 0;
        QTest::newRow("register type 11") << false << quint8(1) << quint8(11) << quint8(0) << quint16(0) << 1 << 0;
        QTest::newRow("register type 27") << false << quint8(1) << quint8(27) << quint8(0) << quint16(0) << 1 << 0;
        // The second word would be 10000, which does not fit the four digits of a contact word
        // number.
        QTest::newRow("contact words beyond 9999") << false << quint8(1) << quint8(1) << quint8(0) << quint16(9999)
                                                   << 2 << 0;
        // 65536 + 34463 = 99999 is the last number with five digits; the second register would
        // need six.
        QTest::newRow("data registers beyond 99999") << false << quint8(1) << quint8(25) << quint8(0)
                                                     << quint16(34463) << 2 << 0;
        // At four hex digits a register the data alone is 1008 characters; with head, register
        // numbers, check and CR the request would be 1028.
        QTest::newRow("252 registers: longer than a frame") << true << quint8(1) << quint8(9) << quint8(0)
                                                            << quint16(0) << 252 << 252;
        // The frame has two digits for the station.
        QTest::newRow("station 100") << false << quint8(100) << quint8(9) << quint8(0) << quint16(0) << 1 << 0;
    }
    void refused()
    {
        QFETCH(bool, write);
        QFETCH(quint8, station);
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(int, count);
        QFETCH(int, listSize);
        PtyPeer device(m_Line.Second());
        CComPro_Panasonic driver;
        QVERIFY(SerialRequests::Open(driver, m_Line.First()));
        QList<unsigned short> values;
        for (int i = 0; i < listSize; ++i)
            values << quint16(i);
        QCOMPARE(write ? driver.Writer(station, regType, access, address, quint16(count), values)
                       : driver.Read(station, regType, access, address, quint16(count), values),
                 quint16(3));
        QCOMPARE(device.Read(100), QByteArray());
    }

    void simulatorFaults_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("fault");
        // How many answers are spoilt before good ones follow; -1 spoils them all.
        QTest::addColumn<int>("answers");
        QTest::addColumn<quint16>("retries");
        QTest::addColumn<quint16>("result");
        QTest::newRow("read, silent") << false << int(Fault::Silent) << -1 << quint16(0) << quint16(2);
        QTest::newRow("read, error answer") << false << int(Fault::ErrorCode) << -1 << quint16(1) << quint16(259);
        QTest::newRow("read, bad check") << false << int(Fault::BadCheck) << -1 << quint16(0) << quint16(257);
        QTest::newRow("read, bad check, then good") << false << int(Fault::BadCheck) << 1 << quint16(1) << quint16(1);
        QTest::newRow("write, error answer") << true << int(Fault::ErrorCode) << -1 << quint16(0) << quint16(259);
        // Three retries are allowed but one is enough: the driver must stop at the first good
        // answer, after two requests.
        QTest::newRow("write, error, then good") << true << int(Fault::ErrorCode) << 1 << quint16(3) << quint16(1);
    }
    void simulatorFaults()
    {
        QFETCH(bool, write);
        QFETCH(int, fault);
        QFETCH(int, answers);
        QFETCH(quint16, retries);
        QFETCH(quint16, result);
        MewtocolRig rig(m_Line, 1, { retries });
        rig.device.SetFault(Fault(fault), answers);
        rig.device.SetCell('D', 9, 0x1111);
        QList<unsigned short> values { 0x4242 };
        QCOMPARE(write ? rig.driver.Writer(1, 9, 0, 9, 1, values) : rig.driver.Read(1, 9, 0, 9, 1, values), result);
        // Only a successful read adds to the list. A failed read, even after retries, and a write
        // leave it as it was.
        const QList<unsigned short> expected = !write && result == 1 ? QList<unsigned short>{ 0x4242, 0x1111 }
                                                                     : QList<unsigned short>{ 0x4242 };
        QCOMPARE(values, expected);
        QVERIFY(rig.TakenIn());
        // One request and its retries, cut short by the first good answer. With 3 retries and 1
        // spoilt answer that is min(4, 2) = 2; the 99 stands for no good answer at all.
        QCOMPARE(rig.device.Received().size(), qMin(int(retries) + 1, answers < 0 ? 99 : answers + 1));
        // A write answered with an error must not have changed the register.
        QCOMPARE(rig.device.Cell('D', 9), quint16(write && result == 1 ? 0x4242 : 0x1111));
    }

    // Answers no simulator gives, to a read of DT100-DT101 or a write to DT100.
    void scriptedAnswers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<quint16>("result");
        QTest::addColumn<QList<unsigned short>>("values");
        using L = QList<unsigned short>;
        // The first two answers have their check written out: 5C2A and 317E are 0x2A5C and 0x7E31,
        // low byte first.
        QTest::newRow("read answer") << false << QByteArray("%01$RD5C2A317E63\r") << quint16(1)
                                     << L{ 0x2A5C, 0x7E31 };
        QTest::newRow("write answer") << true << QByteArray("%01$WD13\r") << quint16(1) << L{ 1 };
        // Sealing the altered text gives it a matching check, so the driver has to refuse it for
        // the station and not for the check.
        QTest::newRow("another station") << false << MewtocolSimulator::Sealed("%02$RD5C2A317E") << quint16(257)
                                         << L{};
        QTest::newRow("no % at the start") << false << MewtocolSimulator::Sealed("<01$RD5C2A317E") << quint16(258)
                                           << L{};
        QTest::newRow("error answer") << false << MewtocolSimulator::Sealed("%01!42") << quint16(259) << L{};
        // The CR is replaced after sealing, so length and check stay right and only the end is
        // wrong.
        QTest::newRow("no CR at the end") << false << MewtocolSimulator::Sealed("%01$RD5C2A317E").replace('\r', '/')
                                          << quint16(260) << L{};
        QTest::newRow("another command") << false << MewtocolSimulator::Sealed("%01$RC5C2A317E") << quint16(261)
                                         << L{};
        QTest::newRow("one value for two") << false << MewtocolSimulator::Sealed("%01$RD5C2A") << quint16(256)
                                           << L{};
        QTest::newRow("write answer without W") << true << MewtocolSimulator::Sealed("%01$AD") << quint16(512 + 10)
                                                << L{ 1 };
    }
    void scriptedAnswers()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, answer);
        QFETCH(quint16, result);
        QFETCH(QList<unsigned short>, values);
        MewtocolScriptRig rig(m_Line, QList<QByteArray>{ answer });
        QVERIFY(rig.opened);
        QList<unsigned short> list;
        if (write)
            list << 1;
        QCOMPARE(write ? rig.driver.Writer(1, 9, 0, 100, 1, list) : rig.driver.Read(1, 9, 0, 100, 2, list), result);
        QCOMPARE(list, values);
    }

    // With n retries the driver sends up to n + 1 requests, so -1, passed as 65535, leaves none:
    // both calls return 0, neither success nor one of the error results above.
    void negativeRetryCountSendsNothing()
    {
        PtyPeer device(m_Line.Second());
        CComPro_Panasonic driver;
        QVERIFY(SerialRequests::Open(driver, m_Line.First(), 1, 7, quint16(-1)));
        QList<unsigned short> values { 1 };
        QCOMPARE(driver.Read(1, 9, 0, 0, 1, values), quint16(0));
        QCOMPARE(driver.Writer(1, 9, 0, 0, 1, values), quint16(0));
        QCOMPARE(device.Read(100), QByteArray());
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it; without it the class's meta-object would be missing at link time.
QTEST_MAIN(TestPanasonicMewtocol)
#include "tst_panasonic_mewtocol.moc"

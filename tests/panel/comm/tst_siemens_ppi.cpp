// The S7-200 PPI driver against a simulated controller over a
// pseudo-terminal pair: exact job, poll and start telegrams, reads and
// writes of every kind of area, the areas that are not written, refused
// requests, and faulty answers (a simulator fault or a scripted telegram).
#include "CComPro_Siemens.h"
#include "ModbusPeer.h"
#include "PpiSimulator.h"
#include "PtyPair.h"
#include "SimulatedDevice.h"

#include <QElapsedTimer>
#include <QtTest>

using ModbusTestFrames::Hex;
using Fault = PtyDeviceSimulator::Fault;
using PpiRig = SimulatedDevice::Rig<CComPro_Siemens, PpiSimulator>;
using PpiScriptRig = SimulatedDevice::Rig<CComPro_Siemens, ScriptedPtyPeer>;

namespace {

// The telegrams written out below carry this number as a literal 02 and count it in their check
// bytes, so changing it means recomputing them.
const quint8 Station = 2;

// A telegram SD2 around the body (destination on), with check and end.
QByteArray Telegram(const QByteArray& body)
{
    // The check byte is the sum of the body modulo 256; the start, length and end bytes do not
    // count. The read job in exactTelegrams sums to 0x1E2, so it carries E2.
    quint8 sum = 0;
    for (char c : body)
        sum = quint8(sum + quint8(c));
    // The body's length goes out twice, each time in a single byte, so a body may have at most 255
    // bytes.
    return Hex("68") + char(body.size()) + char(body.size()) + Hex("68") + body + char(sum) + Hex("16");
}

// A read answer of station 2 with this item code, transport size, length field and data.
QByteArray ReadAnswer(quint8 item, quint8 transport, quint16 lengthField, const QByteArray& data)
{
    // The header runs from controller to driver: destination 00, source 02. Its 3B 1B repeats the
    // pair in the driver's read job, where a write job and its answer have 3B 1D.
    QByteArray body = Hex("00 02 08 32 03 00 00 3B 1B 00 02");
    // The data part counts the item code, the transport size and the two length bytes before the
    // data itself: 2 data bytes give 4 + 2 = 6, sent high byte first as 00 06.
    body += char((data.size() + 4) >> 8);
    body += char((data.size() + 4) & 0xFF);
    // The length field comes from the caller and is not worked out from the data, so that a test
    // can make the two disagree. It counts bits: 16 goes with 2 bytes.
    body += Hex("00 00 04 01") + char(item) + char(transport) + char(lengthField >> 8) + char(lengthField & 0xFF);
    return Telegram(body + data);
}

// These two areas are addressed by whole elements, the others by bytes, which changes both the
// expected values and the number of cells a read takes.
bool IsTimerOrCounter(quint8 area)
{
    return area == CComPro_Siemens::AreaTimers || area == CComPro_Siemens::AreaCounters;
}

} // namespace

// All tests share the one pseudo-terminal pair, and each puts its own device and driver on it. The
// devices hold the state, so no test depends on cells or settings left by another.
class TestSiemensPpi : public QObject
{
    Q_OBJECT

    PtyPair m_Line;

private Q_SLOTS:
    // Qt Test runs this before the tests and skips them all if it fails, so they can use both ends
    // of the line without checking it again.
    void initTestCase() { QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair"); }

    // The telegrams of a read and a write of V memory byte 100, byte for byte.
    void exactTelegrams()
    {
        PpiRig rig(m_Line, Station);
        // The two directions order bytes differently. A read takes the first byte as the low half,
        // so 5C, 2A gives 0x2A5C; writing 0x2A5C back puts 2A first and so exchanges the two
        // cells.
        rig.device.SetCell(0x84, 100, 0x5C);
        rig.device.SetCell(0x84, 101, 0x2A);
        QList<unsigned short> values;
        QCOMPARE(rig.driver.Read(Station, 0x84, 0, 100, 1, values), quint16(1));
        QCOMPARE(values, QList<unsigned short>{ 0x2A5C });
        // The job is only acknowledged; its answer is fetched by this poll, which therefore
        // follows every job. Its check byte is 02 + 00 + 5C = 5E.
        const QByteArray poll = Hex("10 02 00 5C 5E 16");
        // The address in the job counts bits: byte 100 is bit 800, sent as 00 03 20. The 00 02
        // before the area is the number of bytes asked for.
        QCOMPARE(rig.device.Received(),
                 (QList<QByteArray>{ Hex("68 1B 1B 68 02 00 6C 32 01 00 00 3B 1B 00 0E 00 00 04 01 12 0A 10 02 00 02"
                                         "00 01 84 00 03 20 E2 16"),
                                     poll }));

        values = { 0x2A5C };
        QCOMPARE(rig.driver.Writer(Station, 0x84, 0, 100, 1, values), quint16(1));
        // The device keeps every frame since the rig was made, so the read's job and poll are
        // skipped. The write's body is 6 bytes longer, a 4-byte data header and 2 data bytes,
        // hence 21 in place of 1B.
        QCOMPARE(rig.device.Received().mid(2),
                 (QList<QByteArray>{ Hex("68 21 21 68 02 00 6C 32 01 00 00 3B 1D 00 0E 00 06 05 01 12 0A 10 02 00 02"
                                         "00 01 84 00 03 20 00 04 00 10 2A 5C 85 16"),
                                     poll }));
        QCOMPARE(rig.device.Cell(0x84, 100), quint16(0x2A));
        QCOMPARE(rig.device.Cell(0x84, 101), quint16(0x5C));
    }

    // Reads of every kind of area: a byte area answers the word at each byte
    // address, its byte in the low half; timers and counters their value as
    // the device holds it, low and high bytes exchanged, or their status bit.
    void reads_data()
    {
        QTest::addColumn<quint8>("area");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("count");
        QTest::newRow("V memory, 1 word") << quint8(0x84) << quint8(0) << quint16(100) << quint16(1);
        QTest::newRow("V memory, 10 words from 0") << quint8(0x84) << quint8(0) << quint16(0) << quint16(10);
        // The access code is 6 here and 3 for the inputs, yet the expected words are worked out
        // the same way: it makes a difference only for timers and counters.
        QTest::newRow("flags M") << quint8(0x83) << quint8(6) << quint16(5) << quint16(3);
        QTest::newRow("outputs Q") << quint8(0x82) << quint8(0) << quint16(0) << quint16(2);
        QTest::newRow("inputs I") << quint8(0x81) << quint8(3) << quint16(1) << quint16(4);
        QTest::newRow("special memory SM") << quint8(0x05) << quint8(0) << quint16(30) << quint16(2);
        QTest::newRow("analog inputs AI") << quint8(0x06) << quint8(0) << quint16(0) << quint16(3);
        QTest::newRow("analog outputs AQ") << quint8(0x07) << quint8(0) << quint16(4) << quint16(1);
        QTest::newRow("2 timers") << quint8(31) << quint8(0) << quint16(5) << quint16(2);
        QTest::newRow("3 counters") << quint8(30) << quint8(0) << quint16(7) << quint16(3);
        QTest::newRow("timer status bits") << quint8(31) << quint8(1) << quint16(0) << quint16(4);
        QTest::newRow("counter status bits") << quint8(30) << quint8(1) << quint16(2) << quint16(2);
        // Words at successive byte addresses overlap by one byte, so 120 of them need 121 bytes,
        // 2000 to 2120.
        QTest::newRow("120 bytes of V memory") << quint8(0x84) << quint8(0) << quint16(2000) << quint16(120);
    }
    void reads()
    {
        QFETCH(quint8, area);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(quint16, count);
        PpiRig rig(m_Line, Station);
        QList<unsigned short> expected;
        // Both the value and the status bit of each element are set, whichever is read, so that a
        // driver that fetches the wrong one gets a wrong result.
        if (IsTimerOrCounter(area)) {
            for (int j = 0; j < count; ++j) {
                const quint16 value = quint16(0x1234 + 0x0101 * j);
                const bool on = j % 2 == 0;
                rig.device.SetCell(area, address + j, value);
                rig.device.SetCell(area + PpiSimulator::StatusArea, address + j, on ? 1 : 0);
                // A set status bit arrives as 0x0100. A value has its halves exchanged: 0x1234
                // becomes 0x3412, the outer cast dropping what the left shift pushes past 16 bits.
                expected << (access == 1 ? quint16(on ? 0x0100 : 0) : quint16((value >> 8) | (value << 8)));
            }
        } else {
            // The last word needs one byte beyond its own address. The analog areas are read with
            // twice as many bytes: 3 words take 8, of which the expected words use the first 4.
            const int bytes = area == 6 || area == 7 ? 2 * (count + 1) : count + 1;
            // Steps of 37 are odd, so the byte values do not repeat within 256 cells and a word
            // taken from a wrong address shows.
            for (int j = 0; j < bytes; ++j)
                rig.device.SetCell(area, address + j, quint8(area + 37 * j + 1));
            // For V memory from 0 the cells are 85, AA, CF, so the first two words are 0xAA85 and
            // 0xCFAA.
            for (int j = 0; j < count; ++j)
                expected << quint16(rig.device.Cell(area, address + j) | (rig.device.Cell(area, address + j + 1) << 8));
        }
        // The 9 is there to show that a read appends to the caller's list and leaves what it held.
        QList<unsigned short> values { 9 };
        QCOMPARE(rig.driver.Read(Station, area, access, address, count, values), quint16(1));
        QCOMPARE(values, QList<unsigned short>{ 9 } + expected);
        // The answer's items: whole elements of timers and counters, one byte more of a byte area.
        const int cells = IsTimerOrCounter(area) ? count : area == 6 || area == 7 ? 2 * (count + 1) : count + 1;
        // Exactly one access is expected, so a read split into several jobs or sent twice fails
        // even when its values are right.
        QCOMPARE(rig.device.Accesses(), (QList<PtyDeviceSimulator::Access>{ { area, address, cells, false } }));
    }

    // Writes: every value high byte first in its bytes; a timer or counter
    // takes its elements whole.
    void writes_data()
    {
        QTest::addColumn<quint8>("area");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<QList<unsigned short>>("values");
        QTest::addColumn<QList<quint16>>("cells");   // the device's cells from the address on
        using L = QList<unsigned short>;
        using C = QList<quint16>;
        QTest::newRow("V memory") << quint8(0x84) << quint16(100) << L{ 0x2A5C } << C{ 0x2A, 0x5C };
        QTest::newRow("flags M, 2 words") << quint8(0x83) << quint16(10) << L{ 0x0102, 0x0304 }
                                          << C{ 1, 2, 3, 4 };
        QTest::newRow("S") << quint8(0x04) << quint16(0) << L{ 0xFFEE } << C{ 0xFF, 0xEE };
        QTest::newRow("analog output") << quint8(0x07) << quint16(2) << L{ 0x1234 } << C{ 0x12, 0x34 };
        // A timer or counter takes one cell per value, with its bytes in order: 0x0123 is stored
        // as 0x0123, although a read would hand it back as 0x2301.
        QTest::newRow("2 timers") << quint8(31) << quint16(3) << L{ 0x0123, 0x0456 } << C{ 0x0123, 0x0456 };
        QTest::newRow("counter") << quint8(30) << quint16(1) << L{ 7 } << C{ 7 };
        L most;
        C mostCells;
        // The high byte counts up while the low byte counts down, so exchanged or shifted bytes
        // show: value 3 is 0x03FC and fills the cells 03 and FC.
        for (int j = 0; j < 112; ++j) {
            most << quint16(0x0100 * j + 0xFF - j);
            mostCells << quint16(j) << quint16(0xFF - j);
        }
        QTest::newRow("224 bytes: the most one telegram carries") << quint8(0x84) << quint16(300) << most
                                                                   << mostCells;
    }
    void writes()
    {
        QFETCH(quint8, area);
        QFETCH(quint16, address);
        QFETCH(QList<unsigned short>, values);
        QFETCH(QList<quint16>, cells);
        PpiRig rig(m_Line, Station);
        QCOMPARE(rig.driver.Writer(Station, area, 0, address, quint16(values.size()), values), quint16(1));
        QList<quint16> written;
        for (int j = 0; j < cells.size(); ++j)
            written << rig.device.Cell(area, address + j);
        QCOMPARE(written, cells);
    }

    // Areas that are not written answer 1 and send nothing; requests the
    // driver cannot make answer 3 and send nothing.
    void writesNotSent_data()
    {
        QTest::addColumn<quint8>("station");
        QTest::addColumn<quint8>("area");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("listSize");
        QTest::addColumn<quint16>("result");
        // The 1 is also the result of a write that was taken, so a caller cannot tell from it that
        // nothing was sent.
        QTest::newRow("inputs") << Station << quint8(0x81) << quint8(0) << 1 << 1 << quint16(1);
        QTest::newRow("special memory") << Station << quint8(0x05) << quint8(0) << 1 << 1 << quint16(1);
        QTest::newRow("analog inputs") << Station << quint8(0x06) << quint8(0) << 1 << 1 << quint16(1);
        QTest::newRow("timer status bit") << Station << quint8(31) << quint8(1) << 1 << 1 << quint16(1);
        QTest::newRow("counter status bit") << Station << quint8(30) << quint8(1) << 1 << 1 << quint16(1);
        QTest::newRow("station 0") << quint8(0) << quint8(0x84) << quint8(0) << 1 << 1 << quint16(3);
        QTest::newRow("list shorter than count") << Station << quint8(0x84) << quint8(0) << 2 << 1 << quint16(3);
        // This row and the two below are the first counts past 224 bytes: 113 words of 2 bytes, 45
        // timers of 5 and 75 counters of 3.
        QTest::newRow("226 bytes of V memory") << Station << quint8(0x84) << quint8(0) << 113 << 113 << quint16(3);
        QTest::newRow("45 timers: 225 bytes") << Station << quint8(31) << quint8(0) << 45 << 45 << quint16(3);
        QTest::newRow("75 counters: 225 bytes") << Station << quint8(30) << quint8(0) << 75 << 75 << quint16(3);
    }
    void writesNotSent()
    {
        QFETCH(quint8, station);
        QFETCH(quint8, area);
        QFETCH(quint8, access);
        QFETCH(int, count);
        QFETCH(int, listSize);
        QFETCH(quint16, result);
        PtyPeer device(m_Line.Second());
        CComPro_Siemens driver;
        QVERIFY(SerialRequests::Open(driver, m_Line.First()));
        QList<unsigned short> values;
        for (int i = 0; i < listSize; ++i)
            values << quint16(i);
        QCOMPARE(driver.Writer(station, area, access, 0, quint16(count), values), result);
        QList<unsigned short> none;
        // Only station 0 rules out a read as well. In the other rows a read would be a proper
        // request and would put a telegram on the line, failing the check below.
        if (station == 0)
            QCOMPARE(driver.Read(station, area, access, 0, 1, none), quint16(3));
        QCOMPARE(device.Read(100), QByteArray());
    }

    // Faults of the simulated controller, each on every attempt, or on the
    // first only with one retry; a refused write never restarts the controller.
    void simulatorFaults_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("answers");   // faulty answers (-1 every one)
        QTest::addColumn<quint16>("retries");
        QTest::addColumn<quint16>("result");
        QTest::newRow("read, silent") << false << int(Fault::Silent) << -1 << quint16(0) << quint16(2);
        QTest::newRow("read, item refused") << false << int(Fault::ErrorCode) << -1 << quint16(0) << quint16(258);
        QTest::newRow("read, bad check byte") << false << int(Fault::BadCheck) << -1 << quint16(0) << quint16(259);
        // An attempt is two frames, the job and the poll, so two faulty answers spoil the first
        // attempt and leave the retry a working controller.
        QTest::newRow("read, bad check, then good") << false << int(Fault::BadCheck) << 2 << quint16(1)
                                                    << quint16(1);
        // The result 229 is 0xE5, the acknowledgement that did not come; a read that meets the
        // same silence gives 2.
        QTest::newRow("write, silent: no acknowledgement") << true << int(Fault::Silent) << -1 << quint16(0)
                                                           << quint16(229);
        // A refused write passes on the controller's item code above 512, while a refused read
        // gives a fixed 258.
        QTest::newRow("write, item refused") << true << int(Fault::ErrorCode) << -1 << quint16(1)
                                             << quint16(512 + PpiSimulator::RefusedItem);
        QTest::newRow("write, bad check byte") << true << int(Fault::BadCheck) << -1 << quint16(0) << quint16(256);
        QTest::newRow("write, refused, then taken") << true << int(Fault::ErrorCode) << 2 << quint16(1)
                                                    << quint16(1);
    }
    void simulatorFaults()
    {
        QFETCH(bool, write);
        QFETCH(int, fault);
        QFETCH(int, answers);
        QFETCH(quint16, retries);
        QFETCH(quint16, result);
        PpiRig rig(m_Line, Station, { retries });
        rig.device.SetFault(Fault(fault), answers);
        rig.device.SetCell(0x84, 8, 0x11);
        QList<unsigned short> values { 0x4242 };
        QCOMPARE(write ? rig.driver.Writer(Station, 0x84, 0, 8, 1, values)
                       : rig.driver.Read(Station, 0x84, 0, 8, 1, values),
                 result);
        // Only a successful read adds a value; after a failure the list is as the caller passed
        // it.
        QCOMPARE(values.size(), !write && result == 1 ? 2 : 1);
        QCOMPARE(rig.device.StartJobs(), 0);
        // The device takes a write it does not refuse, whether its answer arrives or not.
        const bool taken = write && (result == 1 || Fault(fault) != Fault::ErrorCode);
        // With a silent device or a bad check byte the write fails for the caller, but the cell
        // has already changed: an error result does not mean that the memory is untouched.
        QCOMPARE(rig.device.Cell(0x84, 8), quint16(taken ? 0x42 : 0x11));
    }

    // Answers no simulator gives: a telegram after the acknowledgement 0xE5.
    void scriptedAnswers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<quint16>("result");
        // The request: one value of V memory byte 8 of station 2.
        const QByteArray data = Hex("11 22");
        QTest::newRow("good read") << false << ReadAnswer(0xFF, 0x04, 16, data) << quint16(1);
        // Telegram works out a valid check byte for the altered body, so the source 03 is the only
        // thing the driver can object to.
        QTest::newRow("another station") << false
            << Telegram(Hex("00 03 08 32 03 00 00 3B 1B 00 02 00 06 00 00 04 01 FF 04 00 10 11 22")) << quint16(256);
        QTest::newRow("write function in a read answer") << false
            << Telegram(Hex("00 02 08 32 03 00 00 3B 1B 00 02 00 06 00 00 05 01 FF 04 00 10 11 22")) << quint16(257);
        // The whole answer has 29 bytes. Its first 26 lack the last data byte, the check and the
        // end, though the length bytes still announce the full body.
        QTest::newRow("no end delimiter") << false << ReadAnswer(0xFF, 0x04, 16, data).left(26) << quint16(2);
        // This row and the next break the match from either side: a field of 24 bits over 2 bytes,
        // then 16 bits over 3 bytes.
        QTest::newRow("length field of 3 bytes") << false << ReadAnswer(0xFF, 0x04, 24, data) << quint16(260);
        QTest::newRow("data of 3 bytes") << false << ReadAnswer(0xFF, 0x04, 16, Hex("11 22 33")) << quint16(260);
        QTest::newRow("timer size in a byte answer") << false << ReadAnswer(0xFF, 0x09, 16, data) << quint16(260);
        const QByteArray good = Telegram(Hex("00 02 08 32 03 00 00 3B 1D 00 02 00 01 00 00 05 01 FF"));
        QTest::newRow("good write") << true << good << quint16(1);
        QTest::newRow("write answer of 23 bytes") << true << good.left(23) << quint16(32);
        // The length and check bytes fit the extra byte, so the answer is refused for its size
        // alone: a good write answer has 24 bytes.
        QTest::newRow("write answer of 25 bytes")
            << true << Telegram(Hex("00 02 08 32 03 00 00 3B 1D 00 02 00 01 00 00 05 01 FF 00")) << quint16(32);
        QTest::newRow("write answer of another station")
            << true << Telegram(Hex("00 04 08 32 03 00 00 3B 1D 00 02 00 01 00 00 05 01 FF")) << quint16(256);
    }
    void scriptedAnswers()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, answer);
        QFETCH(quint16, result);
        PpiScriptRig rig(m_Line, QList<QByteArray>{ Hex("E5"), answer });
        QVERIFY(rig.opened);
        QList<unsigned short> values { 0x2A5C };
        QCOMPARE(write ? rig.driver.Writer(Station, 0x84, 0, 8, 1, values)
                       : rig.driver.Read(Station, 0x84, 0, 8, 1, values),
                 result);
        // A read puts the first data byte in the low half, so 11 22 is appended as 0x2211 behind
        // the value already there.
        const QList<unsigned short> expected = !write && result == 1 ? QList<unsigned short>{ 0x2A5C, 0x2211 }
                                                                     : QList<unsigned short>{ 0x2A5C };
        QCOMPARE(values, expected);
        // The job and the poll and nothing more: a refused answer leads neither to another attempt
        // nor to a start job.
        QCOMPARE(rig.device.Received().size(), 2);
    }

    // The start job goes to the station it is given, its check byte
    // following, and is fetched by a poll of that station.
    void startJob_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<QByteArray>("job");
        const QByteArray head = Hex("68 21 21 68");
        const QByteArray rest = Hex("00 6C 32 01 00 00 3B 1A 00 14 00 00 28 00 00 00 00 00 00 FD 00 00 09")
                                + "P_PROGRAM";
        // The 21 in the head is 33 body bytes: the station, 23 fixed bytes and the 9 of the name.
        // Station 5 adds 3 to the sum, which takes the check from FF past 256 to 02.
        QTest::newRow("station 2") << 2 << head + Hex("02") + rest + Hex("FF 16");
        QTest::newRow("station 5") << 5 << head + Hex("05") + rest + Hex("02 16");
    }
    void startJob()
    {
        QFETCH(int, station);
        QFETCH(QByteArray, job);
        PpiRig rig(m_Line, station);
        // The call returns false even though the controller takes the job, so the frames received
        // are what shows that it worked.
        QVERIFY(!rig.driver.ShackHands(quint8(station)));
        // The controller may record the poll after the call has returned, so the count is waited
        // for.
        QTRY_COMPARE_WITH_TIMEOUT(rig.device.Received().size(), 2, 1000);
        QCOMPARE(rig.device.Received().at(0), job);
        const quint8 check = quint8(station + 0x5C);
        QCOMPARE(rig.device.Received().at(1), Hex("10") + char(station) + Hex("00 5C") + char(check) + Hex("16"));
        QCOMPARE(rig.device.StartJobs(), 1);
        QCOMPARE(rig.device.StartStation(), station);
    }

    // A retry count of -1 leaves no attempt to make, not even the first: reads and writes give 0,
    // which is neither the success value 1 nor one of the error results above.
    void negativeRetryCountSendsNothing()
    {
        PtyPeer device(m_Line.Second());
        CComPro_Siemens driver;
        QVERIFY(SerialRequests::Open(driver, m_Line.First(), 1, 7, quint16(-1)));
        QList<unsigned short> values { 1 };
        QCOMPARE(driver.Read(Station, 0x84, 0, 0, 1, values), quint16(0));
        QCOMPARE(driver.Writer(Station, 0x84, 0, 0, 1, values), quint16(0));
        QVERIFY(!driver.ShackHands(Station));
        // ShackHands returns false after a job that was sent too, so only the empty line shows
        // that none of the three calls sent anything.
        QCOMPARE(device.Read(100), QByteArray());
    }
};

// The class uses Q_OBJECT inside a source file, so its generated meta-object code has to be
// included after it, as below; without that the program does not link.
QTEST_MAIN(TestSiemensPpi)
#include "tst_siemens_ppi.moc"

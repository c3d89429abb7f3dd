// The Delta DVP driver (Modbus ASCII) against a simulated controller over a
// pseudo-terminal pair (the simulated-device rig): exact request frames, values both ways, the 32-bit
// counters, bits, refusals and faulty answers.
#include "ComPro_DeltaDVP.h"
#include "DeltaDvpSimulator.h"
#include "PtyPair.h"
#include "SerialRequests.h"
#include "SimulatedDevice.h"

#include <QtTest>

namespace {

using Fault = PtyDeviceSimulator::Fault;

using SerialRequests::Open;
using DeltaRig = SimulatedDevice::Rig<ComPro_DeltaDVP, DeltaDvpSimulator>;
using DeltaScriptRig = SimulatedDevice::Rig<ComPro_DeltaDVP, ScriptedPtyPeer>;

// The caller's hex already ends in the LRC, so the expected frames stay literal and the driver's
// own LRC is measured against them. The LRC is the two's complement of the byte sum: 01 03 10 00
// 00 02 adds up to 0x16, which gives EA.
QByteArray Ascii(const QByteArray& hex)
{
    return ':' + hex + "\r\n";
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot named before it. The tests build their own driver, so connection state does not
// carry over from one row to the next; only the line is shared.
class TestDeltaDvp : public QObject
{
    Q_OBJECT

private:
    // Started once and used by every test here. The driver opens First() and the simulated side
    // sits on Second().
    PtyPair m_Line;

private Q_SLOTS:
    // Qt Test calls this before the tests and skips them all if it fails, so a missing
    // pseudo-terminal pair shows up as one clear message and not as a timeout in every row.
    void initTestCase() { QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair"); }

    // Requests byte for byte, and what the simulated controller then holds or answered.
    void requests_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<QList<quint16>>("values");   // written, or expected from a read
        QTest::addColumn<QByteArray>("request");
        using L = QList<quint16>;
        // The addresses and counts in the frame are plain hex, high byte first: 1000 and 0002
        // after station 01 and function 03.
        QTest::newRow("two registers") << false << quint8(0) << quint8(0) << quint16(0x1000) << quint16(2)
                                       << L{ 0x2A5C, 0x7E31 } << Ascii("010310000002EA");
        // A single register goes out as function 06 without a byte count; the two-register row
        // further down uses function 10 with the byte count 04. Both forms need a row because the
        // driver picks between them by count.
        QTest::newRow("one register") << true << quint8(0) << quint8(0) << quint16(0x1000) << quint16(1)
                                      << L{ 0x2A5C } << Ascii("010610002A5C63");
        // Bits are selected by access 1, not by the register type. On is sent as FF00 and off as
        // 0000.
        QTest::newRow("bit on") << true << quint8(0) << quint8(1) << quint16(0x0800) << quint16(1) << L{ 1 }
                                << Ascii("01050800FF00F3");
        QTest::newRow("bit off") << true << quint8(0) << quint8(1) << quint16(0x0800) << quint16(1) << L{ 0 }
                                 << Ascii("010508000000F2");
        QTest::newRow("two registers written") << true << quint8(0) << quint8(0) << quint16(0x1000) << quint16(2)
                                               << L{ 0x2A5C, 0x7E31 } << Ascii("011010000002042A5C7E31A4");
        // These counters hold 32 bits each and arrive low word first: 0x00012A5C becomes 0x2A5C,
        // 0x0001. At 0x0EFF a count of 2 goes out as a request for 0001, yet two values still come
        // back.
        QTest::newRow("last 32-bit counter asks for one register") << false << quint8(255) << quint8(0)
            << quint16(0x0EFF) << quint16(2) << L{ 0x2A5C, 0x0001 } << Ascii("01030EFF0001EE");
        // Here the count of 2 is sent unchanged and brings two whole counters, so the list gains
        // four values: 0x00010002 and 0x00030004, each split low word first.
        QTest::newRow("other 32-bit counters: four bytes each") << false << quint8(255) << quint8(0)
            << quint16(0x0EC8) << quint16(2) << L{ 0x0002, 0x0001, 0x0004, 0x0003 } << Ascii("01030EC8000224");
        // Bit answers are packed 16 to a value, lowest address in the lowest bit. Bits 0 and 2
        // give 0x05 and bits 8 and 9 give 0x03 in the next byte, hence 0x0305.
        QTest::newRow("10 bits: one value") << false << quint8(0) << quint8(1) << quint16(0) << quint16(10)
                                            << L{ 0x0305 } << Ascii("01020000000AF3");
        QTest::newRow("8 bits: the byte as one value") << false << quint8(0) << quint8(1) << quint16(0)
                                                       << quint16(8) << L{ 0x0005 } << Ascii("010200000008F5");
        // The third answer byte starts a second value: bits 16 and 19 land at positions 0 and 3,
        // which makes 0x0009.
        QTest::newRow("20 bits: two values") << false << quint8(0) << quint8(1) << quint16(0) << quint16(20)
                                             << L{ 0x0305, 0x0009 } << Ascii("010200000014E9");
    }
    void requests()
    {
        QFETCH(bool, write);
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(quint16, count);
        QFETCH(QList<quint16>, values);
        QFETCH(QByteArray, request);
        DeltaRig rig(m_Line, 1);
        QVERIFY(rig.opened);
        // Every row gets the same contents, whatever it reads. The set bits are spread over three
        // bytes so that a wrong byte order or a dropped last byte changes the expected values.
        for (int bit : { 0, 2, 8, 9, 16, 19 })
            rig.device.SetBit(bit, true);
        rig.device.SetRegister(0x1000, 0x2A5C);
        rig.device.SetRegister(0x1001, 0x7E31);
        rig.device.SetCounter32(0x0EFF, 0x00012A5C);
        rig.device.SetCounter32(0x0EC8, 0x00010002);
        rig.device.SetCounter32(0x0EC9, 0x00030004);
        if (write) {
            // The bit starts out opposite to the value about to be written, so the check
            // afterwards passes only if the write really changed it.
            if (access == 1)
                rig.device.SetBit(address, !values.first());
            QList<unsigned short> list = values;
            QCOMPARE(rig.driver.Writer(1, regType, access, address, count, list), quint16(1));
            for (int i = 0; i < count; ++i) {
                if (access == 1)
                    QCOMPARE(rig.device.Bit(address), values.first() != 0);
                else
                    QCOMPARE(rig.device.Register(address + i), values.at(i));
            }
        } else {
            // The 9 is there to show that Read appends to the list it is given and keeps what was
            // already in it.
            QList<unsigned short> list { 9 };
            QCOMPARE(rig.driver.Read(1, regType, access, address, count, list), quint16(1));
            QCOMPARE(list, QList<unsigned short>{ 9 } + values);
        }
        // TakenIn() must hold before Received() is compared, otherwise the list might not yet
        // contain everything the driver sent.
        QVERIFY(rig.TakenIn());
        QCOMPARE(rig.device.Received(), QList<QByteArray>{ request });
    }

    // Answers of every kind to a read of two registers at 0x1000 (or to the
    // write of one there).
    void answers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("answer");   // empty: silence
        QTest::addColumn<quint16>("result");
        QTest::addColumn<QList<quint16>>("values");
        using L = QList<quint16>;
        // Results as the rows pin them down: 1 is success, 2 is no answer, 256 is an answer that
        // does not fit the request, and 512 plus the function byte is an exception.
        QTest::newRow("two registers") << false << Ascii("0103042A5C7E31C3") << quint16(1) << L{ 0x2A5C, 0x7E31 };
        // 643 is 512 + 0x83, the read function 03 with its top bit set. The exception code 02 in
        // the frame does not enter the result.
        QTest::newRow("exception to a register read") << false << Ascii("0183027A") << quint16(643) << L{};
        QTest::newRow("wrong LRC") << false << Ascii("0103042A5C7E31C4") << quint16(256) << L{};
        // The LRC of this frame is right for its bytes, so only the station number can cause the
        // refusal. The rows for the byte count, the short answer and the echo of another address
        // are built the same way.
        QTest::newRow("other station") << false << Ascii("0203042A5C7E31C2") << quint16(256) << L{};
        // The request was for two registers, so a well-formed answer carrying one is still refused
        // and adds nothing to the list.
        QTest::newRow("byte count of one register") << false << Ascii("0103022A5C74")
                                                    << quint16(256) << L{};
        QTest::newRow("short answer") << false << Ascii("01FF") << quint16(256) << L{};
        QTest::newRow("silence") << false << QByteArray() << quint16(2) << L{};
        QTest::newRow("write echo") << true << Ascii("010610002A5C63") << quint16(1) << L{};
        QTest::newRow("write echo of another address") << true << Ascii("010610012A5C62") << quint16(256) << L{};
        QTest::newRow("exception to a write") << true << Ascii("01860277") << quint16(512 + 0x86) << L{};
    }
    void answers()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, answer);
        QFETCH(quint16, result);
        QFETCH(QList<quint16>, values);
        DeltaScriptRig rig(m_Line, QList<QByteArray>{ answer });
        QVERIFY(rig.opened);
        // The list starts empty, so for a failed read the comparison with an empty list proves
        // that no partial values were added.
        QList<unsigned short> list;
        if (write) {
            list = { 0x2A5C };
            QCOMPARE(rig.driver.Writer(1, 0, 0, 0x1000, 1, list), result);
        } else {
            QCOMPARE(rig.driver.Read(1, 0, 0, 0x1000, 2, list), result);
            QCOMPARE(list, values);
        }
        QVERIFY(rig.TakenIn());
        // Exactly one request, also after a bad answer or silence: the driver does not repeat it
        // by itself.
        QCOMPARE(rig.device.Received().size(), 1);
    }

    // The simulated controller told to stay silent, refuse or spoil its LRC.
    void simulatorFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<quint16>("readResult");
        QTest::addColumn<quint16>("writeResult");
        QTest::newRow("silent") << int(Fault::Silent) << quint16(2) << quint16(2);
        // 0x83 and 0x90 are functions 03 and 10 with the top bit set, so the write behind this
        // check goes out as function 10, the form used for several registers.
        QTest::newRow("refusing") << int(Fault::ErrorCode) << quint16(512 + 0x83) << quint16(512 + 0x90);
        QTest::newRow("bad LRC") << int(Fault::BadCheck) << quint16(256) << quint16(256);
    }
    void simulatorFaults()
    {
        QFETCH(int, fault);
        QFETCH(quint16, readResult);
        QFETCH(quint16, writeResult);
        DeltaRig rig(m_Line, 1);
        QVERIFY(rig.opened);
        SerialRequests::CheckFault(rig.driver, rig.device, Fault(fault), { 1, 0, 0x1000 }, readResult, writeResult);
    }

    // Writes the frame cannot carry are refused and send nothing.
    void refusedWrites_data()
    {
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<int>("listSize");
        QTest::newRow("list shorter than count") << quint8(0) << quint16(3) << 2;
        // Two bytes per register make 256, one more than the single byte-count byte can hold; cut
        // to eight bits it would read 0.
        QTest::newRow("128 registers: the byte count would wrap") << quint8(0) << quint16(128) << 128;
        QTest::newRow("no value") << quint8(0) << quint16(0) << 0;
        QTest::newRow("a bit without a value") << quint8(1) << quint16(0) << 0;
    }
    void refusedWrites()
    {
        QFETCH(quint8, access);
        QFETCH(quint16, count);
        QFETCH(int, listSize);
        ComPro_DeltaDVP driver;
        QVERIFY(Open(driver, m_Line.First()));
        SerialRequests::CheckRefusedWrite(driver, m_Line.Second(), { 1, 0, 0 }, access, count, listSize);
    }

    // The most registers one write carries, read back in one request.
    void longestWriteRoundTrip()
    {
        DeltaRig rig(m_Line, 7);
        QVERIFY(rig.opened);
        QList<unsigned short> many;
        // The values fall by 3 from 0xF00D (0xF00D, 0xF00A, 0xF007 and so on), so no two
        // neighbours are equal and a shifted or swapped register shows up in the comparison.
        for (int i = 0; i < ComPro_DeltaDVP::MaxWriteRegisters; ++i)
            many.append(quint16(0xF00D - 3 * i));
        QCOMPARE(rig.driver.Writer(7, 0, 0, 0x1100, quint16(many.size()), many), quint16(1));
        QList<unsigned short> back;
        QCOMPARE(rig.driver.Read(7, 0, 0, 0x1100, quint16(many.size()), back), quint16(1));
        QCOMPARE(back, many);
    }
};

// Supplies main(). The test class is declared in a .cpp, so the moc output has to be included
// after it for the Q_OBJECT code to be built.
QTEST_MAIN(TestDeltaDvp)
#include "tst_delta_dvp.moc"

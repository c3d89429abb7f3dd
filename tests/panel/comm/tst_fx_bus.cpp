// The FX programming-port drivers (the FX3U "E" commands, the maker's bus
// with its one-character commands, the KZ10 bus with its change of line
// speed) against a simulated controller over a pseudo-terminal pair: exact
// request frames, values both ways, faulty answers and the speed cycle.
#include "ComPro_FX3Ubus.h"
#include "ComPro_Vorlexbus.h"
#include "ComPro_VorlexKz10bus.h"
#include "FxSimulator.h"
#include "ModbusPeer.h"
#include "PtyPair.h"
#include "SerialRequests.h"
#include "SimulatedDevice.h"

#include <QtTest>
#include <memory>

namespace {

using Fault = PtyDeviceSimulator::Fault;

// Speeds are passed as codes, not as bits per second. The tests below also use 2 for 4800, 4 for
// 19200, 5 for 38400 and 6 for 57600.
const quint8 Baud9600 = 3;
const quint8 Baud115200 = 7;
using SerialRequests::Open;
using Fx3uRig = SimulatedDevice::Rig<ComPro_FX3Ubus, FxSimulator>;
using Kz10Rig = SimulatedDevice::Rig<ComPro_VorlexKz10bus, FxSimulator>;
using FxScriptRig = SimulatedDevice::Rig<ComPro_FX3Ubus, ScriptedPtyPeer>;

// Builds the driver a data row names, so one test body can cover several of them through the base
// class. The caller owns the result. Any name other than the first two gives the KZ10 driver.
std::unique_ptr<BaseComProtocol> Make(const QString& kind)
{
    if (kind == "fx3u")
        return std::make_unique<ComPro_FX3Ubus>();
    if (kind == "vorlex")
        return std::make_unique<ComPro_Vorlexbus>();
    return std::make_unique<ComPro_VorlexKz10bus>();
}

// STX, body, ETX and the sum given in hex.
QByteArray FxFrame(const QByteArray& body, const QByteArray& sum)
{
    // The sum follows the ETX and covers body and ETX but not the STX: for A5 that is 0x41 + 0x35
    // + 0x03 = 0x79. It is passed in as text so that rows can also give a wrong one.
    return '\x02' + body + '\x03' + sum;
}

} // namespace

// The first tests treat the drivers as plain request and answer machines. The KZ10 tests at the
// end follow state kept between calls, namely the current line speed and when to change it, so
// there the order of the requests matters.
class TestFxBus : public QObject
{
    Q_OBJECT

private:
    PtyPair m_Line;

private Q_SLOTS:
    // The simulated controller and the scripted peer both live on this pair, so without it Qt Test
    // stops here and runs nothing else.
    void initTestCase() { QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair"); }

    // Request frames byte for byte; each request is also carried out by the
    // simulated controller.
    void requestFrames_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<QList<quint16>>("values");   // written, or the count of a read
        QTest::addColumn<QByteArray>("request");
        using L = QList<quint16>;
        // The word address is doubled into a byte address and the count is in bytes: word 0x2000
        // becomes 4000 and one word becomes 02.
        QTest::newRow("fx3u read one word") << "fx3u" << false << quint8(0) << quint16(0x2000) << L{ 0 }
                                            << FxFrame("E00400002", "CE");
        // The address goes high byte first but the data low byte first: 0x2A5C is sent as 5C2A.
        QTest::newRow("fx3u write one word") << "fx3u" << true << quint8(0) << quint16(0x2000) << L{ 0x2A5C }
                                             << FxFrame("E104000025C2A", "BA");
        // Forcing a bit uses the address as it is, not doubled, and low byte first: 0x0500 becomes
        // 0005. E7 forces on and E8 forces off, and access 1 and 2 both lead here.
        QTest::newRow("fx3u force on") << "fx3u" << true << quint8(2) << quint16(0x0500) << L{ 1 }
                                       << FxFrame("E70005", "44");
        // 0x0100 is zero in its low byte, so this row fails if only eight bits of the value are
        // tested.
        QTest::newRow("fx3u any non-zero value forces on") << "fx3u" << true << quint8(1) << quint16(0x0500)
                                                           << L{ 0x0100 } << FxFrame("E70005", "44");
        QTest::newRow("fx3u force off") << "fx3u" << true << quint8(1) << quint16(0x0500) << L{ 0 }
                                        << FxFrame("E80005", "45");
        // Doubling 0x8001 gives 0x10002, of which the four address digits keep 0002.
        QTest::newRow("fx3u word address wraps to 16 bits") << "fx3u" << false << quint8(0) << quint16(0x8001)
                                                            << L{ 0 } << FxFrame("E00000202", "CC");
        // The empty list makes the count 0. The request is still sent, with a byte count of 00,
        // and succeeds without values.
        QTest::newRow("fx3u read of no word") << "fx3u" << false << quint8(0) << quint16(0x10) << L{}
                                              << FxFrame("E00002000", "CA");
        // The one-character commands drop the E and the second digit: E00 becomes 0, E10 becomes
        // 1, E7 becomes 7 and E8 becomes 8. Address, count and data stay the same.
        QTest::newRow("short read") << "vorlex" << false << quint8(0) << quint16(0x2000) << L{ 0 }
                                    << FxFrame("0400002", "59");
        QTest::newRow("short write") << "vorlex" << true << quint8(0) << quint16(0x2000) << L{ 0x2A5C }
                                     << FxFrame("14000025C2A", "45");
        QTest::newRow("short force on") << "vorlex" << true << quint8(1) << quint16(0x0500) << L{ 1 }
                                        << FxFrame("70005", "FF");
        QTest::newRow("short force off") << "vorlex" << true << quint8(1) << quint16(0x0500) << L{ 0 }
                                         << FxFrame("80005", "00");
        // At 9600 the KZ10 driver sends no probes and no speed change, so its first frame is the
        // request itself.
        QTest::newRow("kz10 at 9600 is the fx3u") << "kz10" << false << quint8(0) << quint16(0x2000) << L{ 0 }
                                                  << FxFrame("E00400002", "CE");
    }
    void requestFrames()
    {
        QFETCH(QString, driver);
        QFETCH(bool, write);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(QList<quint16>, values);
        QFETCH(QByteArray, request);
        FxSimulator plc(m_Line.Second());
        plc.start();
        auto d = Make(driver);
        // Port type 3 is RS-422, the one on which the KZ10 driver changes speed. The speed is
        // fixed at 9600 so that this does not happen here and the request stays the only frame.
        QVERIFY(Open(*d, m_Line.First(), 3, Baud9600));
        QList<unsigned short> list = values;
        const quint16 result = write ? d->Writer(1, 0, access, address, quint16(values.size()), list)
                                     : d->Read(1, 0, access, address, quint16(values.size()), list);
        QCOMPARE(result, quint16(1));
        QCOMPARE(plc.Received(), QList<QByteArray>{ request });
        if (write && access != 0)
            QCOMPARE(plc.Bit(address), values.first() != 0);
        else if (write)
            QCOMPARE(plc.Word(address), values.first());
        else
            QCOMPARE(list.size(), 2 * values.size());
    }

    // Words go low byte first both ways; what one driver writes the other reads.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("fx3u") << "fx3u";
        QTest::newRow("vorlex") << "vorlex";
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, driver);
        FxSimulator plc(m_Line.Second());
        plc.start();
        auto d = Make(driver);
        QVERIFY(Open(*d, m_Line.First()));
        // The two bytes of each word differ, so a swap of high and low byte cannot go unnoticed.
        plc.SetWord(0x1000, 0x2A5C);
        plc.SetWord(0x1001, 0xFF01);
        QList<unsigned short> read;
        QCOMPARE(d->Read(0, 0, 0, 0x1000, 2, read), quint16(1));
        QCOMPARE(read, (QList<unsigned short>{ 0x2A5C, 0xFF01 }));

        QList<unsigned short> many;
        // All 64 values are different, for example 0x1112 at 1, 0x1121 at 16 and 0x3372 at 63, so
        // words that are repeated, lost or out of place break the comparison.
        for (int i = 0; i < 64; ++i)
            many.append(quint16(0x1111 * (i % 15) + i));
        QCOMPARE(d->Writer(0, 0, 0, 0x0300, 64, many), quint16(1));
        // 64 words: a byte count of 128 ("80") and 4 digits per word.
        const QByteArray sent = plc.Received().last();
        // STX, E10, four address digits, two count digits, 256 data digits, ETX and two sum digits
        // make 1 + 3 + 4 + 2 + 256 + 1 + 2 = 269. The short command is one character instead of
        // three, which also moves the count from position 8 to 6.
        QCOMPARE(sent.size(), 269 - (driver == "vorlex" ? 2 : 0));
        QCOMPARE(sent.mid(driver == "vorlex" ? 6 : 8, 2), QByteArray("80"));
        QList<unsigned short> back;
        QCOMPARE(d->Read(0, 0, 0, 0x0300, 64, back), quint16(1));
        QCOMPARE(back, many);
    }

    // Answers of every kind to a read of three words (16 answer bytes) and
    // to a write of one.
    void answers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("answer");   // empty: silence
        QTest::addColumn<quint16>("result");
        QTest::addColumn<QList<quint16>>("values");
        using L = QList<quint16>;
        // STX, twelve digits, ETX and two sum digits are the 16 bytes expected for three words.
        // Each word is low byte first, so 5C2A reads as 0x2A5C.
        const QByteArray good = FxFrame("5C2A0100FFFF", "C7");
        QTest::newRow("three words") << false << good << quint16(1) << L{ 0x2A5C, 0x0001, 0xFFFF };
        // Lower-case data digits are accepted and change the sum: six letters each add 0x20, which
        // takes C7 to 87.
        QTest::newRow("lower-case digits") << false << FxFrame("5c2a0100ffff", "87")
                                           << quint16(1) << L{ 0x2A5C, 0x0001, 0xFFFF };
        QByteArray parity = good;
        // The top bit has to be removed before the sum is worked out. Left in place on the twelve
        // digits and the ETX, it would turn C7 into 47 and the answer would be refused.
        for (char& c : parity)
            c = char(c | 0x80);
        QTest::newRow("bit 7 set on every byte") << false << parity << quint16(1) << L{ 0x2A5C, 0x0001, 0xFFFF };
        // The sum is right for the shortened data, so only the length can give it away. The
        // 17-byte row does the same on the long side.
        QTest::newRow("15 bytes") << false << FxFrame("5C2A0100FFF", "81") << quint16(256) << L{};
        QTest::newRow("17 bytes") << false << FxFrame("5C2A0100FFFF0", "F7") << quint16(256) << L{};
        QTest::newRow("wrong sum") << false << FxFrame("5C2A0100FFFF", "C8") << quint16(256) << L{};
        // Unlike the data digits, the sum digits are compared in upper case only.
        QTest::newRow("lower-case sum") << false << FxFrame("5C2A0100FFFF", "c7") << quint16(256) << L{};
        // A refusal on this bus is a single NAK without a code, so it gives the same 256 as a
        // damaged answer.
        QTest::newRow("NAK to a read") << false << QByteArray("\x15") << quint16(256) << L{};
        QTest::newRow("silence") << false << QByteArray() << quint16(2) << L{};
        QTest::newRow("ACK to a write") << true << QByteArray("\x06") << quint16(1) << L{};
        QTest::newRow("NAK to a write") << true << QByteArray("\x15") << quint16(256) << L{};
        // A write is confirmed by exactly one ACK; anything after it makes the whole answer
        // invalid.
        QTest::newRow("ACK and more") << true << QByteArray("\x06\x06") << quint16(256) << L{};
    }
    void answers()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, answer);
        QFETCH(quint16, result);
        QFETCH(QList<quint16>, values);
        FxScriptRig rig(m_Line, QList<QByteArray>{ answer });
        QVERIFY(rig.opened);
        QList<unsigned short> list { 7 };
        if (write) {
            QCOMPARE(rig.driver.Writer(0, 0, 0, 0x10, 1, list), result);
        } else {
            // The 7 is only meant for the write. Clearing it lets the read be compared with the
            // expected values alone, or with an empty list after a failure.
            list.clear();
            QCOMPARE(rig.driver.Read(0, 0, 0, 0x10, 3, list), result);
            QCOMPARE(list, values);
        }
        QVERIFY(rig.TakenIn());
        QCOMPARE(rig.device.Received().size(), 1);
    }

    // The simulated controller told to stay silent, refuse or spoil its sum.
    void simulatorFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<quint16>("readResult");
        QTest::addColumn<quint16>("writeResult");
        QTest::newRow("silent") << int(Fault::Silent) << quint16(2) << quint16(2);
        QTest::newRow("refusing (NAK)") << int(Fault::ErrorCode) << quint16(256) << quint16(256);
        // A write is answered by a bare ACK that carries no sum, so there is nothing to spoil and
        // the write succeeds.
        QTest::newRow("bad sum") << int(Fault::BadCheck) << quint16(256) << quint16(1);
    }
    void simulatorFaults()
    {
        QFETCH(int, fault);
        QFETCH(quint16, readResult);
        QFETCH(quint16, writeResult);
        Fx3uRig rig(m_Line, 0);
        QVERIFY(rig.opened);
        SerialRequests::CheckFault(rig.driver, rig.device, Fault(fault), { 0, 0, 0x10 }, readResult, writeResult);
    }

    // Writes the frame cannot carry are refused and send nothing.
    void refusedWrites_data()
    {
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<int>("listSize");
        QTest::newRow("list shorter than count") << quint8(0) << quint16(3) << 2;
        // 128 words are 256 bytes, and the two count digits end at FF.
        QTest::newRow("128 words: the byte count would wrap") << quint8(0) << quint16(128) << 128;
        QTest::newRow("a bit write without a value") << quint8(1) << quint16(0) << 0;
    }
    void refusedWrites()
    {
        QFETCH(quint8, access);
        QFETCH(quint16, count);
        QFETCH(int, listSize);
        // Both command styles must refuse alike, so every row runs once with the long commands and
        // once with the short ones, each on a new driver.
        for (const QString kind : { "fx3u", "vorlex" }) {
            auto d = Make(kind);
            QVERIFY(Open(*d, m_Line.First()));
            SerialRequests::CheckRefusedWrite(*d, m_Line.Second(), { 0, 0, 0 }, access, count, listSize);
        }
    }

    // --- the KZ10 speed change ---------------------------------------------------

    void kz10SetUp_data()
    {
        QTest::addColumn<quint8>("portType");
        QTest::addColumn<quint8>("baud");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<quint8>("endBaud");
        const QByteArray enq("\x05");
        // The driver first probes with ENQ, then asks for the new speed, then probes again to see
        // that the controller followed. The digit after A selects the speed.
        QTest::newRow("RS-422 at 115200: probe, switch, probe") << quint8(3) << Baud115200
            << QList<QByteArray>{ enq, FxFrame("A5", "79"), enq } << Baud115200;
        QTest::newRow("RS-422 at 19200") << quint8(3) << quint8(4)
            << QList<QByteArray>{ enq, FxFrame("A1", "75"), enq } << quint8(4);
        QTest::newRow("RS-422 at 9600: nothing sent") << quint8(3) << Baud9600 << QList<QByteArray>{} << Baud9600;
        // The speed exchange belongs to RS-422 only. On RS-485 the driver starts directly at the
        // configured speed and sends nothing.
        QTest::newRow("RS-485 at 115200: no adaptation") << quint8(1) << Baud115200 << QList<QByteArray>{}
                                                         << Baud115200;
    }
    void kz10SetUp()
    {
        QFETCH(quint8, portType);
        QFETCH(quint8, baud);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(quint8, endBaud);
        // The braces hold the port settings, with the port type second and the speed code third.
        // The speed exchange is part of opening, so no request is needed to trigger it.
        Kz10Rig rig(m_Line, 0, { 0, portType, baud });
        QVERIFY(rig.opened);
        QVERIFY(rig.TakenIn());
        QCOMPARE(rig.device.Received(), sent);
        // The speed is checked through the byte gap: a second port object set to the expected
        // speed must have the same gap as the driver's port.
        ComPort reference;
        QVERIFY(reference.SetComPort(1) && reference.SetBaud(endBaud));
        // The cast is unchecked and relies on the driver running over a serial port, as it does on
        // this rig.
        auto* port = static_cast<ComPort*>(rig.driver.GetTransport());
        QCOMPARE(port->GetByteGap(), reference.GetByteGap());
    }

    void kz10SpeedChangeRequests_data()
    {
        QTest::addColumn<quint8>("baud");
        QTest::addColumn<QByteArray>("frame");
        // The digit is a code of its own, not the driver's speed code: 4, 5 and 6 become 1, 2 and
        // 3, but 7 becomes 5.
        QTest::newRow("19200") << quint8(4) << FxFrame("A1", "75");
        QTest::newRow("38400") << quint8(5) << FxFrame("A2", "76");
        QTest::newRow("57600") << quint8(6) << FxFrame("A3", "77");
        QTest::newRow("115200") << quint8(7) << FxFrame("A5", "79");
        QTest::newRow("4800: code 0") << quint8(2) << FxFrame("A0", "74");
    }
    void kz10SpeedChangeRequests()
    {
        QFETCH(quint8, baud);
        QFETCH(QByteArray, frame);
        // Opened at 9600, where nothing is sent, so the frames recorded below come from
        // ModifyPLC_Baud alone.
        Kz10Rig rig(m_Line, 0, { 0, 3, Baud9600 });
        QVERIFY(rig.opened);
        QVERIFY(rig.driver.ModifyPLC_Baud(baud));
        QVERIFY(rig.TakenIn());
        QCOMPARE(rig.device.Received(), (QList<QByteArray>{ "\x05", frame, "\x05" }));
        // Position 0 is the STX and 1 the letter A, so this is the speed digit, which the
        // simulated controller must have acted on and not merely received.
        QCOMPARE(rig.device.SpeedChanges(), frame.mid(2, 1));
    }

    // A failed request brings the line back to 9600; four good requests
    // later the fifth switches up again. A send failure never falls back.
    void kz10FallBackAndSwitchUp()
    {
        Kz10Rig rig(m_Line, 0, { 0, 3, Baud115200 });
        QVERIFY(rig.opened);
        // Opening at 115200 already switches the controller once. Waiting for that keeps the
        // opening frames from mixing with those of the first read.
        QTRY_COMPARE_WITH_TIMEOUT(rig.device.SpeedChanges(), QByteArray("5"), 1000);
        const QByteArray enq("\x05");
        const QByteArray read = FxFrame("E00000002", "CA");
        QList<unsigned short> list;
        // Clearing first means each check below sees the frames of one read only. SpeedChanges()
        // is not affected and keeps adding up over the whole test.
        auto readOnce = [&] {
            rig.device.ClearReceived();
            list.clear();
            return rig.driver.Read(0, 0, 0, 0, 1, list);
        };
        // What the controller was sent by the last read, all of it.
        auto received = [&] {
            // QVERIFY cannot be used in a lambda that returns a value, as it leaves with a bare
            // return. The text stands in for a failure: it equals none of the expected lists and
            // explains itself in the test output.
            return rig.TakenIn() ? rig.device.Received() : QList<QByteArray>{ "(not all of it taken in)" };
        };

        // This read still runs at the high speed and sends only its request. Its failure is what
        // makes the next read start with probes.
        rig.device.SetFault(Fault::Silent);
        QCOMPARE(readOnce(), quint16(2));
        QCOMPARE(received(), QList<QByteArray>{ read });

        // The controller silent still: five attempts of two probes each.
        QCOMPARE(readOnce(), quint16(2));
        QList<QByteArray> probes;
        for (int i = 0; i < 10; ++i)
            probes << enq;
        // Even with all ten probes unanswered the request itself is still sent, as the last frame,
        // and its timeout gives the result 2.
        QCOMPARE(received(), probes << read);

        rig.device.SetFault(Fault::None);
        QCOMPARE(readOnce(), quint16(1));
        // The first probe is answered now, so one is enough and the request follows at once.
        QCOMPARE(received(), (QList<QByteArray>{ enq, read }));
        // Four plain reads pass without probe or speed change while the line stays at 9600; the
        // read after them carries the whole switch in front of its own request.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(readOnce(), quint16(1));
            QCOMPARE(received(), QList<QByteArray>{ read });
        }
        QCOMPARE(readOnce(), quint16(1));
        QCOMPARE(received(), (QList<QByteArray>{ enq, FxFrame("A5", "79"), enq, read }));
        // One digit from opening and one from switching up again; the fall back to 9600 adds none.
        QCOMPARE(rig.device.SpeedChanges(), QByteArray("55"));
        // Once switched, the line is back to plain requests, so the switch is made once and not
        // before every read.
        QCOMPARE(readOnce(), quint16(1));
        QCOMPARE(received(), QList<QByteArray>{ read });
    }
};

QTEST_MAIN(TestFxBus)
#include "tst_fx_bus.moc"

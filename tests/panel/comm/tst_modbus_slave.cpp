// The panel as Modbus RTU slave on COM1 (a pseudo-terminal pair): driven by
// a libmodbus client, and by raw frames for the answers to faulty, refused,
// foreign and broadcast requests; on lines paced at their speed, among the
// frames of a busy line and through a line that hangs up; the thread's
// start, port failure, faulty block, parameter change and stop.
#include "MachineSlip.h"
#include "ModbusPeer.h"
#include "ModbusSlaveThread.h"
#include "PacedLine.h"
#include "PluggableLine.h"
#include "PanelFormat.h"
#include "PtyPair.h"
#include "RegisterMemory.h"
#include "SerialRequests.h"
#include "SpcData.h"

#include <QElapsedTimer>
#include "PublicFnc.h"

#include <QtTest>
#include <memory>

using ModbusTestFrames::Hex;
using ModbusTestFrames::WithCrc;

namespace {

const quint16 Com1 = SysReg::Com1Base;
const quint16 Com2 = SysReg::Com2Base;
const quint16 OwnStation = 1;

// The slave block of the communication file: driver name, end marker.
QByteArray SlaveBlock(quint8 marker)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(out);
    out << QStringLiteral("Modbus RTU Slave") << qint8(marker);
    return bytes;
}

std::unique_ptr<ModbusSlaveThread> MakeSlave(quint8 channel, quint8 marker = ModbusSlaveThread::BlockEndMarker,
                                             Transport::LineHook lineHook = {})
{
    QByteArray block = SlaveBlock(marker);
    QDataStream in(&block, QIODevice::ReadOnly);
    PanelFormat::Pin(in);
    return std::make_unique<ModbusSlaveThread>(channel, in, std::move(lineHook));
}

// Port settings of a channel: port type, 115200 8N1, time-out, own station.
void SetPortRegisters(quint16 base, quint16 portType)
{
    SpcData::Writer(base + SysReg::PortCodeOffset, portType);
    SpcData::Writer(base + 1, 7);
    SpcData::Writer(base + 2, 0);
    SpcData::Writer(base + 3, 0);
    SpcData::Writer(base + 4, 1);
    SpcData::Writer(base + 6, 500);
    SpcData::Writer(base + SysReg::PortStationOffset, OwnStation);
}

QList<quint16> Words(int first, int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words.append(SpcData::Read(quint16(first + i)));
    return words;
}

QString Numbers(const QList<quint16>& values)
{
    QStringList parts;
    for (quint16 v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// The first system register that a remote master may read but not write.
quint16 ReadOnlyRegister()
{
    for (int a = SysReg::First; a < LocalWordCount; ++a) {
        if (SpcData::GetAttribute(quint16(a)).access == SpcData::AttrRead)
            return quint16(a);
    }
    return 0;
}

quint16 RegisterWithAccess(quint16 access)
{
    for (const StcSpcAddrAttribute& row : SpcData::SpcAddrAttributeTable) {
        if (row.access == access)
            return row.address;
    }
    return 0;
}

// A writable system register with an upper limit below 65535.
StcSpcAddrAttribute LimitedRegister()
{
    for (const StcSpcAddrAttribute& row : SpcData::SpcAddrAttributeTable) {
        if ((row.access & SpcData::AttrWrite) && row.maximum < 0xFFFF && row.address != Com1 && row.address != Com2)
            return row;
    }
    return {};
}

QByteArray Word(quint16 v)
{
    return QByteArray(1, char(v >> 8)) + char(v & 0xFF);
}

// A request body: station, function, then 16-bit fields.
QByteArray Request(quint8 station, quint8 function, const QList<quint16>& fields)
{
    QByteArray body;
    body.append(char(station)).append(char(function));
    for (quint16 f : fields)
        body += Word(f);
    return body;
}

// A write of several registers with the byte count that fits the values.
QByteArray WriteSeveral(quint8 station, quint8 function, quint16 address, const QList<quint16>& values)
{
    QByteArray body = Request(station, function, { address, quint16(values.size()) });
    body.append(char(2 * values.size()));
    for (quint16 v : values)
        body += Word(v);
    return body;
}

QByteArray Exception(quint8 function, quint8 code)
{
    return WithCrc(QByteArray(1, char(OwnStation)) + char(function | 0x80) + char(code));
}

// Baud index of a speed, as the settings registers hold it.
quint16 BaudIndex(int baud)
{
    switch (baud) {
    case 1200: return 0;
    case 9600: return 3;
    case 19200: return 4;
    default: return 7;
    }
}

// Writes one frame at the far end of a paced line, then waits until it has
// gone out and the line has been silent for three and a half characters:
// the shortest silence a master leaves before its next frame.
bool SendFrame(PtyPeer& far, const QByteArray& frame, int baud)
{
    if (!far.Write(frame))
        return false;
    const qint64 ns = PacedLine::CharNs(baud) * frame.size() + PacedLine::CharNs(baud) * 35 / 10;
    QThread::usleep(unsigned(ns / 1000));
    return true;
}

} // namespace

class TestModbusSlave : public QObject
{
    Q_OBJECT

private:
    PtyPair m_Line;   // the slave on the first end, the master on the second
    std::unique_ptr<ModbusSlaveThread> m_Slave;
    bool m_Moved = false;   // the slave serves a line of a case, not m_Line

    // Sends a raw request and returns what came back (empty: no answer) once
    // the slave has recorded its status.
    QByteArray Exchange(const QByteArray& request)
    {
        SpcData::Writer(Com1 + SysReg::PortResultOffset, 99);
        PtyPeer master(m_Line.Second());
        if (!master.Write(request))
            return "write failed";
        // The slave records its status once it has answered: the answer is
        // then on the line, however long a busy machine took to make it.
        QElapsedTimer clock;
        clock.start();
        while (SpcData::Read(Com1 + SysReg::PortResultOffset) == 99 && clock.elapsed() < 5000)
            QThread::msleep(5);
        return master.Read(200, 100);
    }

    // Runs the slave anew on COM1 at `device`, at the speed of baudIndex.
    void RestartSlave(const QString& device, quint16 baudIndex, Transport::LineHook lineHook = {})
    {
        m_Slave.reset();
        m_Moved = device != m_Line.First();
        ModbusTestFrames::MapCom1(device);
        SetPortRegisters(Com1, 1);
        SpcData::Writer(Com1 + 1, baudIndex);
        SpcData::Writer(Com1 + SysReg::PortResultOffset, 99);
        m_Slave = MakeSlave(0, ModbusSlaveThread::BlockEndMarker, std::move(lineHook));
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(0), 3000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair");
        ModbusTestFrames::MapCom1(m_Line.First());
        SetPortRegisters(Com1, 1);
        SpcData::Writer(Com1 + SysReg::PortResultOffset, 99);
        m_Slave = MakeSlave(0);
        QVERIFY(m_Slave->isRunning());
        QCOMPARE(m_Slave->DriverName(), QStringLiteral("Modbus RTU Slave"));
        // the banner of the channel shows the driver's name
        QCOMPARE(g_PublicFnc.GetProtocol(0), QStringLiteral("Modbus RTU Slave"));
        QCOMPARE(g_PublicFnc.GetProtocol(4), QString());
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(0), 3000);
    }
    void cleanupTestCase() { m_Slave.reset(); }
    void cleanup()
    {
        if (m_Moved)
            RestartSlave(m_Line.First(), BaudIndex(115200));
    }

    // --- a libmodbus master --------------------------------------------------------

    void masterReadsLocalWords_data()
    {
        QTest::addColumn<QString>("table");   // hr: function 3, ir: function 4
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("count");
        QTest::newRow("function 3, 2 words") << "hr" << 100 << 2;
        QTest::newRow("function 4, 2 words") << "ir" << 100 << 2;
        QTest::newRow("125 words") << "hr" << 1000 << 125;
        QTest::newRow("last word LW65534") << "hr" << 65534 << 1;
        QTest::newRow("system registers that may be read") << "ir" << int(SysReg::Com1Base) << 12;
    }
    void masterReadsLocalWords()
    {
        QFETCH(QString, table);
        QFETCH(int, address);
        QFETCH(int, count);
        for (int i = 0; i < count; ++i) {
            if (address + i < SysReg::First)
                SpcData::Writer(quint16(address + i), quint16(0x0102 + 0x0202 * i + address));
        }
        ModbusPeer master;
        QVERIFY2(master.StartRtu("rtu-client", m_Line.Second(), 115200, OwnStation), qPrintable(master.Log()));
        const QString answer = master.Command(QStringLiteral("read %1 %2 %3").arg(table).arg(address).arg(count));
        QCOMPARE(answer, QStringLiteral("OK ") + Numbers(Words(address, count)));
        // the slave writes its status once the answer is on its way
        QTRY_COMPARE(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(1));
    }

    void masterWritesLocalWords_data()
    {
        QTest::addColumn<QString>("command");   // write1: function 6, write: function 16
        QTest::addColumn<int>("address");
        QTest::addColumn<QList<quint16>>("values");
        QList<quint16> many;
        for (int i = 0; i < 123; ++i)
            many.append(quint16(31 * i + 5));
        QTest::newRow("function 6") << "write1" << 200 << QList<quint16>{ 0xBEEF };
        QTest::newRow("function 6 to LW65534") << "write1" << 65534 << QList<quint16>{ 0x1234 };
        QTest::newRow("function 16, 2 words") << "write" << 210 << QList<quint16>{ 0x2A5C, 0x7E31 };
        QTest::newRow("function 16, 123 words") << "write" << 2000 << many;
        QTest::newRow("function 16, the last two words") << "write" << 65533 << QList<quint16>{ 7, 8 };
    }
    void masterWritesLocalWords()
    {
        QFETCH(QString, command);
        QFETCH(int, address);
        QFETCH(QList<quint16>, values);
        ModbusPeer master;
        QVERIFY2(master.StartRtu("rtu-client", m_Line.Second(), 115200, OwnStation), qPrintable(master.Log()));
        QCOMPARE(master.Command(QStringLiteral("%1 %2 %3").arg(command).arg(address).arg(Numbers(values))),
                 QStringLiteral("OK"));
        QCOMPARE(Words(address, values.size()), values);
    }

    // Refusals as a standard master sees them.
    void masterSeesRefusals()
    {
        const StcSpcAddrAttribute limited = LimitedRegister();
        QVERIFY(limited.address != 0);
        ModbusPeer master;
        QVERIFY2(master.StartRtu("rtu-client", m_Line.Second(), 115200, OwnStation), qPrintable(master.Log()));
        const quint16 before = SpcData::Read(limited.address);
        QCOMPARE(master.Command(QStringLiteral("write1 %1 %2").arg(limited.address).arg(limited.maximum + 1)),
                 QStringLiteral("EXC 3"));
        QCOMPARE(SpcData::Read(limited.address), before);
        // 22: a code of this slave's own, unknown to a standard master.
        QCOMPARE(master.Command(QStringLiteral("read hr %1 1").arg(RegisterWithAccess(SpcData::AttrNone))),
                 QStringLiteral("BADEXC"));
    }

    // --- raw frames --------------------------------------------------------------

    void requestsAndAnswers_data()
    {
        QTest::addColumn<quint16>("presetAddress");
        QTest::addColumn<QList<quint16>>("preset");   // stored before the request
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");       // empty: no answer
        QTest::addColumn<quint16>("checkAddress");
        QTest::addColumn<QList<quint16>>("check");    // the words afterwards
        using L = QList<quint16>;
        const quint16 readOnly = ReadOnlyRegister();
        const StcSpcAddrAttribute limited = LimitedRegister();
        const quint16 noAccess = RegisterWithAccess(SpcData::AttrNone);

        QTest::newRow("read 2 words from LW100") << quint16(100) << L{ 0x0102, 0x0304 }
            << WithCrc(Request(1, 3, { 100, 2 })) << WithCrc(Hex("01 03 04 01 02 03 04"))
            << quint16(100) << L{ 0x0102, 0x0304 };
        QTest::newRow("function 4 reads the same words") << quint16(100) << L{ 0x0506 }
            << WithCrc(Request(1, 4, { 100, 1 })) << WithCrc(Hex("01 04 02 05 06")) << quint16(100) << L{ 0x0506 };
        QTest::newRow("write one word, echo") << quint16(120) << L{ 0 } << WithCrc(Request(1, 6, { 120, 0xABCD }))
            << WithCrc(Request(1, 6, { 120, 0xABCD })) << quint16(120) << L{ 0xABCD };
        QTest::newRow("function 65 writes like 6") << quint16(121) << L{ 0 }
            << WithCrc(Request(1, 65, { 121, 0x0042 })) << WithCrc(Request(1, 65, { 121, 0x0042 }))
            << quint16(121) << L{ 0x0042 };
        QTest::newRow("write three words, echo of six bytes") << quint16(130) << L{ 0, 0, 0 }
            << WithCrc(WriteSeveral(1, 16, 130, { 1, 2, 3 })) << WithCrc(Request(1, 16, { 130, 3 }))
            << quint16(130) << L{ 1, 2, 3 };
        QTest::newRow("function 67 writes like 16") << quint16(133) << L{ 0, 0 }
            << WithCrc(WriteSeveral(1, 67, 133, { 9, 8 })) << WithCrc(Request(1, 67, { 133, 2 }))
            << quint16(133) << L{ 9, 8 };

        QTest::newRow("another station: no answer") << quint16(140) << L{ 5 }
            << WithCrc(Request(7, 6, { 140, 6 })) << QByteArray() << quint16(140) << L{ 5 };
        QTest::newRow("broadcast write: carried out, no answer") << quint16(141) << L{ 5 }
            << WithCrc(Request(0, 6, { 141, 6 })) << QByteArray() << quint16(141) << L{ 6 };
        QTest::newRow("broadcast write of several: carried out, no answer") << quint16(142) << L{ 0, 0 }
            << WithCrc(WriteSeveral(0, 16, 142, { 4, 5 })) << QByteArray() << quint16(142) << L{ 4, 5 };
        QTest::newRow("broadcast read: no answer") << quint16(100) << L{ 1 }
            << WithCrc(Request(0, 3, { 100, 1 })) << QByteArray() << quint16(100) << L{ 1 };
        QByteArray badCrc = WithCrc(Request(1, 6, { 143, 6 }));
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x55);
        QTest::newRow("wrong CRC: not carried out, no answer") << quint16(143) << L{ 5 } << badCrc << QByteArray()
            << quint16(143) << L{ 5 };
        // As a slave that reads late finds them: both frames at once.
        QTest::newRow("a damaged request and a request behind it: the second answered") << quint16(160) << L{ 5 }
            << WithCrc(Request(1, 6, { 160, 9 })).left(6) + Hex("00 00") + WithCrc(Request(1, 3, { 160, 1 }))
            << WithCrc(Hex("01 03 02 00 05")) << quint16(160) << L{ 5 };
        QTest::newRow("three bytes: no answer") << quint16(143) << L{ 5 } << Hex("01 03 00") << QByteArray()
            << quint16(143) << L{ 5 };

        QTest::newRow("function 5: exception 1") << quint16(144) << L{ 5 } << WithCrc(Request(1, 5, { 144, 0xFF00 }))
            << Exception(5, 1) << quint16(144) << L{ 5 };
        QTest::newRow("frame of 4 bytes: exception 24") << quint16(0) << L{} << WithCrc(Hex("01 03"))
            << Exception(3, 24) << quint16(0) << L{};
        QTest::newRow("read with a byte too many: exception 24") << quint16(0) << L{}
            << WithCrc(Request(1, 3, { 100, 1 }) + char(0)) << Exception(3, 24) << quint16(0) << L{};
        QTest::newRow("write one with a byte too few: exception 24") << quint16(145) << L{ 5 }
            << WithCrc(Request(1, 6, { 145 }) + char(6)) << Exception(6, 24) << quint16(145) << L{ 5 };
        QTest::newRow("read 126: exception 23") << quint16(0) << L{} << WithCrc(Request(1, 3, { 0, 126 }))
            << Exception(3, 23) << quint16(0) << L{};
        QTest::newRow("read 0: exception 23") << quint16(0) << L{} << WithCrc(Request(1, 3, { 0, 0 }))
            << Exception(3, 23) << quint16(0) << L{};
        QTest::newRow("read at 65535: exception 23") << quint16(0) << L{} << WithCrc(Request(1, 3, { 65535, 1 }))
            << Exception(3, 23) << quint16(0) << L{};
        QTest::newRow("read 2 from 65534: exception 23") << quint16(0) << L{}
            << WithCrc(Request(1, 3, { 65534, 2 })) << Exception(3, 23) << quint16(0) << L{};
        QList<quint16> tooMany;
        for (int i = 0; i < 124; ++i)
            tooMany.append(1);
        QTest::newRow("write 124: exception 23") << quint16(3000) << L{ 0 }
            << WithCrc(WriteSeveral(1, 16, 3000, tooMany)) << Exception(16, 23) << quint16(3000) << L{ 0 };
        QTest::newRow("write one at 65535: exception 23") << quint16(65534) << L{ 0x1111 }
            << WithCrc(Request(1, 6, { 65535, 0x7777 })) << Exception(6, 23) << quint16(65534) << L{ 0x1111 };
        QTest::newRow("function 65 at 65535: exception 23") << quint16(65534) << L{ 0x1111 }
            << WithCrc(Request(1, 65, { 65535, 0x7777 })) << Exception(65, 23) << quint16(65534) << L{ 0x1111 };
        QTest::newRow("write 2 from 65534: exception 23") << quint16(65534) << L{ 0x1111 }
            << WithCrc(WriteSeveral(1, 16, 65534, { 1, 2 })) << Exception(16, 23) << quint16(65534) << L{ 0x1111 };
        // Quantity 3, but a byte count of 2 and two value bytes: the frame's
        // length fits its byte count, the third value is not in the frame.
        QTest::newRow("byte count short of the quantity: exception 24, nothing stored") << quint16(150)
            << L{ 0, 0, 0 } << WithCrc(Request(1, 16, { 150, 3 }) + char(2) + Word(0x4444))
            << Exception(16, 24) << quint16(150) << L{ 0, 0, 0 };

        QTest::newRow("system register above its range: exception 3") << limited.address << L{ limited.minimum }
            << WithCrc(Request(1, 6, { limited.address, quint16(limited.maximum + 1) })) << Exception(6, 3)
            << limited.address << L{ limited.minimum };
        QTest::newRow("read-only system register: exception 22") << readOnly << L{ 0 }
            << WithCrc(Request(1, 6, { readOnly, 1 })) << Exception(6, 22) << readOnly << L{ 0 };
        QTest::newRow("third of three read-only: first two stored, exception 22") << quint16(readOnly - 2)
            << L{ 0, 0, 0 } << WithCrc(WriteSeveral(1, 16, quint16(readOnly - 2), { 11, 22, 33 }))
            << Exception(16, 22) << quint16(readOnly - 2) << L{ 11, 22, 0 };
        QTest::newRow("register that may not be read: exception 22") << quint16(0) << L{}
            << WithCrc(Request(1, 3, { quint16(noAccess - 1), 2 })) << Exception(3, 22) << quint16(0) << L{};
    }
    void requestsAndAnswers()
    {
        QFETCH(quint16, presetAddress);
        QFETCH(QList<quint16>, preset);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        QFETCH(quint16, checkAddress);
        QFETCH(QList<quint16>, check);
        for (int i = 0; i < preset.size(); ++i)
            SpcData::Writer(quint16(presetAddress + i), preset.at(i));
        QCOMPARE(Exchange(request).toHex(' '), answer.toHex(' '));
        QCOMPARE(Words(checkAddress, check.size()), check);
        // the slave writes its status once the answer is on its way
        QTRY_COMPARE(SpcData::Read(Com1 + SysReg::PortResultOffset), quint16(1));
    }

    // The own station is the low byte of the station register, taken anew
    // before each request is awaited: a change counts from the next request.
    void ownStationComesFromItsRegister()
    {
        SpcData::Writer(Com1 + SysReg::PortStationOffset, 0x0305);
        SpcData::Writer(100, 0x0A0B);
        const QByteArray answerOf1 = Exchange(WithCrc(Request(1, 3, { 100, 1 })));
        const QByteArray answerOf5 = Exchange(WithCrc(Request(5, 3, { 100, 1 })));
        const QByteArray answerOf1Again = Exchange(WithCrc(Request(1, 3, { 100, 1 })));
        SpcData::Writer(Com1 + SysReg::PortStationOffset, OwnStation);
        Exchange(WithCrc(Request(5, 3, { 100, 1 })));   // the slave takes station 1 again
        QCOMPARE(answerOf1.toHex(' '), WithCrc(Hex("01 03 02 0A 0B")).toHex(' '));
        QCOMPARE(answerOf5.toHex(' '), WithCrc(Hex("05 03 02 0A 0B")).toHex(' '));
        QCOMPARE(answerOf1Again, QByteArray());
    }

    // A parameter-change request is applied and cleared; the slave goes on.
    void parameterChangeIsApplied()
    {
        SpcData::Writer(100, 0x0C0D);
        const QByteArray request = WithCrc(Request(1, 3, { 100, 1 }));
        SpcData::Writer(Com1, 1);
        // Seen between two requests: this one is answered with the old
        // settings, or lost when the new ones discard the line's input.
        Exchange(request);
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(Com1), quint16(0), 2000);
        QCOMPARE(Exchange(request).toHex(' '), WithCrc(Hex("01 03 02 0C 0D")).toHex(' '));
    }

    // --- a line at its speed ------------------------------------------------------

    // A master that writes the flag asking for new settings (alone or with
    // the settings in one request) gets its answer whole: the answer goes
    // out on the line before the port takes the settings up, which discards
    // what its queues hold. The line keeps at most two characters on their
    // way, so that the rest of an answer waits in the port's output queue
    // as it does in a UART's.
    void aWriteThatAsksForNewSettingsIsAnswered_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("the flag alone, function 6") << WithCrc(Request(1, 6, { Com1, 1 }));
        QTest::newRow("the speed and the flag, function 16")
            << WithCrc(WriteSeveral(1, 16, Com1, { 1, BaudIndex(9600) }));
    }
    void aWriteThatAsksForNewSettingsIsAnswered()
    {
        QFETCH(QByteArray, request);
        const int baud = 9600;
        // The answer is taken up by the line's relay as its characters go
        // out: a relay that a busy machine wakes late leaves the answer's
        // end in the queue longer than any UART would. Such a run is made again.
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            PacedLine line(baud, 2);
            if (!line.Start())
                return QStringLiteral("no line");
            RestartSlave(line.NearEnd(), BaudIndex(baud));
            auto slaveFirst = qScopeGuard([this] { m_Slave.reset(); });   // before the line goes
            SpcData::Writer(100, 0x0E0F);
            PtyPeer far(line.FarEnd());
            if (!far.Write(request))
                return QStringLiteral("write failed");
            const QByteArray echo = far.Read(2000, 60);
            slip.Note("the relay woke late", line.MaxWakeLateNs(), PacedLine::CharNs(baud) / 2);
            if (echo != WithCrc(request.left(6)))
                return QStringLiteral("the answer was [%1]").arg(QString::fromLatin1(echo.toHex(' ')));
            QElapsedTimer clock;
            clock.start();
            while (SpcData::Read(Com1) != 0 && clock.elapsed() < 2000)
                QThread::msleep(5);
            if (SpcData::Read(Com1) != 0)
                return QStringLiteral("the settings were not taken up");
            if (!far.Write(WithCrc(Request(1, 3, { 100, 1 }))))
                return QStringLiteral("write failed");
            const QByteArray answer = far.Read(2000, 60);
            if (answer != WithCrc(Hex("01 03 02 0E 0F")))
                return QStringLiteral("the read after it was answered [%1]").arg(QString::fromLatin1(answer.toHex(' ')));
            return QString();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Frames that come before a request of the own station, each followed
    // by no more silence than the line must keep between two frames; at
    // 9600 baud every byte arrives by itself. The request is answered, and
    // a broadcast that came before it is carried out.
    void requestsOnALineAtItsSpeed_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<QList<QByteArray>>("before");
        QTest::addColumn<int>("pauseMs");   // after the frames before; 0: the line's own silence
        using F = QList<QByteArray>;
        const QByteArray broadcast = WithCrc(Request(0, 6, { 161, 0x5151 }));
        const QByteArray broadcastSeveral = WithCrc(WriteSeveral(0, 16, 161, { 0x5151 }));
        const F otherStation { WithCrc(Request(7, 3, { 100, 1 })), WithCrc(Hex("07 03 02 12 34")) };
        const F otherStationWrites { WithCrc(WriteSeveral(7, 16, 300, { 1, 2 })), WithCrc(Request(7, 16, { 300, 2 })) };
        // Answers of another station spoilt on the line: a frame of 7 bytes
        // whose CRC fails is also the start of an 8-byte request, and a write
        // answer's CRC byte stands where a request of several words has its
        // byte count (here 255).
        QByteArray spoiltAnswer = WithCrc(Hex("07 03 02 12 34"));
        spoiltAnswer[6] = char(spoiltAnswer.at(6) ^ 0x5A);
        const F otherStationSpoilt { otherStation.first(), spoiltAnswer };
        const F otherStationWriteSpoilt { otherStationWrites.first(), Request(7, 16, { 300, 2 }) + Hex("FF 00") };
        for (int baud : { 1200, 9600, 19200, 115200 }) {
            QTest::addRow("%d baud, a request alone", baud) << baud << F{} << 0;
            QTest::addRow("%d baud, after a broadcast", baud) << baud << F{ broadcast } << 0;
            QTest::addRow("%d baud, after another station's request and answer", baud) << baud << otherStation << 0;
            QTest::addRow("%d baud, after another station's spoilt answer", baud) << baud << otherStationSpoilt << 0;
        }
        QTest::newRow("9600 baud, after another station's spoilt write answer") << 9600 << otherStationWriteSpoilt << 0;
        QTest::newRow("9600 baud, after a broadcast of several") << 9600 << F{ broadcastSeveral } << 0;
        QTest::newRow("9600 baud, after another station's write and answer") << 9600 << otherStationWrites << 0;
        QTest::newRow("9600 baud, after another station's exception") << 9600
            << F{ WithCrc(Request(7, 3, { 100, 200 })), WithCrc(Hex("07 83 02")) } << 0;
        QTest::newRow("9600 baud, after a request with a wrong CRC, then silence") << 9600
            << F{ WithCrc(Request(1, 6, { 160, 9 })).left(6) + Hex("00 00") } << 20;
        QTest::newRow("9600 baud, after a master fell silent mid-frame") << 9600
            << F{ WithCrc(Request(1, 6, { 160, 9 })).left(5) } << 60;
    }
    void requestsOnALineAtItsSpeed()
    {
        QFETCH(int, baud);
        QFETCH(QList<QByteArray>, before);
        QFETCH(int, pauseMs);
        PacedLine line(baud);
        QVERIFY(line.Start());
        RestartSlave(line.NearEnd(), BaudIndex(baud));
        // A slave left on a line that is gone opens its name again, which
        // another program's new terminal may have by then: it would read
        // and flush that program's bytes.
        auto slaveFirst = qScopeGuard([this] { m_Slave.reset(); });   // before the line goes
        const QByteArray expected = WithCrc(Hex("01 03 02 0A 0B"));
        const bool broadcasts = !before.isEmpty() && before.first().at(0) == 0;
        // A busy machine can stretch a pause inside a frame past the
        // silence that ends it, as no line would: such a run is made again.
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            SpcData::Writer(100, 0x0A0B);
            SpcData::Writer(160, 0x0001);
            SpcData::Writer(161, 0x0002);
            line.ResetLateDelivery();
            PtyPeer far(line.FarEnd());
            for (const QByteArray& frame : before) {
                if (!SendFrame(far, frame, baud))
                    return QStringLiteral("write failed");
            }
            QThread::msleep(unsigned(pauseMs));
            if (!SendFrame(far, WithCrc(Request(1, 3, { 100, 1 })), baud))
                return QStringLiteral("write failed");
            const QByteArray answer = far.Read(2000, 60);
            line.CatchUp(1000);
            slip.Note("a pause inside a request stretched", line.MaxStretchToNearNs(),
                      SerialRequests::StretchToleranceNs(baud));
            slip.Note("the kernel held the line's bytes", line.MaxKernelLateNs(),
                      SerialRequests::StretchToleranceNs(baud));
            if (answer != expected)
                return QStringLiteral("the answer was [%1]").arg(QString::fromLatin1(answer.toHex(' ')));
            if (SpcData::Read(161) != (broadcasts ? 0x5151 : 0x0002))
                return QStringLiteral("LW161 is %1").arg(SpcData::Read(161), 0, 16);
            if (SpcData::Read(160) != 0x0001)
                return QStringLiteral("LW160 is %1").arg(SpcData::Read(160), 0, 16);
            return QString();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A libmodbus master at 9600 (and 1200) baud sends each request as soon as it has
    // the answer to the one before, and gives up on an answer 500 ms after
    // its request. The kernel hands the bytes on across each terminal pair
    // of the line in a worker that waits for a core like any thread. Seen on
    // two loaded cores: a request reached the relay only after the master
    // had given up on it (the slave answered it at once, and that late
    // answer then stood in for the next one's); and the last byte of a
    // request reached the slave 15 ms after the relay had handed it on, when
    // the slave had rightly ended the request on the silence and dropped it
    // for its CRC. A run whose first failed exchange the machine held up so
    // is made again, on a line, a slave and a master of its own; a slave
    // that drops, spoils or delays an answer to a request it was given whole
    // and in time fails.
    void masterAtTheLineSpeed_data()
    {
        QTest::addColumn<int>("baud");
        // at 1200 baud the longest exchange takes 270 ms of the master's wait
        QTest::newRow("1200 baud") << 1200;
        QTest::newRow("9600 baud") << 9600;
    }
    void masterAtTheLineSpeed()
    {
        QFETCH(int, baud);
        const int masterWaitMs = 500;
        struct Exchange
        {
            QString command;
            QString answer;
            int requestBytes;
            int answerBytes;
        };
        QList<Exchange> exchanges{{QStringLiteral("write 400 11 12 13"), QStringLiteral("OK"), 15, 8}};
        QString words = QStringLiteral("OK 11 12 13");
        for (int i = 0; i < 4; ++i) {
            words += QStringLiteral(" %1").arg(20 + i);
            exchanges.append({QStringLiteral("write1 %1 %2").arg(403 + i).arg(20 + i), QStringLiteral("OK"), 8, 8});
            exchanges.append({QStringLiteral("read hr 400 %1").arg(4 + i), words, 8, 5 + 2 * (4 + i)});
        }
        const qint64 charNs = PacedLine::CharNs(baud);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            PacedLine line(baud);
            if (!line.Start())
                return QStringLiteral("no line");
            QList<PacedLine::NearEvent> seen;   // by the slave's port, read once the slave has ended
            RestartSlave(line.NearEnd(), BaudIndex(baud), SerialRequests::LineWatcher(seen));
            auto slaveFirst = qScopeGuard([this] { m_Slave.reset(); });   // before the line goes
            ModbusPeer master;
            if (!master.StartRtu("rtu-client", line.FarEnd(), baud, OwnStation))
                return QStringLiteral("no master: ") + master.Log();
            if (master.Command(QStringLiteral("timeout %1").arg(masterWaitMs)) != QLatin1String("OK"))
                return QStringLiteral("the master's wait cannot be set");
            QStringList answers;
            int failed = -1;   // the first exchange that went wrong
            qint64 askedNs = 0;   // when the test gave the master that command
            qint64 repliedNs = 0;   // and when it had the master's reply
            qint64 request = 0;   // its request's first byte, counted from the line's start
            qint64 answer = 0;   // the first byte of its answer, the other way
            for (const Exchange& exchange : exchanges) {
                const qint64 asked = PacedLine::NowNs();
                answers << master.Command(exchange.command);
                if (failed < 0 && answers.last() != exchange.answer) {
                    failed = answers.size() - 1;
                    askedNs = asked;
                    repliedNs = PacedLine::NowNs();
                }
                if (failed < 0) {
                    request += exchange.requestBytes;
                    answer += exchange.answerBytes;
                }
            }
            if (failed < 0)
                return QString();
            line.CatchUp(SerialRequests::CatchUpMs);
            // What failed after the first failure followed from it. Where the
            // relay took that request up: so late that no answer could reach
            // the master before its reply, or with a pause the far pair put
            // inside it. And when it handed the slave's whole answer on: so
            // early that the far pair held it when the master gave up.
            const Exchange& exchange = exchanges.at(failed);
            const qint64 requestEnd = request + exchange.requestBytes - 1;
            const qint64 firstTaken = line.TakenFromFarNs(request);
            const qint64 lastTaken = line.TakenFromFarNs(requestEnd);
            if (firstTaken >= 0 && lastTaken >= 0) {
                slip.Note("the failed request reached the line after the master had given up on it, by",
                          lastTaken + charNs * (1 + exchange.answerBytes) - repliedNs, 0);
                slip.Note("the far pair paused inside it",
                          qMax<qint64>(0, lastTaken - firstTaken - charNs * (requestEnd - request)),
                          SerialRequests::StretchToleranceNs(baud));
            }
            const qint64 answerHanded = line.HandedToFarNs(answer + exchange.answerBytes - 1);
            if (answerHanded >= 0 && answers.at(failed) == QLatin1String("ERR Connection timed out")) {
                // the master wrote its request after it was asked, and waits from there
                slip.Note("the slave's whole answer was on the far pair before the master could give up, by",
                          askedNs + qint64(masterWaitMs) * 1'000'000 - answerHanded - charNs, 0);
            }
            slip.Note("a pause inside a request stretched", line.MaxStretchToNearNs(),
                      SerialRequests::StretchToleranceNs(baud));
            slip.Note("the kernel held the line's bytes", line.MaxKernelLateNs(),
                      SerialRequests::StretchToleranceNs(baud));
            // the near pair's worker holding a request's byte until the
            // slave ended the request on the silence it made
            m_Slave.reset();
            slip.Note("a byte the relay had handed on had not reached the slave when it ended a request, after",
                      line.MaxHeldOnNearPairNs(seen, SerialRequests::FrameEndSilenceNs(baud)),
                      SerialRequests::NearPairToleranceNs);
            return QStringLiteral("the answers were ") + answers.join(QLatin1Char('|'));
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The device of the line goes away (an adapter pulled: the line hangs
    // up) and comes back under its name: the slave reports the failed
    // receive, opens the device again and answers as before.
    void aPulledLineIsTakenUpAgain()
    {
        SpcData::Writer(100, 0x0A0B);
        const QByteArray request = WithCrc(Request(1, 3, { 100, 1 }));
        const QByteArray answer = WithCrc(Hex("01 03 02 0A 0B"));
        PluggableLine line(19200);
        QVERIFY(line.Plug());
        RestartSlave(line.Device(), BaudIndex(19200));
        {
            PtyPeer far(line.Line().FarEnd());
            QVERIFY(far.Write(request));
            QCOMPARE(far.Read(2000, 60).toHex(' '), answer.toHex(' '));
        }
        QVERIFY(line.Pull());
        const auto failed = [] {
            const quint16 status = SpcData::Read(Com1 + SysReg::PortResultOffset);
            return status == ModbusSlaveThread::StatusRecvFailed || status == ModbusSlaveThread::StatusPortFailed;
        };
        QTRY_VERIFY_WITH_TIMEOUT(failed(), 2000);
        QVERIFY(line.Plug());
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(Com1 + SysReg::PortResultOffset),
                                  quint16(ModbusSlaveThread::StatusStarted), 3000);
        PtyPeer far(line.Line().FarEnd());
        QVERIFY(far.Write(request));
        QCOMPARE(far.Read(2000, 60).toHex(' '), answer.toHex(' '));
        m_Slave.reset();   // before the line goes
    }

    // --- the thread ------------------------------------------------------------------

    void faultyBlockStartsNothing()
    {
        SpcData::Writer(Com2 + SysReg::PortResultOffset, 99);
        const std::unique_ptr<ModbusSlaveThread> slave = MakeSlave(1, 0xCE);
        QVERIFY(!slave->isRunning());
        QCOMPARE(SpcData::Read(Com2 + SysReg::PortResultOffset), quint16(ModbusSlaveThread::StatusBadBlock));
    }

    void truncatedBlockStartsNothing()
    {
        SpcData::Writer(Com2 + SysReg::PortResultOffset, 99);
        QByteArray block = SlaveBlock(ModbusSlaveThread::BlockEndMarker);
        block.chop(1);
        QDataStream in(&block, QIODevice::ReadOnly);
        PanelFormat::Pin(in);
        ModbusSlaveThread slave(1, in);
        QVERIFY(!slave.isRunning());
        QCOMPARE(SpcData::Read(Com2 + SysReg::PortResultOffset), quint16(ModbusSlaveThread::StatusBadBlock));
    }

    // A port that cannot be configured is retried, and never keeps the
    // destructor waiting.
    void portFailureIsRetriedAndStops()
    {
        SetPortRegisters(Com2, 4);   // no device
        SpcData::Writer(Com2 + SysReg::PortResultOffset, 99);
        std::unique_ptr<ModbusSlaveThread> slave = MakeSlave(1);
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(Com2 + SysReg::PortResultOffset),
                                  quint16(ModbusSlaveThread::StatusPortFailed), 2000);
        QElapsedTimer clock;
        clock.start();
        slave.reset();
        QVERIFY(clock.elapsed() < 1000);
    }

    // Waiting for a request does not keep the destructor waiting either.
    void stopEndsAWaitingSlave()
    {
        QTest::qSleep(300);
        QElapsedTimer clock;
        clock.start();
        m_Slave.reset();
        QVERIFY(clock.elapsed() < 1000);
    }
};

QTEST_MAIN(TestModbusSlave)
#include "tst_modbus_slave.moc"

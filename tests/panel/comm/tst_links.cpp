// The panel's transports (serial port over a pseudo-terminal pair, TCP link
// on loopback) and the request cycle and helpers of the protocol-driver base.
#include "BaseComProtocol.h"
#include "ComPort.h"
#include "DeafSocket.h"
#include "Internet.h"
#include "LoopbackDevice.h"
#include "ModbusPeer.h"
#include "PrivateNetwork.h"
#include "PtyPair.h"
#include "Utility.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>

using ModbusTestFrames::WithCrc;

namespace {

const char* const MissingTty = "/nonexistent/qnpanel-tty";

// Points the three serial device names of the panel at the given files.
void MapDevices(const QString& ttyO0, const QString& ttyO1, const QString& ttyO3)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO0"), ttyO0);
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), ttyO1);
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO3"), ttyO3);
    Utility::InitPaths(env);
}

// The link connected to a device listening on loopback; the device's end of
// the connection, or null when the link did not connect.
QTcpSocket* ConnectToLocalDevice(Internet& link, QTcpServer& server)
{
    if (!server.listen(QHostAddress::LocalHost, 0) || !link.SetParameter(1000))
        return nullptr;
    link.SetIPPort("127.0.0.1", server.serverPort());
    if (!link.TcpConnect() || !server.waitForNewConnection(2000))
        return nullptr;
    return server.nextPendingConnection();
}

QByteArray Received(int length, const char* buffer)
{
    return length > 0 ? QByteArray(buffer, length) : QByteArray();
}

QByteArray AllByteValues()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// Now on the monotonic clock, in microseconds: the writers and the
// receivers of the timing tests note their moments on it.
qint64 NowUs()
{
    return QDeadlineTimer::current().deadlineNSecs() / 1000;
}

// When a write began and when it had ended, on NowUs.
struct WriteTimes
{
    qint64 begin = 0;
    qint64 end = 0;
};

// The moments of a writer's chunks.
struct ChunkTimes
{
    QVector<WriteTimes> times;

    // The longest the line can have been silent between two chunks (from
    // the beginning of one write to the end of the next).
    qint64 LongestPauseUs() const
    {
        qint64 longest = 0;
        for (int i = 1; i < times.size(); ++i)
            longest = qMax(longest, times.at(i).end - times.at(i - 1).begin);
        return longest;
    }
};

// Timing cases on a busy machine: a writer's pause can come out longer, and
// a receiver can be held up, longer than the case needs. An attempt whose
// moments do not fit the case proves nothing and is made again, up to this
// many times; the case fails when none fits.
constexpr int TimingAttempts = 5;

// A hold of a transport's thread between a wait and the decision taken on
// it, as a busy panel makes one. At the first call of Hold, the far end
// sends its bytes (when there are any), the moment they are readable at the
// near end is noted, and the thread is held until the clock has run untilMs
// (started by the case, or at the hold).
struct ThreadHold
{
    std::function<bool()> send;
    int nearFd = -1;
    qint64 untilMs = 0;
    QElapsedTimer clock;
    int holds = 0;
    qint64 arrivedMs = -1;
    // When the hold was over: its last sleep can end late on a busy machine.
    qint64 endedMs = -1;

    void Reset()
    {
        clock.invalidate();
        holds = 0;
        arrivedMs = -1;
        endedMs = -1;
    }
    void Hold()
    {
        if (++holds > 1)
            return;
        if (!clock.isValid())
            clock.start();
        if (send && send()) {
            pollfd input { nearFd, POLLIN, 0 };
            if (::poll(&input, 1, int(untilMs)) > 0)
                arrivedMs = clock.elapsed();
        }
        while (clock.elapsed() < untilMs)
            QThread::msleep(5);
        endedMs = clock.elapsed();
    }
    // A receive with nothing to take that returned elapsedMs after the
    // hold began ends once the hold is over, with no wait of its own after
    // it; counted from the hold's end, which a busy machine can make late.
    bool EndedWithTheHold(qint64 elapsedMs) const
    {
        return endedMs >= untilMs && elapsedMs - endedMs < 300;
    }
    QString Times(qint64 elapsedMs) const
    {
        return QStringLiteral("returned after %1 ms, the hold was over after %2 ms").arg(elapsedMs).arg(endedMs);
    }
};

// What a case of the TCP reply boundaries needs of the moments.
constexpr int AnyTiming = 0;
constexpr int Joined = 1;
constexpr int Split = 2;

// Writes the chunks to the peer one after the other, pausing between them,
// and notes when each write began and ended; joined on destruction.
class PtyWriter
{
public:
    PtyWriter(const QString& device, const QList<QByteArray>& chunks, int startDelayMs, int pauseMs)
        : m_Thread(QThread::create([=] {
            PtyPeer peer(device);
            QThread::msleep(startDelayMs);
            for (int i = 0; i < chunks.size(); ++i) {
                if (i > 0)
                    QThread::msleep(pauseMs);
                m_Times.times[i].begin = NowUs();
                peer.Write(chunks.at(i));
                m_Times.times[i].end = NowUs();
            }
            QThread::msleep(300);   // keep the line open until the receiver is done
        }))
    {
        m_Times.times.resize(chunks.size());
        m_Thread->start();
    }
    ~PtyWriter() { m_Thread->wait(10000); }
    bool Wait() { return m_Thread->wait(5000); }
    // After Wait: the moments of each chunk's write.
    const QVector<WriteTimes>& Times() const { return m_Times.times; }
    qint64 LongestPauseUs() const { return m_Times.LongestPauseUs(); }

private:
    ChunkTimes m_Times;
    QScopedPointer<QThread> m_Thread;
};

// A TCP device in its own thread: accepts one connection, reads one request
// and answers with the chunks, pausing between them.
class TcpScriptPeer : public LoopbackDevice
{
public:
    TcpScriptPeer(const QList<QByteArray>& chunks, int pauseMs)
        : m_Chunks(chunks), m_PauseMs(pauseMs)
    {
        m_Times.times.resize(chunks.size());
    }
    ~TcpScriptPeer() override { wait(10000); }

    QByteArray Request() const { return m_Request; }
    // After the thread ended: the moments of each chunk's write.
    const ChunkTimes& Times() const { return m_Times; }

protected:
    void Serve(QTcpServer& server) override
    {
        if (!server.waitForNewConnection(5000))
            return;
        QTcpSocket* socket = server.nextPendingConnection();
        if (socket->waitForReadyRead(5000))
            m_Request = socket->readAll();
        for (int i = 0; i < m_Chunks.size(); ++i) {
            if (i > 0)
                QThread::msleep(m_PauseMs);
            m_Times.times[i].begin = NowUs();
            socket->write(m_Chunks.at(i));
            socket->waitForBytesWritten(2000);
            m_Times.times[i].end = NowUs();
        }
        QThread::msleep(300);
        socket->close();
    }

private:
    QList<QByteArray> m_Chunks;
    int m_PauseMs;
    QByteArray m_Request;
    ChunkTimes m_Times;
};

// A driver for the cycle tests: a Modbus-style holding-register read.
class ProbeDriver : public BaseComProtocol
{
public:
    qint32 Delay() const { return m_Delay; }
    qint16 Retries() const { return m_Retries; }
    Internet* Link() const { return m_Link; }

    quint16 Read(quint8 station, quint8, quint8, quint16 address, quint16 count,
                 QList<unsigned short>& values) override
    {
        if (count == 0 || count > 125)
            return ResultBadRequest;
        const char request[] = { char(station), 3, char(address >> 8), char(address), char(count >> 8), char(count) };
        memcpy(m_SendBuf, request, 6);
        const quint16 crc = GetCRCCheck(m_SendBuf, 6);
        m_SendBuf[6] = char(crc & 0xFF);
        m_SendBuf[7] = char(crc >> 8);
        // No expected length: the answer ends on silence.
        return Exchange(8, {}, [&](int n) -> quint16 {
            if (n < 5 || quint8(m_RecvBuf[0]) != station)
                return ResultBadAnswer;
            const quint16 got = quint16(quint8(m_RecvBuf[n - 2]) | (quint8(m_RecvBuf[n - 1]) << 8));
            if (got != GetCRCCheck(m_RecvBuf, quint16(n - 2)))
                return ResultBadAnswer;
            if (quint8(m_RecvBuf[1]) == 0x83)
                return RefusedCode(quint8(m_RecvBuf[2]));
            if (m_RecvBuf[1] != 3 || quint8(m_RecvBuf[2]) != 2 * count || n != 2 * count + 5)
                return ResultBadAnswer;
            for (int i = 0; i < count; ++i)
                values.append(quint16((quint8(m_RecvBuf[3 + 2 * i]) << 8) | quint8(m_RecvBuf[4 + 2 * i])));
            return ResultOk;
        });
    }
    quint16 Writer(quint8, quint8, quint8, quint16, quint16, QList<unsigned short>&) override
    {
        return ResultBadRequest;
    }
};

} // namespace

class TestLinks : public QObject
{
    Q_OBJECT

private:
    PtyPair m_Pair;
    // The panel's port opens the first end; the test plays the device on the second.
    QString Port() const { return m_Pair.First(); }
    QString Device() const { return m_Pair.Second(); }

    // Opens the COM1 port type on the pair, raw, at the baud index.
    bool OpenConfigured(ComPort& port, quint8 baudIndex, quint16 timeoutMs)
    {
        MapDevices(MissingTty, Port(), MissingTty);
        return port.SetComPort(1) && port.SetParameter(baudIndex, 1, 0, 0, timeoutMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_Pair.Start(), "socat could not make a pseudo-terminal pair");
    }

    // --- serial port -----------------------------------------------------

    void portTypeOpensItsDevice_data()
    {
        QTest::addColumn<quint8>("portType");
        QTest::addColumn<QString>("variable");   // the device setting that names the pair
        QTest::addColumn<bool>("opens");
        QTest::newRow("0 COM2 RS-232") << quint8(0) << "ttyO0" << true;
        QTest::newRow("1 COM1 RS-485") << quint8(1) << "ttyO1" << true;
        QTest::newRow("2 COM2 RS-485 (mode request refused by a pty)") << quint8(2) << "ttyO3" << true;
        QTest::newRow("3 COM2 RS-422 (mode request refused by a pty)") << quint8(3) << "ttyO3" << true;
        QTest::newRow("4 CAN has no device") << quint8(4) << "" << false;
        QTest::newRow("200 unknown") << quint8(200) << "" << false;
    }
    void portTypeOpensItsDevice()
    {
        QFETCH(quint8, portType);
        QFETCH(QString, variable);
        QFETCH(bool, opens);
        MapDevices(variable == "ttyO0" ? Port() : MissingTty, variable == "ttyO1" ? Port() : MissingTty,
                   variable == "ttyO3" ? Port() : MissingTty);
        ComPort port;
        QCOMPARE(port.SetComPort(portType), opens);
        QCOMPARE(port.IsOpen(), opens);
        QCOMPARE(port.GetPortType(), portType);
        QCOMPARE(port.SetParameter(3, 1, 0, 0, 100), opens);
        if (!opens)
            return;
        PtyPeer device(Device());
        QCOMPARE(port.ComSend("abc", 3), 3);
        QCOMPARE(device.Read(1000), QByteArray("abc"));
    }

    void baudIndexSetsSpeedAndGap_data()
    {
        QTest::addColumn<quint8>("index");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("gapUs");
        QTest::newRow("0") << quint8(0) << int(B1200) << 35000;
        QTest::newRow("1") << quint8(1) << int(B2400) << 18000;
        QTest::newRow("2") << quint8(2) << int(B4800) << 9000;
        QTest::newRow("3") << quint8(3) << int(B9600) << 5000;
        QTest::newRow("4") << quint8(4) << int(B19200) << 3000;
        QTest::newRow("5") << quint8(5) << int(B38400) << 2000;
        QTest::newRow("6") << quint8(6) << int(B57600) << 2000;
        QTest::newRow("7") << quint8(7) << int(B115200) << 2000;
        QTest::newRow("9 unknown: 9600") << quint8(9) << int(B9600) << 5000;
        QTest::newRow("255 unknown: 9600") << quint8(255) << int(B9600) << 5000;
    }
    void baudIndexSetsSpeedAndGap()
    {
        QFETCH(quint8, index);
        QFETCH(int, speed);
        QFETCH(int, gapUs);
        ComPort port;
        QVERIFY(OpenConfigured(port, index, 100));
        termios tio {};
        QCOMPARE(tcgetattr(port.GetFd(), &tio), 0);
        QCOMPARE(int(cfgetispeed(&tio)), speed);
        QCOMPARE(int(cfgetospeed(&tio)), speed);
        QCOMPARE(int(port.GetByteGap()), gapUs);

        // SetBaud changes the speed alone: the other line settings stay.
        QVERIFY(port.SetParameter(index == 7 ? 0 : 7, 1, 1, 2, 100));
        QVERIFY(port.SetBaud(index));
        QCOMPARE(tcgetattr(port.GetFd(), &tio), 0);
        QCOMPARE(int(cfgetospeed(&tio)), speed);
        QCOMPARE(int(port.GetByteGap()), gapUs);
        QVERIFY(tio.c_cflag & CSTOPB);
        QVERIFY(tio.c_iflag & INPCK);
    }

    void lineSettingsAreRaw_data()
    {
        QTest::addColumn<quint8>("data");
        QTest::addColumn<quint8>("stop");
        QTest::addColumn<quint8>("parity");
        QTest::addColumn<bool>("twoStops");
        QTest::addColumn<bool>("parityOn");
        QTest::addColumn<bool>("odd");
        QTest::newRow("8N1") << quint8(1) << quint8(0) << quint8(0) << false << false << false;
        QTest::newRow("7O2") << quint8(0) << quint8(1) << quint8(1) << true << true << true;
        QTest::newRow("8E1") << quint8(5) << quint8(0) << quint8(2) << false << true << false;
        QTest::newRow("parity 3: none") << quint8(1) << quint8(2) << quint8(3) << true << false << false;
    }
    void lineSettingsAreRaw()
    {
        QFETCH(quint8, data);
        QFETCH(quint8, stop);
        QFETCH(quint8, parity);
        QFETCH(bool, twoStops);
        QFETCH(bool, parityOn);
        QFETCH(bool, odd);
        MapDevices(MissingTty, Port(), MissingTty);
        ComPort port;
        QVERIFY(port.SetComPort(1));
        QVERIFY(port.SetParameter(3, data, stop, parity, 250));
        QCOMPARE(port.GetRecvTimeout(), quint16(250));
        termios tio {};
        QCOMPARE(tcgetattr(port.GetFd(), &tio), 0);
        // A pseudo-terminal keeps every setting but the character size and
        // the parity switch (always eight bits, no parity).
        QCOMPARE(bool(tio.c_cflag & CSTOPB), twoStops);
        QCOMPARE(bool(tio.c_cflag & PARODD), odd);
        QCOMPARE(bool(tio.c_iflag & INPCK), parityOn);
        QVERIFY(tio.c_cflag & CLOCAL);
        QVERIFY(tio.c_cflag & CREAD);
        QCOMPARE(int(tio.c_lflag & (ISIG | ICANON | ECHO | ECHOE)), 0);
        QCOMPARE(int(tio.c_oflag & OPOST), 0);
        QCOMPARE(int(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR)), 0);
        QCOMPARE(int(tio.c_cc[VMIN]), 0);
        QCOMPARE(int(tio.c_cc[VTIME]), 0);
    }

    // Raw mode: every byte value passes unchanged both ways (CR, LF, XON,
    // XOFF, the interrupt and end-of-file characters included).
    void everyByteValuePassesBothWays()
    {
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, 1000));
        PtyPeer device(Device());
        const QByteArray bytes = AllByteValues();
        QCOMPARE(port.ComSend(bytes.constData(), quint16(bytes.size())), bytes.size());
        QCOMPARE(device.Read(1000), bytes);

        QVERIFY(device.Write(bytes));
        char buffer[ComPort::RecvBufferSize];
        const int n = port.ComRecv(buffer);
        QCOMPARE(Received(n, buffer), bytes);
    }

    // A frame ends when the line stays silent for the gap plus 8 ms.
    void frameEndsOnSilence_data()
    {
        QTest::addColumn<quint8>("baudIndex");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<bool>("oneFrame");
        QTest::newRow("19200, 3 ms pause (11 ms window): one frame") << quint8(4) << 3 << true;
        QTest::newRow("19200, 40 ms pause: two frames") << quint8(4) << 40 << false;
        QTest::newRow("1200, 25 ms pause (43 ms window): one frame") << quint8(0) << 25 << true;
        QTest::newRow("1200, 90 ms pause: two frames") << quint8(0) << 90 << false;
    }
    void frameEndsOnSilence()
    {
        QFETCH(quint8, baudIndex);
        QFETCH(int, pauseMs);
        QFETCH(bool, oneFrame);
        ComPort port;
        QVERIFY(OpenConfigured(port, baudIndex, 2000));
        const qint64 windowUs = port.GetByteGap() + 8000;
        char buffer[ComPort::RecvBufferSize];
        QByteArray first;
        QByteArray second;
        for (int attempt = 1;; ++attempt) {
            PtyWriter writer(Device(), { "ABC", "DEF" }, 50, pauseMs);
            first = Received(port.ComRecv(buffer), buffer);
            const qint64 firstEnded = NowUs();
            second = oneFrame ? QByteArray() : Received(port.ComRecv(buffer), buffer);
            QVERIFY(writer.Wait());
            // One frame needs the line silent for less than the window; two
            // need the first frame ended before the second part was there.
            // A pty hands written bytes to its reader later, on a busy
            // machine now and then later than the window: a frame ended a
            // whole window after its first part was written, while the
            // second part had been written before it ended, is such a
            // held-back line, not a frame ended early (a receiver that
            // ends frames early ends them before that window).
            const bool heldBack = oneFrame && first != QByteArray("ABCDEF")
                && firstEnded - writer.Times().at(0).end >= windowUs && firstEnded > writer.Times().at(1).end;
            const bool fits = oneFrame ? writer.LongestPauseUs() < windowUs - 1000 && !heldBack
                                       : firstEnded < writer.Times().at(1).begin;
            if (fits)
                break;
            QVERIFY2(attempt < TimingAttempts, "no attempt kept the pauses the case needs");
            ::tcflush(port.GetFd(), TCIFLUSH);   // what is left of this attempt
        }
        if (oneFrame) {
            QCOMPARE(first, QByteArray("ABCDEF"));
        } else {
            QCOMPARE(first, QByteArray("ABC"));
            QCOMPARE(second, QByteArray("DEF"));
        }
    }

    // As a driver's transport, the time-out is the wait for the first
    // byte: an answer then ends as soon as its expected length has come,
    // and, whatever its length, when the line stays silent for the gap
    // plus 8 ms (10 ms at 115200 baud), long before the 400 ms time-out.
    void answerEndsAtItsLengthOrOnSilence_data()
    {
        QTest::addColumn<int>("expected");   // -1 unknown
        QTest::addColumn<int>("pauseMs");    // between "AB" and "C"
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        // (the lower bounds: the silence that must pass after the last byte
        // read, whenever the receiver came to read it)
        QTest::newRow("length 3, a pause within the silence") << 3 << 3 << QByteArray("ABC") << 0 << 9;
        QTest::newRow("length 2 ends at its length, not on silence") << 2 << 40 << QByteArray("AB") << 0 << 5;
        QTest::newRow("length 3, a pause longer than the silence") << 3 << 40 << QByteArray("AB") << 9 << 30;
        QTest::newRow("unknown length: silence ends it") << -1 << 40 << QByteArray("AB") << 9 << 30;
        QTest::newRow("length 9 never comes: silence ends it") << 9 << 3 << QByteArray("ABC") << 9 << 40;
    }
    void answerEndsAtItsLengthOrOnSilence()
    {
        QFETCH(int, expected);
        QFETCH(int, pauseMs);
        QFETCH(QByteArray, first);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, 400));
        const qint64 windowUs = port.GetByteGap() + 8000;
        char buffer[ComPort::RecvBufferSize];
        // The lower bound holds however busy the machine is; an attempt
        // whose pause came out longer or shorter than the case needs, or
        // whose receiver was held up, is made again.
        for (int attempt = 1;; ++attempt) {
            PtyWriter writer(Device(), { "AB", "C" }, 50, pauseMs);
            const Transport::AnswerLength length = [&](const char*, int) {
                return expected < 0 ? Transport::LengthUnknown : expected;
            };
            const QByteArray got = Received(port.Receive(buffer, sizeof buffer, length), buffer);
            const qint64 doneUs = NowUs();
            QVERIFY(writer.Wait());
            // Counted from the moment the first piece stood on the line, so
            // that a receiver which was held up and read late cannot make
            // the wait look shorter than it was.
            const qint64 elapsed = (doneUs - writer.Times().first().end) / 1000;
            const bool joined = writer.LongestPauseUs() < windowUs - 1000;
            // A writer held up between its write and noting its end notes
            // the end late, after a receiver that ended at the length
            // already returned: its moments measure nothing.
            const WriteTimes& written = writer.Times().first();
            const bool noted = written.end - written.begin < 1000;
            // The pty hands written bytes to its reader through a kernel
            // worker, which a busy machine can hold up past the window: an
            // answer that ended without "C" a whole window after "AB" was
            // written, while "C" had been written before it ended, met such
            // a held-back line. A receiver that ends answers early ends them
            // before that window.
            const bool heldBack = joined && !got.endsWith('C') && doneUs - written.end >= windowUs
                && doneUs > writer.Times().at(1).end;
            const bool fits = (pauseMs < 10) == joined && elapsed <= maxMs && noted && !heldBack;
            if (fits) {
                QCOMPARE(got, first);
                QVERIFY2(elapsed >= minMs, qPrintable(QString::number(elapsed)));
                break;
            }
            QVERIFY2(attempt < TimingAttempts, qPrintable(QStringLiteral("%1 ms in every attempt").arg(elapsed)));
            ::tcflush(port.GetFd(), TCIFLUSH);
        }
    }

    // Bytes that come with an answer, behind its end, belong to no answer
    // (a late answer's start, noise): the answer ends where its length or
    // its end mark says, whatever came with it in one piece.
    void bytesBehindAnAnswerAreNotPartOfIt_data()
    {
        QTest::addColumn<bool>("line");   // an answer that ends with CR; else one of length 3
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("length 3, a frame's start behind it") << false << QByteArray("ABC:0") << QByteArray("ABC");
        QTest::newRow("length 3, nothing behind it") << false << QByteArray("ABC") << QByteArray("ABC");
        QTest::newRow("CR, a line's start behind it") << true << QByteArray("@00\r@0") << QByteArray("@00\r");
        QTest::newRow("CR, two lines") << true << QByteArray("A\rB\r") << QByteArray("A\r");
    }
    void bytesBehindAnAnswerAreNotPartOfIt()
    {
        QFETCH(bool, line);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, 400));
        PtyWriter writer(Device(), { sent }, 50, 0);
        const Transport::AnswerLength length = line ? Transport::AnswerLength(&BaseComProtocol::LineAnswerLength)
                                                    : [](const char*, int) { return 3; };
        char buffer[ComPort::RecvBufferSize];
        QCOMPARE(Received(port.Receive(buffer, sizeof buffer, length), buffer), answer);
        QVERIFY(writer.Wait());
        ::tcflush(port.GetFd(), TCIFLUSH);
    }

    // A stop request ends every wait of a transport within a fraction of a
    // second: a receive with a long time-out on a serial line and on a TCP
    // link whose device stays silent. A link whose device drops the
    // connection ends its receive at once, as a failure.
    void stopEndsTheWaits()
    {
        std::atomic_bool stop { false };
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, 30000));
        port.SetStopFlag(&stop);
        QScopedPointer<QThread> stopper(QThread::create([&] {
            QThread::msleep(200);
            stop = true;
        }));
        stopper->start();
        QElapsedTimer clock;
        clock.start();
        char buffer[ComPort::RecvBufferSize];
        QCOMPARE(port.Receive(buffer, sizeof buffer, {}), 0);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(stopper->wait(2000));

        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const quint16 tcpPort = server.serverPort();
        stop = false;
        QAtomicInt phase(0);
        QAtomicInt received(-100);
        QScopedPointer<QThread> channel(QThread::create([&] {
            Internet link;
            link.SetStopFlag(&stop);
            link.SetParameter(30000);
            link.SetIPPort("127.0.0.1", tcpPort);
            phase.storeRelease(link.TcpConnect() ? 1 : -1);
            char bytes[Internet::RecvBufferSize];
            received.storeRelease(link.Receive(bytes, sizeof bytes, {}));   // silent: ended by the stop
            phase.storeRelease(2);
            while (stop)
                QThread::msleep(5);
            received.storeRelease(link.Receive(bytes, sizeof bytes, {}));   // ended by the drop
            phase.storeRelease(3);
        }));
        channel->start();
        QVERIFY(server.waitForNewConnection(3000));
        QTRY_COMPARE_WITH_TIMEOUT(phase.loadAcquire(), 1, 3000);
        QScopedPointer<QTcpSocket> device(server.nextPendingConnection());
        QTest::qWait(200);
        clock.restart();
        stop = true;
        QTRY_COMPARE_WITH_TIMEOUT(phase.loadAcquire(), 2, 1000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(received.loadAcquire(), 0);
        stop = false;
        QTest::qWait(200);
        device->abort();
        QVERIFY2(channel->wait(3000), "the receive did not end on the drop");
        QCOMPARE(phase.loadAcquire(), 3);
        QCOMPARE(received.loadAcquire(), -1);
    }

    void recvTimesOutWithNothing_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("0 ms") << 0;
        QTest::newRow("150 ms") << 150;
        QTest::newRow("1200 ms (seconds and the rest)") << 1200;
    }
    void recvTimesOutWithNothing()
    {
        QFETCH(int, timeoutMs);
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, quint16(timeoutMs)));
        PtyPeer device(Device());
        char buffer[ComPort::RecvBufferSize];
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(port.ComRecv(buffer), 0);
        QCOMPARE(port.ComRecv(buffer, 12345), 0);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 2 * timeoutMs - 5, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 2 * timeoutMs + 300, qPrintable(QString::number(elapsed)));
    }

    // A receive whose thread is held after a slice of its wait, past the
    // time-out (a busy panel), still takes an answer that came while it was
    // held; with nothing come it ends once the hold is over, no later.
    void answerThatCameWhileTheWaitWasHeldIsTaken_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("answer came while held") << QByteArray("ANSWER");
        QTest::newRow("nothing came") << QByteArray();
    }
    void answerThatCameWhileTheWaitWasHeldIsTaken()
    {
        QFETCH(QByteArray, answer);
        const int timeoutMs = 1000;
        const int holdUntilMs = timeoutMs + 50;
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, quint16(timeoutMs)));
        PtyPeer device(Device());
        QVERIFY(device.IsOpen());
        ThreadHold hold;
        if (!answer.isEmpty())
            hold.send = [&] { return device.Write(answer); };
        hold.nearFd = port.GetFd();
        hold.untilMs = holdUntilMs;
        port.SetHoldHook([&hold] { hold.Hold(); });
        char buffer[ComPort::RecvBufferSize];
        for (int attempt = 1;; ++attempt) {
            hold.Reset();
            hold.clock.start();
            const int received = port.ComRecv(buffer);
            const qint64 elapsed = hold.clock.elapsed();
            QCOMPARE(hold.holds, 1);
            if (answer.isEmpty()) {
                QCOMPARE(received, 0);
                QVERIFY2(hold.EndedWithTheHold(elapsed), qPrintable(hold.Times(elapsed)));
                return;
            }
            // The case needs the answer there before the time-out ran out:
            // socat may hand it on later on a busy machine.
            if (hold.arrivedMs >= 0 && hold.arrivedMs < timeoutMs) {
                QCOMPARE(Received(received, buffer), answer);
                return;
            }
            QVERIFY2(attempt < TimingAttempts, "the pair never handed the answer on within the time-out");
            QTest::qWait(50);
            ::tcflush(port.GetFd(), TCIFLUSH);
        }
    }

    // Stale input of an earlier exchange never precedes a new reply.
    void sendDiscardsStaleInput()
    {
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, 1000));
        PtyPeer device(Device());
        QVERIFY(device.Write("stale"));
        QThread::msleep(150);
        QCOMPARE(port.ComSend("ping", 4), 4);
        QCOMPARE(device.Read(1000), QByteArray("ping"));
        QVERIFY(device.Write("fresh"));
        char buffer[ComPort::RecvBufferSize];
        QCOMPARE(Received(port.ComRecv(buffer), buffer), QByteArray("fresh"));
    }

    // A frame that fills the buffer ends there, however many bytes follow.
    void fullBufferEndsFrame_data()
    {
        QTest::addColumn<bool>("slave");
        QTest::addColumn<int>("capacity");
        QTest::newRow("ComRecv") << false << ComPort::RecvBufferSize;
        QTest::newRow("SlaveComRecv") << true << ComPort::SlaveBufferSize;
    }
    void fullBufferEndsFrame()
    {
        QFETCH(bool, slave);
        QFETCH(int, capacity);
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, 1000));
        QByteArray flood;
        for (int i = 0; i < 1500; ++i)
            flood.append(char(i * 7));
        QByteArray buffer;
        int n = 0;
        // The two parts are one frame only when the line stays silent for
        // less than the window between them.
        for (int attempt = 1;; ++attempt) {
            PtyWriter writer(Device(), { flood.left(700), flood.mid(700) }, 50, 2);
            buffer = QByteArray(ComPort::RecvBufferSize + 16, '\x5A');
            QElapsedTimer clock;
            clock.start();
            n = slave ? port.SlaveComRecv(buffer.data(), [&] { return clock.elapsed() > 3000; })
                      : port.ComRecv(buffer.data());
            QVERIFY(writer.Wait());
            // On a loaded machine the pseudo-terminal can pass the second
            // part on later than it was written, which the writer's pauses
            // do not show: a frame that ended just between the parts is
            // tried again too.
            const bool endedBetweenParts = n == 700;
            if (writer.LongestPauseUs() < port.GetByteGap() + 8000 - 1000 && !endedBetweenParts)
                break;
            QVERIFY2(attempt < TimingAttempts,
                     qPrintable(QStringLiteral("no attempt kept the pauses the case needs (%1 bytes)").arg(n)));
            ::tcflush(port.GetFd(), TCIFLUSH);
        }
        QCOMPARE(n, capacity);
        QCOMPARE(buffer.left(n), flood.left(n));
        QCOMPARE(buffer.at(capacity), '\x5A');   // nothing written behind the frame's room
    }

    // The slave's receive has no time-out for the first byte and ends on silence.
    void slaveRecvWaitsForFirstByte()
    {
        ComPort port;
        QVERIFY(OpenConfigured(port, 4, 50));
        char buffer[ComPort::SlaveBufferSize];
        for (int attempt = 1;; ++attempt) {
            const qint64 started = NowUs();
            PtyWriter writer(Device(), { QByteArray("\x01\x03", 2), QByteArray("\x00\x10\x00\x02", 4) }, 400, 3);
            const int n = port.SlaveComRecv(buffer, [&] { return NowUs() - started > 5000000; });
            const qint64 returned = NowUs();
            QVERIFY(writer.Wait());
            // The two parts are one request only when the line stayed silent
            // for less than the window between them.
            if (writer.LongestPauseUs() >= port.GetByteGap() + 8000 - 1000) {
                QVERIFY2(attempt < TimingAttempts, "no attempt kept the pauses the case needs");
                ::tcflush(port.GetFd(), TCIFLUSH);
                continue;
            }
            QCOMPARE(Received(n, buffer), QByteArray("\x01\x03\x00\x10\x00\x02", 6));
            // Waited for the first byte far beyond the 50 ms time-out ...
            QVERIFY(returned >= writer.Times().at(1).begin);
            QVERIFY(returned - started >= 390000);
            // ... and ended on the silence behind the last one, unless the
            // machine held the receiver up: then the attempt is made again.
            const qint64 behindMs = (returned - writer.Times().at(1).end) / 1000;
            if (behindMs < 300)
                break;
            QVERIFY2(attempt < TimingAttempts, qPrintable(QStringLiteral("%1 ms behind the last byte").arg(behindMs)));
        }
    }

    void slaveRecvEndsOnStopRequest()
    {
        ComPort port;
        QVERIFY(OpenConfigured(port, 7, 50));
        char buffer[ComPort::SlaveBufferSize];
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(port.SlaveComRecv(buffer, [&] { return clock.elapsed() > 250; }), 0);
        QVERIFY(clock.elapsed() < 1000);
    }

    void closeDevReportsWhatItClosed()
    {
        ComPort port;
        QCOMPARE(port.CloseDev(), 1);
        QVERIFY(OpenConfigured(port, 3, 100));
        QCOMPARE(port.CloseDev(), 0);
        QVERIFY(!port.IsOpen());
        QCOMPARE(port.GetFd(), -1);
        QCOMPARE(port.CloseDev(), 1);
        QCOMPARE(port.ComSend("x", 1), -1);
    }

    void setParameterReopensAfterFailure()
    {
        MapDevices(MissingTty, MissingTty, MissingTty);
        ComPort port;
        QVERIFY(!port.SetComPort(1));
        QVERIFY(!port.SetParameter(3, 1, 0, 0, 200));
        QVERIFY(!port.IsOpen());
        MapDevices(MissingTty, Port(), MissingTty);
        QVERIFY(port.SetParameter(3, 1, 0, 0, 200));
        QVERIFY(port.IsOpen());
        PtyPeer device(Device());
        QVERIFY(device.Write("ok"));
        char buffer[ComPort::RecvBufferSize];
        QCOMPARE(Received(port.ComRecv(buffer), buffer), QByteArray("ok"));
    }

    // --- TCP link --------------------------------------------------------

    void linkWithoutSocketDoesNothing()
    {
        Internet link;
        link.CloseNet();
        link.SetIPPort("127.0.0.1", 1);
        QVERIFY(!link.TcpConnect());
        char buffer[Internet::RecvBufferSize];
        QCOMPARE(link.NetSend("x", 1), -1);
        QCOMPARE(link.NetRecv(buffer), -1);
        QVERIFY(link.SetParameter(100));
        QVERIFY(link.GetSocket());
        QCOMPARE(link.GetSocket()->parent(), &link);
        link.CloseNet();
        QVERIFY(!link.GetSocket());
    }

    void linkExchangesFramesWithoutDelay()
    {
        QTcpServer server;
        Internet link;
        QScopedPointer<QTcpSocket> device(ConnectToLocalDevice(link, server));
        QVERIFY(device);
        QCOMPARE(link.GetSocket()->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);

        const QByteArray request = QByteArray::fromHex("000000000006010300000002");
        QCOMPARE(link.NetSend(request.constData(), quint16(request.size())), request.size());
        QVERIFY(device->waitForReadyRead(2000));
        QCOMPARE(device->readAll(), request);

        const QByteArray reply = QByteArray::fromHex("0000000000070103042A5C7E31");
        device->write(reply);
        QVERIFY(device->waitForBytesWritten(2000));
        char buffer[Internet::RecvBufferSize];
        QCOMPARE(Received(link.NetRecv(buffer), buffer), reply);

        // A reply that came after its time-out is not taken for the next one.
        device->write("late");
        QVERIFY(device->waitForBytesWritten(2000));
        QThread::msleep(100);
        link.GetSocket()->waitForReadyRead(100);
        QCOMPARE(link.NetSend("next", 4), 4);
        QVERIFY(device->waitForReadyRead(2000));
        device->write("answer");
        QVERIFY(device->waitForBytesWritten(2000));
        QCOMPARE(Received(link.NetRecv(buffer), buffer), QByteArray("answer"));
    }

    // Bytes that come before a request goes out answer no request: whether
    // they wait when the delay starts, come during it or come with no delay
    // at all, the request's reply is the only thing received. The delay is
    // spent in full however much stale input comes, and the device that sent
    // it during the delay still gets a whole delay after its first bytes
    // (not more than once); a device that closes the connection during it
    // fails the send.
    void staleInputBeforeASendIsThrownAway_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("lateAtMs");   // into the delay; -1: before it starts
        QTest::addColumn<bool>("closes");
        QTest::newRow("no delay, late bytes waiting") << 0 << -1 << false;
        QTest::newRow("delay, late bytes waiting when it starts") << 60 << -1 << false;
        QTest::newRow("delay, late bytes during it") << 120 << 30 << false;
        QTest::newRow("delay, late bytes in pieces during it") << 120 << 10 << false;
        QTest::newRow("delay, device closes during it") << 120 << 30 << true;
    }
    void staleInputBeforeASendIsThrownAway()
    {
        QFETCH(int, delayMs);
        QFETCH(int, lateAtMs);
        QFETCH(bool, closes);
        QTcpServer server;
        Internet link;
        QScopedPointer<QTcpSocket> device(ConnectToLocalDevice(link, server));
        QVERIFY(device);
        const int fd = int(device->socketDescriptor());
        const QByteArray late = QByteArray::fromHex("0000000000070103040BAD0BAD");
        if (lateAtMs < 0) {
            device->write(late);
            QVERIFY(device->waitForBytesWritten(2000));
            QVERIFY(link.GetSocket()->waitForReadyRead(1000));
        }
        // The device's far end, acting while the link's thread is in the delay.
        QScopedPointer<QThread> during(QThread::create([&] {
            if (lateAtMs < 0)
                return;
            QThread::msleep(ulong(lateAtMs));
            if (closes) {
                ::shutdown(fd, SHUT_RDWR);
                return;
            }
            for (int i = 0; i < late.size(); i += 4) {
                ::send(fd, late.constData() + i, size_t(qMin(4, late.size() - i)), MSG_NOSIGNAL);
                QThread::msleep(5);
            }
        }));
        during->start();
        QElapsedTimer clock;
        clock.start();
        link.WaitBeforeSend(delayMs * 1000);
        const qint64 waited = clock.elapsed();
        QVERIFY(during->wait(2000));
        QVERIFY2(waited >= delayMs && waited < delayMs + 1000, qPrintable(QString::number(waited)));
        if (lateAtMs >= 0 && !closes)   // the far end may start its sleep a little before the clock
            QVERIFY2(waited >= lateAtMs + delayMs - 2 && waited < lateAtMs + delayMs + 1000,
                     qPrintable(QString::number(waited)));
        if (closes) {
            QCOMPARE(link.Send("next", 4), -1);
            QVERIFY(link.IsDropped());
            return;
        }
        QCOMPARE(link.Send("next", 4), 4);
        QVERIFY(device->waitForReadyRead(2000));
        QCOMPARE(device->readAll(), QByteArray("next"));
        device->write("answer");
        QVERIFY(device->waitForBytesWritten(2000));
        char buffer[Internet::RecvBufferSize];
        QCOMPARE(Received(link.Receive(buffer, sizeof buffer, {}), buffer), QByteArray("answer"));
    }

    // A reply ends on silence or when it fills the buffer; what does not fit
    // is the next reply, never an error.
    void linkReplyBoundaries_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<QByteArray>>("replies");
        // What the case needs of the moments: nothing, every pause shorter
        // than the 10 ms that end a reply, or every reply ended before the
        // next part was sent.
        QTest::addColumn<int>("timing");
        const int all = Internet::RecvBufferSize;
        const QByteArray full(512, 'f');
        QByteArray burst;
        for (int i = 0; i < 600; ++i)
            burst.append(char('a' + i % 26));
        using Replies = QList<QByteArray>;
        QTest::newRow("512 bytes, then silence") << Replies { full } << 0 << all << Replies { full } << AnyTiming;
        QTest::newRow("600 bytes: a full buffer, then the rest") << Replies { burst } << 0 << all
                                                                 << Replies { burst.left(512), burst.mid(512) }
                                                                 << AnyTiming;
        QTest::newRow("512 + rest within 10 ms: a full buffer, then the rest") << Replies { full, "rest" } << 2
                                                                               << all << Replies { full, "rest" }
                                                                               << AnyTiming;
        QTest::newRow("two parts 2 ms apart: one reply") << Replies { "abc", "def" } << 2 << all
                                                         << Replies { "abcdef" } << Joined;
        QTest::newRow("two parts 80 ms apart: two replies") << Replies { "abc", "def" } << 80 << all
                                                            << Replies { "abc", "def" } << Split;
        QTest::newRow("room of 4: one reply in pieces") << Replies { "abcdef" } << 0 << 4
                                                        << Replies { "abcd", "ef" } << AnyTiming;
    }
    void linkReplyBoundaries()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(int, pauseMs);
        QFETCH(int, room);
        QFETCH(QList<QByteArray>, replies);
        QFETCH(int, timing);
        QList<QByteArray> received;
        for (int attempt = 1;; ++attempt) {
            TcpScriptPeer device(chunks, pauseMs);
            device.start();
            const quint16 tcpPort = device.WaitForPort();
            QVERIFY(tcpPort != 0);
            Internet link;
            link.SetParameter(2000);
            link.SetIPPort("127.0.0.1", tcpPort);
            QVERIFY(link.TcpConnect());
            QCOMPARE(link.NetSend("?", 1), 1);
            char buffer[Internet::RecvBufferSize + 16];
            received.clear();
            QList<qint64> ended;
            for (int i = 0; i < replies.size(); ++i) {
                std::memset(buffer, 0x5A, sizeof buffer);
                received << Received(link.NetRecv(buffer, room), buffer);
                ended << NowUs();
                QCOMPARE(buffer[room], '\x5A');   // nothing behind the room
            }
            QVERIFY(device.wait(10000));
            link.CloseNet();
            const ChunkTimes& sent = device.Times();
            bool fits = timing == AnyTiming;
            if (timing == Joined)
                fits = sent.LongestPauseUs() < (Internet::ReplyEndMs - 1) * 1000;
            if (timing == Split) {
                fits = true;
                for (int i = 0; i + 1 < ended.size() && i + 1 < sent.times.size(); ++i)
                    fits = fits && ended.at(i) < sent.times.at(i + 1).begin;
            }
            if (fits)
                break;
            QVERIFY2(attempt < TimingAttempts, "no attempt kept the pauses the case needs");
        }
        QCOMPARE(received, replies);
    }

    // A link whose thread is held, part of an answer in hand, past the bound
    // of a begun answer (a busy panel) still takes the rest that came
    // meanwhile; with nothing more come it returns the part once the hold
    // is over, no later.
    void restThatCameWhileTheLinkWasHeldIsTaken_data()
    {
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("rest came while held") << QByteArray("56789");
        QTest::newRow("nothing more came") << QByteArray();
    }
    void restThatCameWhileTheLinkWasHeldIsTaken()
    {
        QFETCH(QByteArray, rest);
        const QByteArray part("01234");
        const int length = part.size() + 5;
        const int holdUntilMs = int(Transport::BegunAnswerBoundMs(1000, length)) + 100;
        QTcpServer server;
        Internet link;
        QScopedPointer<QTcpSocket> device(ConnectToLocalDevice(link, server));
        QVERIFY(device);
        const int deviceFd = int(device->socketDescriptor());
        const int linkFd = int(link.GetSocket()->socketDescriptor());
        const auto wholeAt = [length](const char*, int) { return length; };
        ThreadHold hold;
        if (!rest.isEmpty())
            hold.send = [&] { return ::send(deviceFd, rest.constData(), size_t(rest.size()), MSG_NOSIGNAL) > 0; };
        hold.nearFd = linkFd;
        hold.untilMs = holdUntilMs;
        link.SetHoldHook([&hold] { hold.Hold(); });
        char buffer[Internet::RecvBufferSize];
        for (int attempt = 1;; ++attempt) {
            hold.Reset();
            QCOMPARE(::send(deviceFd, part.constData(), size_t(part.size()), MSG_NOSIGNAL), ssize_t(part.size()));
            pollfd input { linkFd, POLLIN, 0 };
            QVERIFY(::poll(&input, 1, 2000) > 0);
            const int received = link.Receive(buffer, sizeof buffer, wholeAt);
            const qint64 elapsed = hold.clock.elapsed();
            QCOMPARE(hold.holds, 1);
            if (rest.isEmpty()) {
                QCOMPARE(Received(received, buffer), part);
                QVERIFY2(hold.EndedWithTheHold(elapsed), qPrintable(hold.Times(elapsed)));
                return;
            }
            // The case needs the rest there before the bound ran out.
            if (hold.arrivedMs >= 0 && hold.arrivedMs < holdUntilMs - 100) {
                QCOMPARE(Received(received, buffer), part + rest);
                return;
            }
            QVERIFY2(attempt < TimingAttempts, "loopback never handed the rest on within the bound");
            QTest::qWait(50);
            char scrap[64];
            while (::recv(linkFd, scrap, sizeof scrap, MSG_DONTWAIT) > 0) {
            }
        }
    }

    void linkRecvTimesOut()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        Internet link;
        link.SetParameter(200);
        link.SetIPPort("127.0.0.1", server.serverPort());
        QVERIFY(link.TcpConnect());
        char buffer[Internet::RecvBufferSize];
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link.NetRecv(buffer), 0);
        QVERIFY(clock.elapsed() >= 195);
        QVERIFY(clock.elapsed() < 1000);
    }

    void linkConnectRefused()
    {
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            closedPort = probe.serverPort();
        }
        Internet link;
        link.SetParameter(100);
        link.SetIPPort("127.0.0.1", closedPort);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!link.TcpConnect());
        QVERIFY(clock.elapsed() < 5000);
        char buffer[Internet::RecvBufferSize];
        QCOMPARE(link.NetSend("x", 1), -1);
        QCOMPARE(link.NetRecv(buffer), 0);
    }

    // A connection whose first attempt gets no answer (the device's cable
    // is out for a moment, the first SYN lost) is still made within the
    // attempt's time once the system tries again; meanwhile the owner is
    // called at every slice of the wait.
    void aConnectionSlowToBeMadeIsWaitedFor()
    {
        QString why;
        if (!PrivateNetwork::Enter(&why))
            QSKIP(qPrintable(why));
        auto plugged = qScopeGuard([] { PrivateNetwork::SetLoopback(true); });
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const quint16 tcpPort = server.serverPort();
        QVERIFY(PrivateNetwork::SetLoopback(false));
        QAtomicInt connected(-1);
        QAtomicInt slices(0);
        QScopedPointer<QThread> channel(QThread::create([&] {
            Internet link;
            link.SetParameter(300);
            link.SetIPPort("127.0.0.1", tcpPort);
            connected.storeRelease(link.TcpConnect([&] { slices.fetchAndAddRelaxed(1); }) ? 1 : 0);
        }));
        QElapsedTimer clock;
        clock.start();
        channel->start();
        QTest::qWait(400);
        QCOMPARE(connected.loadAcquire(), -1);
        QVERIFY(PrivateNetwork::SetLoopback(true));
        QVERIFY(channel->wait(10000));
        QCOMPARE(connected.loadAcquire(), 1);
        QVERIFY2(slices.loadAcquire() >= 3, qPrintable(QString::number(slices.loadAcquire())));
        QVERIFY(server.waitForNewConnection(1000));
        QVERIFY(clock.elapsed() < 10000);
    }

    // A device out of reach for longer than the system's own resends of an
    // unanswered SYN, which grow apart, reach (its cable out for some
    // seconds while the link connects) is connected soon after it is back,
    // within the attempt's time.
    void aConnectionIsMadeSoonAfterALongOutage()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QVERIFY(DeafSocket::Set(int(server.socketDescriptor()), true));
        QAtomicInt connected(-1);
        QScopedPointer<QThread> channel(QThread::create([&] {
            Internet link;
            link.SetParameter(300);
            link.SetIPPort("127.0.0.1", server.serverPort());
            connected.storeRelease(link.TcpConnect() ? 1 : 0);
        }));
        channel->start();
        auto ended = qScopeGuard([&] {
            DeafSocket::Set(int(server.socketDescriptor()), false);
            channel->wait();
        });
        QTest::qWait(12500);
        QCOMPARE(connected.loadAcquire(), -1);
        QVERIFY(DeafSocket::Set(int(server.socketDescriptor()), false));
        QElapsedTimer back;
        back.start();
        QVERIFY(channel->wait(30000));
        QCOMPARE(connected.loadAcquire(), 1);
        QVERIFY2(back.elapsed() < 2000, qPrintable(QString::number(back.elapsed())));
        QVERIFY(server.waitForNewConnection(1000));
    }

    // A dropped connection sends nothing, not even after its device is back,
    // until the link is connected anew: a frame meant for the old connection
    // never goes out late. Made anew, the link carries frames both ways (a
    // socket connected again from inside its own drop signal would be left
    // without a write channel).
    void aDroppedLinkSendsNothingUntilMadeAnew()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const quint16 tcpPort = server.serverPort();
        QAtomicInt stage(0);
        QAtomicInt lateSend(-100);
        QAtomicInt dropped(-100);
        QAtomicInt sent(-100);
        QAtomicInt received(-100);
        QScopedPointer<QThread> channel(QThread::create([&] {
            Internet link;
            link.SetParameter(300);
            link.SetIPPort("127.0.0.1", tcpPort);
            if (!link.TcpConnect())
                return;
            stage.storeRelease(1);
            char buffer[Internet::RecvBufferSize];
            // The drop comes during this wait.
            while (!link.IsDropped())
                link.NetRecv(buffer);
            dropped.storeRelease(link.Receive(buffer, sizeof buffer, {}));
            stage.storeRelease(2);
            while (stage.loadAcquire() < 3)
                QThread::msleep(10);
            lateSend.storeRelease(link.NetSend("late", 4));
            if (!link.TcpConnect())
                return;
            sent.storeRelease(link.NetSend("ping", 4));
            received.storeRelease(link.NetRecv(buffer));
        }));
        channel->start();
        QVERIFY(server.waitForNewConnection(3000));
        QTRY_COMPARE_WITH_TIMEOUT(stage.loadAcquire(), 1, 3000);
        QScopedPointer<QTcpSocket> first(server.nextPendingConnection());
        first->abort();
        QTRY_COMPARE_WITH_TIMEOUT(stage.loadAcquire(), 2, 3000);
        QCOMPARE(dropped.loadAcquire(), -1);
        // the device is back (the server listens all along)
        stage.storeRelease(3);
        QVERIFY(server.waitForNewConnection(8000));
        QScopedPointer<QTcpSocket> second(server.nextPendingConnection());
        QTRY_VERIFY_WITH_TIMEOUT(second->bytesAvailable() >= 4 || second->waitForReadyRead(50), 3000);
        QCOMPARE(second->readAll(), QByteArray("ping"));
        second->write("pong");
        second->waitForBytesWritten(2000);
        QVERIFY(channel->wait(5000));
        QCOMPARE(lateSend.loadAcquire(), -1);
        QCOMPARE(sent.loadAcquire(), 4);
        QCOMPARE(received.loadAcquire(), 4);
    }

    // A request that gets no answer in time: when the device's system took
    // it (a device that hangs), the connection stays, and so do the bytes
    // with the device; when it never reached the device (its cable pulled,
    // nothing acknowledged), the connection is given up, so that the system
    // does not send the request later, once the cable is back.
    void anUnansweredRequestKeepsTheLinkOnlyWhereItArrived_data()
    {
        QTest::addColumn<bool>("pulled");
        QTest::newRow("device hangs") << false;
        QTest::newRow("cable pulled") << true;
    }
    void anUnansweredRequestKeepsTheLinkOnlyWhereItArrived()
    {
        QFETCH(bool, pulled);
        QString why;
        if (pulled && !PrivateNetwork::Enter(&why))
            QSKIP(qPrintable(why));
        auto plugged = qScopeGuard([] { PrivateNetwork::SetLoopback(true); });
        QTcpServer server;
        Internet link;
        QScopedPointer<QTcpSocket> device(ConnectToLocalDevice(link, server));
        QVERIFY(device);
        link.SetParameter(300);
        if (pulled)
            QVERIFY(PrivateNetwork::SetLoopback(false));
        QCOMPARE(link.Send("request", 7), 7);
        char buffer[Internet::RecvBufferSize];
        QCOMPARE(link.Receive(buffer, sizeof buffer, {}), 0);
        QCOMPARE(link.IsDropped(), pulled);
        QVERIFY(PrivateNetwork::SetLoopback(true) || !pulled);
        // The system would send an unacknowledged request again within a
        // few seconds of its first attempt.
        QByteArray arrived;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < (pulled ? 4000 : 3000) && arrived.size() < 7) {
            device->waitForReadyRead(50);
            arrived += device->readAll();
        }
        QCOMPARE(arrived, pulled ? QByteArray() : QByteArray("request"));
    }

    // --- driver base -----------------------------------------------------

    void crc_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("crc");
        QTest::newRow("read request") << QByteArray::fromHex("010300000001") << 0x0A84;
        QTest::newRow("coil on") << QByteArray::fromHex("01050010FF00") << 0xFF8D;
        QTest::newRow("one register") << QByteArray::fromHex("010600010003") << 0x0B98;
        QTest::newRow("two registers") << QByteArray::fromHex("011000200002042A5C7E31") << 0xC9D9;
        QTest::newRow("check string") << QByteArray("123456789") << 0x4B37;
        QTest::newRow("empty") << QByteArray() << 0xFFFF;
        QTest::newRow("511 bytes: computed like any other") << QByteArray(511, '\x01') << 0x6602;
        QTest::newRow("1022 bytes") << QByteArray(1022, '\x01') << 0x216A;
    }
    void crc()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, crc);
        QCOMPARE(int(BaseComProtocol::GetCRCCheck(bytes.constData(), quint16(bytes.size()))), crc);
    }

    // 510 bytes are still computed: a frame followed by its own CRC leaves the residue 0.
    void crcOf510Bytes()
    {
        QByteArray frame;
        for (int i = 0; i < 508; ++i)
            frame.append(char(i * 13 + 1));
        const QByteArray withCrc = WithCrc(frame);
        QCOMPARE(withCrc.size(), 510);
        QVERIFY(BaseComProtocol::GetCRCCheck(frame.constData(), 508) != 0xFFFF);
        QCOMPARE(int(BaseComProtocol::GetCRCCheck(withCrc.constData(), 510)), 0);
    }

    void lrc_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("lrc");
        QTest::newRow("read request of station 1") << QByteArray(":010300000001") << 0xFB;
        QTest::newRow("read request of station 17") << QByteArray(":1103006B0003") << 0x7E;
        QTest::newRow("sum wraps") << QByteArray(":FFFF02") << 0x00;
        QTest::newRow("colon alone") << QByteArray(":") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("half a pair: missing digit counts 0") << QByteArray(":0103A") << 0x5C;
    }
    void lrc()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, lrc);
        // The character behind the frame must not count.
        QByteArray padded = frame + "F";
        QCOMPARE(int(BaseComProtocol::GetLRCCheck(padded.constData(), quint16(frame.size()))), lrc);
    }

    void sumCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("sum");
        QTest::newRow("whole") << QByteArray("\x02\x30\x31\x03", 4) << 4 << 0 << 0x66;
        QTest::newRow("inner part") << QByteArray("\x02\x30\x31\x03", 4) << 3 << 1 << 0x61;
        QTest::newRow("wraps modulo 256") << QByteArray("\xF0\x20\x7F", 3) << 3 << 0 << 0x8F;
        QTest::newRow("start equals end") << QByteArray("\x05\x06", 2) << 1 << 1 << 0;
        QTest::newRow("start above end") << QByteArray("\x05\x06", 2) << 1 << 2 << 0;
    }
    void sumCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, end);
        QFETCH(int, start);
        QFETCH(int, sum);
        QCOMPARE(int(BaseComProtocol::GetSumCheck(bytes.constData(), quint16(end), quint16(start))), sum);
    }

    void hexDigits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<char>("character");
        QTest::newRow("0") << 0 << '0';
        QTest::newRow("9") << 9 << '9';
        QTest::newRow("10") << 10 << 'A';
        QTest::newRow("15") << 15 << 'F';
        QTest::newRow("16 gives G") << 16 << 'G';
    }
    void hexDigits()
    {
        QFETCH(int, value);
        QFETCH(char, character);
        QCOMPARE(BaseComProtocol::HexToAsc(quint8(value)), character);
        QCOMPARE(int(BaseComProtocol::AscToHex(character)), value < 16 ? value : 0);
    }

    void ascToHex_data()
    {
        QTest::addColumn<char>("character");
        QTest::addColumn<int>("value");
        QTest::newRow("b") << 'b' << 11;
        QTest::newRow("B") << 'B' << 11;
        QTest::newRow("f") << 'f' << 15;
        QTest::newRow("7") << '7' << 7;
        QTest::newRow("g") << 'g' << 0;
        QTest::newRow("space") << ' ' << 0;
        QTest::newRow(":") << ':' << 0;
    }
    void ascToHex()
    {
        QFETCH(char, character);
        QFETCH(int, value);
        QCOMPARE(int(BaseComProtocol::AscToHex(character)), value);
    }

    void configurationStoresDelayAndRetries()
    {
        MapDevices(MissingTty, MissingTty, MissingTty);
        ProbeDriver driver;
        QCOMPARE(driver.Delay(), 0);
        QCOMPARE(driver.Retries(), qint16(0));
        QVERIFY(!driver.ShackHands(1));
        QVERIFY(!driver.SetComPort(4));
        QVERIFY(!driver.SetParameter(3, 1, 0, 0, 100, 15, 2));
        QCOMPARE(driver.Delay(), 15000);
        QCOMPARE(driver.Retries(), qint16(2));
        QVERIFY(driver.SetNetParameter(300, 65535, 0xFFFF));
        QCOMPARE(driver.Delay(), 65535000);
        QCOMPARE(driver.Retries(), qint16(-1));
        QVERIFY(driver.Link());
        QCOMPARE(driver.Link()->GetRecvTimeout(), quint16(300));
        driver.SetIPPort("10.0.0.7", 502);
        QCOMPARE(driver.Link()->GetAddress(), QString("10.0.0.7"));
        QCOMPARE(driver.Link()->GetPort(), quint16(502));
    }

    // The request cycle: attempts, delay and the code of the last failure.
    void requestCycle_data()
    {
        QTest::addColumn<quint16>("retries");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("attempts");
        const QByteArray good = WithCrc(QByteArray::fromHex("01030412345678"));
        const QByteArray badCrc = QByteArray::fromHex("01030412345678FFFF");
        const QByteArray otherStation = WithCrc(QByteArray::fromHex("02030412345678"));
        const QByteArray refusal = WithCrc(QByteArray::fromHex("018302"));
        QTest::newRow("silent device, 2 retries: three attempts") << quint16(2) << 30 << quint16(2)
                                                                  << QList<QByteArray> {} << 2 << 3;
        QTest::newRow("silent device, no retries: one attempt") << quint16(0) << 0 << quint16(2)
                                                                << QList<QByteArray> {} << 2 << 1;
        QTest::newRow("negative retry count: nothing sent") << quint16(0xFFFF) << 0 << quint16(2)
                                                            << QList<QByteArray> {} << 0 << 0;
        QTest::newRow("good answer") << quint16(2) << 10 << quint16(2) << QList<QByteArray> { good } << 1 << 1;
        QTest::newRow("bad checksum, then good") << quint16(1) << 0 << quint16(2)
                                                 << QList<QByteArray> { badCrc, good } << 1 << 2;
        QTest::newRow("bad twice: bad answer") << quint16(1) << 0 << quint16(2)
                                               << QList<QByteArray> { badCrc, otherStation } << 256 << 2;
        QTest::newRow("bad, then silence: no answer") << quint16(1) << 0 << quint16(2)
                                                      << QList<QByteArray> { otherStation } << 2 << 2;
        QTest::newRow("refusal ends the cycle") << quint16(3) << 0 << quint16(2)
                                                << QList<QByteArray> { refusal } << 514 << 1;
        QTest::newRow("request impossible: nothing sent") << quint16(2) << 0 << quint16(0)
                                                          << QList<QByteArray> {} << 3 << 0;
    }
    void requestCycle()
    {
        QFETCH(quint16, retries);
        QFETCH(int, delayMs);
        QFETCH(quint16, count);
        QFETCH(QList<QByteArray>, replies);
        QFETCH(int, result);
        QFETCH(int, attempts);
        MapDevices(MissingTty, Port(), MissingTty);
        ProbeDriver driver;
        QVERIFY(driver.SetComPort(1));
        const int timeoutMs = 120;
        QVERIFY(driver.SetParameter(7, 1, 0, 0, quint16(timeoutMs), quint16(delayMs), retries));
        ScriptedPtyPeer device(Device(), replies);
        device.start();
        QList<unsigned short> values { 0xBEEF };
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(driver.Read(1, 0, 0, 0x0010, count, values)), result);
        const qint64 elapsed = clock.elapsed();
        QThread::msleep(100);
        device.Stop();
        QVERIFY(device.wait(5000));

        const QList<QByteArray> frames = device.Received();
        QCOMPARE(frames.size(), attempts);
        for (const QByteArray& frame : frames)
            QCOMPARE(frame, WithCrc(QByteArray::fromHex("010300100002")));
        // Every attempt waits the delay first.
        QVERIFY2(elapsed >= qint64(attempts) * delayMs, qPrintable(QString::number(elapsed)));
        if (result == 1)
            QCOMPARE(values, (QList<unsigned short> { 0xBEEF, 0x1234, 0x5678 }));
        else
            QCOMPARE(values, QList<unsigned short> { 0xBEEF });
    }

    void sendFailureOnClosedPort()
    {
        MapDevices(MissingTty, MissingTty, MissingTty);
        ProbeDriver driver;
        driver.SetParameter(3, 1, 0, 0, 50, 0, 1);
        QList<unsigned short> values;
        QCOMPARE(int(driver.Read(1, 0, 0, 0, 1, values)), 16);
        QVERIFY(values.isEmpty());
    }

    void requestCycleOverTheLink()
    {
        TcpScriptPeer device({ WithCrc(QByteArray::fromHex("0103020102")) }, 0);
        device.start();
        const quint16 tcpPort = device.WaitForPort();
        ProbeDriver driver;
        driver.SetIPPort("127.0.0.1", tcpPort);
        QVERIFY(driver.SetNetParameter(2000, 0, 0));
        QVERIFY(driver.NetConnect());
        QList<unsigned short> values;
        QCOMPARE(int(driver.Read(1, 0, 0, 7, 1, values)), 1);
        QCOMPARE(values, QList<unsigned short> { 0x0102 });
        QVERIFY(device.wait(10000));
        QCOMPARE(device.Request(), WithCrc(QByteArray::fromHex("010300070001")));
    }
};

QTEST_MAIN(TestLinks)
#include "tst_links.moc"

// The Modbus TCP master: reads and writes against a libmodbus server on
// loopback (the simulated-device rig), with the values going through the PLC image as the channel
// thread moves them; exact requests, faulty and late answers against a
// scripted device.
#include "ComPro_ModbusTcp.h"
#include "ModbusServer.h"
#include "RegisterMemory.h"
#include "SimulatedDevice.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <functional>
#include <memory>

using ModbusTestFrames::CheckPollMatchesServer;
using ModbusTestFrames::Hex;
using ModbusTestFrames::ImageWords;
using ModbusTestFrames::PackBits;
using ModbusTestFrames::PollIntoImage;
using ModbusTestFrames::WriteFromImage;

namespace {

// The rig's receive time-out.
constexpr quint16 TimeoutMs = SimulatedDevice::Tcp().timeoutMs;
const quint16 TcpImageBase = 300;

quint16 Transaction(const QByteArray& frame)
{
    return quint16((quint8(frame.at(0)) << 8) | quint8(frame.at(1)));
}

// The frame with its first two bytes replaced by a transaction identifier.
QByteArray WithTransaction(quint16 transaction, const QByteArray& frame)
{
    QByteArray out = frame;
    out[0] = char(transaction >> 8);
    out[1] = char(transaction & 0xFF);
    return out;
}

// An answer of unit 1 to a holding-register read with the values.
QByteArray RegisterAnswer(quint16 transaction, const QList<quint16>& values)
{
    QByteArray pdu;
    pdu.append(char(3)).append(char(2 * values.size()));
    for (quint16 v : values)
        pdu.append(char(v >> 8)).append(char(v & 0xFF));
    QByteArray frame;
    frame.append(char(transaction >> 8)).append(char(transaction & 0xFF)).append(2, char(0));
    frame.append(char(0)).append(char(pdu.size() + 1)).append(char(1));
    return frame + pdu;
}

// One piece of an answer: written after a pause.
struct Chunk
{
    int pauseMs;
    QByteArray bytes;
};
// Decides what to send for request number index (from 0), given all requests so far.
using Responder = std::function<QList<Chunk>(int index, const QList<QByteArray>& requests)>;

// A TCP device in its own thread: accepts one connection and answers each
// request frame as the responder says. It records the requests.
class ScriptedTcpDevice : public QThread
{
public:
    explicit ScriptedTcpDevice(Responder responder)
        : m_Responder(std::move(responder))
    {
    }
    // Listening when it returns.
    void start()
    {
        QThread::start();
        m_Ready.tryAcquire(1, 5000);
    }
    ~ScriptedTcpDevice() override
    {
        m_Stop.storeRelaxed(1);
        wait(10000);
    }
    quint16 Port() const { return m_Port; }
    QList<QByteArray> Requests() const
    {
        QMutexLocker lock(&m_Mutex);
        return m_Requests;
    }

protected:
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        m_Port = server.serverPort();
        m_Ready.release();
        QTcpSocket* socket = nullptr;
        QByteArray pending;
        while (!m_Stop.loadRelaxed()) {
            if (!socket) {
                if (server.waitForNewConnection(50))
                    socket = server.nextPendingConnection();
                continue;
            }
            if (!socket->waitForReadyRead(50) && socket->bytesAvailable() == 0)
                continue;
            pending += socket->readAll();
            // Whole request frames by their length field.
            while (pending.size() >= 6) {
                const int size = 6 + ((quint8(pending.at(4)) << 8) | quint8(pending.at(5)));
                if (pending.size() < size)
                    break;
                QList<QByteArray> requests;
                {
                    QMutexLocker lock(&m_Mutex);
                    m_Requests.append(pending.left(size));
                    requests = m_Requests;
                }
                pending.remove(0, size);
                for (const Chunk& chunk : m_Responder(requests.size() - 1, requests)) {
                    QThread::msleep(chunk.pauseMs);
                    socket->write(chunk.bytes);
                    socket->waitForBytesWritten(2000);
                }
            }
        }
        delete socket;
    }

private:
    Responder m_Responder;
    QSemaphore m_Ready;
    quint16 m_Port = 0;
    mutable QMutex m_Mutex;
    QList<QByteArray> m_Requests;
    QAtomicInt m_Stop { 0 };
};

// Answers every request at once with the given frame, in the request's transaction.
Responder AnswerEach(const QByteArray& frame)
{
    return [frame](int, const QList<QByteArray>& requests) {
        if (frame.isEmpty())
            return QList<Chunk>{};
        return QList<Chunk>{ { 0, WithTransaction(Transaction(requests.last()), frame) } };
    };
}

using SimulatedDevice::Tcp;
using TcpServerRig = SimulatedDevice::Rig<ComPro_ModbusTcp, ModbusServer>;
using TcpScriptRig = SimulatedDevice::Rig<ComPro_ModbusTcp, ScriptedTcpDevice>;

} // namespace

class TestModbusTcp : public QObject
{
    Q_OBJECT

private:
    // The driver connected to the server; the rig closes it before the
    // server stops, so that its link never starts to reconnect.
    std::unique_ptr<TcpServerRig> m_Server;

private Q_SLOTS:
    void initTestCase()
    {
        m_Server.reset(new TcpServerRig(Tcp()));
        QVERIFY2(m_Server->device.Running(), qPrintable(m_Server->device.Log()));
        QVERIFY(m_Server->opened);
        AllocComWord(4000);
    }
    void cleanupTestCase() { m_Server.reset(); }

    // --- against the libmodbus server ----------------------------------------

    void readsLandInTheImage_data()
    {
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<QString>("table");
        QTest::newRow("1 holding register") << quint8(0) << quint8(0) << quint16(0) << quint16(1) << "hr";
        QTest::newRow("10 holding registers") << quint8(0) << quint8(0) << quint16(100) << quint16(10) << "hr";
        QTest::newRow("125 holding registers") << quint8(0) << quint8(0) << quint16(3000) << quint16(125) << "hr";
        QTest::newRow("bit 7 set: still holding registers") << quint8(130) << quint8(0) << quint16(9) << quint16(4)
                                                            << "hr";
        QTest::newRow("5 coils") << quint8(0) << quint8(1) << quint16(16) << quint16(5) << "co";
        QTest::newRow("17 coils") << quint8(0) << quint8(1) << quint16(1) << quint16(17) << "co";
        QTest::newRow("2000 coils") << quint8(0) << quint8(1) << quint16(2000) << quint16(2000) << "co";
    }
    void readsLandInTheImage()
    {
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(quint16, count);
        QFETCH(QString, table);
        CheckPollMatchesServer(m_Server->driver, m_Server->device, regType, access, address, count, table, TcpImageBase);
    }

    void writesReachTheServer_data()
    {
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<QList<quint16>>("values");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<quint16>>("server");
        QTest::newRow("coil on") << quint8(1) << quint16(40) << QList<quint16>{ 1 } << "co" << QList<quint16>{ 1 };
        QTest::newRow("coil off") << quint8(1) << quint16(39) << QList<quint16>{ 0 } << "co" << QList<quint16>{ 0 };
        QTest::newRow("one register") << quint8(0) << quint16(20) << QList<quint16>{ 0xBEEF } << "hr"
                                      << QList<quint16>{ 0xBEEF };
        QTest::newRow("three registers") << quint8(4) << quint16(21) << QList<quint16>{ 1, 2, 0xFFFF } << "hr"
                                         << QList<quint16>{ 1, 2, 0xFFFF };
        QList<quint16> many;
        for (int i = 0; i < 123; ++i)
            many.append(quint16(1000 + 977 * i));
        QTest::newRow("123 registers") << quint8(0) << quint16(600) << many << "hr" << many;
    }
    void writesReachTheServer()
    {
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(QList<quint16>, values);
        QFETCH(QString, table);
        QFETCH(QList<quint16>, server);
        QCOMPARE(WriteFromImage(m_Server->driver, 0, access, address, values, TcpImageBase), quint16(1));
        QCOMPARE(m_Server->device.Get(table, address, server.size()), server);
    }

    void serverExceptionIsReported()
    {
        QList<unsigned short> values { 5 };
        QCOMPARE(m_Server->driver.Read(1, 0, 0, 9999, 2, values), quint16(512 + 2));
        QCOMPARE(values, QList<unsigned short>{ 5 });
    }

    // --- against a scripted device ---------------------------------------------

    void requestsAndAnswers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<QList<quint16>>("values");
        QTest::addColumn<QByteArray>("request");   // behind the transaction identifier
        QTest::addColumn<QByteArray>("answer");    // its transaction identifier is the request's
        QTest::addColumn<QList<quint16>>("after");
        using L = QList<quint16>;
        QTest::newRow("read 2 holding registers") << false << quint8(0) << quint8(0) << quint16(0) << quint16(2)
            << L{} << Hex("00 00 00 06 01 03 00 00 00 02") << Hex("00 00 00 00 00 07 01 03 04 2A 5C 7E 31")
            << L{ 0x2A5C, 0x7E31 };
        QTest::newRow("read 5 coils") << false << quint8(0) << quint8(1) << quint16(16) << quint16(5) << L{}
            << Hex("00 00 00 06 01 01 00 10 00 05") << Hex("00 00 00 00 00 04 01 01 01 13") << L{ 0x0013 };
        QTest::newRow("read 17 coils") << false << quint8(0) << quint8(1) << quint16(0) << quint16(17) << L{}
            << Hex("00 00 00 06 01 01 00 00 00 11") << Hex("00 00 00 00 00 06 01 01 03 01 80 01")
            << L{ 0x8001, 0x0001 };
        QTest::newRow("register type 130: function 3") << false << quint8(130) << quint8(0) << quint16(7)
            << quint16(1) << L{} << Hex("00 00 00 06 01 03 00 07 00 01") << Hex("00 00 00 00 00 05 01 03 02 00 09")
            << L{ 9 };
        QTest::newRow("unit 17") << false << quint8(0) << quint8(0) << quint16(7) << quint16(1) << L{}
            << Hex("00 00 00 06 11 03 00 07 00 01") << Hex("00 00 00 00 00 05 11 03 02 00 09") << L{ 9 };
        QTest::newRow("write coil on") << true << quint8(0) << quint8(1) << quint16(16) << quint16(1) << L{ 1 }
            << Hex("00 00 00 06 01 05 00 10 FF 00") << Hex("00 00 00 00 00 06 01 05 00 10 FF 00") << L{ 1 };
        QTest::newRow("write one register") << true << quint8(0) << quint8(0) << quint16(1) << quint16(1) << L{ 3 }
            << Hex("00 00 00 06 01 06 00 01 00 03") << Hex("00 00 00 00 00 06 01 06 00 01 00 03") << L{ 3 };
        QTest::newRow("write three registers: length 13, 19 bytes") << true << quint8(0) << quint8(0)
            << quint16(32) << quint16(3) << L{ 1, 2, 3 } << Hex("00 00 00 0D 01 10 00 20 00 03 06 00 01 00 02 00 03")
            << Hex("00 00 00 00 00 06 01 10 00 20 00 03") << L{ 1, 2, 3 };
    }
    void requestsAndAnswers()
    {
        QFETCH(bool, write);
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(quint16, count);
        QFETCH(QList<quint16>, values);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        QFETCH(QList<quint16>, after);
        TcpScriptRig rig(Tcp(), AnswerEach(answer));
        QVERIFY(rig.opened);
        const quint8 unit = quint8(request.at(4));
        const quint16 result = write ? rig.driver.Writer(unit, regType, access, address, count, values)
                                     : rig.driver.Read(unit, regType, access, address, count, values);
        QCOMPARE(result, quint16(1));
        const QList<QByteArray> requests = rig.device.Requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().mid(2), request);
        QCOMPARE(Transaction(requests.first()), rig.driver.LastTransaction());
        QCOMPARE(values, after);
    }

    // Every request carries a new transaction identifier; the retries of one
    // request keep it.
    void transactionIsCountedPerRequest()
    {
        const QByteArray answer = Hex("00 00 00 00 00 05 01 03 02 00 09");
        TcpScriptRig rig(Tcp{ 1 }, [answer](int index, const QList<QByteArray>& requests) {
            if (index == 1)
                return QList<Chunk>{};   // the second request's first attempt is not answered
            return QList<Chunk>{ { 0, WithTransaction(Transaction(requests.last()), answer) } };
        });
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        QCOMPARE(rig.driver.Read(1, 0, 0, 0, 1, values), quint16(1));
        QCOMPARE(rig.driver.Read(1, 0, 0, 0, 1, values), quint16(1));
        const QList<QByteArray> requests = rig.device.Requests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(quint16(Transaction(requests.at(0)) + 1), Transaction(requests.at(1)));
        QCOMPARE(Transaction(requests.at(1)), Transaction(requests.at(2)));
        QCOMPARE(values, (QList<unsigned short>{ 9, 9 }));
    }

    void faultyAnswers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("answer");   // in the request's transaction; empty: silence
        QTest::addColumn<quint16>("result");
        // The requests: read one holding register at 0 / write 3 to register 1, unit 1.
        QTest::newRow("exception answer") << false << Hex("00 00 00 00 00 03 01 83 02") << quint16(514);
        QTest::newRow("exception to a write") << true << Hex("00 00 00 00 00 03 01 86 04") << quint16(516);
        QTest::newRow("short answer") << false << Hex("00 00 00 00 00 02 01 03") << quint16(256);
        QTest::newRow("other unit") << false << Hex("00 00 00 00 00 05 02 03 02 00 09") << quint16(256);
        QTest::newRow("other function") << false << Hex("00 00 00 00 00 05 01 04 02 00 09") << quint16(256);
        QTest::newRow("byte count does not match") << false << Hex("00 00 00 00 00 05 01 03 04 00 09")
                                                   << quint16(256);
        QTest::newRow("write echo of another address") << true << Hex("00 00 00 00 00 06 01 06 00 02 00 03")
                                                       << quint16(256);
        QTest::newRow("silence") << false << QByteArray() << quint16(2);
        // The header must name Modbus, and its length field the bytes that
        // the answer carries.
        QTest::newRow("protocol identifier 1") << false << Hex("00 00 00 01 00 05 01 03 02 00 09") << quint16(256);
        QTest::newRow("protocol identifier 1 on a write echo") << true
            << Hex("00 00 00 01 00 06 01 06 00 01 00 03") << quint16(256);
        QTest::newRow("write echo whose length field leaves out its value") << true
            << Hex("00 00 00 00 00 04 01 06 00 01 00 03") << quint16(256);
        QTest::newRow("exception whose length field covers a byte more") << false
            << Hex("00 00 00 00 00 04 01 83 02 00") << quint16(256);
        QTest::newRow("read answer whose length field covers a byte more") << false
            << Hex("00 00 00 00 00 06 01 03 02 00 09 00") << quint16(256);
    }
    void faultyAnswers()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, answer);
        QFETCH(quint16, result);
        TcpScriptRig rig(Tcp(), AnswerEach(answer));
        QVERIFY(rig.opened);
        QList<unsigned short> values { 3 };
        QCOMPARE(write ? rig.driver.Writer(1, 0, 0, 1, 1, values) : rig.driver.Read(1, 0, 0, 0, 1, values), result);
        QCOMPARE(values, QList<unsigned short>{ 3 });
    }

    // An answer that comes after its request timed out never lands at the
    // next request's addresses, whenever it arrives: also while the delay
    // before the next request runs.
    void lateAnswerIsNotTakenForTheNext_data()
    {
        QTest::addColumn<int>("lateWhen");   // 0 before the next request, 1 with the next answer, 2 alone
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("pauseMs");    // between the two reads
        QTest::addColumn<quint16>("result");
        QTest::newRow("arrives before the next request") << 0 << 0 << 3 * TimeoutMs << quint16(1);
        QTest::newRow("arrives just before the next answer") << 1 << 0 << 3 * TimeoutMs << quint16(1);
        QTest::newRow("arrives in place of the next answer") << 2 << 0 << 3 * TimeoutMs << quint16(2);
        // The late answer comes 2 time-outs after its request, half a
        // time-out into the next request's delay of 1.5 time-outs.
        QTest::newRow("arrives during the delay before the next request") << 0 << 3 * TimeoutMs / 2 << 0
                                                                           << quint16(1);
    }
    void lateAnswerIsNotTakenForTheNext()
    {
        QFETCH(int, lateWhen);
        QFETCH(int, delayMs);
        QFETCH(int, pauseMs);
        QFETCH(quint16, result);
        const QList<quint16> stale { 0xDEAD, 0xDEAD };
        const QList<quint16> fresh { 0x1234, 0x5678 };
        Tcp link;
        link.delayMs = quint16(delayMs);
        TcpScriptRig rig(link, [&](int index, const QList<QByteArray>& requests) {
            const quint16 first = Transaction(requests.first());
            if (index == 0)   // the first request is answered too late
                return lateWhen == 0 ? QList<Chunk>{ { 2 * TimeoutMs, RegisterAnswer(first, stale) } } : QList<Chunk>{};
            const QByteArray late = RegisterAnswer(first, stale);
            const QByteArray answer = RegisterAnswer(Transaction(requests.last()), fresh);
            if (lateWhen == 1)
                return QList<Chunk>{ { 0, late + answer } };
            if (lateWhen == 2)
                return QList<Chunk>{ { 0, late } };
            return QList<Chunk>{ { 0, answer } };
        });
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        QCOMPARE(rig.driver.Read(1, 0, 0, 100, 2, values), quint16(2));
        if (pauseMs > 0)
            QTest::qSleep(pauseMs);   // the late answer is waiting now (else it comes during the delay)
        QCOMPARE(rig.driver.Read(1, 0, 0, 200, 2, values), result);
        QCOMPARE(values, result == 1 ? fresh : QList<quint16>{});
    }

    // An answer of another transaction followed by silence is no answer to
    // the attempt: the retry goes out, and its answer is taken.
    void anotherTransactionsAnswerLeavesTheRetry()
    {
        const QList<quint16> stale { 0xDEAD, 0xDEAD };
        const QList<quint16> fresh { 0x1234, 0x5678 };
        Tcp link;
        link.retries = 1;
        TcpScriptRig rig(link, [&](int index, const QList<QByteArray>& requests) {
            const quint16 own = Transaction(requests.last());
            return QList<Chunk>{ { 0, RegisterAnswer(index == 0 ? quint16(own - 1) : own, index == 0 ? stale : fresh) } };
        });
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        QCOMPARE(rig.driver.Read(1, 0, 0, 100, 2, values), quint16(1));
        QCOMPARE(values, fresh);
        QCOMPARE(rig.device.Requests().size(), 2);
    }

    // An answer is judged when the length its header gives has arrived:
    // pieces further apart than the link's reply silence are put together,
    // and foreign answers before it never overflow the receive buffer.
    void answerIsGatheredFromPieces_data()
    {
        QTest::addColumn<int>("staleAnswers");   // other transactions' answers before this one's
        QTest::addColumn<QList<int>>("cuts");     // where the answer is cut into pieces
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("whole") << 0 << QList<int>{} << 0;
        QTest::newRow("header, then the rest 50 ms later") << 0 << QList<int>{ 7 } << 50;
        QTest::newRow("byte by byte, 20 ms apart") << 0 << QList<int>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }
                                                    << 20;
        QTest::newRow("cut in the length field") << 0 << QList<int>{ 5 } << 50;
        QTest::newRow("60 foreign answers first: 780 bytes at once") << 60 << QList<int>{} << 0;
        QTest::newRow("200 foreign answers, cut behind the header") << 200 << QList<int>{ 2600 + 7 } << 30;
    }
    void answerIsGatheredFromPieces()
    {
        QFETCH(int, staleAnswers);
        QFETCH(QList<int>, cuts);
        QFETCH(int, pauseMs);
        const QList<quint16> fresh { 0x1234, 0x5678, 0x9ABC };
        TcpScriptRig rig(Tcp{ 0, 2000 }, [&](int, const QList<QByteArray>& requests) {
            const quint16 own = Transaction(requests.last());
            QByteArray bytes;
            for (int i = 0; i < staleAnswers; ++i)   // 13 bytes each
                bytes += RegisterAnswer(quint16(own + 1 + i), { 0xDEAD, 0xDEAD });
            bytes += RegisterAnswer(own, fresh);
            QList<Chunk> chunks;
            int from = 0;
            for (int cut : cuts) {
                chunks.append({ chunks.isEmpty() ? 0 : pauseMs, bytes.mid(from, cut - from) });
                from = cut;
            }
            chunks.append({ chunks.isEmpty() ? 0 : pauseMs, bytes.mid(from) });
            return chunks;
        });
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        QCOMPARE(rig.driver.Read(1, 0, 0, 0, 3, values), quint16(1));
        QCOMPARE(values, fresh);
    }

    // A length field no answer can have leaves the frames unreadable: the
    // attempt fails at once rather than waiting for bytes that never come.
    void garbledLengthFailsTheAttempt_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("length 1") << Hex("00 00 00 00 00 01 01");
        QTest::newRow("length 255") << Hex("00 00 00 00 00 FF 01 03");
        QTest::newRow("length 0xFFFF") << Hex("00 00 00 00 FF FF 01 03");
    }
    void garbledLengthFailsTheAttempt()
    {
        QFETCH(QByteArray, answer);
        TcpScriptRig rig(Tcp{ 0, 2000 }, AnswerEach(answer));
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(rig.driver.Read(1, 0, 0, 0, 1, values), quint16(256));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(values.isEmpty());
    }

    // The time-out is the wait for the answer to begin: a long answer that
    // comes at a serial gateway's pace takes longer than twice the time-out and
    // is still taken whole; one that stops midway fails as a bad answer
    // once the bound of its length has passed.
    void begunAnswerTakesItsTime_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("piece");     // bytes sent together
        QTest::addColumn<int>("pauseMs");   // between pieces
        QTest::addColumn<bool>("whole");
        // 209 bytes as 9600 baud carries them, about 218 ms
        QTest::newRow("100 words at 9600 baud") << 100 << 10 << 10 << true;
        QTest::newRow("125 words at 9600 baud") << 125 << 10 << 10 << true;
        QTest::newRow("100 words, stopping midway") << 100 << 10 << 10 << false;
    }
    void begunAnswerTakesItsTime()
    {
        QFETCH(int, words);
        QFETCH(int, piece);
        QFETCH(int, pauseMs);
        QFETCH(bool, whole);
        QList<quint16> expected;
        for (int i = 0; i < words; ++i)
            expected.append(quint16(0x0101 * i + 7));
        // A short time-out: the answer takes more than twice as long.
        const quint16 timeoutMs = 100;
        TcpScriptRig rig(Tcp{ 0, timeoutMs }, [&](int, const QList<QByteArray>& requests) {
            QByteArray bytes = RegisterAnswer(Transaction(requests.last()), expected);
            if (!whole)
                bytes.chop(bytes.size() / 2);
            QList<Chunk> chunks;
            for (int at = 0; at < bytes.size(); at += piece)
                chunks.append({ at == 0 ? 0 : pauseMs, bytes.mid(at, piece) });
            return chunks;
        });
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(rig.driver.Read(1, 0, 0, 0, quint16(words), values), quint16(whole ? 1 : 256));
        QCOMPARE(values, whole ? expected : QList<quint16>{});
        if (whole)
            QVERIFY2(clock.elapsed() > 2 * timeoutMs, "the answer came faster than the case needs");
    }

    // A piece of this transaction's answer and then silence: a bad answer.
    void truncatedAnswerIsBad()
    {
        const QByteArray whole = RegisterAnswer(0, { 1, 2 });
        TcpScriptRig rig(Tcp(), AnswerEach(whole.left(whole.size() - 1)));
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        QCOMPARE(rig.driver.Read(1, 0, 0, 0, 2, values), quint16(256));
        QVERIFY(values.isEmpty());
    }

    // Requests the driver cannot make: 3, and nothing goes out.
    void refusedRequestsSendNothing_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("station");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<int>("listSize");
        QTest::newRow("read of station 0") << false << quint8(0) << quint8(0) << quint16(1) << 0;
        QTest::newRow("write to station 0") << true << quint8(0) << quint8(0) << quint16(1) << 1;
        QTest::newRow("list longer than count") << true << quint8(1) << quint8(0) << quint16(1) << 2;
        QTest::newRow("128 registers") << true << quint8(1) << quint8(0) << quint16(128) << 128;
        QTest::newRow("no register") << true << quint8(1) << quint8(0) << quint16(0) << 0;
        QTest::newRow("two bits in one write") << true << quint8(1) << quint8(1) << quint16(2) << 2;
    }
    void refusedRequestsSendNothing()
    {
        QFETCH(bool, write);
        QFETCH(quint8, station);
        QFETCH(quint8, access);
        QFETCH(quint16, count);
        QFETCH(int, listSize);
        TcpScriptRig rig(Tcp(), AnswerEach(QByteArray()));
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        for (int i = 0; i < listSize; ++i)
            values.append(quint16(i));
        QCOMPARE(write ? rig.driver.Writer(station, 0, access, 0, count, values)
                       : rig.driver.Read(station, 0, access, 0, count, values),
                 quint16(3));
        QTest::qSleep(100);
        QCOMPARE(rig.device.Requests().size(), 0);
    }

    void negativeRetryCountSendsNothing()
    {
        TcpScriptRig rig(Tcp{ quint16(-1) }, AnswerEach(QByteArray()));
        QVERIFY(rig.opened);
        QList<unsigned short> values { 1 };
        QCOMPARE(rig.driver.Read(1, 0, 0, 0, 1, values), quint16(0));
        QCOMPARE(rig.driver.Writer(1, 0, 0, 0, 1, values), quint16(0));
        QTest::qSleep(100);
        QCOMPARE(rig.device.Requests().size(), 0);
    }
};

QTEST_MAIN(TestModbusTcp)
#include "tst_modbus_tcp.moc"

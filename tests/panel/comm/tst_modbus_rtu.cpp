// The Modbus RTU master: reads and writes against a libmodbus server over a
// pseudo-terminal pair (the simulated-device rig), with the values going through the PLC image as the
// channel thread moves them; exact request bytes, answers of every kind and
// refused requests against a scripted device on a second pair.
#include "CComPro_Modbus.h"
#include "MachineSlip.h"
#include "ModbusServer.h"
#include "PacedLine.h"
#include "PluggableLine.h"
#include "PtyPair.h"
#include "RegisterMemory.h"
#include "RtuStations.h"
#include "SimulatedDevice.h"
#include "StcComDataMap.h"

#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

using ModbusTestFrames::CheckPollMatchesServer;
using ModbusTestFrames::Hex;
using ModbusTestFrames::ImageWords;
using ModbusTestFrames::PackBits;
using ModbusTestFrames::PollIntoImage;
using ModbusTestFrames::WriteFromImage;
using ModbusTestFrames::WithCrc;

namespace {

const quint16 RtuImageBase = 200;

using RtuServerRig = SimulatedDevice::Rig<CComPro_Modbus, ModbusServer>;
using RtuScriptRig = SimulatedDevice::Rig<CComPro_Modbus, ScriptedPtyPeer>;

// Where a case holds the driver's thread up while a late answer comes.
enum class HeldWhere { BetweenReads, InTheRetry, InTheNextReadsWait };

} // namespace

class TestModbusRtu : public QObject
{
    Q_OBJECT

private:
    PtyPair m_ServerLine;   // libmodbus server on its second end
    PtyPair m_ScriptLine;   // scripted device on its second end
    std::unique_ptr<RtuServerRig> m_Server;   // the driver talks to the server

    // On a busy machine (or under qemu) a device's thread or the line's
    // relay can put an answer out later than the device was told to, past
    // what the driver waits for a late device, or stretch a pause inside an
    // answer past the silence that ends it: a run that failed after such a
    // slip is made again (MachineSlip); any other failure stands.
    static constexpr qint64 MachineSlipNs = 50'000'000;
    // The relay goes round every 50 ms when nothing wakes it.
    static constexpr int CatchUpMs = 3000;

    // What the machine did to the requests and answers on the line; an
    // answer may be put out lateToleranceNs late before the driver takes it
    // for another request's, or for none.
    // The relay first goes round: a run that failed while it was held up
    // fails before it has handed the rest on, and what it held would not
    // be measured yet.
    // Where the device is the libmodbus server, a process of its own, and
    // the driver sent it only reads, serverAnswers are the lengths of its
    // answers to them: how late it put them out counts too.
    static void NoteSlip(MachineSlip& slip, const PacedLine& line, const RtuStations* stations,
                         const QList<PacedLine::NearEvent>& seen, qint64 lateToleranceNs = MachineSlipNs,
                         const QList<int>& serverAnswers = {})
    {
        QElapsedTimer clock;
        clock.start();
        line.CatchUp(CatchUpMs);
        slip.Note("the relay went round again after", clock.nsecsElapsed(), CatchUpMs * 1'000'000LL);
        // A request the relay took up late reached the station as late, and
        // its answer comes as much later after the driver sent it.
        // A station that took a request in late answers it as much later.
        slip.Note("answers put out late",
                  line.MaxWakeLateNs() + line.MaxLateDeliveryNs()
                      + (stations ? stations->MaxSlipMs() * 1'000'000 + stations->MaxTakeUpLateNs(line) : 0)
                      + ServerTurnaroundNs(line, 8, serverAnswers),
                  lateToleranceNs);
        slip.Note("a pause inside an answer stretched", line.MaxStretchToNearNs(),
                  SerialRequests::StretchToleranceNs(line.Baud()));
        // A station drops a request once the pause behind a character of
        // it, the character's own time and the stretch, reaches its silence.
        const qint64 requestToleranceNs = RtuStations::RequestSilenceMs * 1'000'000LL - PacedLine::CharNs(line.Baud());
        qint64 kernelToleranceNs = SerialRequests::StretchToleranceNs(line.Baud());
        if (stations) {
            slip.Note("a pause inside a request stretched", line.MaxStretchToFarNs(), requestToleranceNs);
            kernelToleranceNs = qMin(kernelToleranceNs, requestToleranceNs);
        }
        slip.Note("the kernel held the line's bytes", line.MaxKernelLateNs(), kernelToleranceNs);
        SerialRequests::NoteNearPairHold(slip, line, seen);
    }

    // How long the libmodbus server took at the most from the last byte of
    // a request reaching it to the first byte of its answer reaching the
    // line's relay, for requests of `requestBytes` each that it answered
    // in order with answers of answerBytes (one a request, as the driver
    // sent them). A late row's device is as late for every request, and
    // the driver learns how late from its first answers; the server's
    // process waiting for a core can be far later for one request (seen
    // with it held 150 to 400 ms: every delay of the line within its
    // tolerance, and the next read of that look took the answer that came
    // after its wait, "read 2 of 100 gave [2222]"). An answer that never
    // reached the relay counts from the request to now.
    static qint64 ServerTurnaroundNs(const PacedLine& line, int requestBytes, const QList<int>& answerBytes)
    {
        qint64 most = 0;
        qint64 answerStart = 0;
        for (int k = 0; k < answerBytes.size(); ++k) {
            const qint64 askedNs = line.HandedToFarNs(qint64(k + 1) * requestBytes - 1);
            const qint64 takenNs = line.TakenFromFarNs(answerStart);
            if (askedNs >= 0)
                most = qMax(most, (takenNs >= 0 ? takenNs : PacedLine::NowNs()) - askedNs);
            answerStart += answerBytes.at(k);
        }
        return most;
    }

    // The driver waits its time-out for an answer from the end of its
    // request on the line, which goes out after the delay. An answer that
    // began later is rightly asked for again, and the server then counts
    // two requests: the server's own process waiting for a core, or the
    // kernel or the relay before they took the request up, can make it so
    // late with none of the delays above out of bounds (under qemu the
    // server took 790 ms to read a 209-byte request the relay had handed
    // on in time). Counted from askedNs, before the request was made: a
    // driver held up before it sent only makes the answer look later.
    static void NoteAnswerStart(MachineSlip& slip, const PacedLine& line, qint64 askedNs, int requestBytes,
                                int delayMs, int timeoutMs)
    {
        const qint64 sentNs = askedNs + delayMs * 1'000'000LL + requestBytes * PacedLine::CharNs(line.Baud());
        const qint64 beganNs = line.FirstToNearNs(askedNs);
        slip.Note("an answer began after its request had gone out", (beganNs >= 0 ? beganNs : PacedLine::NowNs()) - sentNs,
                  timeoutMs * 1'000'000LL - SerialRequests::StretchToleranceNs(line.Baud()));
    }

    // NoteAnswerStart for every request the driver sent (its events in
    // seen): a device's thread, or the kernel handing a request on to it,
    // held up past the time-out leaves a good driver without an answer, and
    // a device held past two time-outs takes a retry for part of the
    // request before it and answers both once, after the driver has given
    // up. Only the start of an answer counts: the tail of an earlier one
    // handed on after a request went out makes its answer look sooner.
    static void NoteAnswersStart(MachineSlip& slip, const PacedLine& line, const QList<PacedLine::NearEvent>& seen,
                                 int timeoutMs)
    {
        qint64 latestNs = 0;
        for (const PacedLine::NearEvent& event : seen) {
            if (event.kind != PacedLine::NearEvent::Send)
                continue;
            const qint64 sentNs = event.ns + event.bytes * PacedLine::CharNs(line.Baud());
            const qint64 beganNs = line.FirstToNearNs(sentNs);
            latestNs = qMax(latestNs, (beganNs >= 0 ? beganNs : PacedLine::NowNs()) - sentNs);
        }
        slip.Note("an answer began after its request had gone out", latestNs,
                  timeoutMs * 1'000'000LL - SerialRequests::StretchToleranceNs(line.Baud()));
    }

    // For a line that carried one request and its answer: how much later
    // than its place on the line (spacingNs after the byte before it) the
    // first byte the driver did not read of the answer reached the relay
    // from the far end, counted from the driver's read of the byte before,
    // for each answer the driver ended on silence. A driver that ended an
    // answer while its next byte was with the relay gets nothing from it.
    static qint64 RestTakenLateNs(const PacedLine& line, const QList<PacedLine::NearEvent>& seen, qint64 spacingNs)
    {
        qint64 most = 0;
        qint64 read = 0;
        qint64 lastReadNs = -1;
        for (const PacedLine::NearEvent& event : seen) {
            if (event.kind == PacedLine::NearEvent::Read) {
                read += event.bytes;
                lastReadNs = event.ns;
            } else if (event.kind == PacedLine::NearEvent::Silence && lastReadNs >= 0) {
                // A byte that had not come at all when the silence ended
                // counts from then.
                const qint64 takenNs = line.TakenFromFarNs(read);
                most = qMax(most, (takenNs >= 0 ? takenNs : event.ns) - lastReadNs - spacingNs);
            }
        }
        return most;
    }

    // One run of aLateAnswerToALongWriteIsLetPass, as LateReads.
    static QString LateAnswerToALongWrite(MachineSlip& slip)
    {
        PacedLine line(9600);
        if (!line.Start())
            return QStringLiteral("the line did not start");
        ModbusPeer server;
        if (!server.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), 9600, 1))
            return server.Log();
        CComPro_Modbus driver;
        if (!SerialRequests::Open(driver, line.NearEnd(), 1, 3, 0, 0, 200))
            return QStringLiteral("the driver did not open the line");
        QList<PacedLine::NearEvent> seen;
        SerialRequests::WatchLine(driver, seen);
        QList<unsigned short> first;
        QList<unsigned short> second;
        for (int i = 0; i < 100; ++i) {
            first << quint16(0x1000 + i);
            second << quint16(0x2000 + i);
        }
        // The late answer is waited for up to two time-outs and a margin
        // of about 54 ms after the write went out; one that the server's
        // process or the relay held up past that is rightly taken for the
        // next write's, and its own answer spoils the read (seen once on two
        // busy cores: "the read gave 256").
        constexpr int lateMs = 300;
        const qint64 askedNs = PacedLine::NowNs();
        const auto failure = [&]() -> QString {
            line.SetFarEndLateMs(lateMs);
            quint16 result = driver.Writer(1, 0, 0, 700, 100, first);
            if (result != BaseComProtocol::ResultNoAnswer)
                return QStringLiteral("the write answered late gave %1").arg(result);
            line.SetFarEndLateMs(0);
            result = driver.Writer(1, 0, 0, 700, 100, second);
            if (result != BaseComProtocol::ResultOk)
                return QStringLiteral("the next write gave %1").arg(result);
            QList<unsigned short> values;
            result = driver.Read(1, 0, 0, 700, 100, values);
            if (result != BaseComProtocol::ResultOk || values != second)
                return QStringLiteral("the read gave %1, %2").arg(result).arg(SerialRequests::WordsText(values));
            if (server.Requests() != 3)
                return QStringLiteral("the server got %1 requests").arg(server.Requests());
            return QString();
        }();
        NoteSlip(slip, line, nullptr, seen);
        NoteAnswerStart(slip, line, askedNs, 9 + 2 * 100, 0, lateMs + 100);
        return failure;
    }

    // The driver's thread held up between two of its requests (a busy
    // panel): after the read of that index, for ms.
    struct DriverHold
    {
        int afterRead = -1;
        int ms = 0;
    };

    // One run of aLateAnswerIsTakenForItsOwnRequestOnly: what went wrong,
    // empty when nothing; the machine's delays are noted in slip.
    static QString LateReads(bool libmodbus, int lateMs, int laterMs, quint16 retries, bool answered,
                             const QList<int>& counts, bool firstRefused, const DriverHold& hold, MachineSlip& slip)
    {
        PacedLine line(9600);
        if (!line.Start())
            return QStringLiteral("the line did not start");
        // block k at 100 (k + 1), its registers 0x1111 (k + 1) and up
        QMap<quint16, quint16> held;
        for (int k = 0; k < counts.size(); ++k) {
            for (int j = 0; j < counts.at(k); ++j)
                held.insert(quint16(100 * (k + 1) + j), quint16(0x1111 * (k + 1) + j));
        }
        ModbusPeer server;
        std::unique_ptr<RtuStations> stations;
        if (libmodbus) {
            if (!server.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), 9600, 1))
                return server.Log();
            for (quint16 address : held.keys()) {
                if (!server.Set("hr", address, { held.value(address) }))
                    return QStringLiteral("the server took no registers");
            }
            line.SetFarEndLateMs(lateMs);
        } else {
            stations.reset(new RtuStations(line.FarEnd()));
            stations->AddStation(1, lateMs, laterMs);
            for (quint16 address : held.keys())
                stations->SetRegister(1, address, held.value(address));
            if (firstRefused)
                stations->Refuse(1, 100);
            stations->start();
        }
        CComPro_Modbus driver;
        if (!SerialRequests::Open(driver, line.NearEnd(), 1, 3, retries, 0, 200))
            return QStringLiteral("the driver did not open the line");
        QList<PacedLine::NearEvent> seen;
        SerialRequests::WatchLine(driver, seen);
        QString failure;
        int good = 0;
        const int reads = 2 * counts.size();
        QList<int> answerBytes;   // of each attempt, in the order they went out
        const auto sends = [&seen] {
            return std::count_if(seen.cbegin(), seen.cend(),
                                 [](const PacedLine::NearEvent& e) { return e.kind == PacedLine::NearEvent::Send; });
        };
        for (int i = 0; i < reads && failure.isEmpty(); ++i) {
            const int k = i % counts.size();
            const quint16 address = quint16(100 * (k + 1));
            QList<unsigned short> expected;
            for (int j = 0; j < counts.at(k); ++j)
                expected << held.value(quint16(address + j));
            QList<unsigned short> values;
            const auto sentBefore = sends();
            const quint16 result = driver.Read(1, 0, 0, address, quint16(counts.at(k)), values);
            for (auto n = sentBefore; n < sends(); ++n)
                answerBytes << 5 + 2 * counts.at(k);
            if (result == BaseComProtocol::ResultOk)
                ++good;
            else
                expected.clear();
            if (values != expected)
                failure = QStringLiteral("read %1 of %2 (result %3) gave %4").arg(i).arg(address).arg(result).arg(SerialRequests::WordsText(values));
            if (i == hold.afterRead)
                QThread::msleep(ulong(hold.ms));
        }
        if (failure.isEmpty() && answered && good != reads)
            failure = QStringLiteral("%1 of %2 reads answered").arg(good).arg(reads);
        NoteSlip(slip, line, stations.get(), seen, MachineSlipNs, libmodbus ? answerBytes : QList<int>());
        return failure;
    }

    // One run of aLateStationSpoilsNoOtherExchange, as LateReads.
    static QString StationsSharingALine(MachineSlip& slip)
    {
        PacedLine line(9600);
        if (!line.Start())
            return QStringLiteral("the line did not start");
        RtuStations stations(line.FarEnd());
        stations.AddStation(1);
        stations.AddStation(2, 300);
        for (int station : { 1, 2 }) {
            stations.SetRegister(station, 100, quint16(0x1100 * station));
            stations.SetRegister(station, 200, quint16(0x2200 * station));
        }
        stations.start();
        CComPro_Modbus driver;
        if (!SerialRequests::Open(driver, line.NearEnd(), 1, 3, 3, 0, 200))
            return QStringLiteral("the driver did not open the line");
        QList<PacedLine::NearEvent> seen;
        SerialRequests::WatchLine(driver, seen);
        const QList<QPair<quint8, quint16>> reads { { 2, 100 }, { 1, 100 }, { 2, 200 }, { 1, 200 }, { 3, 100 } };
        QString failure;
        int stationOneReads = 0;
        for (int round = 0; round < 2 && failure.isEmpty(); ++round) {
            for (const auto& read : reads) {
                QList<unsigned short> values;
                const quint16 result = driver.Read(read.first, 0, 0, read.second, 1, values);
                const QString what = QStringLiteral("station %1 register %2: ").arg(read.first).arg(read.second);
                if (read.first == 3) {
                    if (result != BaseComProtocol::ResultNoAnswer)
                        failure = what + QStringLiteral("result %1").arg(result);
                } else if (result != BaseComProtocol::ResultOk) {
                    failure = what + QStringLiteral("result %1").arg(result);
                } else if (values != QList<unsigned short>{ stations.Register(read.first, read.second) }) {
                    failure = what + SerialRequests::WordsText(values);
                } else if (read.first == 1 && stations.Requests(1) != ++stationOneReads) {
                    failure = what + QStringLiteral("asked %1 times for %2 reads").arg(stations.Requests(1)).arg(stationOneReads);
                }
                if (!failure.isEmpty())
                    break;
            }
        }
        NoteSlip(slip, line, &stations, seen);
        return failure;
    }

    // One run of aLongWriteAnsweredLateIsTakenByNoOtherWrite, as LateReads.
    static QString LongLateWrites(quint8 baudIndex, int baud, int lateMs, quint16 timeoutMs, quint16 retries,
                                  MachineSlip& slip)
    {
        PacedLine line(baud);
        if (!line.Start())
            return QStringLiteral("the line did not start");
        RtuStations stations(line.FarEnd());
        stations.AddStation(1, lateMs);
        stations.start();
        CComPro_Modbus driver;
        if (!SerialRequests::Open(driver, line.NearEnd(), 1, baudIndex, retries, 0, timeoutMs))
            return QStringLiteral("the driver did not open the line");
        QList<PacedLine::NearEvent> seen;
        SerialRequests::WatchLine(driver, seen);
        // Every attempt goes unanswered within the time-out; with a retry
        // the second attempt takes the first one's late answer, its own.
        const quint16 expected = retries == 0 ? BaseComProtocol::ResultNoAnswer : BaseComProtocol::ResultOk;
        const quint16 words = 123;
        QString failure;
        for (int i = 0; i < 3 && failure.isEmpty(); ++i) {
            QList<unsigned short> values;
            for (int j = 0; j < words; ++j)
                values << quint16(0x100 * (i + 1) + j);
            const quint16 result = driver.Writer(1, 0, 0, 300, words, values);
            if (result != expected)
                failure = QStringLiteral("write %1: result %2").arg(i).arg(result);
        }
        // A taken answer may come while the attempt that takes it is still
        // on the line: the device counts it once it has come whole.
        QThread::msleep(ulong(PacedLine::LineMs(baud, 9 + 2 * words)) + 100);
        if (failure.isEmpty() && stations.Requests(1) != 3 * (retries + 1))
            failure = QStringLiteral("%1 attempts for 3 writes").arg(stations.Requests(1));
        NoteSlip(slip, line, &stations, seen);
        return failure;
    }

private Q_SLOTS:
    // The line's device goes away (an adapter pulled: the line hangs up)
    // and comes back under its name: reads fail meanwhile, at the pace of
    // their time-out, and the driver reads again once it is back.
    void aPulledLineIsTakenUpAgain()
    {
        PluggableLine line(19200);
        QVERIFY(line.Plug());
        auto server = std::make_unique<ModbusPeer>();
        QVERIFY2(server->StartRtu(QStringLiteral("rtu-server"), line.Line().FarEnd(), 19200, 1), qPrintable(server->Log()));
        QVERIFY(server->Set(QStringLiteral("hr"), 10, { 4660 }));
        CComPro_Modbus driver;
        QVERIFY(SerialRequests::Open(driver, line.Device(), 1, 4, 0, 0, 200));
        QList<unsigned short> values;
        QCOMPARE(driver.Read(1, 3, 0, 10, 1, values), quint16(BaseComProtocol::ResultOk));
        QCOMPARE(values, QList<unsigned short>{ 4660 });

        server.reset();
        QVERIFY(line.Pull());
        // Pulled: every read fails, none at once (a thread that polls a
        // line that is gone must not spin).
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 3; ++i) {
            values.clear();
            QVERIFY(driver.Read(1, 3, 0, 10, 1, values) != BaseComProtocol::ResultOk);
        }
        QVERIFY2(clock.elapsed() >= 3 * 150, qPrintable(QString::number(clock.elapsed())));

        QVERIFY(line.Plug());
        server = std::make_unique<ModbusPeer>();
        QVERIFY2(server->StartRtu(QStringLiteral("rtu-server"), line.Line().FarEnd(), 19200, 1), qPrintable(server->Log()));
        QVERIFY(server->Set(QStringLiteral("hr"), 10, { 4661 }));
        quint16 result = 0;
        for (int i = 0; i < 10 && result != BaseComProtocol::ResultOk; ++i) {
            values.clear();
            result = driver.Read(1, 3, 0, 10, 1, values);
        }
        QCOMPARE(result, quint16(BaseComProtocol::ResultOk));
        QCOMPARE(values, QList<unsigned short>{ 4661 });
    }

    void initTestCase()
    {
        QVERIFY2(m_ServerLine.Start() && m_ScriptLine.Start(), "socat could not make pseudo-terminal pairs");
        m_Server.reset(new RtuServerRig(m_ServerLine, 1));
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
        QTest::newRow("10 holding registers at 100") << quint8(3) << quint8(0) << quint16(100) << quint16(10) << "hr";
        QTest::newRow("125 holding registers") << quint8(0) << quint8(0) << quint16(4000) << quint16(125) << "hr";
        QTest::newRow("type 64 reads holding registers") << quint8(64) << quint8(0) << quint16(7) << quint16(2) << "hr";
        QTest::newRow("bit 7 set: input registers") << quint8(128) << quint8(0) << quint16(50) << quint16(20) << "ir";
        QTest::newRow("9 coils") << quint8(0) << quint8(1) << quint16(0) << quint16(9) << "co";
        QTest::newRow("10 coils") << quint8(0) << quint8(1) << quint16(3) << quint16(10) << "co";
        QTest::newRow("17 coils (odd byte count)") << quint8(0) << quint8(1) << quint16(5) << quint16(17) << "co";
        QTest::newRow("2000 coils") << quint8(0) << quint8(1) << quint16(1000) << quint16(2000) << "co";
        QTest::newRow("bit 7 set: 33 discrete inputs") << quint8(130) << quint8(1) << quint16(11) << quint16(33) << "di";
    }
    void readsLandInTheImage()
    {
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(quint16, count);
        QFETCH(QString, table);
        CheckPollMatchesServer(m_Server->driver, m_Server->device, regType, access, address, count, table, RtuImageBase);
    }

    void writesReachTheServer_data()
    {
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<QList<quint16>>("image");    // values in the image before the write
        QTest::addColumn<QList<quint16>>("server");   // what the server then holds
        QTest::newRow("one register (function 6)") << quint8(0) << quint16(20) << QList<quint16>{ 0xBEEF }
                                                   << QList<quint16>{ 0xBEEF };
        QTest::newRow("two registers (function 16)") << quint8(0) << quint16(30) << QList<quint16>{ 0x2A5C, 0x7E31 }
                                                     << QList<quint16>{ 0x2A5C, 0x7E31 };
        QTest::newRow("type 64: the pair exchanged") << quint8(64) << quint16(40) << QList<quint16>{ 0x1111, 0x2222 }
                                                     << QList<quint16>{ 0x2222, 0x1111 };
        QList<quint16> many;
        for (int i = 0; i < 123; ++i)
            many.append(quint16(60000 - 37 * i));
        // The most a standard server takes in one request (a 256-byte frame).
        QTest::newRow("123 registers") << quint8(0) << quint16(500) << many << many;
    }
    void writesReachTheServer()
    {
        QFETCH(quint8, regType);
        QFETCH(quint16, address);
        QFETCH(QList<quint16>, image);
        QFETCH(QList<quint16>, server);
        QCOMPARE(WriteFromImage(m_Server->driver, regType, 0, address, image, RtuImageBase), quint16(1));
        QCOMPARE(m_Server->device.Get("hr", address, server.size()), server);
    }

    void coilWritesSetAndClear()
    {
        QVERIFY(m_Server->device.Set("co", 77, { 0 }));
        StcComDataMap entry;
        entry.BitMode = 2;
        entry.DevAddr = 77;
        entry.ImageAddr = RtuImageBase;
        entry.BitNo = 5;
        for (bool on : { true, false, true }) {
            {
                QWriteLocker lock(&g_ComDateLock);
                entry.BitWrite(on);
            }
            QList<unsigned short> bit { entry.BitRead() ? quint16(7) : quint16(0) };   // any non-zero value sets
            QCOMPARE(m_Server->driver.Writer(1, 0, 1, 77, 1, bit), quint16(1));
            QCOMPARE(m_Server->device.Get("co", 77, 1), QList<quint16>{ quint16(on) });
        }
    }

    // The server refuses addresses beyond its tables: the exception code comes back.
    void serverExceptionIsReported()
    {
        QList<unsigned short> values { 5 };
        QCOMPARE(m_Server->driver.Read(1, 0, 0, 9999, 2, values), quint16(512 + 2));
        QCOMPARE(values, QList<unsigned short>{ 5 });
        QCOMPARE(m_Server->driver.Writer(1, 0, 0, 10000, 1, values), quint16(512 + 2));
    }

    // --- against a scripted device ---------------------------------------------

    // Exact requests and the decoding of their answers.
    void requestsAndAnswers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<QList<quint16>>("values");   // list handed in
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<quint16>>("after");    // list afterwards
        using L = QList<quint16>;
        QTest::newRow("read 1 holding register") << false << quint8(0) << quint8(0) << quint16(0) << quint16(1) << L{}
            << Hex("01 03 00 00 00 01 84 0A") << WithCrc(Hex("01 03 02 12 34")) << L{ 0x1234 };
        QTest::newRow("read 10 coils") << false << quint8(0) << quint8(1) << quint16(0) << quint16(10) << L{}
            << Hex("01 01 00 00 00 0A BC 0D") << Hex("01 01 02 55 01 47 6C") << L{ 0x0155 };
        QTest::newRow("read 17 coils: last byte alone") << false << quint8(0) << quint8(1) << quint16(0)
            << quint16(17) << L{} << WithCrc(Hex("01 01 00 00 00 11")) << WithCrc(Hex("01 01 03 01 80 01"))
            << L{ 0x8001, 0x0001 };
        QTest::newRow("read discrete inputs (bit 7)") << false << quint8(200) << quint8(1) << quint16(3)
            << quint16(4) << L{} << WithCrc(Hex("01 02 00 03 00 04")) << WithCrc(Hex("01 02 01 0A")) << L{ 0x000A };
        QTest::newRow("read input registers (bit 7)") << false << quint8(128) << quint8(0) << quint16(3)
            << quint16(1) << L{ 9 } << WithCrc(Hex("01 04 00 03 00 01")) << WithCrc(Hex("01 04 02 00 07"))
            << L{ 9, 7 };
        QTest::newRow("type 113: four bytes per register") << false << quint8(113) << quint8(0) << quint16(32)
            << quint16(2) << L{} << WithCrc(Hex("01 03 00 20 00 02"))
            << WithCrc(Hex("01 03 08 00 01 00 02 00 03 00 04")) << L{ 1, 2, 3, 4 };
        QTest::newRow("type 113: two bytes per register taken as well") << false << quint8(113) << quint8(0)
            << quint16(32) << quint16(2) << L{} << WithCrc(Hex("01 03 00 20 00 02"))
            << WithCrc(Hex("01 03 04 00 01 00 02")) << L{ 1, 2 };
        QTest::newRow("station 0 is asked like any other") << false << quint8(0) << quint8(0) << quint16(0)
            << quint16(1) << L{} << WithCrc(Hex("00 03 00 00 00 01")) << WithCrc(Hex("00 03 02 00 05")) << L{ 5 };

        QTest::newRow("write coil on") << true << quint8(0) << quint8(1) << quint16(16) << quint16(1) << L{ 1 }
            << Hex("01 05 00 10 FF 00 8D FF") << Hex("01 05 00 10 FF 00 8D FF") << L{ 1 };
        QTest::newRow("write coil off") << true << quint8(0) << quint8(1) << quint16(16) << quint16(1) << L{ 0 }
            << WithCrc(Hex("01 05 00 10 00 00")) << WithCrc(Hex("01 05 00 10 00 00")) << L{ 0 };
        QTest::newRow("write one register") << true << quint8(0) << quint8(0) << quint16(1) << quint16(1) << L{ 3 }
            << Hex("01 06 00 01 00 03 98 0B") << Hex("01 06 00 01 00 03 98 0B") << L{ 3 };
        QTest::newRow("write two registers") << true << quint8(0) << quint8(0) << quint16(32) << quint16(2)
            << L{ 0x2A5C, 0x7E31 } << Hex("01 10 00 20 00 02 04 2A 5C 7E 31 D9 C9")
            << WithCrc(Hex("01 10 00 20 00 02")) << L{ 0x2A5C, 0x7E31 };
        QTest::newRow("type 64: pair sent and left exchanged") << true << quint8(64) << quint8(0) << quint16(32)
            << quint16(2) << L{ 0x7E31, 0x2A5C } << Hex("01 10 00 20 00 02 04 2A 5C 7E 31 D9 C9")
            << WithCrc(Hex("01 10 00 20 00 02")) << L{ 0x2A5C, 0x7E31 };
        QTest::newRow("type 113: one word, two zero bytes") << true << quint8(113) << quint8(0) << quint16(32)
            << quint16(1) << L{ 0x2A5C } << Hex("01 10 00 20 00 01 04 2A 5C 00 00 39 8E")
            << WithCrc(Hex("01 10 00 20 00 01")) << L{ 0x2A5C };
        QTest::newRow("type 113: two words") << true << quint8(113) << quint8(0) << quint16(32) << quint16(2)
            << L{ 0x2A5C, 0x7E31 } << WithCrc(Hex("01 10 00 20 00 01 04 2A 5C 7E 31"))
            << WithCrc(Hex("01 10 00 20 00 01")) << L{ 0x2A5C, 0x7E31 };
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
        const quint8 station = quint8(request.at(0));
        RtuScriptRig rig(m_ScriptLine, QList<QByteArray>{ answer });
        QVERIFY(rig.opened);
        const quint16 result = write ? rig.driver.Writer(station, regType, access, address, count, values)
                                     : rig.driver.Read(station, regType, access, address, count, values);
        QCOMPARE(result, quint16(1));
        QCOMPARE(rig.device.Received(), QList<QByteArray>{ request });
        QCOMPARE(values, after);
    }

    // Every faulty answer costs the attempt; the list stays as it was.
    void faultyAnswers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("answer");   // empty: the device stays silent
        QTest::addColumn<quint16>("result");
        // The requests: read one holding register at 0 / write 3 to register 1, station 1.
        QTest::newRow("exception answer") << false << Hex("01 83 02 C0 F1") << quint16(514);
        QTest::newRow("exception to a write") << true << WithCrc(Hex("01 86 04")) << quint16(516);
        QTest::newRow("wrong CRC") << false << Hex("01 03 02 12 34 00 00") << quint16(256);
        QTest::newRow("short answer") << false << Hex("01 03 02 12") << quint16(256);
        QTest::newRow("other station") << false << WithCrc(Hex("02 03 02 12 34")) << quint16(256);
        QTest::newRow("other function") << false << WithCrc(Hex("01 04 02 12 34")) << quint16(256);
        QTest::newRow("byte count does not match") << false << WithCrc(Hex("01 03 04 12 34 56 78")) << quint16(256);
        QTest::newRow("length does not match the byte count") << false << WithCrc(Hex("01 03 02 12 34 56"))
                                                               << quint16(256);
        QTest::newRow("exception of another function") << false << WithCrc(Hex("01 84 02")) << quint16(256);
        QTest::newRow("write echo of another address") << true << WithCrc(Hex("01 06 00 02 00 03")) << quint16(256);
        // The answer to a write of another value to the same register.
        QTest::newRow("write echo of another value") << true << WithCrc(Hex("01 06 00 01 00 04")) << quint16(256);
        // A long frame's CRC is computed like any other: a fixed value for
        // long frames would let this echo pass.
        QTest::newRow("600-byte write echo ending in FF FF") << true
            << Hex("01 06 00 01 00 03") + QByteArray(592, '\x11') + Hex("FF FF") << quint16(256);
        QTest::newRow("silence") << false << QByteArray() << quint16(2);
    }
    void faultyAnswers()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, answer);
        QFETCH(quint16, result);
        RtuScriptRig rig(m_ScriptLine, QList<QByteArray>{ answer });
        QVERIFY(rig.opened);
        QList<unsigned short> values { 3 };
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(write ? rig.driver.Writer(1, 0, 0, 1, 1, values) : rig.driver.Read(1, 0, 0, 0, 1, values), result);
        QCOMPARE(values, QList<unsigned short>{ 3 });
        QCOMPARE(rig.device.Received().size(), 1);
        if (answer.isEmpty())
            QVERIFY(clock.elapsed() >= SerialRequests::TimeoutMs - 20);
    }

    // Retries: each attempt is sent again after the delay; the last failure counts.
    void retriesAndDelay_data()
    {
        QTest::addColumn<quint16>("retries");
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<quint16>("result");
        QTest::addColumn<int>("attempts");
        const QByteArray good = WithCrc(Hex("01 03 02 00 2A"));
        const QByteArray bad = Hex("01 03 02 00 2A 00 00");
        QTest::newRow("0 retries: one attempt") << quint16(0) << QList<QByteArray>{ bad, good } << quint16(256) << 1;
        QTest::newRow("bad, then good") << quint16(2) << QList<QByteArray>{ bad, good } << quint16(1) << 2;
        QTest::newRow("silent, bad, then the last failure counts") << quint16(1) << QList<QByteArray>{ {}, bad }
                                                                  << quint16(256) << 2;
        QTest::newRow("always silent: three attempts") << quint16(2) << QList<QByteArray>{} << quint16(2) << 3;
    }
    void retriesAndDelay()
    {
        QFETCH(quint16, retries);
        QFETCH(QList<QByteArray>, answers);
        QFETCH(quint16, result);
        QFETCH(int, attempts);
        const quint16 delayMs = 40;
        RtuScriptRig rig(m_ScriptLine, answers, { retries, 1, 7, delayMs });
        QVERIFY(rig.opened);
        QList<unsigned short> values;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(rig.driver.Read(1, 0, 0, 0, 1, values), result);
        QCOMPARE(rig.device.Received().size(), attempts);
        QVERIFY(clock.elapsed() >= attempts * delayMs);
        QCOMPARE(values, result == 1 ? QList<unsigned short>{ 42 } : QList<unsigned short>{});
    }

    // On a line that carries its bytes at its speed, with the editor's
    // settings (time-out 200 ms, delay 5 ms): the time-out is the wait for
    // the first byte, and an answer takes what its bytes need, however much
    // longer than the time-out (125 words at 9600 baud: 255 bytes, 266 ms).
    // Every read is answered at the first attempt. The same holds for a
    // request that takes longer on the line than the time-out (a write of
    // 123 registers at 9600 baud: 255 bytes, 266 ms): no answer can begin
    // before its last byte has gone out, and that wait is no silence.
    void pacedAnswersOfEveryLength_data()
    {
        QTest::addColumn<quint8>("baudIndex");
        QTest::addColumn<int>("baud");
        QTest::addColumn<quint16>("words");
        QTest::addColumn<bool>("write");
        const QList<QPair<quint8, int>> speeds { { 0, 1200 }, { 3, 9600 }, { 4, 19200 }, { 7, 115200 } };
        for (const auto& speed : speeds) {
            for (quint16 words : { 1, 60, 100, 125 })
                QTest::addRow("%d words at %d baud", words, speed.second) << speed.first << speed.second << words << false;
            for (quint16 words : { 2, 100, 123 })
                QTest::addRow("a write of %d words at %d baud", words, speed.second) << speed.first << speed.second << words
                                                                                   << true;
        }
    }
    void pacedAnswersOfEveryLength()
    {
        QFETCH(quint8, baudIndex);
        QFETCH(int, baud);
        QFETCH(quint16, words);
        QFETCH(bool, write);
        // A pause the machine stretched inside an answer ends it early, and
        // the answer is asked for again.
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) -> QString {
            PacedLine line(baud);
            if (!line.Start())
                return QStringLiteral("the line did not start");
            ModbusPeer server;
            if (!server.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), baud, 1))
                return server.Log();
            CComPro_Modbus driver;
            const int delayMs = 5;
            const int timeoutMs = 200;
            if (!SerialRequests::Open(driver, line.NearEnd(), 1, baudIndex, 3, delayMs, timeoutMs))
                return QStringLiteral("the driver did not open the line");
            QList<PacedLine::NearEvent> seen;
            SerialRequests::WatchLine(driver, seen);
            QString failure;
            qint64 askedNs = 0;
            if (write) {
                QList<unsigned short> values;
                for (int i = 0; i < words; ++i)
                    values.append(quint16(0x5A00 + 7 * i));
                askedNs = PacedLine::NowNs();
                const quint16 result = driver.Writer(1, 0, 0, 700, words, values);
                if (result != BaseComProtocol::ResultOk)
                    failure = QStringLiteral("the write gave %1").arg(result);
                else if (server.Get("hr", 700, words) != QList<quint16>(values.begin(), values.end()))
                    failure = QStringLiteral("the server holds other words");
            } else {
                const QList<quint16> expected = server.Get("hr", 700, words);
                QList<unsigned short> values;
                askedNs = PacedLine::NowNs();
                const quint16 result = driver.Read(1, 0, 0, 700, words, values);
                if (expected.size() != int(words) || result != BaseComProtocol::ResultOk || values != expected)
                    failure = QStringLiteral("the read gave %1, %2").arg(result).arg(SerialRequests::WordsText(values));
            }
            if (failure.isEmpty() && server.Requests() != 1)
                failure = QStringLiteral("%1 requests reached the server").arg(server.Requests());
            NoteSlip(slip, line, nullptr, seen);
            // a read asks in 8 bytes, a write of several words in 9 and 2 a word
            NoteAnswerStart(slip, line, askedNs, write ? 9 + 2 * words : 8, delayMs, timeoutMs);
            return failure;
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A device that puts its answer out byte by byte at 115200 baud, with a
    // pause behind every byte: pauses shorter than the frame-end silence
    // (2 ms + 8 ms) leave the answer whole and it is taken at the first
    // attempt; a longer one ends the answer after its first byte. A run in
    // which the line's relay stretched a pause past the silence, or handed
    // a byte on so late that the pause behind the byte before it shrank
    // below the silence, or in which the driver's own thread was held up
    // after a read so long that the next byte came within its wait (a busy
    // or emulated machine), is made again; a receiver that ends a paced
    // answer early fails on time too.
    void answerWithPausesBetweenItsBytes_data()
    {
        QTest::addColumn<double>("gapChars");
        QTest::addColumn<quint16>("words");
        QTest::addColumn<quint16>("result");
        // A character takes 87 us at 115200 baud.
        QTest::newRow("1 character") << 1.0 << quint16(100) << quint16(1);
        QTest::newRow("50 characters (4.3 ms)") << 50.0 << quint16(100) << quint16(1);
        QTest::newRow("140 characters (12 ms)") << 140.0 << quint16(1) << quint16(256);
    }
    void answerWithPausesBetweenItsBytes()
    {
        QFETCH(double, gapChars);
        QFETCH(quint16, words);
        QFETCH(quint16, result);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) -> QString {
            PacedLine line(115200);
            if (!line.Start())
                return QStringLiteral("the line did not start");
            line.SetFarEndGapChars(gapChars);
            ModbusPeer server;
            if (!server.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), 115200, 1))
                return server.Log();
            CComPro_Modbus driver;
            if (!SerialRequests::Open(driver, line.NearEnd(), 1, 7, 0, 0, 200))
                return QStringLiteral("the driver did not open the line");
            QList<PacedLine::NearEvent> seen;
            SerialRequests::WatchLine(driver, seen);
            const QList<quint16> expected = server.Get("hr", 700, words);
            QList<unsigned short> values;
            const qint64 askedNs = PacedLine::NowNs();
            const quint16 read = driver.Read(1, 0, 0, 700, words, values);
            // A relay held up in the middle of the answer notes the pause it
            // made only as it hands the next byte on: it goes round first
            // (seen under qemu: the driver ended the answer on 10.4 ms of
            // silence after the 62 bytes the relay had handed on, and the
            // stretch read at once was 0.1 ms).
            line.CatchUp(SerialRequests::CatchUpMs);
            NoteAnswerStart(slip, line, askedNs, 8, 0, 200);
            SerialRequests::NoteNearPairHold(slip, line, seen);
            // What the line puts between the starts of two characters, and
            // what of it the driver takes for the end of the answer.
            const qint64 spacingNs = qint64((gapChars + 1) * double(PacedLine::CharNs(115200)));
            const qint64 silenceNs = SerialRequests::StretchToleranceNs(115200) + PacedLine::CharNs(115200);
            const qint64 toleranceNs = qAbs(silenceNs - spacingNs);
            if (spacingNs < silenceNs) {
                slip.Note("a pause inside the answer stretched", line.MaxStretchToNearNs(), toleranceNs);
            } else {
                slip.Note("a byte handed on late", line.MaxLateDeliveryNs(), toleranceNs);
                // A driver thread held up after a read (seen under qemu:
                // "the read gave 1", no answer ended on silence, every
                // delay of the relay and the kernel 0.0 ms) waits for the
                // silence from later on, and the next byte comes within
                // its wait: the answer is taken whole.
                slip.Note("the driver's wait for the silence began late",
                          SerialRequests::SilenceWaitLateNs(seen, silenceNs), 0);
            }
            slip.Note("the kernel held the line's bytes", line.MaxKernelLateNs(), toleranceNs);
            // The server's process, or the kernel handing its answer across
            // the far pair, can split the answer before the relay: seen, the
            // relay had handed on 66 of 205 bytes, all the driver had read,
            // when the driver ended the answer on 10.1 ms of silence.
            slip.Note("the rest of the answer reached the relay late", RestTakenLateNs(line, seen, spacingNs),
                      toleranceNs);
            if (read != result || values != (result == 1 ? expected : QList<quint16>()))
                return QStringLiteral("the read gave %1, %2 (%3; the relay handed on %4 bytes)")
                    .arg(read)
                    .arg(SerialRequests::WordsText(values), SerialRequests::SilenceEndsText(seen))
                    .arg(line.BytesToNear());
            if (server.Requests() != 1)
                return QStringLiteral("%1 requests reached the server").arg(server.Requests());
            return QString();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The measure of a hold on the driver's own pair, on a made-up answer
    // of 8 bytes at 9600 baud: the relay hands byte i on at i characters,
    // the driver reads each byte lagNs after that (one character and more:
    // each comes only as the next is handed on) until it has read `read`,
    // and ends the answer endAfterNs after its last read with `queued`
    // bytes in its input queue. Stray bytes handed on before the request
    // went out were thrown away by its send. Only a right end is the
    // machine's: a driver that ends early or misses a byte that was there
    // must fail.
    void aHoldOnTheDriversPairIsToldFromADriversFault_data()
    {
        QTest::addColumn<int>("stray");
        QTest::addColumn<int>("read");
        QTest::addColumn<qint64>("lagNs");
        QTest::addColumn<qint64>("endAfterNs");
        QTest::addColumn<int>("queued");
        QTest::addColumn<qint64>("lastPauseNs");
        QTest::addColumn<bool>("held");
        const qint64 charNs = PacedLine::CharNs(9600);
        const qint64 silenceNs = SerialRequests::FrameEndSilenceNs(9600);
        QTest::newRow("the last byte held, each one behind") << 0 << 7 << charNs + 50'000 << silenceNs << 0 << qint64(0) << true;
        QTest::newRow("the last byte held, the others at once") << 0 << 7 << qint64(50'000) << silenceNs + 1 << 0 << qint64(0) << true;
        QTest::newRow("bytes before the request thrown away") << 3 << 7 << qint64(50'000) << silenceNs << 0 << qint64(0) << true;
        QTest::newRow("an end before the silence") << 0 << 7 << qint64(50'000) << silenceNs - 1 << 0 << qint64(0) << false;
        QTest::newRow("a byte left in the queue") << 0 << 7 << qint64(50'000) << silenceNs << 1 << qint64(0) << false;
        // a driver that read the whole answer and then dropped a byte of it
        QTest::newRow("every byte handed on read") << 0 << 8 << charNs + 50'000 << silenceNs << 0 << qint64(0) << false;
        QTest::newRow("the last byte handed on after the end") << 0 << 7 << qint64(50'000) << silenceNs << 0 << 2 * silenceNs << false;
    }
    void aHoldOnTheDriversPairIsToldFromADriversFault()
    {
        QFETCH(int, stray);
        QFETCH(int, read);
        QFETCH(qint64, lagNs);
        QFETCH(qint64, endAfterNs);
        QFETCH(int, queued);
        QFETCH(qint64, lastPauseNs);
        QFETCH(bool, held);
        const qint64 charNs = PacedLine::CharNs(9600);
        const qint64 sendNs = 1'000'000'000;
        QList<PacedLine::Handed> handed;
        for (int i = 0; i < stray; ++i)
            handed.append({ i, 1, sendNs - 50'000'000 + i * charNs });
        QList<qint64> answerNs;
        for (int i = 0; i < 8; ++i) {
            answerNs << sendNs + 20'000'000 + i * charNs + (i == 7 ? lastPauseNs : 0);
            handed.append({ stray + i, 1, answerNs.last() });
        }
        QList<PacedLine::NearEvent> events { { PacedLine::NearEvent::Send, 8, sendNs } };
        for (int i = 0; i < read; ++i)
            events.append({ PacedLine::NearEvent::Read, 1, answerNs.at(i) + lagNs });
        const qint64 endNs = events.last().ns + endAfterNs;
        events.append({ PacedLine::NearEvent::Silence, queued, endNs });
        const qint64 heldNs = PacedLine::HeldOnNearPairNs(handed, events, SerialRequests::FrameEndSilenceNs(9600));
        QCOMPARE(heldNs, held ? endNs - answerNs.at(read) : 0);
    }

    // The same line with a device that stops midway through its answer (a
    // bad answer once the line has been silent for the frame-end gap, not
    // after the time-out counted again) or never answers (no answer, after
    // the time-out).
    void pacedFaultyAnswers_data()
    {
        QTest::addColumn<int>("sentBytes");   // of the 205-byte answer to a read of 100 words
        QTest::addColumn<quint16>("result");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        // 102 bytes take 106 ms at 9600 baud; the line then stays silent 13 ms.
        QTest::newRow("stops after half the answer") << 102 << quint16(256) << 106 << 106 + 150;
        QTest::newRow("stops one byte short") << 204 << quint16(256) << 212 << 212 + 150;
        QTest::newRow("silent") << 0 << quint16(2) << 195 << 200 + 150;
    }
    void pacedFaultyAnswers()
    {
        QFETCH(int, sentBytes);
        QFETCH(quint16, result);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        PacedLine line(9600);
        QVERIFY(line.Start());
        QByteArray body = Hex("01 03 C8");
        for (int i = 0; i < 100; ++i)
            body.append(char(i)).append(char(0x40 + i));
        const QByteArray answer = WithCrc(body);
        QCOMPARE(answer.size(), 205);
        ScriptedPtyPeer device(line.FarEnd(), { answer.left(sentBytes) });
        device.start();
        CComPro_Modbus driver;
        QVERIFY(SerialRequests::Open(driver, line.NearEnd(), 1, 3, 0, 0, 200));
        QList<unsigned short> values;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(driver.Read(1, 0, 0, 0, 100, values), result);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(values.isEmpty());
        QCOMPARE(device.Received().size(), 1);
        QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));
    }

    // Noise before an answer (a transceiver that switches on, a glitch on
    // the line) spoils that answer; the one retry waits until the rest of
    // it has passed, so that it does not meet the device still sending and
    // its answer is not read from the middle of the spoilt one.
    // At 1200 baud the answer takes 1.7 s: the rest of the spoilt one must
    // be let pass for as long as it takes at that speed, or the retry's
    // answer is read from its tail.
    void noiseBeforeALongAnswer_data()
    {
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<quint8>("baudIndex");
        QTest::addColumn<int>("baud");
        QTest::newRow("a zero byte, delay 5 ms") << QByteArray(1, '\0') << 5 << quint8(3) << 9600;
        QTest::newRow("a zero byte, no delay") << QByteArray(1, '\0') << 0 << quint8(3) << 9600;
        QTest::newRow("0xFF, delay 5 ms") << QByteArray(1, '\xff') << 5 << quint8(3) << 9600;
        QTest::newRow("three bytes, delay 5 ms") << QByteArray("\x01\x83\x02", 3) << 5 << quint8(3) << 9600;
        QTest::newRow("a zero byte at 1200 baud") << QByteArray(1, '\0') << 5 << quint8(0) << 1200;
        QTest::newRow("three bytes at 1200 baud") << QByteArray("\x01\x83\x02", 3) << 5 << quint8(0) << 1200;
    }
    void noiseBeforeALongAnswer()
    {
        QFETCH(QByteArray, noise);
        QFETCH(int, delayMs);
        QFETCH(quint8, baudIndex);
        QFETCH(int, baud);
        QByteArray body = Hex("01 03 C8");
        QList<unsigned short> expected;
        for (int i = 0; i < 100; ++i) {
            body.append(char(i)).append(char(0x40 + i));
            expected.append(quint16(i << 8 | (0x40 + i)));
        }
        const QByteArray answer = WithCrc(body);
        // A pause the machine stretched inside the spoilt answer ends it
        // early, and the retry meets the device still sending.
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) -> QString {
            PacedLine line(baud);
            if (!line.Start())
                return QStringLiteral("the line did not start");
            ScriptedPtyPeer device(line.FarEnd(), { noise + answer, answer });
            device.start();
            CComPro_Modbus driver;
            if (!SerialRequests::Open(driver, line.NearEnd(), 1, baudIndex, 1, quint16(delayMs), 200))
                return QStringLiteral("the driver did not open the line");
            QList<PacedLine::NearEvent> seen;
            SerialRequests::WatchLine(driver, seen);
            QList<unsigned short> values;
            const quint16 result = driver.Read(1, 0, 0, 0, 100, values);
            // The retry's answer may start as late as the time-out less the request's time on the line.
            NoteSlip(slip, line, nullptr, seen, 200'000'000 - 8 * PacedLine::CharNs(baud));
            NoteAnswersStart(slip, line, seen, 200);
            if (result != BaseComProtocol::ResultOk || values != expected)
                return QStringLiteral("the read gave %1, %2").arg(result).arg(SerialRequests::WordsText(values));
            if (device.Received().size() != 2)
                return QStringLiteral("%1 requests reached the device").arg(device.Received().size());
            return QString();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A device that answers later than the time-out (RTU answers name no
    // request): each answer that comes must be taken for its own request
    // only, never for a later one of the same shape, which would show
    // register 100's value as register 200's. Reads of the two registers
    // take turns, at 9600 baud with time-out 200 ms. Answering 300 ms late,
    // a read without retry fails and its answer comes within the next
    // read's wait; with one retry, 500 ms late, within the wait of the read
    // after the two attempts; with three, the late answer of the first
    // attempt is the second's (the same request), and the second's own
    // answer comes behind it. The device: a scripted station, or a libmodbus
    // server whose answers the line holds back. Reads of one register and
    // then two blocks of two: the late answer to the one-register read is
    // refused by the first two-register read, whose own answer then still
    // comes, and must not be taken for the next two-register read. A
    // station that slows down after its first answer (500 ms late, then
    // 550 ms, one retry) puts the late answer of the one-register read's
    // second attempt out only after the next read has given up, while the
    // read after that waits for that read's late answers: it is none of
    // them, and counted as one it would leave the last of them to be taken
    // for that read's own.
    void aLateAnswerIsTakenForItsOwnRequestOnly_data()
    {
        QTest::addColumn<bool>("libmodbus");
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<quint16>("retries");
        QTest::addColumn<bool>("answered");   // the reads succeed
        QTest::addColumn<QList<int>>("counts");   // of the reads taking turns
        QTest::addColumn<bool>("firstRefused");   // the device refuses the first block
        QTest::addColumn<int>("laterMs");   // the scripted station's answers after its first
        QTest::addColumn<int>("heldAfterRead");   // the driver's thread is held after that read
        QTest::addColumn<int>("heldMs");
        for (bool libmodbus : { false, true }) {
            const char* device = libmodbus ? "libmodbus held back" : "scripted";
            for (const QList<int>& counts : { QList<int>{ 1, 1 }, QList<int>{ 1, 2, 2 } }) {
                const char* shapes = counts.size() == 2 ? "one shape" : "two shapes";
                QTest::addRow("%s, %s, 300 ms late, no retry", device, shapes)
                    << libmodbus << 300 << quint16(0) << false << counts << false << 0 << -1 << 0;
                QTest::addRow("%s, %s, 500 ms late, one retry", device, shapes)
                    << libmodbus << 500 << quint16(1) << false << counts << false << 0 << -1 << 0;
                QTest::addRow("%s, %s, 300 ms late, three retries", device, shapes)
                    << libmodbus << 300 << quint16(3) << true << counts << false << 0 << -1 << 0;
            }
        }
        // A late refusal of the first block names no count: taken by the
        // read of the next block, whose own answer would then be taken by
        // the read after it.
        const QList<int> counts { 1, 2, 2 };
        QTest::newRow("scripted, first block refused, 300 ms late, no retry")
            << false << 300 << quint16(0) << false << counts << true << 0 << -1 << 0;
        QTest::newRow("scripted, first block refused, 500 ms late, one retry")
            << false << 500 << quint16(1) << false << counts << true << 0 << -1 << 0;
        QTest::newRow("scripted, first block refused, 300 ms late, three retries")
            << false << 300 << quint16(3) << false << counts << true << 0 << -1 << 0;
        QTest::newRow("scripted, two shapes, 500 ms late, then 550 ms, one retry")
            << false << 500 << quint16(1) << false << counts << false << 50 << -1 << 0;
        // Later than the read after it waits (two time-outs and more): the
        // device still owes the first read its answers when the read of the
        // other shape after it has been left unanswered too, and the read
        // of that shape after them must not take them for its own.
        for (bool libmodbus : { false, true }) {
            const char* device = libmodbus ? "libmodbus held back" : "scripted";
            QTest::addRow("%s, two shapes, 450 ms late, no retry, owed past the next read", device)
                << libmodbus << 450 << quint16(0) << false << counts << false << 0 << -1 << 0;
            QTest::addRow("%s, two shapes, 600 ms late, no retry, owed past the next read", device)
                << libmodbus << 600 << quint16(0) << false << counts << false << 0 << -1 << 0;
            QTest::addRow("%s, two shapes, 650 ms late, one retry, owed past the next read", device)
                << libmodbus << 650 << quint16(1) << false << counts << false << 0 << -1 << 0;
        }
        // The driver's thread held up between two reads (a busy panel)
        // while an owed answer comes. Held after the read of 200, past the
        // time owed to the read of 100: that read's answer is there when
        // the driver comes back, or comes while the read of 300 waits for
        // the one owed to the read of 200. Held after the read of 100, its
        // answer is there before the read of 200, of another look, goes
        // out. It is still the read of 100's, and only it tells that the
        // device answers that late: the read of 300, sent on the time owed
        // to a device of unknown lateness (two time-outs and a margin),
        // would take the later answer to the read of 200 for its own.
        QTest::newRow("scripted, two shapes, 450 ms late, then 465 ms, no retry, held after the second read")
            << false << 450 << quint16(0) << false << counts << false << 15 << 1 << 100;
        QTest::newRow("scripted, two shapes, 450 ms late, then 465 ms, no retry, held after the first read")
            << false << 450 << quint16(0) << false << counts << false << 15 << 0 << 300;
        QTest::newRow("scripted, two shapes, 600 ms late, no retry, held after the second read")
            << false << 600 << quint16(0) << false << counts << false << 0 << 1 << 100;
    }
    void aLateAnswerIsTakenForItsOwnRequestOnly()
    {
        QFETCH(bool, libmodbus);
        QFETCH(int, lateMs);
        QFETCH(quint16, retries);
        QFETCH(bool, answered);
        QFETCH(QList<int>, counts);
        QFETCH(bool, firstRefused);
        QFETCH(int, laterMs);
        QFETCH(int, heldAfterRead);
        QFETCH(int, heldMs);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            return LateReads(libmodbus, lateMs, laterMs, retries, answered, counts, firstRefused,
                             { heldAfterRead, heldMs }, slip);
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A station 600 ms late (time-out 200 ms) whose answer to a read came
    // while the driver's thread was held up for 3 s (a busy panel), found
    // waiting before the next read, by a retry held in its wait, or by the
    // next read held while it waits for that answer, and then silent: its
    // lateness is counted to when that answer came, not to when the driver
    // came back, and an answer damaged on the line tells none. Taken for
    // 3 s late, each read it left unanswered would make the next read of
    // that look wait 3 s for it.
    void aStationsLatenessIsNotTheDriversHold_data()
    {
        QTest::addColumn<quint16>("retries");
        QTest::addColumn<int>("where");
        QTest::addColumn<bool>("spoilt");
        QTest::newRow("held between two reads") << quint16(0) << int(HeldWhere::BetweenReads) << false;
        QTest::newRow("held while the retry waits") << quint16(1) << int(HeldWhere::InTheRetry) << false;
        QTest::newRow("damaged, held while the next read waits for it")
            << quint16(0) << int(HeldWhere::InTheNextReadsWait) << true;
    }
    void aStationsLatenessIsNotTheDriversHold()
    {
        QFETCH(quint16, retries);
        QFETCH(int, where);
        QFETCH(bool, spoilt);
        constexpr int holdMs = 3000;
        PacedLine line(9600);
        QVERIFY(line.Start());
        RtuStations stations(line.FarEnd());
        stations.AddStation(1, 600);
        if (spoilt)
            stations.Spoil(1, 100);
        stations.start();
        CComPro_Modbus driver;
        QVERIFY(SerialRequests::Open(driver, line.NearEnd(), 1, 3, retries, 0, 200));
        // The hook is called between the slices of a wait that found
        // nothing: the retry, or the next read's wait for the late answer,
        // is held in the first of its wait, and the first attempt's answer
        // comes meanwhile.
        int sends = 0;
        bool held = false;
        bool firstReadDone = false;
        driver.GetTransport()->SetLineHook([&](Transport::LineEvent event, int, qint64) {
            sends += event == Transport::LineEvent::Send ? 1 : 0;
        });
        driver.GetTransport()->SetHoldHook([&] {
            const bool holdHere = where == int(HeldWhere::InTheRetry)
                ? sends == 2
                : where == int(HeldWhere::InTheNextReadsWait) && firstReadDone && sends == 1;
            if (holdHere && !held) {
                held = true;
                QThread::msleep(holdMs);
            }
        });
        QList<unsigned short> values;
        const quint16 first = driver.Read(1, 0, 0, 100, 2, values);
        firstReadDone = true;
        QCOMPARE(held, where == int(HeldWhere::InTheRetry));
        if (where == int(HeldWhere::BetweenReads))
            QThread::msleep(holdMs);
        // Reads of another block of the same length, which the silent
        // station leaves unanswered: each waits for the answer to the one
        // before. The one held is not timed.
        const bool heldInTheNextRead = where == int(HeldWhere::InTheNextReadsWait);
        QElapsedTimer clock;
        for (int i = 0; i < 3; ++i) {
            // silent from the first read timed on
            if (i == (heldInTheNextRead ? 1 : 0)) {
                QTRY_VERIFY_WITH_TIMEOUT(stations.Requests(1) == 1 + retries + i, SerialRequests::TakenInMs);
                stations.Stop();
                stations.wait();
            }
            values.clear();
            clock.start();
            const quint16 result = driver.Read(1, 0, 0, 200, 2, values);
            QVERIFY2(result == BaseComProtocol::ResultNoAnswer && values.isEmpty(),
                     qPrintable(QStringLiteral("read %1 gave %2, %3 (the first %4)")
                                    .arg(i).arg(result).arg(SerialRequests::WordsText(values)).arg(first)));
            if (i == 0 && heldInTheNextRead)
                QVERIFY(held);
            else
                QVERIFY2(clock.elapsed() < holdMs, qPrintable(QStringLiteral("read %1 took %2 ms").arg(i).arg(clock.elapsed())));
        }
    }

    // A station 600 ms late (time-out 200 ms): the next read of the same
    // look waits for the late answer as long as an unknown station is
    // waited for, and goes out. A busy panel holds its thread between the
    // flush of the input and the write of the frame, and the late answer
    // comes meanwhile: it came before the frame, and is no answer to it.
    void anAnswerThatCameBeforeTheRequestIsNotItsAnswer()
    {
        PacedLine line(9600);
        QVERIFY(line.Start());
        RtuStations stations(line.FarEnd());
        stations.AddStation(1, 600);
        stations.SetRegister(1, 100, 0x1111);
        stations.SetRegister(1, 101, 0x2222);
        stations.start();
        CComPro_Modbus driver;
        QVERIFY(SerialRequests::Open(driver, line.NearEnd(), 1, 3, 0, 0, 200));
        int sends = 0;
        driver.GetTransport()->SetLineHook([&](Transport::LineEvent event, int, qint64) {
            if (event == Transport::LineEvent::Send && ++sends == 2)
                QThread::msleep(400);
        });
        QList<unsigned short> values;
        QCOMPARE(driver.Read(1, 0, 0, 100, 2, values), quint16(BaseComProtocol::ResultNoAnswer));
        const quint16 result = driver.Read(1, 0, 0, 200, 2, values);
        QVERIFY2(result == BaseComProtocol::ResultNoAnswer && values.isEmpty(),
                 qPrintable(QStringLiteral("the second read gave %1, %2").arg(result).arg(SerialRequests::WordsText(values))));
    }

    // A write of 100 registers takes 218 ms to go out at 9600 baud. Its
    // answer, held back once past the time-out, comes later after the write
    // was handed to the line than a short request's could: the next write
    // of the same block (an answer of the same look) must still let it pass
    // and take its own, and the read after it gets that write's values.
    void aLateAnswerToALongWriteIsLetPass()
    {
        const QString failure = MachineSlip::RunAgainOnSlip(&LateAnswerToALongWrite);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Stations on one line (time-out 200 ms, three retries): station 1
    // answers at once, station 2 300 ms late, station 3 never. A late
    // answer of station 2 is taken for the retry of its request (the same
    // request); the retry's own answer that comes behind it is neither
    // taken for station 2's next read nor does it spoil station 1's: every
    // read of station 1 is answered at its first attempt.
    void aLateStationSpoilsNoOtherExchange()
    {
        const QString failure = MachineSlip::RunAgainOnSlip(&StationsSharingALine);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A write of 123 registers is long on the line (266 ms at 9600 baud,
    // 2.1 s at 1200) and the device answers it later than the time-out.
    // The next write of the same registers has an answer that looks the
    // same: it must wait for the late one, counted from the end of the
    // long frame on the line, and never take it for its own, which would
    // report the write done before the device had answered it: each write
    // takes all its attempts. With a retry, the answer the retry takes may
    // come while the retry is still on the line, and the retry's own answer
    // is owed from the end of its long frame.
    void aLongWriteAnsweredLateIsTakenByNoOtherWrite_data()
    {
        QTest::addColumn<quint8>("baudIndex");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<quint16>("timeoutMs");
        QTest::addColumn<quint16>("retries");
        QTest::newRow("9600 baud, no retry") << quint8(3) << 9600 << 300 << quint16(200) << quint16(0);
        QTest::newRow("9600 baud, one retry") << quint8(3) << 9600 << 300 << quint16(200) << quint16(1);
        QTest::newRow("1200 baud, no retry") << quint8(0) << 1200 << 450 << quint16(300) << quint16(0);
        QTest::newRow("1200 baud, one retry") << quint8(0) << 1200 << 450 << quint16(300) << quint16(1);
    }
    void aLongWriteAnsweredLateIsTakenByNoOtherWrite()
    {
        QFETCH(quint8, baudIndex);
        QFETCH(int, baud);
        QFETCH(int, lateMs);
        QFETCH(quint16, timeoutMs);
        QFETCH(quint16, retries);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            return LongLateWrites(baudIndex, baud, lateMs, timeoutMs, retries, slip);
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The panel keeps the line silent for three and a half characters
    // before each request, so that a station can tell the request from the
    // answer in front of it (at 9600 baud, ten bits a character: 3.6 ms).
    void aRequestFollowsTheLastAnswerAfterASilence_data()
    {
        QTest::addColumn<quint8>("baudIndex");
        QTest::addColumn<int>("baud");
        QTest::addColumn<qint64>("silenceNs");
        QTest::newRow("1200 baud") << quint8(0) << 1200 << 35 * PacedLine::CharNs(1200) / 10;
        QTest::newRow("9600 baud") << quint8(3) << 9600 << 35 * PacedLine::CharNs(9600) / 10;
        // Above 19200 baud the silence is 1.75 ms, whatever the speed.
        QTest::newRow("115200 baud") << quint8(7) << 115200 << qint64(1750000);
    }
    void aRequestFollowsTheLastAnswerAfterASilence()
    {
        QFETCH(quint8, baudIndex);
        QFETCH(int, baud);
        QFETCH(qint64, silenceNs);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) -> QString {
            PacedLine line(baud);
            if (!line.Start())
                return QStringLiteral("the line did not start");
            RtuStations stations(line.FarEnd());
            stations.AddStation(1);
            stations.start();
            CComPro_Modbus driver;
            if (!SerialRequests::Open(driver, line.NearEnd(), 1, baudIndex, 0, 0, 200))
                return QStringLiteral("the driver did not open the line");
            QList<PacedLine::NearEvent> seen;
            SerialRequests::WatchLine(driver, seen);
            QString failure;
            for (int i = 0; i < 5 && failure.isEmpty(); ++i) {
                QList<unsigned short> values;
                QList<unsigned short> written { quint16(i) };
                const quint16 read = driver.Read(1, 0, 0, 100, 1, values);
                const quint16 write = read == BaseComProtocol::ResultOk ? driver.Writer(1, 0, 0, 100, 1, written) : 0;
                if (read != BaseComProtocol::ResultOk || write != BaseComProtocol::ResultOk)
                    failure = QStringLiteral("read %1 gave %2, its write %3").arg(i).arg(read).arg(write);
            }
            // An answer (8 characters at the most) may start as late as the
            // time-out less the request's time and its own on the line.
            NoteSlip(slip, line, &stations, seen, 200'000'000 - 16 * PacedLine::CharNs(baud));
            if (!failure.isEmpty())
                return failure;
            const QList<qint64> turns = line.TurnSilencesNs();
            if (turns.size() != 9)
                return QStringLiteral("%1 turns of the line").arg(turns.size());
            for (qint64 ns : turns) {
                if (ns < silenceNs - 20000)
                    return QStringLiteral("a turn of %1 ns").arg(ns);
            }
            return QString();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Requests the driver cannot make: 3, and not a byte on the line.
    void refusedRequestsSendNothing_data()
    {
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<int>("listSize");
        QTest::newRow("list shorter than count") << quint8(0) << quint8(0) << quint16(3) << 2;
        QTest::newRow("register type 112") << quint8(112) << quint8(0) << quint16(1) << 1;
        QTest::newRow("register type above 191") << quint8(192) << quint8(0) << quint16(1) << 1;
        // The input tables take no write; a coil or holding write at their
        // address would set another value of the device.
        QTest::newRow("input registers (bit 7), one word") << quint8(128) << quint8(0) << quint16(1) << 1;
        QTest::newRow("input registers (bit 7), two words") << quint8(160) << quint8(0) << quint16(2) << 2;
        QTest::newRow("discrete inputs (bit 7), one bit") << quint8(191) << quint8(1) << quint16(1) << 1;
        QTest::newRow("128 registers") << quint8(0) << quint8(0) << quint16(128) << 128;
        QTest::newRow("no register") << quint8(0) << quint8(0) << quint16(0) << 0;
        QTest::newRow("two bits in one write") << quint8(0) << quint8(1) << quint16(2) << 2;
        QTest::newRow("type 113: three words") << quint8(113) << quint8(0) << quint16(3) << 3;
    }
    void refusedRequestsSendNothing()
    {
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, count);
        QFETCH(int, listSize);
        PtyPeer device(m_ScriptLine.Second());
        CComPro_Modbus driver;
        QVERIFY(SerialRequests::Open(driver, m_ScriptLine.First()));
        QList<unsigned short> values;
        for (int i = 0; i < listSize; ++i)
            values.append(quint16(i + 1));
        const QList<unsigned short> before = values;
        QCOMPARE(driver.Writer(1, regType, access, 0, count, values), quint16(3));
        QCOMPARE(values, before);
        QCOMPARE(device.Read(100), QByteArray());
    }

    void negativeRetryCountSendsNothing()
    {
        PtyPeer device(m_ScriptLine.Second());
        CComPro_Modbus driver;
        QVERIFY(SerialRequests::Open(driver, m_ScriptLine.First(), 1, 7, quint16(-1)));
        QList<unsigned short> values { 1 };
        QCOMPARE(driver.Read(1, 0, 0, 0, 1, values), quint16(0));
        QCOMPARE(driver.Writer(1, 0, 0, 0, 1, values), quint16(0));
        QCOMPARE(device.Read(100), QByteArray());
    }
};

QTEST_MAIN(TestModbusRtu)
#include "tst_modbus_rtu.moc"

// The serial drivers of the controllers' own protocols on a 9600-baud line
// (a paced pseudo-terminal pair) against their simulated controllers, when
// the line spoils one answer: a noise byte before it, the answer cut off
// halfway, the answer (of a read or a write) arriving after the receive
// time-out. Without a retry the spoilt request fails and appends nothing
// (or, where the driver passes the noise by, succeeds); the next read gets
// the right values. With one retry the request itself succeeds, and the
// next reads get the right values.
#include "BaseComProtocol.h"
#include "ComPort.h"
#include "ControllerProtocol.h"
#include "MachineSlip.h"
#include "PacedLine.h"
#include "SerialRequests.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace SerialFaults {


constexpr quint8 Baud9600 = 3;
constexpr quint16 TimeoutMs = SerialRequests::TimeoutMs;
// Well after the time-out, so that the driver has given the answer up.
constexpr int LateMs = TimeoutMs + 300;
// Overlapping late answers: the first comes after the read behind it has
// given up too (its time-out and its request's time on the line, 100 ms
// at the most); the others come this much sooner after their requests:
// within the two time-outs an unanswered request is waited for, and in the
// middle of the time-out of a request sent when the first came.
constexpr int OverlappingLateMs = 2 * TimeoutMs + 200;
constexpr int OverlappingSoonerMs = -300;
// A read whose answer takes about 250 ms on the line, and the delay before
// each attempt that puts a retry after the time-out in the middle of that
// answer, come late.
constexpr int LongAnswerWords = 60;
constexpr int ComingAnswerRetryAfterStartMs = 125;
constexpr quint16 ComingAnswerDelayMs = LateMs - TimeoutMs + ComingAnswerRetryAfterStartMs;
// The retry is due that long after the late answer was meant to start: an
// answer the machine held up longer starts after the retry went out, which
// is then rightly sent (seen: 222 ms later than the controller meant, on
// two busy cores).
constexpr qint64 ComingAnswerLateToleranceNs = (ComingAnswerRetryAfterStartMs - 25) * 1'000'000LL;
// Reads after a late answer within which two in a row get the values.
constexpr int LateReads = 8;
// A device later than the driver waits for an answer owed to a request of
// its own look (two time-outs and a margin of 63 ms, from the request's
// last frame), and the driver's thread held until 100 ms past two
// time-outs: after that wait has ended, before the answers owed come.
constexpr quint16 HeldTimeoutMs = 200;
constexpr int HeldLateMs = 600;
constexpr qint64 HeldUntilNs = (2 * HeldTimeoutMs + 100) * 1'000'000LL;
// The driver waits the time-out for an answer's first byte; the request's
// time on the line (45 characters at the most, 47 ms) and the controller's
// turn take a part of it.
constexpr qint64 AnswerLateToleranceNs = (TimeoutMs - 100) * 1'000'000LL;
// The longest a driver on time waits for an answer after it begins to
// send its request: the request's time on the line and the time-out.
constexpr qint64 LongestOwnWaitNs = (TimeoutMs + 50) * 1'000'000LL;
// Overlapping late answers keep their order on the line by the 200 ms
// that the first comes after the second time-out: one that comes much
// later than the controller meant may overtake another, and no driver of
// these protocols can tell whose answer it is; such a run is the machine's.
constexpr qint64 OverlappingLateToleranceNs = 100 * 1'000'000LL;

// Blocks of a device, each a few units apart from the one before: an
// address and a count.
struct Block
{
    quint16 address;
    quint16 count;
};

QString Words(const QList<unsigned short>& values)
{
    QStringList words;
    for (unsigned short value : values)
        words << QString::number(value, 16);
    return QLatin1Char('[') + words.join(QLatin1Char(' ')) + QLatin1Char(']');
}

} // namespace SerialFaults

class TestSerialFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The answers of these protocols name no address: a late answer to the
    // read of one block looks right to a read of any other block of the
    // same count, and taken there it shows the first block's values as the
    // other's. The device answers the read of block A after the time-out;
    // the reads that follow (of block B of the same count, of block C of
    // another, and A again) may fail while the line gets back in step, but
    // a read that succeeds has its own block's values, and the reads end in
    // step. With one retry the read of A takes its late answer for its
    // retry (the same request): the retry's own answer, behind it, must not
    // be taken for B either. A late refusal befalls the read of C. The PPI
    // controller acknowledges a job and hands its data to the poll after
    // it: either of the two may be the late one.
    void aLateAnswerIsTakenForItsOwnReadOnly_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<quint16>("retries");
        QTest::addColumn<QList<int>>("order");   // the blocks read after the late one: 0 A, 1 B, 2 C
        QTest::addColumn<bool>("refused");   // the late answer is a refusal
        QTest::addColumn<bool>("write");   // a write of B's own words follows the late answer
        QTest::addColumn<int>("spared");   // answers of the late read that come in time
        QTest::addColumn<int>("first");   // the block of the late read
        QTest::addColumn<int>("lateAnswers");   // answers late from there on
        QTest::addColumn<bool>("overlapping");   // the device takes requests while its late answers are due
        for (const char* protocol : ControllerProtocol::AllNames()) {
            const QString name = QString::fromLatin1(protocol);
            const bool ppi = name == QLatin1String("Siemens PPI");
            for (int spared = 0; spared <= (ppi ? 1 : 0); ++spared) {
                const char* late = spared == 0 ? "" : ", the polled answer late";
                for (quint16 retries : { 0, 1 }) {
                    QTest::addRow("%s%s, %d retries, then the same count", protocol, late, retries)
                        << name << retries << QList<int>{ 1, 2, 1, 0, 1, 0 } << false << false << spared << 0 << 1 << false;
                    QTest::addRow("%s%s, %d retries, then another count", protocol, late, retries)
                        << name << retries << QList<int>{ 2, 1, 0, 1, 2, 0 } << false << false << spared << 0 << 1 << false;
                }
                // Nor is a late read answer a write's refusal.
                QTest::addRow("%s%s, 0 retries, then a write", protocol, late)
                    << name << quint16(0) << QList<int>{ 1, 2, 1, 0, 1, 0 } << false << true << spared << 0 << 1 << false;
            }
            // A refusal names no address or count either: a late one of the
            // read of block C taken for the read of block B leaves B's own
            // answer to the read of A after it.
            // Nor is it a later write's refusal.
            const QList<int> order { 1, 0, 1, 0, 2, 1 };
            QTest::addRow("%s, a late refusal", protocol) << name << quint16(0) << order << true << false << 0 << 2 << 1
                                                          << false;
            QTest::addRow("%s, a late refusal, then a write", protocol) << name << quint16(0) << order << true << true
                                                                        << 0 << 2 << 1 << false;
            // A device whose answers overlap: the read of C gets its answer
            // after the read of A has given up, while the read of B waits for
            // A's, which comes sooner after its request than C's did. C's
            // answer counted as A's would end that wait early: B would take
            // A's. The PPI controller hands data to polls only (no row).
            if (name != QLatin1String("Siemens PPI")) {
                QTest::addRow("%s, overlapping late answers, then the same count", protocol)
                    << name << quint16(0) << QList<int>{ 0, 1, 0, 1, 0, 1 } << false << false << 0 << 2 << 3 << true;
                continue;
            }
            // Three late answers in a row from a PPI controller that takes
            // one frame at a time (the late read's acknowledgement, the data
            // to its poll, the answer to the poll after it): the request
            // after the late read gives up before its own answers come, and
            // the read after that, of another block, would take them.
            QTest::addRow("%s, three late answers, then the same count", protocol)
                << name << quint16(0) << QList<int>{ 0, 1, 0, 1, 0, 1 } << false << false << 0 << 2 << 3 << false;
            QTest::addRow("%s, three late answers, then a write", protocol)
                << name << quint16(0) << QList<int>{ 0, 1, 0, 1, 0, 1 } << false << true << 0 << 0 << 3 << false;
        }
    }
    void aLateAnswerIsTakenForItsOwnReadOnly()
    {
        QFETCH(QString, protocol);
        QFETCH(quint16, retries);
        QFETCH(QList<int>, order);
        QFETCH(bool, refused);
        QFETCH(bool, write);
        QFETCH(int, spared);
        QFETCH(int, first);
        QFETCH(int, lateAnswers);
        QFETCH(bool, overlapping);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            return LateAnswer(protocol, retries, order, refused, write, spared, first, lateAnswers, overlapping, slip);
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A device that answers every read later than the driver waits for an
    // answer owed to a read of the same look (600 ms, time-out 200 ms),
    // while it goes on taking requests; the driver's thread is held after
    // the read of block A (a busy panel) until that wait has ended. The
    // answer to the read of C before it (of another count) is there then,
    // or comes while the read of B waits for A's: it is still C's, and
    // tells how late the device answers. Let pass as no read's, it would
    // leave B, of A's count, to go out on the time owed to a device of
    // unknown lateness and take A's answer for its own. The PPI driver
    // waits for every answer owed before a job; those that came while it
    // was away are owed ones too, and the job must not go out before the
    // rest, A's data to its poll among them, have come.
    void aLateAnswerStaysItsReadsWhileTheDriverIsHeld_data()
    {
        QTest::addColumn<QString>("protocol");
        for (const char* protocol : ControllerProtocol::AllNames())
            QTest::newRow(protocol) << QString::fromLatin1(protocol);
    }
    void aLateAnswerStaysItsReadsWhileTheDriverIsHeld()
    {
        QFETCH(QString, protocol);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) { return HeldReads(protocol, slip); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A retry due while the late answer to the attempt before it is coming
    // in: its send would throw the answer's start away and the retry take
    // the tail. The delay before each attempt puts the retry in the middle
    // of a long answer (60 words, about 250 ms at 9600 baud): the read gets
    // that answer whole, and the retry is not sent.
    void aRetryTakesTheAnswerComingBeforeIt_data()
    {
        QTest::addColumn<QString>("protocol");
        // The PPI driver polls for its data in a cycle of its own.
        for (const char* protocol : ControllerProtocol::AllNames()) {
            if (QLatin1String(protocol) != QLatin1String("Siemens PPI"))
                QTest::newRow(protocol) << QString::fromLatin1(protocol);
        }
    }
    void aRetryTakesTheAnswerComingBeforeIt()
    {
        QFETCH(QString, protocol);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) { return ComingAnswer(protocol, slip); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void aSpoiltAnswerIsMadeGood_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<PtyDeviceSimulator::Fault>("fault");
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<bool>("write");   // the spoilt answer is a write's, the others reads'
        QTest::addColumn<bool>("retried");   // with one retry the spoilt request succeeds
        for (const char* protocol : { "FX", "Delta DVP", "Fatek", "OMRON Host Link", "Panasonic MEWTOCOL", "Siemens PPI" }) {
            const QString name = QString::fromLatin1(protocol);
            using F = PtyDeviceSimulator::Fault;
            QTest::addRow("%s, a zero byte before", protocol) << name << F::Noise << QByteArray(1, '\0') << false << true;
            QTest::addRow("%s, 0xFF before", protocol) << name << F::Noise << QByteArray(1, '\xff') << false << true;
            QTest::addRow("%s, cut off halfway", protocol) << name << F::Cut << QByteArray() << false << true;
            QTest::addRow("%s, late", protocol) << name << F::Late << QByteArray() << false << true;
            // The FX write's answer ends on silence: the late ACK and the
            // retry's ACK close behind it are one answer of two bytes.
            QTest::addRow("%s, late, to a write", protocol) << name << F::Late << QByteArray() << true
                                                            << (name != QLatin1String("FX"));
        }
    }
    void aSpoiltAnswerIsMadeGood()
    {
        QFETCH(QString, protocol);
        QFETCH(PtyDeviceSimulator::Fault, fault);
        QFETCH(QByteArray, noise);
        QFETCH(bool, write);
        QFETCH(bool, retried);
        const QString failure = MachineSlip::RunAgainOnSlip(
            [&](MachineSlip& slip) { return SpoiltAnswer(protocol, fault, noise, write, retried, slip); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // One run of aLateAnswerIsTakenForItsOwnReadOnly, as SpoiltAnswer.
    static QString LateAnswer(const QString& protocol, quint16 retries, const QList<int>& order, bool refused,
                              bool write, int spared, int first, int lateAnswers, bool overlapping,
                              MachineSlip& slip)
    {
        const ControllerProtocol p = ControllerProtocol::Named(protocol);
        PacedLine line(9600);
        if (!line.Start())
            return QStringLiteral("the line did not start");
        const std::unique_ptr<PtyDeviceSimulator> device = p.device(line.FarEnd());
        device->SetLateMs(SerialFaults::LateMs);
        device->start();
        QList<PacedLine::NearEvent> seen;
        const std::unique_ptr<BaseComProtocol> driver = p.driver();
        if (!SerialRequests::Open(*driver, line.NearEnd(), 1, SerialFaults::Baud9600, retries, 0,
                                  SerialFaults::TimeoutMs))
            return QStringLiteral("the driver did not open the line");
        SerialRequests::WatchLine(*driver, seen);
        const QString failure = LateAnswerOnLine(*driver, *device, p.words, retries, order, refused, write, spared, first,
                                                 lateAnswers, overlapping, seen, slip);
        SerialRequests::NoteSlips(slip, line, *device, seen, !failure.isEmpty(),
                                  overlapping ? SerialFaults::OverlappingLateToleranceNs
                                              : SerialFaults::AnswerLateToleranceNs);
        return failure;
    }

    static QString LateAnswerOnLine(BaseComProtocol& driver, PtyDeviceSimulator& device,
                                    const SerialRequests::Target& at, quint16 retries, const QList<int>& order,
                                    bool refused, bool write, int spared, int first, int lateAnswers,
                                    bool overlapping, const QList<PacedLine::NearEvent>& seen, MachineSlip& slip)
    {
        QList<unsigned short> held[3];
        QList<unsigned short> words[3];
        const QString unfilled = FillBlocks(driver, at, held, words);
        if (!unfilled.isEmpty())
            return unfilled;
        const auto read = [&](int k, quint16* result) { return ReadBlock(driver, at, k, held[k], result); };

        PtyDeviceSimulator::Fault fault = refused ? PtyDeviceSimulator::Fault::LateRefusal : PtyDeviceSimulator::Fault::Late;
        if (overlapping) {
            fault = PtyDeviceSimulator::Fault::LateOverlapping;
            device.SetLateMs(SerialFaults::OverlappingLateMs, SerialFaults::OverlappingSoonerMs);
        }
        device.SetFault(fault, lateAnswers, spared);
        quint16 result = 0;
        const int lateReadFrom = seen.size();
        QString wrong = read(first, &result);
        if (!wrong.isEmpty())
            return wrong;
        if (retries > 0 && !refused && result != BaseComProtocol::ResultOk)
            return QStringLiteral("the late read with a retry gave %1").arg(result);
        // Past the acknowledgement, only the late data could answer the read.
        // The driver's thread looks once more when it wakes after its wait,
        // and takes its own data that is there by then: one that a busy
        // machine held until the data had come (seen on a loaded two-core
        // run) read it, and such a run is the machine's.
        if (spared > 0 && retries == 0 && result != BaseComProtocol::ResultNoAnswer) {
            slip.Note("the driver read the late data after its poll went out, after",
                      ReadAfterLastSendNs(seen, lateReadFrom), SerialFaults::LongestOwnWaitNs);
            return QStringLiteral("the read whose data came late gave %1").arg(result);
        }
        if (write) {
            // The device takes the write, and refuses nothing of it.
            QList<unsigned short> values = words[1];
            result = driver.Writer(at.station, at.regType, 0, BlockOf(at, 1).address, 3, values);
            if (result >= BaseComProtocol::ResultRefused)
                return QStringLiteral("the write after the late answer gave %1").arg(result);
        }
        for (int k : order) {
            wrong = read(k, &result);
            if (!wrong.isEmpty())
                return wrong;
        }
        // In step again: two good reads in a row within a few.
        int inStep = 0;
        for (int reads = 0; reads < SerialFaults::LateReads && inStep < 2; ++reads) {
            wrong = read(reads % 3, &result);
            if (!wrong.isEmpty())
                return wrong;
            inStep = result == BaseComProtocol::ResultOk ? inStep + 1 : 0;
        }
        return inStep == 2 ? QString() : QStringLiteral("the reads did not get in step");
    }

    // How long after the last frame the driver sent from event `from` on
    // it read the first bytes that came after that frame; 0 when none came.
    static qint64 ReadAfterLastSendNs(const QList<PacedLine::NearEvent>& events, int from)
    {
        qint64 sentNs = -1;
        qint64 readNs = -1;
        for (int i = from; i < events.size(); ++i) {
            const PacedLine::NearEvent& event = events.at(i);
            if (event.kind == PacedLine::NearEvent::Send) {
                sentNs = event.ns;
                readNs = -1;
            } else if (event.kind == PacedLine::NearEvent::Read && sentNs >= 0 && readNs < 0) {
                readNs = event.ns;
            }
        }
        return readNs < 0 ? 0 : readNs - sentNs;
    }

    // Blocks of the device, each a few units apart from the one before.
    static SerialFaults::Block BlockOf(const SerialRequests::Target& at, int k)
    {
        const SerialFaults::Block blocks[] = { { at.address, 2 }, { quint16(at.address + 8), 2 },
                                               { quint16(at.address + 16), 1 } };
        return blocks[k];
    }

    // Gives each of the three blocks words of its own (in words) and reads
    // what the device then answers for it (held): what went wrong, empty
    // when nothing.
    static QString FillBlocks(BaseComProtocol& driver, const SerialRequests::Target& at, QList<unsigned short> held[3],
                              QList<unsigned short> words[3])
    {
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 3; ++j)
                words[k] << quint16(0x1111 * (k + 1) + j);
            QList<unsigned short> values = words[k];
            quint16 result = driver.Writer(at.station, at.regType, 0, BlockOf(at, k).address, 3, values);
            if (result != BaseComProtocol::ResultOk)
                return QStringLiteral("the write of block %1 gave %2").arg(k).arg(result);
            result = driver.Read(at.station, at.regType, 0, BlockOf(at, k).address, BlockOf(at, k).count, held[k]);
            if (result != BaseComProtocol::ResultOk)
                return QStringLiteral("the first read of block %1 gave %2").arg(k).arg(result);
        }
        return held[0] == held[1] ? QStringLiteral("blocks 0 and 1 hold the same words") : QString();
    }

    // A read of block k, which gives its result: empty when it appended
    // the block's own words (held), or nothing on a failure.
    static QString ReadBlock(BaseComProtocol& driver, const SerialRequests::Target& at, int k,
                             const QList<unsigned short>& held, quint16* result)
    {
        QList<unsigned short> values;
        *result = driver.Read(at.station, at.regType, 0, BlockOf(at, k).address, BlockOf(at, k).count, values);
        const QList<unsigned short> expected = *result == BaseComProtocol::ResultOk ? held : QList<unsigned short>();
        return values == expected ? QString()
                                  : QStringLiteral("block %1 (result %2) gave %3").arg(k).arg(*result)
                                        .arg(SerialFaults::Words(values));
    }

    // One run of aLateAnswerStaysItsReadsWhileTheDriverIsHeld, as LateAnswer.
    static QString HeldReads(const QString& protocol, MachineSlip& slip)
    {
        const ControllerProtocol p = ControllerProtocol::Named(protocol);
        PacedLine line(9600);
        if (!line.Start())
            return QStringLiteral("the line did not start");
        const std::unique_ptr<PtyDeviceSimulator> device = p.device(line.FarEnd());
        device->start();
        QList<PacedLine::NearEvent> seen;
        const std::unique_ptr<BaseComProtocol> driver = p.driver();
        if (!SerialRequests::Open(*driver, line.NearEnd(), 1, SerialFaults::Baud9600, 0, 0,
                                  SerialFaults::HeldTimeoutMs))
            return QStringLiteral("the driver did not open the line");
        SerialRequests::WatchLine(*driver, seen);
        const QString failure = [&]() -> QString {
            const SerialRequests::Target& at = p.words;
            QList<unsigned short> held[3];
            QList<unsigned short> words[3];
            const QString unfilled = FillBlocks(*driver, at, held, words);
            if (!unfilled.isEmpty())
                return unfilled;
            device->SetLateMs(SerialFaults::HeldLateMs);
            device->SetFault(PtyDeviceSimulator::Fault::LateOverlapping);
            const ComPort* port = dynamic_cast<const ComPort*>(driver->GetTransport());
            if (!port)
                return QStringLiteral("the driver has no serial port");
            // C, A, the hold, then B: all of them twice.
            const QList<int> order { 2, 0, 1, 2, 0, 1 };
            for (int i = 0; i < order.size(); ++i) {
                quint16 result = 0;
                const QString wrong = ReadBlock(*driver, at, order.at(i), held[order.at(i)], &result);
                if (!wrong.isEmpty())
                    return QStringLiteral("read %1: ").arg(i) + wrong;
                if (i == 1) {
                    const qint64 leftNs = port->SentEndNs() + SerialFaults::HeldUntilNs - Transport::NowNs();
                    QThread::usleep(ulong(qMax<qint64>(0, leftNs) / 1000));
                }
            }
            return QString();
        }();
        // The device's answers may come up to the margin late before the
        // driver takes them for another read's.
        SerialRequests::NoteSlips(slip, line, *device, seen, !failure.isEmpty(), 50'000'000);
        return failure;
    }

    // One run of aRetryTakesTheAnswerComingBeforeIt, as SpoiltAnswer.
    static QString ComingAnswer(const QString& protocol, MachineSlip& slip)
    {
        const ControllerProtocol p = ControllerProtocol::Named(protocol);
        PacedLine line(9600);
        if (!line.Start())
            return QStringLiteral("the line did not start");
        const std::unique_ptr<PtyDeviceSimulator> device = p.device(line.FarEnd());
        device->SetLateMs(SerialFaults::LateMs);
        device->start();
        QList<PacedLine::NearEvent> seen;
        const std::unique_ptr<BaseComProtocol> driver = p.driver();
        if (!SerialRequests::Open(*driver, line.NearEnd(), 1, SerialFaults::Baud9600, 0, 0, SerialFaults::TimeoutMs))
            return QStringLiteral("the driver did not open the line");
        SerialRequests::WatchLine(*driver, seen);
        const SerialRequests::Target& at = p.words;
        QList<unsigned short> words;
        for (int j = 0; j < SerialFaults::LongAnswerWords; ++j)
            words << quint16(0x3000 + 0x101 * j);
        QList<unsigned short> values = words;
        QString failure;
        quint16 result = driver->Writer(at.station, at.regType, 0, at.address, quint16(words.size()), values);
        QList<unsigned short> held;
        if (result != BaseComProtocol::ResultOk)
            failure = QStringLiteral("the write gave %1").arg(result);
        else if ((result = driver->Read(at.station, at.regType, 0, at.address, quint16(words.size()), held)) != BaseComProtocol::ResultOk)
            failure = QStringLiteral("the first read gave %1").arg(result);
        else if (!driver->SetParameter(SerialFaults::Baud9600, 1, 0, 0, SerialFaults::TimeoutMs,
                                       SerialFaults::ComingAnswerDelayMs, 1))
            failure = QStringLiteral("the driver took no retry");
        if (failure.isEmpty()) {
            device->ClearReceived();
            device->SetFault(PtyDeviceSimulator::Fault::Late, 1);
            values.clear();
            result = driver->Read(at.station, at.regType, 0, at.address, quint16(words.size()), values);
            if (result != BaseComProtocol::ResultOk || values != held)
                failure = QStringLiteral("the late read gave %1, %2").arg(result).arg(SerialRequests::WordsText(values));
            else if (device->Received().size() != 1)
                failure = QStringLiteral("%1 requests went out").arg(device->Received().size());
        }
        SerialRequests::NoteSlips(slip, line, *device, seen, !failure.isEmpty(),
                                  SerialFaults::ComingAnswerLateToleranceNs);
        return failure;
    }

    // One run of aSpoiltAnswerIsMadeGood: what went wrong, empty when
    // nothing; the delays the machine made are noted in slip.
    static QString SpoiltAnswer(const QString& protocol, PtyDeviceSimulator::Fault fault, const QByteArray& noise,
                                bool write, bool retried, MachineSlip& slip)
    {
        const ControllerProtocol p = ControllerProtocol::Named(protocol);
        PacedLine line(9600);
        if (!line.Start())
            return QStringLiteral("the line did not start");
        const std::unique_ptr<PtyDeviceSimulator> device = p.device(line.FarEnd());
        device->SetNoise(noise);
        device->SetLateMs(SerialFaults::LateMs);
        device->start();
        QList<PacedLine::NearEvent> seen;
        const std::unique_ptr<BaseComProtocol> driver = p.driver();
        if (!SerialRequests::Open(*driver, line.NearEnd(), 1, SerialFaults::Baud9600, 0, 0, SerialFaults::TimeoutMs))
            return QStringLiteral("the driver did not open the line");
        SerialRequests::WatchLine(*driver, seen);
        const QString failure = SpoiltAnswerOnLine(*driver, *device, p.words, fault, write, retried);
        SerialRequests::NoteSlips(slip, line, *device, seen, !failure.isEmpty(),
                                  SerialFaults::AnswerLateToleranceNs);
        return failure;
    }

    static QString SpoiltAnswerOnLine(BaseComProtocol& driver, PtyDeviceSimulator& device,
                                      const SerialRequests::Target& at, PtyDeviceSimulator::Fault fault, bool write,
                                      bool retried)
    {
        using SerialRequests::WordsText;
        const QList<unsigned short> written { 0x2A5C, 0x7E31 };
        QList<unsigned short> values = written;
        quint16 result = driver.Writer(at.station, at.regType, 0, at.address, 2, values);
        if (result != BaseComProtocol::ResultOk)
            return QStringLiteral("the first write gave %1").arg(result);
        QList<unsigned short> held;
        result = driver.Read(at.station, at.regType, 0, at.address, 2, held);
        if (result != BaseComProtocol::ResultOk || held.isEmpty())
            return QStringLiteral("the first read gave %1, %2").arg(result).arg(WordsText(held));
        const auto read = [&](QList<unsigned short>& values) {
            values.clear();
            return driver.Read(at.station, at.regType, 0, at.address, 2, values);
        };
        // The write sends the words the device holds already.
        const auto spoil = [&](QList<unsigned short>& values) {
            device.SetFault(fault, 1);
            if (!write)
                return read(values);
            values = written;
            const quint16 result = driver.Writer(at.station, at.regType, 0, at.address, 2, values);
            values.clear();
            return result;
        };
        // The reads after it get the device's values. After a late answer
        // the line takes a few reads to be in step again: the next request
        // takes the late answer, and its own answer comes after it, where
        // the send of the request after that may cut it short; on a busy or
        // emulated machine the device's answers can come later still,
        // behind the silence that ends the answer in front. So there, two
        // reads in a row must get them within a few; a driver that stays
        // out of step never gets there.
        const auto recovered = [&](const char* after) -> QString {
            QList<unsigned short> values;
            if (fault != PtyDeviceSimulator::Fault::Late) {
                const quint16 result = read(values);
                if (result != BaseComProtocol::ResultOk || values != held)
                    return QStringLiteral("the read after %1 gave %2, %3").arg(after).arg(result).arg(WordsText(values));
                return QString();
            }
            int inStep = 0;
            for (int reads = 0; reads < SerialFaults::LateReads && inStep < 2; ++reads) {
                const bool good = read(values) == BaseComProtocol::ResultOk;
                if (good ? values != held : !values.isEmpty())
                    return QStringLiteral("read %1 after %2 gave %3").arg(reads).arg(after).arg(WordsText(values));
                inStep = good ? inStep + 1 : 0;
            }
            if (inStep < 2)
                return QStringLiteral("the reads after %1 did not get in step").arg(after);
            return QString();
        };

        // No retry: the spoilt request fails, or it was passed by.
        const quint16 spoilt = spoil(values);
        const QList<unsigned short> expected = spoilt == BaseComProtocol::ResultOk && !write ? held : QList<unsigned short>();
        if (values != expected)
            return QStringLiteral("the spoilt request gave %1, %2").arg(spoilt).arg(WordsText(values));
        QString failure = recovered("the spoilt request");
        if (!failure.isEmpty())
            return failure;

        // One retry, on a line gone quiet: the request succeeds.
        if (fault == PtyDeviceSimulator::Fault::Late)
            QThread::msleep(SerialFaults::LateMs);
        if (!driver.SetParameter(SerialFaults::Baud9600, 1, 0, 0, SerialFaults::TimeoutMs, 0, 1))
            return QStringLiteral("the driver took no retry");
        const quint16 again = spoil(values);
        if (retried && again != BaseComProtocol::ResultOk)
            return QStringLiteral("the spoilt request with a retry gave %1").arg(again);
        return recovered("the spoilt request with a retry");
    }
};

QTEST_MAIN(TestSerialFaults)
#include "tst_serialfaults.moc"

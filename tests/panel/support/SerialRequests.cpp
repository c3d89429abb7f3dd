/*
 * Opens a driver on a test device, turns what its transport saw of the line into failure texts and
 * delays, and runs the exchanges the protocol tests share. LineWatcher fills a caller's list with
 * Send, Read and Silence events; SilenceEndsText, SilenceWaitLateNs and NoteNearPairHold go
 * through that list afterwards. FrameEndSilenceNs is the base from which the tolerances for
 * stretched pauses are derived. NoteSlips sets those tolerances beside the delays that the relay
 * and the simulated controller measured.
 */
#include "SerialRequests.h"

#include "BaseComProtocol.h"
#include "MachineSlip.h"
#include "PacedLine.h"
#include "Utility.h"

#include <QProcessEnvironment>
#include <QtTest>

namespace SerialRequests {

bool Open(BaseComProtocol& driver, const QString& device, quint8 portType, quint8 baudIndex, quint16 retries,
          quint16 delayMs, quint16 timeoutMs, const Transport::LineHook& hook)
{
    // Both variables get the same device, so the port type changes which port the driver picks but
    // not the line it opens.
    QProcessEnvironment env;
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), device);
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO3"), device);
    Utility::InitPaths(env);
    if (!driver.SetComPort(portType))
        return false;
    if (hook)
        driver.GetTransport()->SetLineHook(hook);
    // SetParameter takes the time-out before the delay, the reverse of Open's own order; both are
    // quint16, so a swap would compile unnoticed.
    return driver.SetParameter(baudIndex, 1, 0, 0, timeoutMs, delayMs, retries);
}

QString WordsText(const QList<unsigned short>& values)
{
    // Hex without prefix or padding: 0x1f and 0x0a give [1f a], an empty list gives [].
    QStringList words;
    for (unsigned short value : values)
        words << QString::number(value, 16);
    return QLatin1Char('[') + words.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Send starts the count afresh, Read adds to it, and Silence writes an entry. Send, 5 bytes at 10
// ms, 3 bytes at 12 ms and silence at 22 ms with nothing queued give "8 bytes, 10.0 ms after the
// last read, 0 queued". With no read since the request the time shows as -1.0.
QString SilenceEndsText(const QList<PacedLine::NearEvent>& events)
{
    QStringList ends;
    qint64 read = 0;
    qint64 lastReadNs = -1;
    for (const PacedLine::NearEvent& event : events) {
        if (event.kind == PacedLine::NearEvent::Send) {
            read = 0;
            lastReadNs = -1;
        } else if (event.kind == PacedLine::NearEvent::Read) {
            read += event.bytes;
            lastReadNs = event.ns;
        } else {
            ends << QStringLiteral("%1 bytes, %2 ms after the last read, %3 queued")
                        .arg(read)
                        .arg(lastReadNs >= 0 ? double(event.ns - lastReadNs) / 1e6 : -1.0, 0, 'f', 1)
                        .arg(event.bytes);
        }
    }
    return QStringLiteral("answers ended on silence: ") + (ends.isEmpty() ? QStringLiteral("none") : ends.join(QStringLiteral("; ")));
}

// The gap steps down as the speed rises, and a speed between two steps takes the shorter gap of
// the upper one. 9600 gives 5000 + 8000 us, so 13 ms; 115200 gives 2000 + 8000 us, so 10 ms.
qint64 FrameEndSilenceNs(int baud)
{
    const qint64 gapUs = baud <= 1200 ? 35000 : baud <= 2400 ? 18000 : baud <= 4800 ? 9000 : baud <= 9600 ? 5000
                       : baud <= 19200                         ? 3000
                                                               : 2000;
    return (gapUs + 8000) * 1000;
}

// Only read-to-read distances count; the wait from a request to its first byte does not. With a
// silence of 10 ms, reads at 0, 4 and 17 ms give 13 - 10 = 3 ms.
qint64 SilenceWaitLateNs(const QList<PacedLine::NearEvent>& events, qint64 silenceNs)
{
    qint64 most = 0;
    qint64 lastReadNs = -1;
    for (const PacedLine::NearEvent& event : events) {
        if (event.kind == PacedLine::NearEvent::Read) {
            if (lastReadNs >= 0)
                most = qMax(most, event.ns - lastReadNs - silenceNs);
            lastReadNs = event.ns;
        } else {
            lastReadNs = -1;   // a new request, or the answer ended
        }
    }
    return most;
}

qint64 StretchToleranceNs(int baud)
{
    // Clamped at 0 for a line so slow that one character takes longer than the silence.
    return qMax<qint64>(0, FrameEndSilenceNs(baud) - PacedLine::CharNs(baud));
}

void WatchLine(BaseComProtocol& driver, QList<PacedLine::NearEvent>& events)
{
    Transport* transport = driver.GetTransport();
    // Without a transport nothing is recorded and events stays as it was.
    if (!transport)
        return;
    transport->SetLineHook(LineWatcher(events));
}

Transport::LineHook LineWatcher(QList<PacedLine::NearEvent>& events)
{
    // The list is captured by reference and appended to without a lock, so it must outlive the
    // hook and be read only while the driver is not using the line.
    return [&events](Transport::LineEvent event, int bytes, qint64 ns) {
        const PacedLine::NearEvent::Kind kind = event == Transport::LineEvent::Send ? PacedLine::NearEvent::Send
            : event == Transport::LineEvent::Read                                  ? PacedLine::NearEvent::Read
                                                                                   : PacedLine::NearEvent::Silence;
        events.append({ kind, bytes, ns });
    };
}

void NoteNearPairHold(MachineSlip& slip, const PacedLine& line, const QList<PacedLine::NearEvent>& events)
{
    slip.Note("a byte the relay had handed on had not reached the driver when it ended an answer, after",
              line.MaxHeldOnNearPairNs(events, FrameEndSilenceNs(line.Baud())), NearPairToleranceNs);
}

void NoteSlips(MachineSlip& slip, const PacedLine& line, const PtyDeviceSimulator& device,
               const QList<PacedLine::NearEvent>& seen, bool failed, qint64 answerLateToleranceNs)
{
    const int baud = line.Baud();
    // This comes before any maximum is read: a hold still going on when the driver gave up enters
    // the figures below only once the thread has gone round. The time of each round is itself
    // noted, against the longest wait allowed for it.
    if (failed) {
        QElapsedTimer clock;
        clock.start();
        device.CatchUp(CatchUpMs);
        slip.Note("the controller's thread went round again after", clock.nsecsElapsed(),
                  CatchUpMs * 1'000'000LL);
        // Restarted so that the relay is not charged with the controller's round.
        clock.restart();
        line.CatchUp(CatchUpMs);
        slip.Note("the relay went round again after", clock.nsecsElapsed(), CatchUpMs * 1'000'000LL);
    }
    slip.Note("a pause inside an answer stretched", line.MaxStretchToNearNs(),
              StretchToleranceNs(baud));
    slip.Note("the kernel held the line's bytes", line.MaxKernelLateNs(), StretchToleranceNs(baud));
    NoteNearPairHold(slip, line, seen);
    // The controller drops a request once the pause behind a character
    // of it, the character's own time and the stretch, reaches its silence.
    slip.Note("a pause inside a request stretched", line.MaxStretchToFarNs(),
              PtyDeviceSimulator::RequestSilenceMs * 1'000'000LL - PacedLine::CharNs(baud));
    slip.Note("an answer handed on late", line.MaxLateDeliveryNs(), answerLateToleranceNs);
    slip.Note("the controller's thread woke late", device.MaxWakeLateNs(), answerLateToleranceNs);
    // Each way all of it adds up. A pause inside a request that the
    // relay stretched and that grew after it (the kernel and the
    // controller's thread) past the controller's silence drops the
    // request's start; an answer that the relay took the request up
    // for late, that started later than the controller meant, and that
    // the relay and the kernel handed on late comes after the driver's
    // time-out; an answer the relay took up in two goes has a pause.
    const QList<PacedLine::FarRead> reads = device.Reads();
    // The sums below add maxima that may stem from different frames, so they are an upper bound.
    // They catch what the single notes miss: with a tolerance of 10 ms, delays of 3, 4, 2 and 2 ms
    // each pass alone but make 11 ms together.
    const QList<PacedLine::FarAnswer> answers = device.Answers();
    slip.Note("a pause inside a request grew on its way to the controller",
              line.MaxStretchToFarNs() + line.MaxPauseGrownToFarNs(reads),
              PtyDeviceSimulator::RequestSilenceMs * 1'000'000LL - PacedLine::CharNs(baud));
    slip.Note("an answer came later than the controller meant",
              line.MaxWakeLateNs() + line.MaxAnswerLateNs(answers) + line.MaxLateDeliveryNs()
                  + line.MaxKernelLateNs(),
              answerLateToleranceNs);
    slip.Note("the relay split an answer", line.MaxAnswerSplitNs(answers) + line.MaxKernelLateNs(),
              StretchToleranceNs(baud));
    slip.Note("a pause inside an answer on its way to the driver",
              line.MaxAnswerPauseToNearNs(answers) + line.MaxKernelLateNs(),
              StretchToleranceNs(baud));
}

void CheckFault(BaseComProtocol& driver, PtyDeviceSimulator& simulator, PtyDeviceSimulator::Fault fault,
                const Target& target, quint16 readResult, quint16 writeResult)
{
    // The fault is set before the thread starts, so the first answer already carries it.
    simulator.SetFault(fault);
    simulator.start();
    QList<unsigned short> list;
    // A failing QCOMPARE returns from this helper only: the write is then skipped, while the
    // calling test goes on unless it checks for the failure itself.
    QCOMPARE(driver.Read(target.station, target.regType, 0, target.address, 2, list), readResult);
    if (readResult != BaseComProtocol::ResultOk)
        QVERIFY(list.isEmpty());
    list = { 1, 2 };
    QCOMPARE(driver.Writer(target.station, target.regType, 0, target.address, 2, list), writeResult);
}

void CheckRefusedWrite(BaseComProtocol& driver, const QString& farEnd, const Target& target, quint8 access,
                       quint16 count, int listSize)
{
    // The far end is opened before the write, so that bytes sent by mistake would have a reader.
    PtyPeer device(farEnd);
    QList<unsigned short> list;
    // The list's length is independent of count, so a caller can ask for more units than there are
    // values.
    for (int i = 0; i < listSize; ++i)
        list.append(quint16(i));
    QCOMPARE(driver.Writer(target.station, target.regType, access, target.address, count, list), quint16(3));
    QCOMPARE(device.Read(100), QByteArray());
}

} // namespace SerialRequests

#pragma once
// Requests of the serial protocol tests: a driver opened on one end of a
// pseudo-terminal pair, and the faults a simulated controller can be told
// to make, checked the same way for every protocol.
#include "PacedLine.h"
#include "PtyDeviceSimulator.h"
#include "Transport.h"

#include <QList>
#include <QString>

class BaseComProtocol;
class MachineSlip;

namespace SerialRequests {

// Points COM1 (port type 1) and COM2 (port types 2 and 3) at device and
// opens the driver on the port type at the baud index (7: 115200): 8 data
// bits, no parity, a receive time-out (TimeoutMs unless given), the delay and retries.
// The time-out leaves room for a loaded machine: a late answer read as
// silence fails the row and lands in the next one. A line hook, when
// given, is the transport's before the port opens (a driver that talks
// to the device while it opens is seen from its first byte).
constexpr quint16 TimeoutMs = 600;
bool Open(BaseComProtocol& driver, const QString& device, quint8 portType = 1, quint8 baudIndex = 7,
          quint16 retries = 0, quint16 delayMs = 0, quint16 timeoutMs = TimeoutMs,
          const Transport::LineHook& hook = Transport::LineHook());

// A request left unanswered gives a test nothing to tell that the device
// has taken it in: a busy machine can hold the line's relay or the device's
// thread past the driver's time-out. What the device was asked (and what it
// did with it) is waited for, this long at most.
constexpr int TakenInMs = 10000;

// The words as hex text, for a failure message.
QString WordsText(const QList<unsigned short>& values);

// How each answer the driver ended on silence ended (its events, WatchLine),
// for a failure message: the bytes read since the request, how long after
// the last read, and what its input queue held then.
QString SilenceEndsText(const QList<PacedLine::NearEvent>& events);

// The silence that ends an answer on a line of that speed: its
// inter-byte gap and 8 ms.
qint64 FrameEndSilenceNs(int baud);

// How much longer than silenceNs the driver went from one read of an
// answer to the next without ending the answer, at the most (its events,
// WatchLine): its wait for the silence began that much after the read
// before, a driver thread held up by a busy machine (or a driver that
// waits too long, which then does it every run). 0 when it never did.
qint64 SilenceWaitLateNs(const QList<PacedLine::NearEvent>& events, qint64 silenceNs);

// Keeps what the driver's transport sees of the line in `events` (which
// outlives the driver's use), as PacedLine::MaxHeldOnNearPairNs reads it.
void WatchLine(BaseComProtocol& driver, QList<PacedLine::NearEvent>& events);
// The line hook that does so, for a transport the test reaches otherwise.
Transport::LineHook LineWatcher(QList<PacedLine::NearEvent>& events);

// The kernel hands the relay's bytes on to the driver's side of its
// terminal pair in a worker thread that waits for a core like any other:
// seen on a loaded machine, it held the last byte of an answer past the
// silence that ends it, and the driver rightly took the answer for one cut
// short. The relay's probe, on a pair of its own, does not see such a hold.
// A byte handed on more than this much before the driver ended an answer
// on silence, not read, is the machine's; a driver that ended the answer
// early or missed a byte that was there is not excused.
constexpr qint64 NearPairToleranceNs = 1'000'000;
// Notes in slip the longest such hold on the line, from the driver's
// events (WatchLine).
void NoteNearPairHold(MachineSlip& slip, const PacedLine& line, const QList<PacedLine::NearEvent>& events);

// How much a machine may stretch a pause between two characters of one
// answer at the baud rate before a driver ends the answer there as it
// must: the silence that ends an answer on that line (its inter-byte gap
// and 8 ms) less the time of the character itself.
qint64 StretchToleranceNs(int baud);

// The longest the controller's thread takes to go round when the machine
// does not hold it up is a late answer's wait; the relay's is 50 ms.
constexpr int CatchUpMs = 3000;

// Notes the delays the machine made on the line (at its own speed) and in
// the controller's thread, each with what the driver is made to tolerate
// of it (the driver's events, WatchLine, in seen); an answer may come
// answerLateToleranceNs later than the controller meant. After a failure the controller and the relay first go
// round: the driver may have given up while one of them was still held up
// (seen: the relay held for 72 ms in the middle of an answer, the driver
// ending the answer on the silence, and every delay measured then under
// 1 ms).
void NoteSlips(MachineSlip& slip, const PacedLine& line, const PtyDeviceSimulator& device,
               const QList<PacedLine::NearEvent>& seen, bool failed, qint64 answerLateToleranceNs);

struct Target
{
    quint8 station;
    quint8 regType;
    quint16 address;
};

// A read of two words and a write of two words at the target against the
// simulator making the fault on every answer (the simulator is started
// here): their results as given; a failed read appends nothing.
void CheckFault(BaseComProtocol& driver, PtyDeviceSimulator& simulator, PtyDeviceSimulator::Fault fault,
                const Target& target, quint16 readResult, quint16 writeResult);

// A write the driver must refuse: count units from a list of listSize
// values at the target gives 3 and not a byte reaches the far end (a
// device opened here on farEnd).
void CheckRefusedWrite(BaseComProtocol& driver, const QString& farEnd, const Target& target, quint8 access,
                       quint16 count, int listSize);

} // namespace SerialRequests

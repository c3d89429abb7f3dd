#pragma once
// A serial line and the device at its far end, run on a clock of its own:
// the time passes only while the panel's side waits, sleeps or is held, so
// that one script gives one run, the same every time and at any speed of
// the machine. It is the clock of the transports (Transport::SetClock)
// while a driver runs on it, through a port that does its device calls on
// it (ScriptedComPort).
//
// The device takes each frame once its last byte has come over the line,
// and puts its answer (made by the answerer) behind what it still has to
// send. Its script is a list of steps, done in turn on the device's own
// time: a pause, sending some of what it has to send (at the line's speed,
// one byte a character time), throwing away what it has to send, sending
// its last answer again, refusing the next request, damaging a byte of
// what it has to send; and two steps of the panel's side: the driver's
// thread held up for a while at its next look at the line or the clock,
// and the arrival watch stamping late. Sending and throwing away wait
// until the device has something to send. When the script has run out the
// line stays silent.
//
// Every look of the driver at the line or the clock is counted; a run that
// makes too many (it spins without waiting) or whose clock passes the
// deadline its caller set (it waits without end) stops the process. With
// QN_FUZZ_TRACE set, what goes over the line is written to stderr.
#include "Transport.h"

#include <QByteArray>
#include <QList>
#include <deque>
#include <functional>
#include <limits>

class ScriptedSerialLine : public Transport::Clock
{
public:
    enum class Step : quint8 { Pause, Send, Hold, Drop, Repeat, Refuse, WatchLag, Damage, Count };
    struct Event
    {
        Step step;
        quint8 arg;
    };
    // The scale of the steps' argument: a pause of arg * 2 ms, a hold of
    // arg * 8 ms, a watch arg ms late; a send of arg bytes (0: all it has).
    static constexpr qint64 PauseUnitNs = 2'000'000;
    static constexpr qint64 HoldUnitNs = 8'000'000;
    static constexpr qint64 LagUnitNs = 1'000'000;

    // The device's answer to the frame numbered `frame` (from 0), or its
    // refusal; empty: it does not answer.
    using Answerer = std::function<QByteArray(const QByteArray& request, int frame, bool refuse)>;

    ScriptedSerialLine(const QList<Event>& events, qint64 charNs, Answerer answerer);

    // The clock.
    qint64 NowNs() override;
    void SleepUs(qint64 us) override;

    // The device calls of the panel's port (ComPort's own hooks).
    int WaitInput(qint64 timeoutUs);
    ssize_t Read(char* into, size_t room);
    ssize_t Write(const char* bytes, size_t length);
    void Flush(int queues);
    int Queued();
    void Rearm();
    qint64 Arrived();
    bool Armed() const { return m_ArmNs >= 0; }
    // A point where the driver may be held (Transport's hold hook).
    void Held() { Look(); }

    // The clock may not pass this (plus the holds from now on): a call of
    // the driver that waits longer hangs. `what` names the call.
    void SetDeadline(qint64 ns, const char* what);
    // The longest any answer can come after its request: the script's
    // pauses and sends, and the watch's lag.
    qint64 SpanNs() const { return m_SpanNs; }

    // What went over the line, for the checks of the caller: when each
    // frame was written and when its last byte had gone out, and each copy
    // of an answer the device put on the line (the frame it answers, when
    // its first byte arrived).
    struct Copy
    {
        int frame;
        qint64 firstNs;
        bool damaged;
    };
    // Each send of the device: when its first and its last byte arrived.
    struct Burst
    {
        qint64 firstNs;
        qint64 lastNs;
    };
    const QList<Burst>& Bursts() const { return m_Bursts; }
    const QList<qint64>& FramesSentNs() const { return m_SentNs; }
    // When the driver last looked at its input (a wait or a flush) before it
    // wrote each frame, with no hold since: what came later it could not
    // see before the frame. Held after its last look, it could have looked
    // again: the frame's write then.
    const QList<qint64>& FramesLookedNs() const { return m_LookedNs; }
    const QList<qint64>& FramesOutNs() const { return m_OutNs; }
    const QList<Copy>& Copies() const { return m_Copies; }
    // The copies the driver read bytes of, in the order it read them (a
    // copy once for each read that took bytes of it).
    const QList<int>& CopiesRead() const { return m_CopiesRead; }

private:
    static constexpr qint64 Never = std::numeric_limits<qint64>::max();
    static constexpr int MaxLooks = 200000;

    struct LineByte
    {
        qint64 ns;   // when it has come in whole
        char byte;
        int copy;
    };
    struct PendingByte
    {
        char byte;
        int copy;
    };
    struct InFlight
    {
        qint64 ns;   // when its last byte reaches the device
        QByteArray frame;
        int index;
    };

    // One look of the driver: counted, and a hold that is due is spent.
    void Look();
    // Lets the device do what it does up to ns, then sets the clock there.
    void AdvanceTo(qint64 ns);
    // When the device does its next thing: a frame reaches it, or its next step.
    qint64 NextDeviceNs() const;
    void StepDevice();
    void DoStep(const Event& e);
    void PutAnswer(const QByteArray& answer, int frame);
    // Input taken from the line (read or thrown away): the watch saw it come.
    void Taken(const LineByte& b);
    template <typename... Args>
    void Trace(const char* what, Args... args) const;

    QList<Event> m_Events;
    int m_Next = 0;
    qint64 m_CharNs;
    Answerer m_Answerer;

    qint64 m_Now = 0;
    qint64 m_DeviceNs = 0;   // the device's next step is not before this
    qint64 m_HoldNs = 0;     // a hold due at the driver's next look
    qint64 m_LagNs = 0;
    qint64 m_SpanNs = 0;
    qint64 m_DeadlineNs = Never;
    const char* m_DeadlineWhat = "";
    int m_Looks = 0;
    bool m_Trace = false;

    std::deque<InFlight> m_InFlight;
    std::deque<PendingByte> m_Pending;
    std::deque<LineByte> m_Line;
    QByteArray m_LastAnswer;
    int m_LastFrame = -1;
    bool m_Refuse = false;

    // the arrival watch
    qint64 m_ArmNs = -1;
    bool m_WaitingAtArm = false;
    qint64 m_FirstTakenSinceArmNs = Never;

    QList<qint64> m_SentNs;
    QList<qint64> m_LookedNs;
    qint64 m_LastLookNs = 0;
    bool m_HeldSinceLook = false;
    QList<qint64> m_OutNs;
    QList<Copy> m_Copies;
    QList<int> m_CopiesRead;
    QList<Burst> m_Bursts;
};

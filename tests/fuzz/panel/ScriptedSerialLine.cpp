/*
 * Plays a serial line and the device at its far end on a virtual clock, m_Now, which AdvanceTo
 * moves. A written frame reaches the device once its characters have gone out; the answerer's
 * reply waits in m_Pending until a Send step gives its bytes arrival times in m_Line, where
 * WaitInput and Read see them once the clock gets there. The driver's calls go through Look first,
 * which takes the script's holds and aborts a spinning driver; AdvanceTo aborts one that runs past
 * its deadline.
 */
#include "ScriptedSerialLine.h"

#include <cstdio>
#include <cstdlib>
#include <termios.h>

ScriptedSerialLine::ScriptedSerialLine(const QList<Event>& events, qint64 charNs, Answerer answerer)
    : m_Events(events)
    , m_CharNs(charNs)
    , m_Answerer(std::move(answerer))
    , m_Trace(qEnvironmentVariableIsSet("QN_FUZZ_TRACE"))
{
    // A Send of 0 sends whatever is pending, a number unknown here, so it counts as 1024
    // characters. Holds are left out; Look adds them to the deadline itself.
    for (const Event& e : m_Events) {
        if (e.step == Step::Pause)
            m_SpanNs += e.arg * PauseUnitNs;
        else if (e.step == Step::WatchLag)
            m_SpanNs += e.arg * LagUnitNs;
        else if (e.step == Step::Send)
            m_SpanNs += (e.arg == 0 ? 1024 : e.arg) * m_CharNs;
    }
}

template <typename... Args>
void ScriptedSerialLine::Trace(const char* what, Args... args) const
{
    if (!m_Trace)
        return;
    std::fprintf(stderr, "%10.3f ms: ", double(m_Now) / 1e6);
    std::fprintf(stderr, what, args...);
    std::fprintf(stderr, "\n");
}

void ScriptedSerialLine::SetDeadline(qint64 ns, const char* what)
{
    m_DeadlineNs = ns;
    m_DeadlineWhat = what;
    m_Looks = 0;
}

void ScriptedSerialLine::Look()
{
    if (++m_Looks > MaxLooks) {
        std::fprintf(stderr, "%s looked at the line %d times without the time passing enough: it spins\n",
                     m_DeadlineWhat, m_Looks);
        std::abort();
    }
    if (m_HoldNs > 0) {
        const qint64 hold = m_HoldNs;
        // Cleared before the clock moves: Hold steps reached on the way add to m_HoldNs for the
        // next look. The deadline moves first too, or the hold itself could break it.
        m_HoldNs = 0;
        Trace("the driver is held %lld ms", (long long)(hold / 1'000'000));
        m_HeldSinceLook = true;
        if (m_DeadlineNs != Never)
            m_DeadlineNs += hold;
        AdvanceTo(m_Now + hold);
    }
}

qint64 ScriptedSerialLine::NowNs()
{
    Look();
    // Reading the clock takes a little time too: a loop that only reads
    // it still sees the time pass.
    AdvanceTo(m_Now + 1000);
    return m_Now;
}

void ScriptedSerialLine::SleepUs(qint64 us)
{
    Look();
    AdvanceTo(m_Now + qMax<qint64>(0, us) * 1000);
}

qint64 ScriptedSerialLine::NextDeviceNs() const
{
    const qint64 frameNs = m_InFlight.empty() ? Never : m_InFlight.front().ns;
    qint64 stepNs = Never;
    if (m_Next < m_Events.size()) {
        const Step step = m_Events.at(m_Next).step;
        // Send and Drop need bytes to act on, so they hold up the script, with the steps behind
        // them, until an answer is pending.
        const bool waitsForAnswer = step == Step::Send || step == Step::Drop;
        if (!waitsForAnswer || !m_Pending.empty())
            stepNs = m_DeviceNs;
    }
    return qMin(frameNs, stepNs);
}

void ScriptedSerialLine::StepDevice()
{
    const qint64 frameNs = m_InFlight.empty() ? Never : m_InFlight.front().ns;
    // On a tie the frame goes before the script step, so a step due at that moment already finds
    // the answer.
    if (frameNs <= NextDeviceNs()) {
        const InFlight in = m_InFlight.front();
        m_InFlight.pop_front();
        // A device that had nothing to do starts on its next step now.
        m_DeviceNs = qMax(m_DeviceNs, in.ns);
        const QByteArray answer = m_Answerer(in.frame, in.index, m_Refuse);
        m_Refuse = false;
        if (!answer.isEmpty()) {
            m_LastAnswer = answer;
            m_LastFrame = in.index;
            PutAnswer(answer, in.index);
        }
        return;
    }
    DoStep(m_Events.at(m_Next++));
}

void ScriptedSerialLine::PutAnswer(const QByteArray& answer, int frame)
{
    const int copy = m_Copies.size();
    m_Copies.append({frame, -1, false});
    for (char c : answer)
        m_Pending.push_back({c, copy});
}

void ScriptedSerialLine::DoStep(const Event& e)
{
    switch (e.step) {
    case Step::Pause:
        m_DeviceNs += e.arg * PauseUnitNs;
        break;
    case Step::Send: {
        const int n = e.arg == 0 ? int(m_Pending.size()) : qMin<int>(e.arg, int(m_Pending.size()));
        for (int i = 0; i < n; ++i) {
            const PendingByte b = m_Pending.front();
            m_Pending.pop_front();
            // The time moves on before the stamp: a byte arrives when its character is complete.
            // Three bytes from 0 at 1 ms each arrive at 1, 2 and 3 ms, and the burst runs from 3 -
            // 2 * 1 = 1 to 3 ms.
            m_DeviceNs += m_CharNs;
            Copy& copy = m_Copies[b.copy];
            if (copy.firstNs < 0) {
                copy.firstNs = m_DeviceNs;
                Trace("copy %d of the answer to frame %d begins at %.3f ms", b.copy, copy.frame,
                      double(m_DeviceNs) / 1e6);
            }
            m_Line.push_back({m_DeviceNs, b.byte, b.copy});
        }
        if (n > 0)
            m_Bursts.append({m_Line.back().ns - (n - 1) * m_CharNs, m_Line.back().ns});
        break;
    }
    case Step::Hold:
        m_HoldNs += e.arg * HoldUnitNs;
        break;
    case Step::Drop:
        // An answer cut short spoils the framing of what follows it on a
        // stream that frames by lengths alone.
        for (const PendingByte& b : m_Pending) {
            if (m_Copies.at(b.copy).firstNs >= 0)
                m_Copies[b.copy].damaged = true;
        }
        m_Pending.clear();
        break;
    case Step::Repeat:
        if (!m_LastAnswer.isEmpty())
            PutAnswer(m_LastAnswer, m_LastFrame);
        break;
    case Step::Refuse:
        m_Refuse = true;
        break;
    case Step::WatchLag:
        m_LagNs = e.arg * LagUnitNs;
        break;
    case Step::Damage:
        if (!m_Pending.empty()) {
            PendingByte& b = m_Pending[size_t(e.arg) % m_Pending.size()];
            // The | 1 makes sure that a bit changes: an arg of 0 flips bit 0.
            b.byte ^= char(e.arg | 1);
            m_Copies[b.copy].damaged = true;
        }
        break;
    case Step::Count:
        break;
    }
}

void ScriptedSerialLine::AdvanceTo(qint64 ns)
{
    while (NextDeviceNs() <= ns)
        StepDevice();
    // ns can lie behind m_Now, as the time of a device step can, so the clock is only ever raised.
    m_Now = qMax(m_Now, ns);
    if (m_Now > m_DeadlineNs) {
        std::fprintf(stderr, "%s still ran %lld ms past its bound: it hangs\n", m_DeadlineWhat,
                     (long long)((m_Now - m_DeadlineNs) / 1'000'000));
        std::abort();
    }
}

int ScriptedSerialLine::WaitInput(qint64 timeoutUs)
{
    Look();
    // Set after Look, so that a hold taken there counts as before this look. Write dates its frame
    // by these two.
    m_LastLookNs = m_Now;
    m_HeldSinceLook = false;
    const qint64 deadline = timeoutUs < 0 ? Never : m_Now + timeoutUs * 1000;
    for (;;) {
        const qint64 byteNs = m_Line.empty() ? Never : m_Line.front().ns;
        if (byteNs <= m_Now)
            return 1;
        const qint64 nextNs = qMin(byteNs, NextDeviceNs());
        if (nextNs > deadline) {
            if (deadline == Never) {
                std::fprintf(stderr, "%s waits without end on a line that stays silent\n", m_DeadlineWhat);
                std::abort();
            }
            AdvanceTo(deadline);
            return 0;
        }
        AdvanceTo(nextNs);
    }
}

// Remembers the earliest arrival since the arming among the bytes that Read or Flush takes off
// m_Line, where Arrived could no longer find it.
void ScriptedSerialLine::Taken(const LineByte& b)
{
    if (m_ArmNs >= 0 && b.ns >= m_ArmNs)
        m_FirstTakenSinceArmNs = qMin(m_FirstTakenSinceArmNs, b.ns);
}

ssize_t ScriptedSerialLine::Read(char* into, size_t room)
{
    Look();
    size_t n = 0;
    while (n < room && !m_Line.empty() && m_Line.front().ns <= m_Now) {
        Taken(m_Line.front());
        if (m_CopiesRead.isEmpty() || m_CopiesRead.last() != m_Line.front().copy)
            m_CopiesRead.append(m_Line.front().copy);
        into[n++] = m_Line.front().byte;
        m_Line.pop_front();
    }
    if (n > 0)
        Trace("the driver reads %d bytes", int(n));
    return ssize_t(n);
}

ssize_t ScriptedSerialLine::Write(const char* bytes, size_t length)
{
    Look();
    const int index = m_SentNs.size();
    Trace("the driver writes frame %d (%d bytes)", index, int(length));
    m_SentNs.append(m_Now);
    // When the driver last knew the state of the line: the start of its latest wait or flush, or
    // now if a hold came in between.
    m_LookedNs.append(m_HeldSinceLook ? m_Now : m_LastLookNs);
    // The call returns at once, but 8 bytes at 1 ms each written at 5 ms reach the device at 13
    // ms.
    m_OutNs.append(m_Now + qint64(length) * m_CharNs);
    m_InFlight.push_back({m_OutNs.last(), QByteArray(bytes, int(length)), index});
    return ssize_t(length);
}

void ScriptedSerialLine::Flush(int queues)
{
    Look();
    if (queues != TCIFLUSH && queues != TCIOFLUSH)
        return;
    Trace("the driver throws its input away");
    m_LastLookNs = m_Now;
    m_HeldSinceLook = false;
    // Bytes stamped later than now are still on their way and survive the flush.
    while (!m_Line.empty() && m_Line.front().ns <= m_Now) {
        Taken(m_Line.front());
        m_Line.pop_front();
    }
}

int ScriptedSerialLine::Queued()
{
    Look();
    int n = 0;
    for (const LineByte& b : m_Line) {
        if (b.ns > m_Now)
            break;
        ++n;
    }
    return n;
}

void ScriptedSerialLine::Rearm()
{
    Look();
    m_ArmNs = m_Now;
    // Input already waiting dates the arrival at the arming itself, whatever its own stamp.
    m_WaitingAtArm = !m_Line.empty() && m_Line.front().ns <= m_Now;
    m_FirstTakenSinceArmNs = Never;
}

// Armed at 10 ms, with a byte at 12 ms and a lag of 3 ms, this gives -1 until 15 ms and then 15
// ms, even after the byte was read.
qint64 ScriptedSerialLine::Arrived()
{
    Look();
    if (m_ArmNs < 0)
        return -1;
    qint64 came = m_WaitingAtArm ? m_ArmNs : m_FirstTakenSinceArmNs;
    if (!m_WaitingAtArm && !m_Line.empty() && m_Line.front().ns <= m_Now)
        came = qMin(came, m_Line.front().ns);
    if (came == Never)
        return -1;
    // A watch held up stamps later, never earlier; not before it has.
    const qint64 stamp = came + m_LagNs;
    return stamp <= m_Now ? stamp : -1;
}

#pragma once
// The one interface through which a protocol driver moves its frames: a
// serial port (ComPort) or a TCP link (Internet). A driver owns exactly one.
//
// The receive time-out is the wait for an answer to begin. An answer that
// has begun is complete as soon as its expected length has arrived: the
// driver hands the transport a function that tells that length from the
// bytes received so far. A serial line ends a begun answer also when it
// stays silent for its frame-end gap, whatever the length; a TCP link
// gives a begun answer of known length a bound that grows with the length
// (BegunAnswerBoundMs), and ends one of unknown length on a short silence.
//
// Every wait of a transport (for an answer, a connection, a pause between
// reconnections) looks at the stop flag of its owner at least every 100 ms,
// so that a channel thread can be stopped within a second at any point.
#include <QtGlobal>
#include <atomic>
#include <functional>

class Transport
{
public:
    // Length of the answer whose first `received` bytes are in `bytes`: its
    // whole length once they tell it, LengthNotYet while more bytes are
    // needed to tell, LengthUnknown when the answer does not say.
    using AnswerLength = std::function<int(const char* bytes, int received)>;
    static constexpr int LengthNotYet = 0;
    static constexpr int LengthUnknown = -1;

    // The longest a single wait lasts before it looks at the stop flag.
    static constexpr int StopSliceMs = 100;

    virtual ~Transport();

    // Waits us microseconds before a request goes out, ending early on a
    // stop request. What comes in meanwhile answers no request: a transport
    // that can watch its input throws it away while it waits.
    virtual void WaitBeforeSend(qint32 us);
    // Discards stale input, then sends the frame; the bytes accepted or -1.
    virtual int Send(const char* frame, quint16 length) = 0;
    // Receives one answer of at most room bytes into `into`: its length,
    // 0 when nothing came within the receive time-out (or a stop was
    // requested), -1 on an error. An answer cut short (silence, or its
    // bound on a link) is returned as far as it came.
    virtual int Receive(char* into, int room, const AnswerLength& length) = 0;
    virtual quint16 GetRecvTimeout() const = 0;
    // Called when an answer failed its checks: lets what is left of it pass
    // before anything goes out again, so that no request meets a device
    // still sending and no answer is read from the rest of that one. A link
    // needs nothing: a send throws away what came before it.
    virtual void LetAnswerPass() {}

    // Called where a busy panel may hold the thread between a wait and the
    // decision taken on it (a slice of a wait ended with nothing come, part
    // of an answer came): a test holds it there, to see that nothing that
    // comes meanwhile is lost.
    void SetHoldHook(std::function<void()> hook) { m_HoldHook = std::move(hook); }

    // What a receive saw of the line, for a test that compares it with what
    // its line carried: a frame about to go out, the input before it
    // thrown away (bytes: its length), each read of an answer or of bytes
    // let pass unanswered (the bytes read) and the end of an answer on silence (bytes: what the input
    // queue held at that moment, none unless the wait missed it). ns is
    // NowNs when it happened. The panel never sets one.
    enum class LineEvent { Send, Read, Silence };
    using LineHook = std::function<void(LineEvent event, int bytes, qint64 ns)>;
    void SetLineHook(LineHook hook) { m_LineHook = std::move(hook); }

    // The owner's stop flag (not owned; may be null).
    void SetStopFlag(const std::atomic_bool* stop) { m_Stop = stop; }
    bool StopRequested() const { return m_Stop && m_Stop->load(); }
    // Sleeps ms milliseconds, in slices, ending early on a stop request;
    // returns false when it was stopped.
    bool Pause(unsigned long ms) const { return Pause(m_Stop, ms); }
    // The same for any owner's stop flag (may be null).
    static bool Pause(const std::atomic_bool* stop, unsigned long ms);
    // The same in microseconds.
    static bool PauseUs(const std::atomic_bool* stop, qint64 us);
    // A steady clock in nanoseconds, for times kept across requests.
    static qint64 NowNs();

    // The clock every time and wait of the transports and drivers is read
    // from: the steady clock and the thread's own sleep. A test that runs a
    // driver on a scripted line puts the line's clock in its place, so that
    // one script gives one run whatever the machine's speed; it does so
    // before any channel runs and puts null back (the steady clock) after.
    class Clock
    {
    public:
        virtual ~Clock();
        virtual qint64 NowNs() = 0;
        virtual void SleepUs(qint64 us) = 0;
    };
    static void SetClock(Clock* clock);

    // The pace a begun answer of a link is allowed: one byte of a 9600-baud
    // line (start, eight data and stop bits), the slowest line a gateway
    // between the panel and a serial device commonly forwards from as the
    // bytes come.
    static constexpr qint64 LinkByteUs = 1042;
    // How long an answer of expectedBytes may take from its first bytes on:
    // the receive time-out and the bytes at LinkByteUs each.
    static qint64 BegunAnswerBoundMs(quint16 recvTimeoutMs, int expectedBytes)
    {
        return recvTimeoutMs + (qint64(qMax(0, expectedBytes)) * LinkByteUs + 999) / 1000;
    }

protected:
    // The expected length of an answer whose first `received` bytes are in
    // hand (AnswerLength); LengthUnknown without a length function.
    static int ExpectedLength(const AnswerLength& length, const char* bytes, int received)
    {
        return length ? length(bytes, received) : LengthUnknown;
    }

    void Held() const
    {
        if (m_HoldHook)
            m_HoldHook();
    }

    bool LineWatched() const { return bool(m_LineHook); }
    void TellLine(LineEvent event, int bytes) const
    {
        if (m_LineHook)
            m_LineHook(event, bytes, NowNs());
    }

private:
    const std::atomic_bool* m_Stop = nullptr;
    std::function<void()> m_HoldHook;
    LineHook m_LineHook;
};

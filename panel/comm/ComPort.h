#pragma once
// One serial device of the panel, driven in raw mode through termios. It moves
// byte frames only. The receive time-out is the wait for a frame's first
// byte; a frame then ends when its expected length has come (as a driver's
// transport), when the line stays silent for the inter-byte gap plus 8 ms,
// or when it fills the buffer.
#include "ArrivalWatch.h"
#include "Transport.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <sys/types.h>

class ComPort : public Transport
{
public:
    // Largest frames the receive functions take; callers' buffers hold at least this much.
    static constexpr int RecvBufferSize = 1024;
    static constexpr int SlaveBufferSize = 512;
    // Silence added to the inter-byte gap before a frame counts as ended.
    static constexpr int FrameEndExtraUs = 8000;

    ComPort() = default;
    ~ComPort() override;
    ComPort(const ComPort&) = delete;
    ComPort& operator=(const ComPort&) = delete;

    // Records the port type (0 COM2 RS-232, 1 COM1 RS-485, 2 COM2 RS-485,
    // 3 COM2 RS-422), opens its device and returns whether it is open.
    bool SetComPort(quint8 portType);
    bool OpenDev(quint8 portType);
    // Configures the line in raw mode; opens the device first when it is closed.
    // Settings are codes: data 0 seven bits / else eight, stop 0 one / else two,
    // parity 1 odd / 2 even / else none; the receive time-out is in ms.
    bool SetParameter(quint8 baudIndex, quint8 dataBits, quint8 stopBits, quint8 parity,
                      quint16 recvTimeoutMs);
    bool SetBaud(quint8 baudIndex);

    // Discards both queues, then writes the frame; returns the bytes written or -1.
    int ComSend(const char* data, quint16 length);
    // Receives one frame of at most RecvBufferSize bytes: its length, 0 when
    // nothing came within the receive time-out, -1 on a read error. The
    // time-out counts from the moment the last request sent has left the
    // line: no answer begins before (a write of 123 registers takes 266 ms
    // at 9600 baud, longer than the usual time-out).
    int ComRecv(char* buffer);
    int ComRecv(char* buffer, int unused);
    // Waits for a request of at most SlaveBufferSize bytes without time-out.
    // When a stop predicate is given it is asked about every 100 ms while no
    // byte has come, and a true answer ends the wait with 0. The frame ends
    // on the frame-end silence, or as soon as `length` tells that it is
    // whole: the line keeps only three and a half characters of silence
    // between two frames, and the bytes behind the frame are kept for the
    // next receive. -1 when the line fails or hangs up (its device gone).
    int SlaveComRecv(char* buffer, const std::function<bool()>& stopRequested = {},
                     const AnswerLength& length = {});
    // The transport of a driver: ComSend, and a receive that waits the
    // receive time-out for the first byte and then ends as soon as the
    // answer's expected length has come, or on the frame-end silence.
    int Send(const char* frame, quint16 length) override;
    int Receive(char* into, int room, const AnswerLength& length) override;
    // Receive of an answer whose first bytes are there already; 0 at once
    // when none has begun.
    int ReceiveBegun(char* into, int room, const AnswerLength& length);
    quint16 GetRecvTimeout() const override { return m_RecvTimeout; }
    // Throws input away until the line has stayed silent for the frame-end
    // gap, for at most the time the longest answer takes at the line's
    // speed (at least at the pace of a link).
    void LetAnswerPass() override;

    // Before a request on a line that frames by silence (Modbus RTU): lets
    // an answer that is coming pass, then keeps the line silent for three
    // and a half characters after its last byte, in or out, so that every
    // station can tell the request from what went before it.
    void KeepSilenceBeforeRequest();
    // Waits until an answer begins or untilNs (Transport::NowNs) has come,
    // and lets an answer that began pass, keeping its first `room` bytes in
    // `kept` (where given); the bytes that passed, 0 when none came.
    int LetAnswerBeforePass(qint64 untilNs, char* kept = nullptr, int room = 0);
    // Lets an answer pass whose first bytes are there already, as
    // LetAnswerBeforePass; 0 at once when none has begun.
    int LetBegunAnswerPass(char* kept = nullptr, int room = 0);
    // The silence that separates two frames of Modbus RTU at this speed:
    // three and a half characters, 1.75 ms above 19200 baud.
    qint64 InterFrameNs() const;

    // When the last frame sent has gone out on the line, its last character
    // included (Transport::NowNs; 0 before any).
    qint64 SentEndNs() const { return m_SentEndNs; }
    // When the answer (bytes long) that the last receive or pass took would
    // have ended on the line, from the moment its first byte arrived: a
    // driver held up away from the line reads it only later. At most now.
    qint64 TakenAnswerEndNs(int bytes) const;

    // Closes the device; 1 when it was not open, else what close returned.
    int CloseDev();
    // The line hung up (its device gone, an adapter pulled): the next send
    // opens the device again with the settings it had.
    bool IsHungUp() const { return m_HungUp; }

    bool IsOpen() const { return m_Open; }
    quint8 GetPortType() const { return m_PortType; }
    // Inter-byte gap of the current speed, in microseconds.
    quint16 GetByteGap() const { return m_ByteGap; }
    // The silence that ends a frame on this line.
    qint64 FrameEndSilenceUs() const { return qint64(m_ByteGap) + FrameEndExtraUs; }
    // The open device's descriptor (-1 when closed), for owners that flush the queues themselves.
    int GetFd() const { return m_Fd; }

    // Device file of a port type, from the runtime's path layer; empty when the type has none.
    static QString DeviceName(quint8 portType);

protected:
    // What the port does on its open device, each in one place: the
    // framing, the waits and the dating of answers above them run as they
    // are on a line a test scripts (with Transport's clock), by a port
    // that does these on the script instead.
    // Waits until input is there or timeoutUs passed (negative: no
    // limit): 1 readable, 0 time-out, -1 error. A signal does not shorten it.
    virtual int WaitInput(qint64 timeoutUs) const;
    // read() of the device: what came, 0 when nothing is there (raw mode),
    // -1 with errno on an error.
    virtual ssize_t ReadInput(char* into, size_t room);
    // write() of the device, and the wait for room in its output queue
    // (poll for POLLOUT: > 0 room, 0 time-out, < 0 error).
    virtual ssize_t WriteOutput(const char* bytes, size_t length);
    virtual int WaitOutput(int timeoutMs);
    // tcflush() of the queues (TCIFLUSH, TCOFLUSH or TCIOFLUSH).
    virtual void FlushQueues(int queues);
    // The bytes the input queue holds now (FIONREAD).
    virtual int QueuedInput() const;
    // The arrival watch of the device (ArrivalWatch): rearmed, its stamp,
    // whether it runs.
    virtual void RearmArrivals();
    virtual qint64 ArrivedNs() const;
    virtual bool ArrivalsRunning() const;

private:
    // Waits until the frame sent last has gone out on the line, its last
    // character included, before the queues are discarded.
    void LetSentFrameOut();
    // Reads what is waiting behind the bytes already in the buffer, then keeps
    // reading until the answer has its expected length, the line stays
    // silent for the frame-end gap or the buffer is full. Returns the total,
    // or -1 on a read error.
    int ReadFrameRest(char* buffer, int received, int capacity, const AnswerLength& length = {});
    // Tells a line hook that a frame ended on the line's silence, with what
    // the input queue held then.
    void TellSilence() const;
    // Waits until the device is readable or timeoutUs passed (negative: no
    // limit), in slices that look at the stop flag. 1 readable, 0 time-out
    // or stop, -1 error.
    int WaitReadable(qint64 timeoutUs) const;
    // The wait for an answer's first byte: the receive time-out, from the
    // end of the frame still going out.
    qint64 FirstByteWaitUs() const;

    // LetAnswerPass, keeping the first `room` bytes in `kept` (where
    // given); returns the bytes that passed.
    int PassAnswer(char* kept, int room);
    // Its reads, noting when the first byte was read (firstReadNs).
    int PassInput(char* kept, int room, qint64& firstReadNs);

    // Notes that bytes came in now.
    void NoteInput() { m_LineBusyUntilNs = NowNs(); }
    // The input has been taken (or thrown away) up to now; an answer whose
    // first byte was read at firstReadNs (-1: none was read) is the one
    // TakenAnswerEndNs tells of.
    void NoteInputTaken(qint64 firstReadNs);
    // Input thrown away unread: the watch forgets what it saw of it.
    void ForgetArrivals();
    // Whether a read of a readable device that returned n tells that the
    // line hung up (nothing to read at all, or the device gone); notes it.
    bool HangsUp(ssize_t n);
    // Opens and sets up the device of a line that hung up again; while it
    // is not back, waits the receive time-out first, as for a device that
    // does not answer, so that a poll of a line that is gone never spins.
    bool TakeUpAgain();

    // Bytes a slave receive read behind the frame it returned: the start
    // of the next frame. Thrown away with the line's input queue.
    char m_SlaveCarry[SlaveBufferSize] = {};
    int m_SlaveCarryLength = 0;

    // The settings of the last SetParameter, for a device opened again.
    struct LineSettings
    {
        bool valid = false;
        quint8 baudIndex = 0;
        quint8 dataBits = 0;
        quint8 stopBits = 0;
        quint8 parity = 0;
    };
    LineSettings m_Settings;
    bool m_HungUp = false;

    bool m_Open = false;
    quint8 m_PortType = 0;
    int m_Baud = 9600;
    int m_CharBits = 10;          // start, data, parity and stop bits of a character
    qint64 m_LineBusyUntilNs = 0; // the end of the last byte on the line, in or out
    qint64 m_SentEndNs = 0;       // the end of the last frame sent
    ArrivalWatch m_Arrivals;      // when bytes came while the driver was away
    qint64 m_TakenBeganNs = -1;   // the first byte of the answer taken last arrived
    quint16 m_RecvTimeout = 0;   // ms
    quint16 m_ByteGap = 0;       // µs
    int m_Fd = -1;
};

#pragma once
// The base of every protocol driver of a master connection. It owns one
// transport (a serial port after SetComPort, a TCP link after SetIPPort or
// SetNetParameter), the send and receive buffers, the delay before each
// request and the retry count; it runs the request cycle that the drivers
// share and provides their checksum and hex-digit helpers. The result codes
// are the same for every driver.
#include "ComPort.h"
#include "Internet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>
#include <array>
#include <atomic>
#include <memory>
#include <utility>

class BaseComProtocol
{
public:
    // Result codes of Read and Writer; the channel thread records them in the
    // connection's status registers. Every code other than ResultOk is a failure.
    enum ResultCode : quint16 {
        ResultNotSent = 0,        // the retry count is negative: nothing was sent
        ResultOk = 1,             // success; a read has appended its values
        ResultNoAnswer = 2,       // the receive time-out passed without a byte
        ResultBadRequest = 3,     // the arguments do not fit the driver; nothing was sent
        ResultSendFailed = 16,    // the port or link accepted no byte
        ResultRecvFailed = 32,    // the port or link reported an error
        ResultBadAnswer = 256,    // wrong length, station, function, echo or checksum
        ResultRefused = 512,      // plus the code the device returned
    };
    static quint16 RefusedCode(quint8 deviceCode) { return quint16(ResultRefused + deviceCode); }

    static constexpr int BufferSize = 1024;

    BaseComProtocol() = default;
    virtual ~BaseComProtocol();
    BaseComProtocol(const BaseComProtocol&) = delete;
    BaseComProtocol& operator=(const BaseComProtocol&) = delete;

    // Opens the conversation with the device at `station` where a protocol
    // needs one; the base has nothing to say.
    virtual bool ShackHands(quint8 station);
    // Stores the retry count and the delay, then configures the serial line.
    virtual bool SetParameter(quint8 baudIndex, quint8 dataBits, quint8 stopBits, quint8 parity,
                              quint16 recvTimeoutMs, quint16 delayMs, quint16 retries);
    // Reads count units of the device into values (appended); returns a result code.
    virtual quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address,
                         quint16 count, QList<unsigned short>& values) = 0;
    // Writes the values (exactly count of them) to the device; returns a result code.
    virtual quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address,
                           quint16 count, QList<unsigned short>& values) = 0;

    // The longest read of the register type, in the units the count of Read
    // counts (bits for a bit read where the protocol reads bits): the
    // channel joins no more into one request. A driver whose frames or
    // device bound its reads hides this with its own; the base knows no bound.
    static quint16 LongestRead(quint8 regType, bool bits)
    {
        Q_UNUSED(regType)
        Q_UNUSED(bits)
        return 0xFFFF;
    }

    // Makes the transport a serial port of that type and opens it.
    bool SetComPort(quint8 portType);
    // Makes this serial port the transport (one whose device a test
    // scripts); SetComPort opens it.
    void UseComPort(std::unique_ptr<ComPort> port);
    // Makes this TCP link the transport (one whose connection a test
    // scripts); SetNetParameter sets it up.
    void UseLink(std::unique_ptr<Internet> link);
    // Makes the transport a TCP link (when it is not one yet) to that device.
    void SetIPPort(const QString& address, quint16 port);
    bool SetNetParameter(quint16 recvTimeoutMs, quint16 delayMs, quint16 retries);
    // Connects the TCP link; eachSlice is called while the attempt waits.
    bool NetConnect(const std::function<void()>& eachSlice = {});
    // The receive time-out of the transport (0 without one).
    quint16 RecvTimeout() const { return m_Transport ? m_Transport->GetRecvTimeout() : 0; }
    // A TCP link whose connection is not up (never made, or dropped): its
    // owner must connect it anew before anything goes out.
    bool LinkDown() const { return m_Link && m_Link->IsDropped(); }

    // The flag on which every wait of the driver and its transport ends
    // early (not owned; the owner keeps it alive as long as the driver).
    void SetStopFlag(const std::atomic_bool* stop);

    // The transport; null before SetComPort, SetIPPort or SetNetParameter.
    Transport* GetTransport() const { return m_Transport.get(); }

    // Sum modulo 256 of bytes[start] to bytes[end - 1]; 0 when start is not below end.
    static quint8 GetSumCheck(const char* bytes, quint16 end, quint16 start);
    // CRC-16 of Modbus RTU (sent low byte first) of every length a buffer
    // can hold; 0xFFFF (its starting value) for a length of 0.
    static quint16 GetCRCCheck(const char* bytes, quint16 length);
    // LRC of a Modbus ASCII frame that starts with ':'; 0 for a length below 2.
    static quint8 GetLRCCheck(const char* bytes, quint16 length);
    // 0-9 give '0'-'9', larger values value + 55 (10-15 give 'A'-'F').
    static char HexToAsc(quint8 value);
    // '0'-'9', 'A'-'F' and 'a'-'f' give their value, anything else 0.
    static quint8 AscToHex(char c);
    // XOR of the first length bytes: the frame check of the character
    // protocols (the first byte alone for a length of 0 or 1).
    static quint8 GetFCSCheck(const char* bytes, int length);
    // The low `digits` hex digits of value, upper case, most significant first.
    static void PutHexDigits(char* at, quint32 value, int digits);
    // The value of `digits` hex characters, most significant first.
    static quint32 HexDigitsValue(const char* at, int digits);
    // The low `digits` decimal digits of value, most significant first.
    static void PutDecimalDigits(char* at, quint32 value, int digits);
    // Length of an answer that ends with CR (Transport::AnswerLength).
    static int LineAnswerLength(const char* bytes, int received);

protected:
    // The request cycle of a request already built in m_SendBuf (sendLength
    // bytes): for each attempt, sleep the delay, send, receive into m_RecvBuf
    // an answer of the length that `length` tells (see Transport) and let
    // check(received byte count) judge and decode it. check returns
    // ResultOk, a refusal or its own code to end the cycle, ResultBadAnswer
    // to try again, or ResultNoAnswer when what came was no answer of this
    // request's and its own did not come (as silence: the next attempt). A failed send (16), silence (2) or a read
    // error (32) also makes the next attempt; the last failure is returned.
    // A retry that finds the answer to the silent attempt before it coming
    // in takes that answer rather than sending over it.
    // A negative retry count sends nothing and returns ResultNotSent. A stop
    // request ends the cycle before the next attempt, and so does a TCP
    // connection that has dropped: no attempt could reach the device.
    template <typename Check>
    quint16 Exchange(quint16 sendLength, const Transport::AnswerLength& length, Check&& check)
    {
        m_Cycle = Cycle();
        if (m_Retries < 0)
            return ResultNotSent;
        quint16 result = ResultNotSent;
        for (int attempt = 0; attempt <= m_Retries; ++attempt) {
            if (StopRequested())
                return attempt == 0 ? quint16(ResultNoAnswer) : result;
            if (attempt > 0 && LinkDown())
                return result;
            if (m_Delay > 0)
                WaitBeforeSend(m_Delay);
            // An answer that has begun since the last attempt gave up is
            // that attempt's, late: the send would throw its start away and
            // this attempt take its tail. It is taken whole instead.
            if (attempt > 0 && result == ResultNoAnswer) {
                const int late = ReceiveBegun(m_RecvBuf, BufferSize, length);
                if (late > 0) {
                    const quint16 judged = JudgeAnswer(check, late);
                    if (judged != ResultBadAnswer && judged != ResultNoAnswer) {
                        --m_Cycle.unanswered;
                        return judged;
                    }
                    LetAnswerPass();
                }
            }
            if (Send(m_SendBuf, sendLength) <= 0) {
                result = ResultSendFailed;
                continue;
            }
            const qint64 sentNs = Transport::NowNs();
            m_Cycle.lastSendNs = m_Port ? qMax(sentNs, m_Port->SentEndNs()) : sentNs;
            const int received = Receive(m_RecvBuf, BufferSize, length);
            if (received == 0) {
                NoteUnanswered(sentNs);
                result = ResultNoAnswer;
                continue;
            }
            if (received < 0) {
                result = ResultRecvFailed;
                continue;
            }
            result = JudgeAnswer(check, received);
            if (result != ResultBadAnswer && result != ResultNoAnswer)
                return result;
            NoteUnanswered(sentNs);
            // What failed the checks may be a late answer to an earlier
            // request: this attempt's own answer may still be coming.
            if (result == ResultBadAnswer)
                LetAnswerPass();
        }
        return result;
    }
    // check of an answer of n bytes in m_RecvBuf within Exchange: one that
    // passes ends the cycle, one that fails may be owed to an earlier request.
    template <typename Check>
    quint16 JudgeAnswer(Check& check, int n)
    {
        m_OwedAnswerTaken = false;
        const quint16 result = check(n);
        if (result == ResultNoAnswer)
            return result;
        if (result != ResultBadAnswer)
            m_Cycle.answerNs = AnswerEndNs(n);
        else if (!m_OwedAnswerTaken)
            NoteStrayAnswer(n);
        return result;
    }

    // What the answer to a request looks like to its checks, for the
    // protocols whose answers name no address: the shapes it may come in
    // (a read's station, command and length, a write's echo), two requests
    // whose answers share a shape taking each other's answers for their
    // own; and the shape of a refusal, which names neither address nor
    // count (empty: no refusal could be taken for another request's).
    struct AnswerLook
    {
        QList<QByteArray> shapes;
        QByteArray refusal;
        quint8 station = 0;
        bool Matches(const AnswerLook& other) const;
    };

    // The request cycle of Exchange for a request whose answer looks as
    // `look` tells: on a serial line, late answers to earlier attempts that
    // this request could take for its own, and answers that are there
    // already, are let pass before it goes out, and the attempts this one
    // leaves unanswered are remembered.
    template <typename Check>
    quint16 Exchange(quint16 sendLength, const Transport::AnswerLength& length, const AnswerLook& look, Check&& check)
    {
        LetLateAnswersPass(look);
        const quint16 result = Exchange(sendLength, length, std::forward<Check>(check));
        NoteLateAnswers(look);
        return result;
    }
    // The look of an answer of the station in one of the shapes; a
    // protocol whose refusals name the station only refuses in the look of
    // the station (refuses), one whose refusals fail the checks in none.
    static AnswerLook StationLook(quint8 station, const QList<QByteArray>& shapes, bool refuses);
    // A shape of the station as StationLook has it (for ShapeOf); the
    // station alone is the look of its refusals.
    static QByteArray StationShape(quint8 station, const QByteArray& shape = QByteArray());
    // The value of `digits` decimal characters, -1 when one is no digit.
    static int DecimalDigitsValue(const char* at, int digits);
    // For the checks of such a request: a refusal of its look that comes
    // while an earlier request of that look is owed an answer is that
    // one's (counted as come); true when the refusal is to be taken so.
    bool TakeOwedRefusal(const AnswerLook& look);
    // The shape (as AnswerLook has them) of the answer at the start of the
    // n bytes that passed the line while late answers were waited for;
    // empty where the protocol cannot tell it, and the answer is counted
    // as one of them. One of another shape than theirs is owed to an
    // earlier request: counted, it would end the wait an answer early, and
    // the last answer owed would be taken for the next request's.
    virtual QByteArray ShapeOf(const char* answer, int n) const;

    // What the last request cycle met, in Transport::NowNs times: the
    // attempts that took no answer of theirs (silence, or one that failed
    // the checks), when the first of them was sent, when the last attempt
    // had gone out (on a serial line its last byte, which a long request
    // takes a while to reach: no answer to it begins before), and when the
    // answer it took ended (-1: none).
    struct Cycle
    {
        int unanswered = 0;
        qint64 firstUnansweredNs = 0;
        qint64 lastSendNs = 0;
        qint64 answerNs = -1;
    };
    Cycle m_Cycle;
    void NoteUnanswered(qint64 sentNs)
    {
        if (m_Cycle.unanswered++ == 0)
            m_Cycle.firstUnansweredNs = sentNs;
    }

    // How long after its last byte went out a request may still be
    // answered: by a device later than its time-out by up to another one.
    qint64 LateAnswerWindowNs() const { return 2 * qint64(RecvTimeout()) * 1'000'000 + OwedMarginNs(); }

    bool StopRequested() const { return m_Stop && m_Stop->load(); }
    // When the answer of n bytes just received ended on the line, also
    // where the driver was held up away from it (ComPort::TakenAnswerEndNs):
    // its device answered that late, not as late as the driver came back.
    qint64 AnswerEndNs(int n) const { return m_Port ? m_Port->TakenAnswerEndNs(n) : Transport::NowNs(); }
    // Sleeps us microseconds in slices, ending early on a stop request.
    void PauseUs(qint32 us) const;

    qint32 m_Delay = 0;     // µs before every send attempt
    qint16 m_Retries = 0;   // repeats after a failed first attempt
    char m_SendBuf[BufferSize] = {};
    char m_RecvBuf[BufferSize] = {};
    std::unique_ptr<Transport> m_Transport;
    // The transport seen as what it is; at most one of them is set.
    ComPort* m_Port = nullptr;
    Internet* m_Link = nullptr;

    // The transport seam: every frame goes out and comes in through these
    // two, so a driver's framing and checks can also be run on given bytes.
    // Send hands the frame to the transport and returns what it accepted
    // (-1 without a transport). Receive takes one answer of at most `room`
    // bytes into `into` (Transport::Receive).
    // WaitBeforeSend spends the delay before an attempt (Transport::WaitBeforeSend;
    // a plain pause without a transport). LetAnswerPass follows an answer
    // that failed its checks (Transport::LetAnswerPass; nothing without a
    // transport).
    virtual int Send(const char* frame, quint16 length);
    virtual int Receive(char* into, int room, const Transport::AnswerLength& length);
    // Receive of an answer that has begun coming already (ComPort::ReceiveBegun); 0 without one.
    virtual int ReceiveBegun(char* into, int room, const Transport::AnswerLength& length);
    virtual void WaitBeforeSend(qint32 us);
    virtual void LetAnswerPass();

private:
    // Answers that may still come to the attempts one request left
    // unanswered. A device that answered late after all answers every
    // attempt as late: their answers are let pass before any request goes
    // out. One that did not answer at all may be gone, or later than its
    // time-out by up to another time-out: only a request whose answer would
    // look the same waits for that.
    struct LateAnswers
    {
        int count = 0;
        qint64 lateNs = 0;         // how late the device answers (0: not known yet)
        qint64 firstSentNs = 0;    // the first attempt left unanswered
        qint64 lastSentNs = 0;     // the last attempt had gone out
        qint64 untilNs = 0;        // the wait ends here, or when all have come
        bool beforeAnyRequest = false;
        AnswerLook look;
        bool Accepts(const QByteArray& shape) const;
    };
    // Margin on the time a late answer is waited for: a device's own jitter.
    static constexpr qint64 LateMarginNs = 50'000'000;
    // Requests still owed answers that are remembered, the oldest first: a
    // device several time-outs late still owes an earlier request's answers
    // when the next request has been left unanswered too. Beyond these the
    // oldest are forgotten; with one retry eight requests span sixteen
    // time-outs, longer than any answer is waited for.
    static constexpr int MaxOwedRequests = 8;
    void LetLateAnswersPass(const AnswerLook& next);
    void NoteLateAnswers(const AnswerLook& look);
    // An answer that failed the checks of an attempt, in m_RecvBuf: when
    // its shape is that of an earlier request still owed answers, it is one
    // of them, come late.
    void NoteStrayAnswer(int n);
    // One answer owed to m_Owed[i] has come, ending on the line at
    // answerNs: the rest come as late, and so do the owed answers of the
    // station's other requests. -1: when it ended is not known (bytes of
    // no shape), and it tells nothing of how late the station answers.
    void OwedAnswerCame(int i, qint64 answerNs);
    // When the wait for the answers owed to a request ends.
    qint64 OwedUntilNs(const LateAnswers& owed) const;
    // Whether answers owed to the request are still waited for.
    bool IsOwedLive(const LateAnswers& owed, qint64 nowNs) const;
    // A request whose wait has ended is still remembered: an answer of its
    // shape that comes after all (late, or while a busy driver was away
    // from the line) is its own, and tells how late its device answers.
    // It is forgotten once all its answers have come, or once a request
    // of its look goes out (next), which would take such an answer for
    // its own anyway.
    void ForgetAnsweredOwed();
    void ForgetEndedOwed(const AnswerLook& next, qint64 nowNs);
    qint64 OwedMarginNs() const;

    QList<LateAnswers> m_Owed;
    // How late each station was last heard answering (0: not heard late).
    // A station that is gone is never heard: only its last request's
    // answers are waited for, as long as they could come.
    std::array<qint64, 256> m_StationLateNs {};
    // The checks of this attempt's answer took it for an owed one's (TakeOwedRefusal).
    bool m_OwedAnswerTaken = false;
    const std::atomic_bool* m_Stop = nullptr;
};

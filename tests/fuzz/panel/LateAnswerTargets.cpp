#include "LateAnswerTargets.h"

#include "CComPro_Modbus.h"
#include "ComPro_ModbusTcp.h"
#include "ModbusPdu.h"
#include "ScriptedComPort.h"
#include "ScriptedSerialLine.h"
#include "ScriptedTcpLink.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {

using Line = ScriptedSerialLine;
using Step = ScriptedSerialLine::Step;
using P = BaseComProtocol;
constexpr qint64 Never = std::numeric_limits<qint64>::max();

struct LineRequest
{
    bool inputTable = false;
    bool write = false;
    quint8 count = 1;
    quint8 address = 0;
};

// An input of the targets (LateAnswerTargets.h tells its bytes).
struct LineRun
{
    quint8 timeoutCode = 90;
    quint8 retriesAndDelay = 1;
    quint8 baudIndex = 3;
    QList<LineRequest> requests;
    QList<Line::Event> events;

    static constexpr int HeadSize = 4;
    static constexpr int MaxRequests = 8;

    quint16 TimeoutMs() const { return quint16(20 + 2 * timeoutCode); }
    quint16 Retries() const { return retriesAndDelay & 3; }
    quint16 DelayMs() const { return retriesAndDelay >> 2; }

    static LineRun From(const QByteArray& bytes)
    {
        const QByteArray head = bytes.left(HeadSize).leftJustified(HeadSize, '\0');
        LineRun run;
        run.timeoutCode = quint8(head.at(0));
        run.retriesAndDelay = quint8(head.at(1));
        run.baudIndex = quint8(head.at(2)) & 7;
        const int requests = 1 + (quint8(head.at(3)) & 7);
        int at = HeadSize;
        for (int i = 0; i < requests; ++i, at += 2) {
            const quint8 kind = at < bytes.size() ? quint8(bytes.at(at)) : 0;
            LineRequest r;
            r.inputTable = kind & 1;
            r.write = kind & 0x40;
            r.count = quint8(1 + (kind >> 1) % 32);
            r.address = at + 1 < bytes.size() ? quint8(bytes.at(at + 1)) : 0;
            run.requests.append(r);
        }
        for (; at + 1 < bytes.size(); at += 2)
            run.events.append({Step(quint8(bytes.at(at)) % quint8(Step::Count)), quint8(bytes.at(at + 1))});
        return run;
    }

    QByteArray Bytes() const
    {
        QByteArray b;
        b.append(char(timeoutCode)).append(char(retriesAndDelay)).append(char(baudIndex));
        b.append(char(requests.size() - 1));
        for (const LineRequest& r : requests) {
            const int kind = (r.inputTable ? 1 : 0) | (r.write ? 0x40 : 0) | ((r.count - 1) << 1);
            b.append(char(kind)).append(char(r.address));
        }
        for (const Line::Event& e : events)
            b.append(char(e.step)).append(char(e.arg));
        return b;
    }
};

// The value the device holds in register `index` of its answer to frame f.
quint16 AnswerValue(int frame, int index)
{
    return quint16((frame & 0xFF) << 8 | (index & 0xFF));
}

// The data of the device's answer to a request PDU (from the function
// code on) of frame f: a read's byte count and values, a write's echo, or
// a refusal with code f; empty for what it does not serve.
QByteArray AnswerPdu(const char* pdu, int length, int frame, bool refuse)
{
    if (length < 5)
        return QByteArray();
    const quint8 function = quint8(pdu[0]);
    QByteArray answer;
    if (refuse)
        return answer.append(char(function | ModbusPdu::ExceptionFlag)).append(char(frame & 0xFF));
    const int count = ModbusPdu::Word(pdu + 3);
    switch (function) {
    case ModbusPdu::ReadHoldingRegisters:
    case ModbusPdu::ReadInputRegisters:
        answer.append(char(function)).append(char(2 * count));
        for (int i = 0; i < count; ++i) {
            char word[2];
            ModbusPdu::PutWord(word, AnswerValue(frame, i));
            answer.append(word, 2);
        }
        return answer;
    case ModbusPdu::WriteRegister:
    case ModbusPdu::WriteRegisters:
        return QByteArray(pdu, 5);
    default:
        return answer;
    }
}

QByteArray RtuAnswer(const QByteArray& request, int frame, bool refuse)
{
    if (request.size() < 8)
        return QByteArray();
    QByteArray answer = request.left(1) + AnswerPdu(request.constData() + 1, request.size() - 3, frame, refuse);
    if (answer.size() < 2)
        return QByteArray();
    const quint16 crc = P::GetCRCCheck(answer.constData(), quint16(answer.size()));
    return answer.append(char(crc & 0xFF)).append(char(crc >> 8));
}

// The speeds of the baud indices.
qint64 CharNs(quint8 baudIndex)
{
    static const int bauds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    // start bit, eight data bits, stop bit
    return 10 * 1'000'000'000LL / bauds[baudIndex & 7];
}

// The script's clock is the transports' while a run lasts.
struct ClockInUse
{
    explicit ClockInUse(Transport::Clock* clock) { Transport::SetClock(clock); }
    ~ClockInUse() { Transport::SetClock(nullptr); }
};

// Judges each request's outcome against what the device sent. A driver
// whose answers name their request (a TCP transaction) takes no other
// request's; one whose answers do not (RTU) may, within the limit below.
class Outcomes
{
public:
    Outcomes(const Line& line, const char* driver, quint16 timeoutMs, bool answersNameTheirRequest)
        : m_Line(line)
        , m_Driver(driver)
        , m_WindowNs(2 * qint64(timeoutMs) * 1'000'000)
        , m_AnswersNameTheirRequest(answersNameTheirRequest)
    {
    }

    // Before request k: its frames start here, and what it reads.
    void Begin()
    {
        m_FirstFrame.append(m_Line.FramesSentNs().size());
        m_FirstRead = m_Line.CopiesRead().size();
    }

    void Judge(const LineRequest& r, quint16 result, const QList<unsigned short>& values)
    {
        const int k = m_FirstFrame.size() - 1;
        m_Results.append(result);
        if (qEnvironmentVariableIsSet("QN_FUZZ_VERBOSE")) {
            QByteArray shown;
            for (int i = 0; i < qMin(values.size(), 4); ++i)
                shown += ' ' + QByteArray::number(values.at(i), 16);
            std::fprintf(stderr, "%s, request %d: result %d, %d values%s, frames %d-%d\n", m_Driver, k, result,
                         values.size(), shown.constData(), m_FirstFrame.at(k), m_Line.FramesSentNs().size() - 1);
        }
        const bool known = result == P::ResultOk || result == P::ResultNoAnswer || result == P::ResultSendFailed
            || result == P::ResultRecvFailed || result == P::ResultBadAnswer
            || (result >= P::ResultRefused && result < P::ResultRefused + 256);
        if (!known)
            Fail(k, "ended with %d, a result no driver gives", result);
        if (result != P::ResultOk && !values.isEmpty())
            Fail(k, "failed with %d and appended %d values", result, values.size());
        if (r.write)
            return;
        // A damaged answer (or one cut short, which spoils the framing of
        // what follows it on a stream) that still passed the checks holds
        // what the line made of it: neither its values nor its owner tell
        // anything.
        if (ReadDamaged())
            return;
        int frame = -1;
        if (result == P::ResultOk) {
            if (values.size() != r.count)
                Fail(k, "read %d registers and got %d values", r.count, values.size());
            frame = values.at(0) >> 8;
            for (int i = 0; i < values.size(); ++i) {
                if (values.at(i) != AnswerValue(frame, i))
                    Fail(k, "got values that no answer of the device held (value %d is %04x)", i, values.at(i));
            }
        } else if (result >= P::ResultRefused) {
            frame = result - P::ResultRefused;
        }
        if (frame >= 0)
            Attribute(k, frame);
    }

private:
    template <typename... Args>
    [[noreturn]] void Fail(int k, const char* what, Args... args) const
    {
        std::fprintf(stderr, "%s, request %d: ", m_Driver, k);
        std::fprintf(stderr, what, args...);
        std::fprintf(stderr, "\n");
        std::abort();
    }

    int RequestOf(int frame) const
    {
        int k = 0;
        while (k + 1 < m_FirstFrame.size() && m_FirstFrame.at(k + 1) <= frame)
            ++k;
        return k;
    }

    // The answer to `frame` was taken for request k's.
    void Attribute(int k, int frame) const
    {
        const int sent = m_Line.FramesSentNs().size();
        if (frame >= m_FirstFrame.at(k) && frame < sent)
            return;
        if (frame >= sent)
            Fail(k, "took the answer to frame %d, which was never sent", frame);
        // An answer of an earlier request that the device began to send
        // only after the next request had gone out: a request of the same
        // look cannot tell it from its own, unless the device had shown
        // that it answers that late. The one thing it had shown is that it
        // may answer an unanswered request as late as two time-outs after
        // the request's last attempt (as late as the driver waits for a
        // device it has not yet heard late): the next request may not take
        // an answer that comes that soon and first after that request.
        const int owner = RequestOf(frame);
        const int nextFrame = m_FirstFrame.at(owner + 1);
        // after the driver's last look at its input before the next request went out
        const qint64 nextSentNs = nextFrame < sent ? m_Line.FramesLookedNs().at(nextFrame) : Never;
        if (m_AnswersNameTheirRequest)
            Fail(k, "took the answer to frame %d of request %d", frame, owner);
        for (const Line::Copy& copy : m_Line.Copies()) {
            if (copy.frame == frame && copy.firstNs >= nextSentNs) {
                if (k == owner + 1 && m_Results.at(owner) == P::ResultNoAnswer && FirstAfter(owner, copy)
                    && copy.firstNs < m_Line.FramesOutNs().at(nextFrame - 1) + m_WindowNs)
                    Fail(k, "took the answer to request %d (frame %d), which came %lld ms after that request's "
                         "last attempt, as the first answer after it, within the time it is waited for",
                         owner, frame, (long long)((copy.firstNs - m_Line.FramesOutNs().at(nextFrame - 1)) / 1'000'000));
                if (qEnvironmentVariableIsSet("QN_FUZZ_VERBOSE"))
                    std::fprintf(stderr, "%s, request %d took the answer to request %d (frame %d), which came "
                                 "%lld ms after the next request had gone out\n", m_Driver, k, owner, frame,
                                 (long long)((copy.firstNs - nextSentNs) / 1'000'000));
                return;
            }
        }
        Fail(k, "took the answer to frame %d of request %d, which the device sent before the next request",
             frame, owner);
    }

    // The request read bytes of a damaged answer.
    bool ReadDamaged() const
    {
        const QList<int>& read = m_Line.CopiesRead();
        for (int i = m_FirstRead; i < read.size(); ++i) {
            if (m_Line.Copies().at(read.at(i)).damaged)
                return true;
        }
        return false;
    }

    // No byte came on the line from request k's first frame on before the copy.
    bool FirstAfter(int k, const Line::Copy& copy) const
    {
        const qint64 fromNs = m_Line.FramesSentNs().at(m_FirstFrame.at(k));
        for (const Line::Burst& burst : m_Line.Bursts()) {
            if (burst.lastNs >= fromNs && burst.firstNs < copy.firstNs)
                return false;
        }
        return true;
    }

    const Line& m_Line;
    const char* m_Driver;
    qint64 m_WindowNs;
    bool m_AnswersNameTheirRequest;
    QList<int> m_FirstFrame;
    int m_FirstRead = 0;
    QList<quint16> m_Results;
};

// How long a request may take on the script's clock at the most, from
// nowNs: each attempt its delay, the wait for the first byte, a whole
// buffer let pass; every answer as late as the script can make it; and the
// wait for the answers owed to earlier attempts, each as late as a station
// can have seemed (an answer to the attempt after a hold can be the first
// attempt's, as late as the hold made it: up to all the time so far).
qint64 RequestBoundNs(const LineRun& run, const Line& line, qint64 charNs, qint64 nowNs)
{
    const qint64 ms = 1'000'000;
    const qint64 passNs = qMax(Transport::BegunAnswerBoundMs(run.TimeoutMs(), ComPort::RecvBufferSize) * ms,
                               ComPort::RecvBufferSize * charNs);
    const qint64 attemptNs = run.DelayMs() * ms + 4 * run.TimeoutMs() * ms + 2 * passNs + 300 * charNs + 300 * ms;
    const qint64 owedNs = (run.Retries() + 2) * (nowNs + line.SpanNs());
    return (run.Retries() + 2) * attemptNs + 3 * line.SpanNs() + owedNs + 4 * run.TimeoutMs() * ms + 1000 * ms;
}

quint16 RunRequest(BaseComProtocol& driver, const LineRequest& r, QList<unsigned short>& values)
{
    const quint8 regType = r.inputTable ? CComPro_Modbus::RegInputTables : 0;
    if (!r.write)
        return driver.Read(1, regType, 0, r.address, r.count, values);
    QList<unsigned short> written;
    for (int i = 0; i < r.count; ++i)
        written.append(quint16(i + 1));
    return driver.Writer(1, 0, 0, r.address, r.count, written);
}

// Makes the run's requests and judges each; true when the last was answered.
bool RunRequests(BaseComProtocol& driver, const LineRun& run, Line& line, qint64 charNs, const char* name,
                 bool answersNameTheirRequest)
{
    driver.GetTransport()->SetHoldHook([&line] { line.Held(); });
    Outcomes outcomes(line, name, run.TimeoutMs(), answersNameTheirRequest);
    quint16 result = P::ResultNotSent;
    for (const LineRequest& r : run.requests) {
        outcomes.Begin();
        const qint64 startNs = line.NowNs();
        line.SetDeadline(startNs + RequestBoundNs(run, line, charNs, startNs), name);
        QList<unsigned short> values;
        result = RunRequest(driver, r, values);
        outcomes.Judge(r, result, values);
    }
    return result == P::ResultOk;
}

bool ReadRtuLine(const QByteArray& bytes)
{
    if (!ScriptedComPort::PrepareDevice())
        return false;
    const LineRun run = LineRun::From(bytes);
    const qint64 charNs = CharNs(run.baudIndex);
    Line line(run.events, charNs, &RtuAnswer);
    const ClockInUse clock(&line);
    CComPro_Modbus driver;
    driver.UseComPort(std::make_unique<ScriptedComPort>(line));
    if (!driver.SetComPort(0) || !driver.SetParameter(run.baudIndex, 1, 0, 0, run.TimeoutMs(), run.DelayMs(),
                                                      run.Retries())) {
        std::fprintf(stderr, "the scripted port's terminal could not be set up\n");
        std::abort();
    }
    return RunRequests(driver, run, line, charNs, "the RTU master", false);
}

// The device behind a TCP link answers with the request's MBAP header.
QByteArray TcpAnswer(const QByteArray& request, int frame, bool refuse)
{
    if (request.size() < ComPro_ModbusTcp::HeaderSize + 5)
        return QByteArray();
    const QByteArray pdu = AnswerPdu(request.constData() + ComPro_ModbusTcp::HeaderSize,
                                     request.size() - ComPro_ModbusTcp::HeaderSize, frame, refuse);
    if (pdu.isEmpty())
        return pdu;
    QByteArray answer = request.left(ComPro_ModbusTcp::HeaderSize);
    ModbusPdu::PutWord(answer.data() + 4, quint16(pdu.size() + 1));
    return answer + pdu;
}

// A network's pace: a byte a microsecond.
constexpr qint64 TcpByteNs = 1000;

bool ReadTcpLink(const QByteArray& bytes)
{
    const LineRun run = LineRun::From(bytes);
    Line line(run.events, TcpByteNs, &TcpAnswer);
    const ClockInUse clock(&line);
    ComPro_ModbusTcp driver;
    auto link = std::make_unique<ScriptedTcpLink>(line);
    ScriptedTcpLink& connection = *link;
    driver.UseLink(std::move(link));
    driver.SetNetParameter(run.TimeoutMs(), run.DelayMs(), run.Retries());
    connection.Connect();
    return RunRequests(driver, run, line, TcpByteNs, "the TCP master", true);
}

// Seeds: a few requests, two of them alike (a late answer to one passes
// the other's checks), and the device answering in the ways the script can.
LineRun SeedRun(const QList<Line::Event>& events, quint16 retries = 1)
{
    LineRun run;
    run.timeoutCode = 90;   // 200 ms
    run.retriesAndDelay = quint8(retries | (5 << 2));
    run.baudIndex = 3;
    run.requests = {{false, false, 2, 100}, {false, false, 2, 110}, {true, false, 3, 0}, {false, true, 2, 40},
                    {false, false, 2, 100}};
    run.events = events;
    return run;
}

QList<Line::Event> Repeated(const QList<Line::Event>& each, int times)
{
    QList<Line::Event> events;
    for (int i = 0; i < times; ++i)
        events += each;
    return events;
}

QMap<QString, QByteArray> LineSeeds()
{
    const Line::Event all{Step::Send, 0};
    QMap<QString, QByteArray> seeds;
    seeds.insert(QStringLiteral("prompt"), SeedRun(Repeated({{Step::Pause, 5}, all}, 5)).Bytes());
    seeds.insert(QStringLiteral("pieces"),
                 SeedRun(Repeated({{Step::Send, 3}, {Step::Pause, 2}, {Step::Send, 2}, {Step::Pause, 1}, all}, 5))
                     .Bytes());
    // the first answer comes after the time-out, during the retry's wait
    seeds.insert(QStringLiteral("late"),
                 SeedRun(QList<Line::Event>{{Step::Pause, 125}, all, {Step::Pause, 125}, all} + Repeated({all}, 6))
                     .Bytes());
    // without a retry, the first answer comes while the next request waits for it
    seeds.insert(QStringLiteral("late-past-next"), SeedRun(QList<Line::Event>{{Step::Pause, 200}} + Repeated({all}, 6), 0).Bytes());
    // the first answer names another transaction (over TCP), another function (RTU)
    seeds.insert(QStringLiteral("other-transaction"), SeedRun(QList<Line::Event>{{Step::Send, 1}, {Step::Damage, 0}} + Repeated({all}, 7)).Bytes());
    seeds.insert(QStringLiteral("twice"),
                 SeedRun(Repeated({all, {Step::Repeat, 0}, all}, 5)).Bytes());
    seeds.insert(QStringLiteral("held"),
                 SeedRun(QList<Line::Event>{{Step::WatchLag, 20}, {Step::Hold, 60}, {Step::Pause, 10}, all}
                         + Repeated({{Step::Hold, 10}, all}, 5))
                     .Bytes());
    seeds.insert(QStringLiteral("refused"),
                 SeedRun(QList<Line::Event>{{Step::Refuse, 0}, all} + Repeated({all}, 5)).Bytes());
    seeds.insert(QStringLiteral("damaged-dropped"),
                 SeedRun(QList<Line::Event>{{Step::Damage, 3}, all, {Step::Drop, 0}, {Step::Send, 4}, {Step::Drop, 0}}
                         + Repeated({all}, 6))
                     .Bytes());
    return seeds;
}

} // namespace

QList<FuzzTarget> LateAnswerTargets::All()
{
    return {{QStringLiteral("rtu_late_answers"), &ReadRtuLine, &LineSeeds},
            {QStringLiteral("tcp_late_answers"), &ReadTcpLink, &LineSeeds}};
}

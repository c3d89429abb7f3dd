#include "BaseComProtocol.h"

#include <algorithm>
#include <cstring>

BaseComProtocol::~BaseComProtocol()
{
    if (m_Link)
        m_Link->CloseNet();
    if (m_Port)
        m_Port->CloseDev();
}

bool BaseComProtocol::ShackHands(quint8 station)
{
    Q_UNUSED(station)
    return false;
}

bool BaseComProtocol::SetParameter(quint8 baudIndex, quint8 dataBits, quint8 stopBits, quint8 parity,
                                   quint16 recvTimeoutMs, quint16 delayMs, quint16 retries)
{
    m_Retries = qint16(retries);
    m_Delay = qint32(delayMs) * 1000;
    return m_Port && m_Port->SetParameter(baudIndex, dataBits, stopBits, parity, recvTimeoutMs);
}

bool BaseComProtocol::SetComPort(quint8 portType)
{
    if (!m_Port)
        UseComPort(std::make_unique<ComPort>());
    return m_Port->SetComPort(portType);
}

void BaseComProtocol::UseComPort(std::unique_ptr<ComPort> port)
{
    m_Link = nullptr;
    m_Port = port.get();
    m_Transport = std::move(port);
    m_Port->SetStopFlag(m_Stop);
}

void BaseComProtocol::SetIPPort(const QString& address, quint16 port)
{
    if (!m_Link)
        UseLink(std::make_unique<Internet>());
    m_Link->SetIPPort(address, port);
}

void BaseComProtocol::UseLink(std::unique_ptr<Internet> link)
{
    m_Port = nullptr;
    m_Link = link.get();
    m_Transport = std::move(link);
    m_Link->SetStopFlag(m_Stop);
}

bool BaseComProtocol::SetNetParameter(quint16 recvTimeoutMs, quint16 delayMs, quint16 retries)
{
    if (!m_Link)
        SetIPPort(QString(), 0);
    m_Retries = qint16(retries);
    m_Delay = qint32(delayMs) * 1000;
    return m_Link->SetParameter(recvTimeoutMs);
}

bool BaseComProtocol::NetConnect(const std::function<void()>& eachSlice)
{
    return m_Link && m_Link->TcpConnect(eachSlice);
}

void BaseComProtocol::SetStopFlag(const std::atomic_bool* stop)
{
    m_Stop = stop;
    if (m_Transport)
        m_Transport->SetStopFlag(stop);
}

void BaseComProtocol::PauseUs(qint32 us) const
{
    // Long delays are slept in slices so that a stop request is seen.
    Transport::PauseUs(m_Stop, us);
}

void BaseComProtocol::WaitBeforeSend(qint32 us)
{
    if (m_Transport)
        m_Transport->WaitBeforeSend(us);
    else
        PauseUs(us);
}

int BaseComProtocol::Send(const char* frame, quint16 length)
{
    return m_Transport ? m_Transport->Send(frame, length) : -1;
}

int BaseComProtocol::Receive(char* into, int room, const Transport::AnswerLength& length)
{
    return m_Transport ? m_Transport->Receive(into, room, length) : -1;
}

int BaseComProtocol::ReceiveBegun(char* into, int room, const Transport::AnswerLength& length)
{
    return m_Port ? m_Port->ReceiveBegun(into, room, length) : 0;
}

void BaseComProtocol::LetAnswerPass()
{
    if (m_Transport)
        m_Transport->LetAnswerPass();
}

bool BaseComProtocol::AnswerLook::Matches(const AnswerLook& other) const
{
    for (const QByteArray& shape : shapes) {
        if (other.shapes.contains(shape))
            return true;
    }
    return false;
}

bool BaseComProtocol::LateAnswers::Accepts(const QByteArray& shape) const
{
    return count > 0 && (look.shapes.contains(shape) || (!look.refusal.isEmpty() && shape == look.refusal));
}

qint64 BaseComProtocol::OwedMarginNs() const
{
    return LateMarginNs + (m_Port ? m_Port->FrameEndSilenceUs() * 1000 : 0);
}

qint64 BaseComProtocol::OwedUntilNs(const LateAnswers& owed) const
{
    // A station heard answering late answers each attempt as late after it.
    const qint64 stationLateNs = m_StationLateNs[owed.look.station];
    return stationLateNs > 0 ? qMax(owed.untilNs, owed.lastSentNs + stationLateNs + OwedMarginNs()) : owed.untilNs;
}

bool BaseComProtocol::IsOwedLive(const LateAnswers& owed, qint64 nowNs) const
{
    return owed.count > 0 && OwedUntilNs(owed) > nowNs;
}

void BaseComProtocol::ForgetAnsweredOwed()
{
    for (int i = m_Owed.size() - 1; i >= 0; --i) {
        if (m_Owed.at(i).count <= 0)
            m_Owed.removeAt(i);
    }
}

void BaseComProtocol::ForgetEndedOwed(const AnswerLook& next, qint64 nowNs)
{
    ForgetAnsweredOwed();
    for (int i = m_Owed.size() - 1; i >= 0; --i) {
        if (!IsOwedLive(m_Owed.at(i), nowNs) && m_Owed.at(i).look.Matches(next))
            m_Owed.removeAt(i);
    }
}

void BaseComProtocol::OwedAnswerCame(int i, qint64 answerNs)
{
    LateAnswers& owed = m_Owed[i];
    if (owed.lateNs == 0 && answerNs >= 0)
        owed.lateNs = answerNs - owed.firstSentNs;
    --owed.count;
    const qint64 cameNs = answerNs >= 0 ? answerNs : Transport::NowNs();
    owed.untilNs = qMax(owed.untilNs, cameNs + owed.count * owed.lateNs + OwedMarginNs());
    if (owed.lateNs > 0)
        m_StationLateNs[owed.look.station] = owed.lateNs;
}

void BaseComProtocol::LetLateAnswersPass(const AnswerLook& next)
{
    if (m_Owed.isEmpty() || !m_Port)
        return;
    // The last request left unanswered is waited for as it always was; an
    // earlier one once its station has been heard answering late, so that
    // a device that is gone costs no request a longer wait than before.
    const auto waitedFor = [&](int i, qint64 nowNs) {
        const LateAnswers& owed = m_Owed.at(i);
        return IsOwedLive(owed, nowNs) && (i == m_Owed.size() - 1 || m_StationLateNs[owed.look.station] > 0)
            && (owed.beforeAnyRequest || owed.look.Matches(next));
    };
    for (;;) {
        ForgetAnsweredOwed();
        const qint64 nowNs = Transport::NowNs();
        qint64 untilNs = 0;
        int oldestWaited = -1;
        for (int i = 0; i < m_Owed.size(); ++i) {
            if (!waitedFor(i, nowNs))
                continue;
            untilNs = qMax(untilNs, OwedUntilNs(m_Owed.at(i)));
            if (oldestWaited < 0)
                oldestWaited = i;
        }
        // An answer that is there already (it came while the driver was
        // away from the line: a busy panel) is let pass here also when no
        // request is waited for, as here its shape tells whose it is. Let
        // pass by the send, it would tell nothing of how late its device
        // answers, and the next request of its look would go out on the
        // time owed to a device of unknown lateness.
        const int passed = oldestWaited >= 0 ? m_Port->LetAnswerBeforePass(untilNs, m_RecvBuf, BufferSize)
                                             : m_Port->LetBegunAnswerPass(m_RecvBuf, BufferSize);
        if (passed == 0)
            break;
        // Answers come in the order of their requests: one is the oldest
        // request's still owed one of its shape.
        const QByteArray shape = ShapeOf(m_RecvBuf, qMin(passed, int(BufferSize)));
        int owner = shape.isEmpty() ? oldestWaited : -1;
        for (int i = 0; owner < 0 && i < m_Owed.size(); ++i) {
            if (m_Owed.at(i).Accepts(shape))
                owner = i;
        }
        // Bytes of no shape are not dated: the watch's stamp may be of
        // noise, and the clock is as late as the driver came back to the
        // line, which a busy panel can have held up for seconds: taken for
        // the station's lateness, that hold would make every later request
        // of a silent station wait as long.
        if (owner >= 0)
            OwedAnswerCame(owner, shape.isEmpty() ? -1 : AnswerEndNs(passed));
        else if (oldestWaited < 0)
            break;   // bytes of no request's shape: the send lets the rest pass
    }
    ForgetEndedOwed(next, Transport::NowNs());
}

void BaseComProtocol::NoteStrayAnswer(int n)
{
    if (!m_Port || m_Owed.isEmpty())
        return;
    const QByteArray shape = ShapeOf(m_RecvBuf, qMin(n, int(BufferSize)));
    if (shape.isEmpty())
        return;
    const qint64 now = AnswerEndNs(n);
    ForgetAnsweredOwed();
    for (int i = 0; i < m_Owed.size(); ++i) {
        if (m_Owed.at(i).Accepts(shape)) {
            // The device answers after all, late: the rest of that
            // request's answers come before any request's.
            OwedAnswerCame(i, now);
            m_Owed[i].beforeAnyRequest = true;
            return;
        }
    }
}

QByteArray BaseComProtocol::ShapeOf(const char*, int) const
{
    return QByteArray();
}

BaseComProtocol::AnswerLook BaseComProtocol::StationLook(quint8 station, const QList<QByteArray>& shapes,
                                                          bool refuses)
{
    AnswerLook look;
    for (const QByteArray& shape : shapes)
        look.shapes << StationShape(station, shape);
    if (refuses)
        look.refusal = StationShape(station);
    look.station = station;
    return look;
}

QByteArray BaseComProtocol::StationShape(quint8 station, const QByteArray& shape)
{
    return QByteArray(1, char(station)) + shape;
}

int BaseComProtocol::DecimalDigitsValue(const char* at, int digits)
{
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        if (at[i] < '0' || at[i] > '9')
            return -1;
        value = value * 10 + (at[i] - '0');
    }
    return value;
}

bool BaseComProtocol::TakeOwedRefusal(const AnswerLook& look)
{
    if (look.refusal.isEmpty())
        return false;
    for (LateAnswers& owed : m_Owed) {
        if (owed.count > 0 && owed.look.refusal == look.refusal) {
            --owed.count;
            m_OwedAnswerTaken = true;
            return true;
        }
    }
    return false;
}

void BaseComProtocol::NoteLateAnswers(const AnswerLook& look)
{
    if (!m_Port)
        return;
    const qint64 now = Transport::NowNs();
    ForgetAnsweredOwed();
    if (m_Cycle.unanswered == 0) {
        // Answered in time: the station is late no more, once it owes nothing.
        const bool owes = std::any_of(m_Owed.cbegin(), m_Owed.cend(), [&](const LateAnswers& owed) {
            return owed.look.station == look.station && IsOwedLive(owed, now);
        });
        if (m_Cycle.answerNs >= 0 && !owes)
            m_StationLateNs[look.station] = 0;
        return;
    }
    LateAnswers late;
    late.count = m_Cycle.unanswered;
    late.firstSentNs = m_Cycle.firstUnansweredNs;
    late.lastSentNs = m_Cycle.lastSendNs;
    late.look = look;
    if (m_Cycle.answerNs >= 0) {
        // The answer taken may be the first unanswered attempt's, late.
        late.lateNs = m_Cycle.answerNs - m_Cycle.firstUnansweredNs;
        late.untilNs = m_Cycle.answerNs + late.count * late.lateNs + OwedMarginNs();
        late.beforeAnyRequest = true;
    } else {
        late.untilNs = m_Cycle.lastSendNs + LateAnswerWindowNs();
    }
    m_Owed.append(late);
    while (m_Owed.size() > MaxOwedRequests)
        m_Owed.removeFirst();
}

quint8 BaseComProtocol::GetSumCheck(const char* bytes, quint16 end, quint16 start)
{
    quint8 sum = 0;
    for (quint16 i = start; i < end; ++i)
        sum = quint8(sum + quint8(bytes[i]));
    return sum;
}

quint16 BaseComProtocol::GetCRCCheck(const char* bytes, quint16 length)
{
    // Every length is computed: a fixed value for long frames would let any
    // long answer that ends in FF FF pass as intact.
    quint16 crc = 0xFFFF;
    for (quint16 i = 0; i < length; ++i) {
        crc ^= quint8(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

namespace BaseComProtocolLrc {

// Digit of an upper-case hex character as the LRC counts it.
int Digit(char c)
{
    const int code = quint8(c);
    return code > 0x40 ? code - 0x37 : code - 0x30;
}

} // namespace BaseComProtocolLrc

quint8 BaseComProtocol::GetLRCCheck(const char* bytes, quint16 length)
{
    if (length < 2)
        return 0;
    // Pairs of characters behind the leading ':'. A frame of even length ends
    // in half a pair; its missing second digit counts as 0 rather than being
    // read from behind the frame.
    const int pairs = ((length - 2) & ~1) / 2 + 1;
    int sum = 0;
    for (int p = 0; p < pairs; ++p) {
        const int first = 1 + 2 * p;
        const int second = first + 1;
        const int high = BaseComProtocolLrc::Digit(bytes[first]);
        const int low = second < length ? BaseComProtocolLrc::Digit(bytes[second]) : 0;
        sum = (sum + high * 16 + low) & 0xFF;
    }
    return quint8((256 - sum) & 0xFF);
}

char BaseComProtocol::HexToAsc(quint8 value)
{
    return value <= 9 ? char('0' + value) : char(value + 55);
}

quint8 BaseComProtocol::AscToHex(char c)
{
    if (c >= '0' && c <= '9')
        return quint8(c - '0');
    if (c >= 'A' && c <= 'F')
        return quint8(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return quint8(c - 'a' + 10);
    return 0;
}

quint8 BaseComProtocol::GetFCSCheck(const char* bytes, int length)
{
    quint8 fcs = quint8(bytes[0]);
    for (int i = 1; i < length; ++i)
        fcs ^= quint8(bytes[i]);
    return fcs;
}

void BaseComProtocol::PutHexDigits(char* at, quint32 value, int digits)
{
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        at[i] = HexToAsc(quint8(value & 0xF));
}

quint32 BaseComProtocol::HexDigitsValue(const char* at, int digits)
{
    quint32 value = 0;
    for (int i = 0; i < digits; ++i)
        value = value * 16 + AscToHex(at[i]);
    return value;
}

void BaseComProtocol::PutDecimalDigits(char* at, quint32 value, int digits)
{
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        at[i] = char('0' + value % 10);
}

int BaseComProtocol::LineAnswerLength(const char* bytes, int received)
{
    // The first CR ends the answer, also when more came with it.
    const void* cr = std::memchr(bytes, '\r', size_t(qMax(received, 0)));
    return cr ? int(static_cast<const char*>(cr) - bytes) + 1 : Transport::LengthNotYet;
}

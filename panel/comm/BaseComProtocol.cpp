#include "BaseComProtocol.h"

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
    if (!m_Port) {
        m_Link = nullptr;
        m_Port = new ComPort;
        m_Transport.reset(m_Port);
        m_Port->SetStopFlag(m_Stop);
    }
    return m_Port->SetComPort(portType);
}

void BaseComProtocol::SetIPPort(const QString& address, quint16 port)
{
    if (!m_Link) {
        m_Port = nullptr;
        m_Link = new Internet;
        m_Transport.reset(m_Link);
        m_Link->SetStopFlag(m_Stop);
    }
    m_Link->SetIPPort(address, port);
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

void BaseComProtocol::LetLateAnswersPass(const AnswerLook& next)
{
    if (m_Late.count == 0 || !m_Port)
        return;
    if (!m_Late.beforeAnyRequest && !m_Late.look.Matches(next)) {
        if (Transport::NowNs() >= m_Late.untilNs)
            m_Late = LateAnswers();
        return;
    }
    // Each answer that comes tells how late the device is; the ones behind
    // it come as late after their own attempts.
    const qint64 marginNs = LateMarginNs + m_Port->FrameEndSilenceUs() * 1000;
    while (m_Late.count > 0) {
        const int passed = m_Port->LetAnswerBeforePass(m_Late.untilNs, m_RecvBuf, BufferSize);
        if (passed == 0)
            break;
        const QByteArray shape = ShapeOf(m_RecvBuf, qMin(passed, int(BufferSize)));
        if (!shape.isEmpty() && !m_Late.look.shapes.contains(shape) && shape != m_Late.look.refusal)
            continue;
        const qint64 now = Transport::NowNs();
        if (m_Late.lateNs == 0)
            m_Late.lateNs = now - m_Late.firstSentNs;
        --m_Late.count;
        m_Late.untilNs = qMax(m_Late.untilNs, now + m_Late.count * m_Late.lateNs + marginNs);
    }
    m_Late = LateAnswers();
}

QByteArray BaseComProtocol::ShapeOf(const char*, int) const
{
    return QByteArray();
}

BaseComProtocol::AnswerLook BaseComProtocol::StationLook(quint8 station, const QList<QByteArray>& shapes,
                                                          bool refuses)
{
    AnswerLook look;
    const QByteArray head(1, char(station));
    for (const QByteArray& shape : shapes)
        look.shapes << head + shape;
    if (refuses)
        look.refusal = head;
    return look;
}

bool BaseComProtocol::TakeOwedRefusal(const AnswerLook& look)
{
    if (look.refusal.isEmpty() || m_Late.count == 0 || m_Late.look.refusal != look.refusal)
        return false;
    --m_Late.count;
    return true;
}

void BaseComProtocol::NoteLateAnswers(const AnswerLook& look)
{
    if (!m_Port || m_Cycle.unanswered == 0)
        return;
    LateAnswers late;
    late.count = m_Cycle.unanswered;
    late.firstSentNs = m_Cycle.firstUnansweredNs;
    late.look = look;
    const qint64 marginNs = LateMarginNs + m_Port->FrameEndSilenceUs() * 1000;
    if (m_Cycle.answerNs >= 0) {
        // The answer taken may be the first unanswered attempt's, late.
        late.lateNs = m_Cycle.answerNs - m_Cycle.firstUnansweredNs;
        late.untilNs = m_Cycle.answerNs + late.count * late.lateNs + marginNs;
        late.beforeAnyRequest = true;
    } else {
        late.untilNs = m_Cycle.lastSendNs + 2 * qint64(RecvTimeout()) * 1'000'000 + marginNs;
    }
    m_Late = late;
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

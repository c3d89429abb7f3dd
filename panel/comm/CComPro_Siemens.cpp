#include "CComPro_Siemens.h"

#include <cstring>

namespace SiemensPpi {

constexpr char StartDelimiter = char(0x68);
constexpr char PollDelimiter = char(0x10);
constexpr char EndDelimiter = char(0x16);
constexpr char ShortAck = char(0xE5);
constexpr quint8 ReadVariable = 0x04;
constexpr quint8 WriteVariable = 0x05;
constexpr quint8 ItemOk = 0xFF;
// The answer to a write: SD2 with 18 bytes of header and one item result.
constexpr int WriteAnswerLength = 24;

bool IsAnalog(quint8 area)
{
    return area == CComPro_Siemens::AreaAnalogInputs || area == CComPro_Siemens::AreaAnalogOutputs;
}

bool IsTimerOrCounter(quint8 area)
{
    return area == CComPro_Siemens::AreaTimers || area == CComPro_Siemens::AreaCounters;
}

// Bytes of one timer (5) or counter (3) element on the wire.
int ElementSize(quint8 area)
{
    return area == CComPro_Siemens::AreaTimers ? 5 : 3;
}

void PutWord(char* at, quint16 value)
{
    at[0] = char(value >> 8);
    at[1] = char(value & 0xFF);
}

quint16 WordAt(const char* at)
{
    return quint16((quint8(at[0]) << 8) | quint8(at[1]));
}

// The PI service that puts the controller into RUN; byte 4 is the
// destination station, byte 37 the check byte.
const char StartJob[] = "\x68\x21\x21\x68\x02\x00\x6C\x32\x01\x00\x00\x3B\x1A\x00\x14\x00\x00\x28\x00\x00"
                        "\x00\x00\x00\x00\xFD\x00\x00\x09P_PROGRAM\xFF\x16";
constexpr int StartJobLength = sizeof StartJob - 1;

} // namespace SiemensPpi

CComPro_Siemens::CComPro_Siemens()
    : m_PollTelegram { SiemensPpi::PollDelimiter, 0, 0, char(0x5C), 0, SiemensPpi::EndDelimiter }
{
    SetPollStation(2);
}

quint8 CComPro_Siemens::PPI_GetCheckSum(const char* bytes, int length)
{
    return GetSumCheck(bytes, quint16(qMax(length, 0)), 0);
}

int CComPro_Siemens::TelegramLength(const char* bytes, int received)
{
    if (received < 1)
        return Transport::LengthNotYet;
    switch (bytes[0]) {
    case SiemensPpi::ShortAck:
        return 1;
    case SiemensPpi::PollDelimiter:
        return 6;
    case SiemensPpi::StartDelimiter:
        return received < 2 ? Transport::LengthNotYet : quint8(bytes[1]) + 6;
    default:
        return Transport::LengthUnknown;
    }
}

void CComPro_Siemens::SetPollStation(quint8 station)
{
    m_PollTelegram[1] = char(station);
    m_PollTelegram[4] = char(PPI_GetCheckSum(m_PollTelegram.data() + 1, 3));
}

int CComPro_Siemens::SendFrame(const char* frame, int length)
{
    const int sent = Send(frame, quint16(length));
    if (sent > 0)
        ++m_OwedAnswers;
    return sent;
}

int CComPro_Siemens::ReceiveTelegram()
{
    const int received = Receive(m_RecvBuf, BufferSize, &TelegramLength);
    if (received == 0)
        m_OutOfStep = true;
    else if (received > 0 && m_OwedAnswers > 0)
        --m_OwedAnswers;
    return received;
}

int CComPro_Siemens::PollAnswer()
{
    if (SendFrame(m_PollTelegram.data(), int(m_PollTelegram.size())) <= 0)
        return NotPolled;
    return ReceiveTelegram();
}

int CComPro_Siemens::TelegramCount(const char* bytes, int n)
{
    int count = 0;
    for (int at = 0; at < n; ++count) {
        const int length = TelegramLength(bytes + at, n - at);
        if (length <= 0 || length > n - at)
            return -1;
        at += length;
    }
    return count;
}

void CComPro_Siemens::WaitForQuietLine()
{
    if (!m_OutOfStep)
        return;
    m_OutOfStep = false;
    int owed = m_OwedAnswers;
    m_OwedAnswers = 0;
    if (!m_Port)
        return;
    // The window runs from the last frame's end, and again from each
    // answer that comes in it: a device that answers late answers each
    // frame it still holds as late.
    const qint64 windowNs = LateAnswerWindowNs();
    qint64 untilNs = m_Port->SentEndNs() + windowNs;
    for (int answers = 0; owed != 0 && answers < MostAnswersWaitedFor && !StopRequested(); ++answers) {
        int passed = m_Port->LetAnswerBeforePass(untilNs, m_RecvBuf, BufferSize);
        // Answers that came while the driver was away from the line (a busy
        // panel) are owed ones too, however long ago the window began: the
        // job's send would throw them away unread, and the answers still
        // owed behind them would come to the job.
        if (passed == 0)
            passed = m_Port->LetBegunAnswerPass(m_RecvBuf, BufferSize);
        if (passed == 0)
            return;
        const int telegrams = passed <= BufferSize ? TelegramCount(m_RecvBuf, passed) : -1;
        // Bytes that are no answers of whole telegrams tell nothing of
        // how many are still to come: only the silence does.
        owed = telegrams < 0 ? -1 : qMax(0, owed - telegrams);
        untilNs = Transport::NowNs() + windowNs;
    }
}

bool CComPro_Siemens::IsAcknowledgement(int received) const
{
    return received == 1 && m_RecvBuf[0] == SiemensPpi::ShortAck;
}

int CComPro_Siemens::FetchAnswer()
{
    // A lone acknowledgement where the answer should be is the job's own,
    // late: what came in its place was left over from an earlier job. The
    // answer is fetched with one poll more, so that the exchanges do not
    // stay one answer behind for good.
    const int received = PollAnswer();
    return IsAcknowledgement(received) ? PollAnswer() : received;
}

void CComPro_Siemens::PutJobHeader(quint8 station, quint8 area, quint8 access, quint16 address, quint16 elements)
{
    Q_UNUSED(access)
    char* b = m_SendBuf;
    b[0] = SiemensPpi::StartDelimiter;
    b[3] = SiemensPpi::StartDelimiter;
    b[4] = char(station);
    b[5] = 0;
    b[6] = char(SiemensPpi::IsAnalog(area) ? 0x7C : 0x6C);
    b[7] = 0x32;
    b[8] = 0x01;
    b[9] = 0;
    b[10] = 0;
    b[11] = 0x3B;
    SiemensPpi::PutWord(b + 13, 14);
    b[18] = 0x01;
    b[19] = 0x12;
    b[20] = 0x0A;
    b[21] = 0x10;
    b[22] = char(SiemensPpi::IsTimerOrCounter(area) ? area : SiemensPpi::IsAnalog(area) ? 0x04 : 0x02);
    SiemensPpi::PutWord(b + 23, elements);
    SiemensPpi::PutWord(b + 25, area == AreaVMemory ? 1 : 0);
    b[27] = char(area);
    const quint32 start = SiemensPpi::IsTimerOrCounter(area) ? address : quint32(address) * 8;
    b[28] = char(start >> 16);
    b[29] = char(start >> 8);
    b[30] = char(start);
    SetPollStation(station);
}

void CComPro_Siemens::PPI_getReadReqPacket(quint8 station, quint8 area, quint8 access, quint16 address,
                                           quint16 count)
{
    // Byte areas ask for one element more: the last value's second byte.
    PutJobHeader(station, area, access, address, SiemensPpi::IsTimerOrCounter(area) ? count : quint16(count + 1));
    m_SendBuf[1] = m_SendBuf[2] = char(ReadJobLength - 6);
    m_SendBuf[12] = 0x1B;
    SiemensPpi::PutWord(m_SendBuf + 15, 0);
    m_SendBuf[17] = char(SiemensPpi::ReadVariable);
    m_SendBuf[31] = char(PPI_GetCheckSum(m_SendBuf + 4, 27));
    m_SendBuf[32] = SiemensPpi::EndDelimiter;
    m_RequestLength = ReadJobLength;
}

int CComPro_Siemens::PPI_getWriteReqPacket(quint8 station, quint8 area, quint8 access,
                                           const QList<unsigned short>& values, quint16 address, quint16 count)
{
    const int perValue = SiemensPpi::IsTimerOrCounter(area) ? SiemensPpi::ElementSize(area) : 2;
    const int d = perValue * count;
    if (d > MaxWriteData)
        return 0;
    const quint16 elements = SiemensPpi::IsTimerOrCounter(area) || SiemensPpi::IsAnalog(area) ? count : quint16(2 * count);
    PutJobHeader(station, area, access, address, elements);
    m_SendBuf[1] = m_SendBuf[2] = char(d + 31);
    m_SendBuf[12] = 0x1D;
    SiemensPpi::PutWord(m_SendBuf + 15, quint16(d + 4));
    m_SendBuf[17] = char(SiemensPpi::WriteVariable);
    m_SendBuf[31] = 0;
    m_SendBuf[32] = 0x04;
    SiemensPpi::PutWord(m_SendBuf + 33, quint16(8 * d));
    char* data = m_SendBuf + 35;
    for (unsigned short value : values) {
        // A timer's value is the last two of its five bytes, a counter's of its three.
        for (int pad = 0; pad < perValue - 2; ++pad)
            *data++ = 0;
        SiemensPpi::PutWord(data, value);
        data += 2;
    }
    m_SendBuf[35 + d] = char(PPI_GetCheckSum(m_SendBuf + 4, 31 + d));
    m_SendBuf[36 + d] = SiemensPpi::EndDelimiter;
    m_RequestLength = 37 + d;
    return m_RequestLength;
}

quint16 CComPro_Siemens::PPI_GetReadValue(quint8 station, quint8 access, quint8 area, quint16 count, int received,
                                          QList<unsigned short>& values) const
{
    const char* b = m_RecvBuf;
    int e = received - 1;
    while (e >= 1 && b[e] != SiemensPpi::EndDelimiter)
        --e;
    if (e < 1)
        return ResultNoAnswer;
    if (e < 25)
        return 257;
    if (quint8(b[5]) != station)
        return 256;
    if (quint8(b[1]) + 5 != e || quint8(b[2]) + 5 != e || quint8(b[19]) != SiemensPpi::ReadVariable)
        return 257;
    if (quint8(b[21]) != SiemensPpi::ItemOk)
        return 258;
    if (quint8(b[e - 1]) != PPI_GetCheckSum(b + 4, quint8(b[2])))
        return 259;

    int size = 2;
    quint8 transport = 0x04;
    int dataLength = count + 5;
    int lengthField = 8 * (count + 1);
    if (SiemensPpi::IsTimerOrCounter(area)) {
        size = SiemensPpi::ElementSize(area);
        transport = 0x09;
        dataLength = size * count + 4;
        lengthField = size * count;
    } else if (SiemensPpi::IsAnalog(area)) {
        dataLength = 2 * (count + 3);
        lengthField = 16 * (count + 1);
    }
    if (quint8(b[22]) != transport || SiemensPpi::WordAt(b + 15) != dataLength || SiemensPpi::WordAt(b + 23) != lengthField
        || 25 + dataLength - 4 > e - 1)
        return 260;

    const char* data = b + 25;
    for (int j = 0; j < count; ++j) {
        if (access == 1)
            values.append(quint16(quint8(data[size * j]) << 8));
        else if (SiemensPpi::IsTimerOrCounter(area))
            values.append(quint16(quint8(data[size * j + size - 2]) | (quint8(data[size * j + size - 1]) << 8)));
        else
            values.append(quint16(quint8(data[j]) | (quint8(data[j + 1]) << 8)));
    }
    return ResultOk;
}

quint16 CComPro_Siemens::LongestRead(quint8 area, bool)
{
    if (SiemensPpi::IsTimerOrCounter(area))
        return quint16(MaxReadData / SiemensPpi::ElementSize(area));
    if (SiemensPpi::IsAnalog(area))
        return quint16(MaxReadData / 2 - 1);
    return quint16(MaxReadData - 1);
}

quint16 CComPro_Siemens::Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                              QList<unsigned short>& values)
{
    // The element count of a byte area is one more than the count: its
    // field of 16 bits must hold it.
    if (station == 0 || (!SiemensPpi::IsTimerOrCounter(regType) && count == 0xFFFF))
        return ResultBadRequest;
    PPI_getReadReqPacket(station, regType, access, address, count);
    return RunJob([&]() -> quint16 {
        // The acknowledgement is not examined: the poll tells.
        ReceiveTelegram();
        const int received = FetchAnswer();
        if (received == NotPolled)
            return ResultSendFailed;
        return PPI_GetReadValue(station, access, regType, count, qMax(received, 0), values);
    });
}

quint16 CComPro_Siemens::Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                                QList<unsigned short>& values)
{
    if (values.size() != count || station == 0)
        return ResultBadRequest;
    if ((SiemensPpi::IsTimerOrCounter(regType) && access == 1) || regType == AreaInputs || regType == AreaAnalogInputs
        || regType == AreaSpecialMemory)
        return ResultOk;
    if (PPI_getWriteReqPacket(station, regType, access, values, address, count) == 0)
        return ResultBadRequest;
    return RunJob([&]() -> quint16 {
        if (!IsAcknowledgement(ReceiveTelegram())) {
            // Fetch whatever the controller holds, so that it is not left
            // waiting with an answer. When that is an acknowledgement, it is
            // this job's, late, and its answer follows.
            if (!IsAcknowledgement(PollAnswer()))
                return 229;
        }
        const int received = FetchAnswer();
        if (received == NotPolled) {
            // The poll is sent once more before the attempt is given up.
            PollAnswer();
            return ResultSendFailed;
        }
        if (received != SiemensPpi::WriteAnswerLength)
            return ResultRecvFailed;
        if (quint8(m_RecvBuf[5]) != station || quint8(m_RecvBuf[22]) != PPI_GetCheckSum(m_RecvBuf + 4, 18))
            return ResultBadAnswer;
        // A refused item is reported; the controller's mode is left alone.
        const quint8 item = quint8(m_RecvBuf[21]);
        return item == SiemensPpi::ItemOk ? quint16(ResultOk) : RefusedCode(item);
    });
}

bool CComPro_Siemens::ShackHands(quint8 station)
{
    if (station == 0)
        return false;
    char job[SiemensPpi::StartJobLength];
    memcpy(job, SiemensPpi::StartJob, SiemensPpi::StartJobLength);
    job[4] = char(station);
    job[SiemensPpi::StartJobLength - 2] = char(PPI_GetCheckSum(job + 4, SiemensPpi::StartJobLength - 6));
    SetPollStation(station);
    for (int attempt = 0; attempt <= m_Retries && !StopRequested(); ++attempt) {
        if (SendFrame(job, SiemensPpi::StartJobLength) <= 0)
            continue;
        if (ReceiveTelegram() != 0) {
            PollAnswer();
            break;
        }
    }
    return false;
}

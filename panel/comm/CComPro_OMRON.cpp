#include "CComPro_OMRON.h"

#include <cstring>

namespace OmronHostLink {

// FINS header of a command from the panel: ICF, RSV, GCT, DNA, DA1, DA2,
// SNA, SA1, SA2 (set by the access kind), SID.
const char FinsHeader[] = "80000200000000000000";
constexpr int HeaderAt = 6;
constexpr int SourceUnitAt = HeaderAt + 16;
constexpr int CommandAt = 26;
constexpr int DataAt = 42;          // values of a write request
constexpr int AnswerDataAt = 35;    // values of a read answer
constexpr int Trailer = 4;          // check, "*", CR
// Counters' present values lie this far above the timers' in area 0x89.
constexpr quint32 CounterFlag = 0x8000;

void PutUnit(char* at, quint8 station)
{
    BaseComProtocol::PutDecimalDigits(at, station, 2);
}

} // namespace OmronHostLink

int CComPro_OMRON::SealFrame(int body)
{
    PutHexDigits(m_SendBuf + body, GetFCSCheck(m_SendBuf, body), 2);
    m_SendBuf[body + 2] = '*';
    m_SendBuf[body + 3] = '\r';
    return body + OmronHostLink::Trailer;
}

int CComPro_OMRON::GetSendPackage(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                                  bool write, const QList<unsigned short>& values)
{
    std::memset(m_SendBuf, 0, sizeof m_SendBuf);
    const int length = OmronHostLink::DataAt + (write ? 4 * count : 0) + OmronHostLink::Trailer;
    const bool flagged = regType == RegCounterValues || access != 0;
    const quint32 word = flagged ? address + OmronHostLink::CounterFlag : address;
    // A unit number or an address that its field cannot hold would name
    // another unit or register.
    if (station > LastUnit || word > 0xFFFF || length > BufferSize)
        return 0;
    char* b = m_SendBuf;
    b[0] = '@';
    OmronHostLink::PutUnit(b + 1, station);
    b[3] = 'F';
    b[4] = 'A';
    b[5] = '0';
    std::memcpy(b + OmronHostLink::HeaderAt, OmronHostLink::FinsHeader, 20);
    if (access == 0) {
        b[OmronHostLink::SourceUnitAt] = 'F';
        b[OmronHostLink::SourceUnitAt + 1] = 'C';
    }
    std::memcpy(b + OmronHostLink::CommandAt, write ? "0102" : "0101", 4);
    PutHexDigits(b + 30, regType == RegCounterValues ? 0x89 : regType, 2);
    PutHexDigits(b + 32, word, 4);
    b[36] = '0';
    b[37] = '0';
    PutHexDigits(b + 38, count, 4);
    if (write) {
        for (int j = 0; j < count; ++j)
            PutHexDigits(b + OmronHostLink::DataAt + 4 * j, values.at(j), 4);
    }
    return SealFrame(length - OmronHostLink::Trailer);
}

quint16 CComPro_OMRON::CheckReceiveFrame(quint8 station, int n, int received, QList<unsigned short>& values,
                                         bool read) const
{
    const char* b = m_RecvBuf;
    const int check = OmronHostLink::AnswerDataAt + 4 * n;
    if (received != check + OmronHostLink::Trailer)
        return ResultBadAnswer;
    char unit[2];
    OmronHostLink::PutUnit(unit, station);
    if (b[1] != unit[0] || b[2] != unit[1] || HexDigitsValue(b + check, 2) != GetFCSCheck(b, check))
        return ResultBadAnswer;
    if (b[3] != 'F' || b[4] != 'A' || std::memcmp(b + 27, read ? "0101" : "0102", 4) != 0 || b[check + 2] != '*'
        || b[check + 3] != '\r')
        return ResultBadAnswer;
    // A Host Link error is reported; the unit's mode is left alone.
    if (b[5] != '0' || b[6] != '0')
        return ResultBadAnswer;
    for (int j = 0; j < n; ++j)
        values.append(quint16(HexDigitsValue(b + OmronHostLink::AnswerDataAt + 4 * j, 4)));
    return ResultOk;
}

QByteArray CComPro_OMRON::ShapeOf(const char* answer, int n) const
{
    const int length = LineAnswerLength(answer, n);
    const int check = length - OmronHostLink::Trailer;
    if (length > n || check < OmronHostLink::AnswerDataAt || answer[0] != '@' || answer[check + 2] != '*'
        || HexDigitsValue(answer + check, 2) != GetFCSCheck(answer, check))
        return QByteArray();
    const int unit = DecimalDigitsValue(answer + 1, 2);
    if (unit < 0)
        return QByteArray();
    const int data = check - OmronHostLink::AnswerDataAt;
    if (std::memcmp(answer + 27, "0101", 4) == 0 && data % 4 == 0)
        return StationShape(quint8(unit), QByteArray("read ") + QByteArray::number(data / 4));
    if (std::memcmp(answer + 27, "0102", 4) == 0 && data == 0)
        return StationShape(quint8(unit), "write");
    return QByteArray();
}

quint16 CComPro_OMRON::LongestRead(quint8, bool)
{
    return quint16((BufferSize - OmronHostLink::AnswerDataAt - OmronHostLink::Trailer) / 4);
}

quint16 CComPro_OMRON::Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                            QList<unsigned short>& values)
{
    if (count == 0)
        return ResultBadRequest;
    const int length = GetSendPackage(station, regType, access, address, count, false, values);
    if (length == 0)
        return ResultBadRequest;
    // The answer names no area or address: its command and length tell
    // one read's answer from another's.
    const AnswerLook look = StationLook(station, { QByteArray("read ") + QByteArray::number(count) }, false);
    const quint16 result = Exchange(quint16(length), &LineAnswerLength, look, [&](int received) {
        return CheckReceiveFrame(station, count, received, values, true);
    });
    // Every faulty read answer counts as a failed receive.
    return result == ResultBadAnswer ? quint16(ResultRecvFailed) : result;
}

quint16 CComPro_OMRON::Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                              QList<unsigned short>& values)
{
    if (count == 0 || values.size() != count)
        return ResultBadRequest;
    const int length = GetSendPackage(station, regType, access, address, count, true, values);
    if (length == 0)
        return ResultBadRequest;
    const AnswerLook look = StationLook(station, { QByteArray("write") }, false);
    return Exchange(quint16(length), &LineAnswerLength, look, [&](int received) {
        return CheckReceiveFrame(station, 0, received, values, false);
    });
}

int CComPro_OMRON::Command(quint8 station, const char* command)
{
    const int body = int(std::strlen(command)) + 3;
    m_SendBuf[0] = '@';
    OmronHostLink::PutUnit(m_SendBuf + 1, station);
    std::memcpy(m_SendBuf + 3, command, size_t(body - 3));
    const int length = SealFrame(body);
    if (Send(m_SendBuf, quint16(length)) <= 0)
        return -1;
    return Receive(m_RecvBuf, BufferSize, &LineAnswerLength);
}

bool CComPro_OMRON::ShackHands(quint8 station)
{
    if (station > LastUnit)
        return false;
    // Status read (MS), then status change (SC) to mode 02, MONITOR.
    for (int attempt = 0; attempt <= m_Retries && !StopRequested(); ++attempt) {
        if (Command(station, "MS") == 15 && m_RecvBuf[0] == '@')
            break;
    }
    for (int attempt = 0; attempt <= m_Retries && !StopRequested(); ++attempt) {
        const int received = Command(station, "SC02");
        if (received == 11 || (received > 0 && m_RecvBuf[0] == '@'))
            break;
    }
    return false;
}

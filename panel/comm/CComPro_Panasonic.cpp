#include "CComPro_Panasonic.h"

#include <cstring>

namespace Mewtocol {

struct Area
{
    quint8 regType;
    const char* command;    // after "R" or "W"
    int digits;             // of each address field
    quint32 offset;         // added to the device address
};

const Area Areas[] = {
    { 1, "CCX", 4, 0 },   { 2, "CCY", 4, 0 },   { 3, "CCR", 4, 0 }, { 4, "CCL", 4, 0 },
    { 5, "CCT", 4, 0 },   { 6, "CCC", 4, 0 },   { 7, "S", 4, 0 },   { 8, "K", 4, 0 },
    { 9, "DD", 5, 0 },    { 10, "DL", 5, 0 },   { 25, "DD", 5, 65536 }, { 26, "DL", 5, 65536 },
};

const Area* AreaOf(quint8 regType)
{
    for (const Area& area : Areas) {
        if (area.regType == regType)
            return &area;
    }
    return nullptr;
}

constexpr int CommandAt = 4;
constexpr int AnswerDataAt = 6;
constexpr int AnswerTrailer = 3;    // check, CR

} // namespace Mewtocol

int CComPro_Panasonic::GetSendPackage(quint8 station, quint8 regType, quint16 address, quint16 count, bool read,
                                      const QList<unsigned short>& values)
{
    std::memset(m_SendBuf, 0, sizeof m_SendBuf);
    const Mewtocol::Area* area = Mewtocol::AreaOf(regType);
    if (!area || station > LastStation)
        return 0;
    const quint32 first = address + area->offset;
    const quint32 last = first + count - 1;
    // A number beyond its field would name another register.
    if (last >= (area->digits == 4 ? 10000u : 100000u))
        return 0;
    const int commandLength = 1 + int(std::strlen(area->command));
    const int fields = Mewtocol::CommandAt + commandLength;
    const int length = fields + 2 * area->digits + (read ? 0 : 4 * count) + 3;
    if (length > BufferSize)
        return 0;
    char* b = m_SendBuf;
    b[0] = '%';
    PutDecimalDigits(b + 1, station, 2);
    b[3] = '#';
    b[4] = read ? 'R' : 'W';
    std::memcpy(b + 5, area->command, size_t(commandLength - 1));
    PutDecimalDigits(b + fields, first, area->digits);
    PutDecimalDigits(b + fields + area->digits, last, area->digits);
    char* data = b + fields + 2 * area->digits;
    if (!read) {
        // Each value low byte first.
        for (int j = 0; j < count; ++j, data += 4) {
            const quint16 v = values.at(j);
            PutHexDigits(data, quint16((v << 8) | (v >> 8)), 4);
        }
    }
    PutHexDigits(data, GetFCSCheck(b, int(data - b)), 2);
    data[2] = '\r';
    return length;
}

quint16 CComPro_Panasonic::CheckReceiveFrame(quint8 station, int count, int n, QList<unsigned short>& values,
                                             bool read) const
{
    const char* b = m_RecvBuf;
    if (n < 7)
        return 257;
    char own[2];
    PutDecimalDigits(own, station, 2);
    if (b[1] != own[0] || b[2] != own[1] || HexDigitsValue(b + n - 3, 2) != GetFCSCheck(b, n - 3))
        return 257;
    if (b[0] != '%')
        return 258;
    if (b[3] != '$')
        return 259;
    if (b[n - 1] != '\r')
        return 260;
    if (!read)
        return b[4] == 'W' ? quint16(ResultOk) : RefusedCode(AscToHex(b[4]));
    if (b[4] != m_SendBuf[4] || b[5] != m_SendBuf[5])
        return 261;
    // The values must fill the answer exactly: anything else would hand
    // the check characters on as data.
    if (n != Mewtocol::AnswerDataAt + 4 * count + Mewtocol::AnswerTrailer)
        return ResultBadAnswer;
    for (int j = 0; j < count; ++j) {
        const quint16 swapped = quint16(HexDigitsValue(b + Mewtocol::AnswerDataAt + 4 * j, 4));
        values.append(quint16((swapped << 8) | (swapped >> 8)));
    }
    return ResultOk;
}

QByteArray CComPro_Panasonic::ShapeOf(const char* answer, int n) const
{
    const int length = LineAnswerLength(answer, n);
    if (length < 7 || length > n || answer[0] != '%' || HexDigitsValue(answer + length - 3, 2) != GetFCSCheck(answer, length - 3))
        return QByteArray();
    const int station = DecimalDigitsValue(answer + 1, 2);
    if (station < 0)
        return QByteArray();
    // "!" and an error code: a refusal, which names the station only.
    if (answer[3] == '!')
        return StationShape(quint8(station));
    if (answer[3] != '$')
        return QByteArray();
    if (answer[Mewtocol::CommandAt] == 'W')
        return StationShape(quint8(station), "W");
    const int data = length - 3 - Mewtocol::AnswerDataAt;
    if (data < 0 || data % 4 != 0)
        return QByteArray();
    return StationShape(quint8(station), QByteArray(answer + Mewtocol::CommandAt, 2) + ' ' + QByteArray::number(data / 4));
}

quint16 CComPro_Panasonic::RunRequest(int length, quint8 station, quint16 count, QList<unsigned short>& values,
                                    bool read)
{
    // Every failed check makes the next attempt; the last one's code is
    // the result.
    quint16 failure = ResultBadAnswer;
    // The answer names no address: a read's command and count tell its
    // answer from another read's; every write answer looks the same. A
    // write answer of another command, a refusal, may be the answer an
    // earlier read of the station is owed.
    const AnswerLook look = StationLook(station, { read ? QByteArray(m_SendBuf + 4, 2) + ' ' + QByteArray::number(count)
                                                        : QByteArray("W") }, true);
    const quint16 result = BaseComProtocol::Exchange(quint16(length), &LineAnswerLength, look, [&](int n) {
        failure = CheckReceiveFrame(station, count, n, values, read);
        if (failure >= ResultRefused && TakeOwedRefusal(look))
            failure = ResultBadAnswer;
        return failure == ResultOk ? quint16(ResultOk) : quint16(ResultBadAnswer);
    });
    return result == ResultBadAnswer ? failure : result;
}

quint16 CComPro_Panasonic::LongestRead(quint8, bool)
{
    return quint16((BufferSize - Mewtocol::AnswerDataAt - Mewtocol::AnswerTrailer) / 4);
}

quint16 CComPro_Panasonic::Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                                QList<unsigned short>& values)
{
    Q_UNUSED(access)
    if (count == 0)
        return ResultBadRequest;
    const int length = GetSendPackage(station, regType, address, count, true, values);
    return length == 0 ? quint16(ResultBadRequest) : RunRequest(length, station, count, values, true);
}

quint16 CComPro_Panasonic::Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                                  QList<unsigned short>& values)
{
    if (count == 0 || values.size() != count || access == 1)
        return ResultBadRequest;
    const int length = GetSendPackage(station, regType, address, count, false, values);
    return length == 0 ? quint16(ResultBadRequest) : RunRequest(length, station, 0, values, false);
}

#include "ComPro_DeltaDVP.h"

#include "CharFrame.h"
#include "ModbusPdu.h"

#include <algorithm>

namespace DeltaDvpFrame {

constexpr quint8 ReadBits = 0x02;
constexpr quint8 ReadRegisters = 0x03;
constexpr quint8 ForceBit = 0x05;
constexpr quint8 WriteRegister = 0x06;
constexpr quint8 WriteRegisters = 0x10;

const Transport::AnswerLength AsciiAnswerLength = CharFrame::EndsAfterMark(':', '\n', 0);

} // namespace DeltaDvpFrame

using namespace DeltaDvpFrame;

int ComPro_DeltaDVP::OpenFrame(quint8 station, quint8 function)
{
    m_SendBuf[0] = ':';
    PutHexDigits(m_SendBuf + 1, station, 2);
    PutHexDigits(m_SendBuf + 3, function, 2);
    return 5;
}

quint16 ComPro_DeltaDVP::SealFrame(int at)
{
    PutHexDigits(m_SendBuf + at, GetLRCCheck(m_SendBuf, quint16(at)), 2);
    m_SendBuf[at + 2] = '\r';
    m_SendBuf[at + 3] = '\n';
    return quint16(at + 4);
}

int ComPro_DeltaDVP::AnswerFunction(quint8 station, int n, int minLength) const
{
    if (n <= minLength || HexDigitsValue(m_RecvBuf + 1, 2) != station)
        return -1;
    if (HexDigitsValue(m_RecvBuf + n - 4, 2) != GetLRCCheck(m_RecvBuf, quint16(n - 4)))
        return -1;
    return int(HexDigitsValue(m_RecvBuf + 3, 2));
}

QByteArray ComPro_DeltaDVP::ShapeOf(const char* answer, int n) const
{
    const int length = AsciiAnswerLength(answer, n);
    if (length < 11 || length > n || HexDigitsValue(answer + length - 4, 2) != GetLRCCheck(answer, quint16(length - 4)))
        return QByteArray();
    const quint8 station = quint8(HexDigitsValue(answer + 1, 2));
    const quint8 function = quint8(HexDigitsValue(answer + 3, 2));
    switch (function) {
    case ReadBits:
    case ReadRegisters:
        return StationShape(station, QByteArray::number(function) + ' '
                                         + QByteArray::number(HexDigitsValue(answer + 5, 2)));
    case ForceBit:
    case WriteRegister:
    case WriteRegisters:
        return length < 13 ? QByteArray() : StationShape(station, QByteArray::number(function) + ' ' + QByteArray(answer + 5, 4));
    default:
        // An exception names the station only, as every refusal's look.
        return function & 0x80 ? StationShape(station) : QByteArray();
    }
}

quint16 ComPro_DeltaDVP::LongestRead(quint8 regType, bool bits)
{
    return ModbusPdu::LongestRead(bits, regType == RegCounter32 ? 4 : 2);
}

quint16 ComPro_DeltaDVP::Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                              QList<unsigned short>& values)
{
    const quint8 function = access == 1 ? ReadBits : ReadRegisters;
    quint16 quantity = count;
    if (function == ReadRegisters && regType == RegCounter32 && address == LastCounter32 && count >= 2)
        quantity = 1;
    int at = OpenFrame(station, function);
    PutHexDigits(m_SendBuf + at, address, 4);
    PutHexDigits(m_SendBuf + at + 4, quantity, 4);
    const quint16 length = SealFrame(at + 8);

    // The answer names no address: its station, function and byte count
    // (four a counter, or two) tell one read's answer from another's.
    QList<int> byteCounts { function == ReadBits ? (count + 7) / 8 : 2 * quantity };
    if (function == ReadRegisters && regType == RegCounter32)
        byteCounts << 4 * quantity;
    QList<QByteArray> shapes;
    for (int byteCount : byteCounts)
        shapes << QByteArray::number(function) + ' ' + QByteArray::number(byteCount);
    const AnswerLook look = StationLook(station, shapes, true);
    return Exchange(length, AsciiAnswerLength, look, [&](int n) -> quint16 {
        const int answered = AnswerFunction(station, n, 9);
        if (answered < 0)
            return ResultBadAnswer;
        if (answered != function)
            return TakeOwedRefusal(look) ? quint16(ResultBadAnswer) : RefusedCode(quint8(answered));
        return function == ReadRegisters ? RegisterAnswer(n, regType, quantity, values)
                                         : BitAnswer(n, count, values);
    });
}

quint16 ComPro_DeltaDVP::RegisterAnswer(int n, quint8 regType, quint16 quantity,
                                        QList<unsigned short>& values) const
{
    const int byteCount = int(HexDigitsValue(m_RecvBuf + 5, 2));
    const int dataBytes = (n - 11) / 2;
    if (regType == RegCounter32 && byteCount == 4 * quantity && byteCount == dataBytes) {
        // Each counter high word first on the line; the panel keeps the low word first.
        for (int j = 0; j < quantity; ++j) {
            values.append(quint16(HexDigitsValue(m_RecvBuf + 11 + 8 * j, 4)));
            values.append(quint16(HexDigitsValue(m_RecvBuf + 7 + 8 * j, 4)));
        }
        return ResultOk;
    }
    if (byteCount != 2 * quantity || byteCount != dataBytes)
        return ResultBadAnswer;
    for (int j = 0; j < quantity; ++j)
        values.append(quint16(HexDigitsValue(m_RecvBuf + 7 + 4 * j, 4)));
    return ResultOk;
}

quint16 ComPro_DeltaDVP::BitAnswer(int n, quint16 count, QList<unsigned short>& values) const
{
    const int byteCount = int(HexDigitsValue(m_RecvBuf + 5, 2));
    // The data bytes must be there as well as counted.
    if (byteCount != (count + 7) / 8 || 2 * byteCount > n - 11)
        return ResultBadAnswer;
    auto dataByte = [this](int k) { return HexDigitsValue(m_RecvBuf + 7 + 2 * k, 2); };
    if (byteCount == 1) {
        values.append(quint16(dataByte(0)));
        return ResultOk;
    }
    for (int k = 0; k + 1 < byteCount; k += 2)
        values.append(quint16(dataByte(k) | (dataByte(k + 1) << 8)));
    if (byteCount % 2)
        values.append(quint16(dataByte(byteCount - 1)));
    return ResultOk;
}

quint16 ComPro_DeltaDVP::Writer(quint8 station, quint8, quint8 access, quint16 address, quint16 count,
                                QList<unsigned short>& values)
{
    // A bit needs its value; a register write whose byte count would not
    // fit its one byte is refused rather than sent with a wrong count.
    if (values.size() != count || values.isEmpty() || (access != 1 && count > MaxWriteRegisters))
        return ResultBadRequest;
    int at;
    if (access == 1) {
        at = OpenFrame(station, ForceBit);
        PutHexDigits(m_SendBuf + at, address, 4);
        PutHexDigits(m_SendBuf + at + 4, values.first() != 0 ? 0xFF00 : 0x0000, 4);
        at += 8;
    } else if (count == 1) {
        at = OpenFrame(station, WriteRegister);
        PutHexDigits(m_SendBuf + at, address, 4);
        PutHexDigits(m_SendBuf + at + 4, values.first(), 4);
        at += 8;
    } else {
        at = OpenFrame(station, WriteRegisters);
        PutHexDigits(m_SendBuf + at, address, 4);
        PutHexDigits(m_SendBuf + at + 4, count, 4);
        PutHexDigits(m_SendBuf + at + 8, quint8(2 * count), 2);
        at += 10;
        for (unsigned short value : values) {
            PutHexDigits(m_SendBuf + at, value, 4);
            at += 4;
        }
    }
    const quint8 function = quint8(HexDigitsValue(m_SendBuf + 3, 2));
    const quint16 length = SealFrame(at);

    // The answer echoes the address.
    const AnswerLook look = StationLook(station, { QByteArray::number(function) + ' ' + QByteArray(m_SendBuf + 5, 4) }, true);
    return Exchange(length, AsciiAnswerLength, look, [&](int n) -> quint16 {
        const int answered = AnswerFunction(station, n, 8);
        if (answered < 0)
            return ResultBadAnswer;
        if (answered != function)
            return TakeOwedRefusal(look) ? quint16(ResultBadAnswer) : RefusedCode(quint8(answered));
        return n >= 9 && std::equal(m_RecvBuf + 5, m_RecvBuf + 9, m_SendBuf + 5) ? ResultOk : ResultBadAnswer;
    });
}

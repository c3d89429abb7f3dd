#include "FxBus.h"

#include "CharFrame.h"

#include <cstring>

int FxBus::OpenFrame(const char* command)
{
    m_SendBuf[0] = Stx;
    const int length = int(std::strlen(command));
    std::memcpy(m_SendBuf + 1, command, size_t(length));
    return 1 + length;
}

quint16 FxBus::SealFrame(int etxAt)
{
    m_SendBuf[etxAt] = Etx;
    PutHexDigits(m_SendBuf + etxAt + 1, GetSumCheck(m_SendBuf, quint16(etxAt + 1), 1), 2);
    return quint16(etxAt + 3);
}

quint16 FxBus::Read(quint8, quint8, quint8, quint16 address, quint16 count, QList<unsigned short>& values)
{
    // A byte count its two digits cannot hold would ask for fewer words.
    if (count > MaxWriteWords)
        return ResultBadRequest;
    int at = OpenFrame(m_Commands.read);
    PutHexDigits(m_SendBuf + at, quint16(address * 2), 4);
    PutHexDigits(m_SendBuf + at + 4, quint8(count * 2), 2);
    const quint16 length = SealFrame(at + 6);
    // The answer names no address: its length alone tells one read's
    // answer from another's.
    const AnswerLook look = StationLook(0, { QByteArray("read ") + QByteArray::number(count) }, false);
    return Exchange(length, CharFrame::EndsAfterMark(Stx, Etx, 2), look,
                    [&](int n) { return ReadAnswer(n, count, values); });
}

QByteArray FxBus::ShapeOf(const char* answer, int n) const
{
    if (n < 1)
        return QByteArray();
    // A lone ACK answers every write; a read's frame tells its count by its length.
    if ((answer[0] & 0x7F) == Ack)
        return StationShape(0, "write");
    const int length = CharFrame::EndsAfterMark(Stx, Etx, 2)(answer, n);
    if (length < 8 || length > n || (length - 4) % 4 != 0)
        return QByteArray();
    QByteArray frame(answer, length);
    for (char& c : frame)
        c = char(c & 0x7F);
    if (!CharFrame::IsUpperByte(frame.constData() + length - 2, GetSumCheck(frame.constData(), quint16(length - 2), 1)))
        return QByteArray();
    return StationShape(0, QByteArray("read ") + QByteArray::number((length - 4) / 4));
}

quint16 FxBus::ReadAnswer(int n, quint16 count, QList<unsigned short>& values)
{
    const int expected = 4 * count + 4;
    if (n != expected)
        return ResultBadAnswer;
    // A line of 7 data bits with parity may hand over the parity bit as bit 7.
    for (int i = 0; i < n; ++i)
        m_RecvBuf[i] = char(m_RecvBuf[i] & 0x7F);
    if (m_RecvBuf[0] != Stx || m_RecvBuf[n - 3] != Etx
        || !CharFrame::IsUpperByte(m_RecvBuf + n - 2, GetSumCheck(m_RecvBuf, quint16(n - 2), 1)))
        return ResultBadAnswer;
    for (int j = 0; j < count; ++j) {
        const char* word = m_RecvBuf + 1 + 4 * j;
        values.append(quint16(HexDigitsValue(word, 2) | (HexDigitsValue(word + 2, 2) << 8)));
    }
    return ResultOk;
}

quint16 FxBus::Writer(quint8, quint8, quint8 access, quint16 address, quint16 count, QList<unsigned short>& values)
{
    // A bit write needs the value that tells on from off; a word write
    // whose byte count does not fit its two digits is refused rather than
    // sent with a count that names fewer bytes than it carries.
    if (values.size() != count || (access != 0 && values.isEmpty()) || (access == 0 && count > MaxWriteWords))
        return ResultBadRequest;
    int at;
    if (access == 0) {
        at = OpenFrame(m_Commands.wordWrite);
        PutHexDigits(m_SendBuf + at, quint16(address * 2), 4);
        PutHexDigits(m_SendBuf + at + 4, quint8(count * 2), 2);
        at += 6;
        for (unsigned short value : values) {
            PutHexDigits(m_SendBuf + at, value & 0xFF, 2);
            PutHexDigits(m_SendBuf + at + 2, value >> 8, 2);
            at += 4;
        }
    } else {
        // The bit device's own address, low byte first, not doubled.
        at = OpenFrame(values.first() != 0 ? m_Commands.bitOn : m_Commands.bitOff);
        PutHexDigits(m_SendBuf + at, address & 0xFF, 2);
        PutHexDigits(m_SendBuf + at + 2, address >> 8, 2);
        at += 4;
    }
    const quint16 length = SealFrame(at);
    // One ACK byte is the only good answer, the same for every write; it
    // has no frame, so it ends on silence.
    const AnswerLook look = StationLook(0, { QByteArray("write") }, false);
    return Exchange(length, Transport::AnswerLength(), look,
                    [&](int n) -> quint16 { return n == 1 && m_RecvBuf[0] == Ack ? ResultOk : ResultBadAnswer; });
}

#include "ComPro_ModbusTcp.h"

#include "ModbusPdu.h"

#include <cstring>

quint16 ComPro_ModbusTcp::BeginRequest(quint8 station, int pduLength)
{
    ++m_Transaction;
    ModbusPdu::PutWord(m_SendBuf, m_Transaction);
    ModbusPdu::PutWord(m_SendBuf + 2, 0);   // protocol identifier: Modbus
    ModbusPdu::PutWord(m_SendBuf + 4, quint16(pduLength + 1));
    m_SendBuf[6] = char(station);
    return quint16(HeaderSize + pduLength);
}

int ComPro_ModbusTcp::AnswerLength(const char* bytes, int received)
{
    if (received < LengthFieldEnd)
        return Transport::LengthNotYet;
    const int rest = ModbusPdu::Word(bytes + 4);
    // A length no answer has: the bytes in hand are all that is judged.
    if (rest < 2 || rest > MaxRest)
        return received;
    return LengthFieldEnd + rest;
}

ComPro_ModbusTcp::Frame ComPro_ModbusTcp::TakeFrame(int& received, int& length)
{
    while (received >= LengthFieldEnd) {
        const int rest = ModbusPdu::Word(m_RecvBuf + 4);
        // Behind the length field come at least the unit and the function,
        // and never more than the largest PDU: any other length means the
        // frames can no longer be told apart.
        if (rest < 2 || rest > MaxRest)
            return Frame::Garbled;
        length = LengthFieldEnd + rest;
        if (received < length)
            return Frame::Partial;
        if (ModbusPdu::Word(m_RecvBuf) == m_Transaction)
            return Frame::Ours;
        // Another transaction's answer: dropped, so that a flood of them
        // never fills the buffer.
        std::memmove(m_RecvBuf, m_RecvBuf + length, size_t(received - length));
        received -= length;
    }
    return Frame::Partial;
}

template <typename Judge>
quint16 ComPro_ModbusTcp::Transact(quint16 requestLength, quint8 station, Judge&& judge)
{
    return Exchange(requestLength, &AnswerLength, [&](int received) -> quint16 {
        // An answer is judged once its length field says it is whole, however
        // many pieces it came in. Receiving goes on within the bound of a
        // begun answer of that length, counted from the first bytes (a flood
        // of foreign answers cannot hold the channel for longer).
        qint64 startNs = -1;   // mostly the first bytes are the whole answer: no clock needed
        for (;;) {
            int length = 0;
            const Frame frame = TakeFrame(received, length);
            if (frame == Frame::Ours) {
                // Only a Modbus answer of the unit asked is an answer: another
                // protocol on the same port, or another unit behind a gateway,
                // says nothing of this request.
                if (ModbusPdu::Word(m_RecvBuf + 2) != 0 || quint8(m_RecvBuf[6]) != station)
                    return ResultBadAnswer;
                return judge(m_RecvBuf, length);
            }
            if (frame == Frame::Garbled
                || (startNs >= 0
                    && (Transport::NowNs() - startNs) / 1'000'000 >= Transport::BegunAnswerBoundMs(RecvTimeout(), length)))
                return ResultBadAnswer;
            if (startNs < 0)
                startNs = Transport::NowNs();
            // The rest of the answer at the front: its length counts from
            // the front, not from where the new bytes land.
            const int held = received;
            const auto rest = [this, held](const char*, int more) {
                const int whole = AnswerLength(m_RecvBuf, held + more);
                return whole > 0 ? qMax(1, whole - held) : whole;
            };
            const int n = Receive(m_RecvBuf + received, BufferSize - received, rest);
            if (n == 0)
                return received > 0 ? ResultBadAnswer : ResultNoAnswer;
            if (n < 0)
                return ResultRecvFailed;
            received += n;
        }
    });
}

quint16 ComPro_ModbusTcp::LongestRead(quint8, bool bits)
{
    return ModbusPdu::LongestRead(bits);
}

quint16 ComPro_ModbusTcp::Read(quint8 station, quint8, quint8 access, quint16 address, quint16 count,
                               QList<unsigned short>& values)
{
    if (station == 0)
        return ResultBadRequest;
    const quint8 function = access == 1 ? ModbusPdu::ReadCoils : ModbusPdu::ReadHoldingRegisters;
    const int pduLength = ModbusPdu::BuildRead(m_SendBuf + HeaderSize, function, address, count);
    const quint16 length = BeginRequest(station, pduLength);

    return Transact(length, station, [&](const char* answer, int n) -> quint16 {
        return ModbusPdu::ReadAnswer(answer + HeaderSize, n - HeaderSize, function, count, values);
    });
}

quint16 ComPro_ModbusTcp::Writer(quint8 station, quint8, quint8 access, quint16 address, quint16 count,
                                 QList<unsigned short>& values)
{
    if (station == 0 || values.size() != count)
        return ResultBadRequest;
    const int pduLength = ModbusPdu::BuildWrite(m_SendBuf + HeaderSize, access, address, values);
    if (pduLength == 0)
        return ResultBadRequest;
    const quint8 function = quint8(m_SendBuf[HeaderSize]);
    const quint16 length = BeginRequest(station, pduLength);

    return Transact(length, station, [&](const char* answer, int n) -> quint16 {
        return ModbusPdu::WriteAnswer(answer + HeaderSize, n - HeaderSize, function, address);
    });
}

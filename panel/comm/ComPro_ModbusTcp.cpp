#include "ComPro_ModbusTcp.h"

#include "ModbusPdu.h"

#include <QElapsedTimer>
#include <QTcpSocket>

void ComPro_ModbusTcp::DiscardStaleInput()
{
    QTcpSocket* socket = m_Link.GetSocket();
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Without an event loop the socket fetches what the system holds for it
    // only while it waits: look once without waiting, then drop it all.
    socket->waitForReadyRead(0);
    socket->readAll();
}

quint16 ComPro_ModbusTcp::BeginRequest(quint8 station, int pduLength)
{
    ++m_Transaction;
    DiscardStaleInput();
    ModbusPdu::PutWord(m_SendBuf, m_Transaction);
    ModbusPdu::PutWord(m_SendBuf + 2, 0);   // protocol identifier: Modbus
    ModbusPdu::PutWord(m_SendBuf + 4, quint16(pduLength + 1));
    m_SendBuf[6] = char(station);
    return quint16(HeaderSize + pduLength);
}

int ComPro_ModbusTcp::FindAnswer(int n) const
{
    int offset = 0;
    while (n - offset >= HeaderSize) {
        if (ModbusPdu::Word(m_RecvBuf + offset) == m_Transaction)
            return offset;
        // Another transaction's answer: skip it by its length field.
        offset += 6 + ModbusPdu::Word(m_RecvBuf + offset + 4);
    }
    return -1;
}

template <typename Judge>
quint16 ComPro_ModbusTcp::Transact(quint16 requestLength, Judge&& judge)
{
    return Exchange(Transport::Net, requestLength, [&](int n) -> quint16 {
        // Answers of earlier transactions may come before this one's: they
        // are skipped, and receiving goes on while the receive time-out has
        // not passed since the first bytes came (a flood of foreign answers
        // cannot hold the channel for longer).
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const int offset = FindAnswer(n);
            if (offset >= 0)
                return judge(m_RecvBuf + offset, n - offset);
            if (clock.elapsed() >= m_Link.GetRecvTimeout())
                return ResultBadAnswer;
            n = m_Link.NetRecv(m_RecvBuf);
            if (n == 0)
                return ResultNoAnswer;
            if (n < 0)
                return ResultRecvFailed;
        }
    });
}

quint16 ComPro_ModbusTcp::Read(quint8 station, quint8, quint8 access, quint16 address, quint16 count,
                               QList<unsigned short>& values)
{
    if (station == 0)
        return ResultBadRequest;
    const quint8 function = access == 1 ? ModbusPdu::ReadCoils : ModbusPdu::ReadHoldingRegisters;
    const int pduLength = ModbusPdu::BuildRead(m_SendBuf + HeaderSize, function, address, count);
    const quint16 length = BeginRequest(station, pduLength);

    return Transact(length, [&](const char* answer, int n) -> quint16 {
        if (n <= 8 || quint8(answer[6]) != station)
            return ResultBadAnswer;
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

    return Transact(length, [&](const char* answer, int n) -> quint16 {
        if (n <= 8 || quint8(answer[6]) != station)
            return ResultBadAnswer;
        return ModbusPdu::WriteAnswer(answer + HeaderSize, n - HeaderSize, function, address);
    });
}

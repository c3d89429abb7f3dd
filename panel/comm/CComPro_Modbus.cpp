#include "CComPro_Modbus.h"

#include "ModbusPdu.h"

#include <cstring>

quint16 CComPro_Modbus::SealFrame(int length)
{
    const quint16 crc = GetCRCCheck(m_SendBuf, quint16(length));
    m_SendBuf[length] = char(crc & 0xFF);
    m_SendBuf[length + 1] = char(crc >> 8);
    return quint16(length + 2);
}

int CComPro_Modbus::AnswerLength(const char* bytes, int received)
{
    // Station and function tell the rest: an exception is five bytes, a
    // read answer its byte count plus five, a write answer eight.
    if (received < 2)
        return Transport::LengthNotYet;
    const quint8 function = quint8(bytes[1]);
    if (function & ModbusPdu::ExceptionFlag)
        return 5;
    switch (function) {
    case ModbusPdu::ReadCoils:
    case ModbusPdu::ReadDiscreteInputs:
    case ModbusPdu::ReadHoldingRegisters:
    case ModbusPdu::ReadInputRegisters:
        return received < 3 ? Transport::LengthNotYet : 5 + quint8(bytes[2]);
    case ModbusPdu::WriteCoil:
    case ModbusPdu::WriteRegister:
    case ModbusPdu::WriteRegisters:
        return 8;
    default:
        return Transport::LengthUnknown;
    }
}

bool CComPro_Modbus::IsIntactAnswer(quint8 station, int n) const
{
    if (n <= 4 || quint8(m_RecvBuf[0]) != station)
        return false;
    const quint16 crc = quint16(quint8(m_RecvBuf[n - 2]) | (quint8(m_RecvBuf[n - 1]) << 8));
    return crc == GetCRCCheck(m_RecvBuf, quint16(n - 2));
}

int CComPro_Modbus::Send(const char* frame, quint16 length)
{
    if (m_Port)
        m_Port->KeepSilenceBeforeRequest();
    return BaseComProtocol::Send(frame, length);
}

BaseComProtocol::AnswerLook CComPro_Modbus::Look(quint8 station, quint8 function, const QList<int>& byteCounts,
                                                  const QByteArray& echo)
{
    const QByteArray head(1, char(function));
    QList<QByteArray> shapes;
    for (int byteCount : byteCounts)
        shapes << head + QByteArray::number(byteCount);
    if (!echo.isEmpty())
        shapes << head + echo;
    AnswerLook look = StationLook(station, shapes, true);
    look.refusal += head;
    return look;
}

QByteArray CComPro_Modbus::ShapeOf(const char* answer, int n) const
{
    const int length = AnswerLength(answer, n);
    if (length <= 4 || length > n)
        return QByteArray();
    const quint16 crc = quint16(quint8(answer[length - 2]) | (quint8(answer[length - 1]) << 8));
    if (crc != GetCRCCheck(answer, quint16(length - 2)))
        return QByteArray();
    const quint8 function = quint8(answer[1]);
    QByteArray shape = QByteArray(answer, 1) + char(function & ~ModbusPdu::ExceptionFlag);
    switch (function) {
    case ModbusPdu::WriteCoil:
    case ModbusPdu::WriteRegister:
    case ModbusPdu::WriteRegisters:
        return shape + QByteArray(answer + 2, 4);
    default:
        return function & ModbusPdu::ExceptionFlag ? shape : shape + QByteArray::number(quint8(answer[2]));
    }
}

bool CComPro_Modbus::IsOwedRefusal(const AnswerLook& look, quint8 function, int n)
{
    return n == 5 && quint8(m_RecvBuf[1]) == (function | ModbusPdu::ExceptionFlag) && TakeOwedRefusal(look);
}

quint16 CComPro_Modbus::LongestRead(quint8 regType, bool bits)
{
    return ModbusPdu::LongestRead(bits, regType == RegDoubleWord ? 4 : 2);
}

quint16 CComPro_Modbus::Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                             QList<unsigned short>& values)
{
    const bool inputTable = regType & RegInputTables;
    quint8 function;
    if (access == 1)
        function = inputTable ? ModbusPdu::ReadDiscreteInputs : ModbusPdu::ReadCoils;
    else
        function = inputTable ? ModbusPdu::ReadInputRegisters : ModbusPdu::ReadHoldingRegisters;

    m_SendBuf[0] = char(station);
    const quint16 length = SealFrame(1 + ModbusPdu::BuildRead(m_SendBuf + 1, function, address, count));

    const bool bits = access == 1;
    QList<int> byteCounts { bits ? (count + 7) / 8 : 2 * count };
    if (!bits && regType == RegDoubleWord)
        byteCounts << 4 * count;
    const AnswerLook look = Look(station, function, byteCounts);
    return Exchange(length, &AnswerLength, look, [&](int n) -> quint16 {
        if (!IsIntactAnswer(station, n) || IsOwedRefusal(look, function, n))
            return ResultBadAnswer;
        // The PDU lies between the station and the CRC.
        const char* pdu = m_RecvBuf + 1;
        const int pduLength = n - 3;
        // A 32-bit register answers four bytes; a device that answers two
        // per register is taken as it comes.
        if (regType == RegDoubleWord && quint8(pdu[0]) == function && quint8(pdu[1]) == 4 * count
            && pduLength == 4 * count + 2) {
            ModbusPdu::AppendWords(pdu + 2, 2 * count, values);
            return ResultOk;
        }
        return ModbusPdu::ReadAnswer(pdu, pduLength, function, count, values);
    });
}

quint16 CComPro_Modbus::Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                               QList<unsigned short>& values)
{
    if (values.size() != count || regType == RegReadOnly || (regType & RegInputTables))
        return ResultBadRequest;
    // A 32-bit register takes one or two words; a bit write carries one bit.
    if (access != 1 && regType == RegDoubleWord && (count < 1 || count > 2))
        return ResultBadRequest;

    m_SendBuf[0] = char(station);
    int pduLength;
    if (access != 1 && regType == RegDoubleWord) {
        char* pdu = m_SendBuf + 1;
        pdu[0] = char(ModbusPdu::WriteRegisters);
        ModbusPdu::PutWord(pdu + 1, address);
        ModbusPdu::PutWord(pdu + 3, 1);
        pdu[5] = 4;
        ModbusPdu::PutWord(pdu + 6, values.at(0));
        ModbusPdu::PutWord(pdu + 8, count == 2 ? values.at(1) : 0);
        pduLength = 10;
    } else {
        // Devices of this type expect the two words of a 32-bit value in the
        // opposite order.
        if (access != 1 && regType == RegSwappedPair && count == 2)
            values.swapItemsAt(0, 1);
        pduLength = ModbusPdu::BuildWrite(m_SendBuf + 1, access, address, values);
        if (pduLength == 0)
            return ResultBadRequest;
    }
    const quint8 function = quint8(m_SendBuf[1]);
    const quint16 length = SealFrame(1 + pduLength);

    // The answer echoes the address and the value (one coil or register)
    // or the quantity (several registers).
    const AnswerLook look = Look(station, function, {}, QByteArray(m_SendBuf + 2, 4));
    return Exchange(length, &AnswerLength, look, [&](int n) -> quint16 {
        if (!IsIntactAnswer(station, n) || IsOwedRefusal(look, function, n))
            return ResultBadAnswer;
        const quint16 answer = ModbusPdu::WriteAnswer(m_RecvBuf + 1, n - 3, function, address);
        if (answer == ResultOk && std::memcmp(m_RecvBuf + 4, m_SendBuf + 4, 2) != 0)
            return ResultBadAnswer;
        return answer;
    });
}

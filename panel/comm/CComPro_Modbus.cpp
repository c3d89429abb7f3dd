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

bool CComPro_Modbus::AnswerLook::Matches(const AnswerLook& other) const
{
    if (station != other.station || function != other.function || echo != other.echo)
        return false;
    const auto has = [](const AnswerLook& look, int count) {
        return count >= 0 && (look.byteCount == count || look.otherByteCount == count);
    };
    return echo.size() > 0 || has(other, byteCount) || has(other, otherByteCount);
}

void CComPro_Modbus::LetLateAnswersPass(const AnswerLook& next)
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
    while (m_Late.count > 0 && m_Port->LetAnswerBeforePass(m_Late.untilNs)) {
        const qint64 now = Transport::NowNs();
        if (m_Late.lateNs == 0)
            m_Late.lateNs = now - m_Late.firstSentNs;
        --m_Late.count;
        m_Late.untilNs = qMax(m_Late.untilNs, now + m_Late.count * m_Late.lateNs + marginNs);
    }
    m_Late = LateAnswers();
}

bool CComPro_Modbus::TakeOwedRefusal(quint8 station, quint8 function, int n)
{
    if (n != 5 || quint8(m_RecvBuf[1]) != (function | ModbusPdu::ExceptionFlag) || m_Late.count == 0
        || m_Late.look.station != station || m_Late.look.function != function)
        return false;
    --m_Late.count;
    return true;
}

void CComPro_Modbus::NoteLateAnswers(const AnswerLook& look)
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

quint16 CComPro_Modbus::Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                             QList<unsigned short>& values)
{
    const bool inputTable = regType & 0x80;
    quint8 function;
    if (access == 1)
        function = inputTable ? ModbusPdu::ReadDiscreteInputs : ModbusPdu::ReadCoils;
    else
        function = inputTable ? ModbusPdu::ReadInputRegisters : ModbusPdu::ReadHoldingRegisters;

    m_SendBuf[0] = char(station);
    const quint16 length = SealFrame(1 + ModbusPdu::BuildRead(m_SendBuf + 1, function, address, count));

    AnswerLook look;
    look.station = station;
    look.function = function;
    const bool bits = access == 1;
    look.byteCount = bits ? (count + 7) / 8 : 2 * count;
    if (!bits && regType == RegDoubleWord)
        look.otherByteCount = 4 * count;
    LetLateAnswersPass(look);
    const quint16 result = Exchange(length, &AnswerLength, [&](int n) -> quint16 {
        if (!IsIntactAnswer(station, n) || TakeOwedRefusal(station, function, n))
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
    NoteLateAnswers(look);
    return result;
}

quint16 CComPro_Modbus::Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                               QList<unsigned short>& values)
{
    if (values.size() != count || regType == RegReadOnly || regType > RegLastWritable)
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
    AnswerLook look;
    look.station = station;
    look.function = function;
    look.echo = QByteArray(m_SendBuf + 2, 4);
    LetLateAnswersPass(look);
    const quint16 result = Exchange(length, &AnswerLength, [&](int n) -> quint16 {
        if (!IsIntactAnswer(station, n) || TakeOwedRefusal(station, function, n))
            return ResultBadAnswer;
        const quint16 answer = ModbusPdu::WriteAnswer(m_RecvBuf + 1, n - 3, function, address);
        if (answer == ResultOk && std::memcmp(m_RecvBuf + 4, m_SendBuf + 4, 2) != 0)
            return ResultBadAnswer;
        return answer;
    });
    NoteLateAnswers(look);
    return result;
}

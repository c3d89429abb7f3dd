#include "ComPro_VorlexKz10bus.h"

#include "CharFrame.h"

bool ComPro_VorlexKz10bus::SetParameter(quint8 baudIndex, quint8 dataBits, quint8 stopBits, quint8 parity,
                                        quint16 recvTimeoutMs, quint16 delayMs, quint16 retries)
{
    if (!ComPro_FX3Ubus::SetParameter(baudIndex, dataBits, stopBits, parity, recvTimeoutMs, delayMs, retries))
        return false;
    m_Adaptive = baudIndex != Baud9600 && m_Port && m_Port->GetPortType() == 3;
    // A controller that does not take the speed now is caught by the
    // fall-back of the first request that fails.
    if (m_Adaptive)
        ModifyPLC_Baud(baudIndex);
    m_BaudIndex = baudIndex;
    m_Countdown = -1;
    return true;
}

bool ComPro_VorlexKz10bus::SendForAck(quint16 length)
{
    if (Send(m_SendBuf, length) <= 0)
        return false;
    // A lone control byte has no frame: it ends on silence.
    return Receive(m_RecvBuf, BufferSize, Transport::AnswerLength()) == 1 && m_RecvBuf[0] == Ack;
}

bool ComPro_VorlexKz10bus::IsOnline()
{
    m_SendBuf[0] = Enq;
    return SendForAck(1);
}

quint16 ComPro_VorlexKz10bus::MakeReqToModifyBaud(quint8 baudIndex)
{
    char code;
    switch (baudIndex) {
    case 4: code = '1'; break;   // 19200
    case 5: code = '2'; break;   // 38400
    case 6: code = '3'; break;   // 57600
    case 7: code = '5'; break;   // 115200
    default: code = '0'; break;
    }
    m_SendBuf[0] = Stx;
    m_SendBuf[1] = 'A';
    m_SendBuf[2] = code;
    return SealFrame(3);
}

bool ComPro_VorlexKz10bus::ModifyPLC_Baud(quint8 baudIndex)
{
    if (!m_Port || !m_Port->SetBaud(Baud9600))
        return false;
    if (!IsOnline() && !IsOnline())
        return false;
    if (baudIndex == Baud9600)
        return true;
    if (!SendForAck(MakeReqToModifyBaud(baudIndex)))
        return false;
    return m_Port->SetBaud(baudIndex) && IsOnline();
}

void ComPro_VorlexKz10bus::SelfAdaption()
{
    // A send failure says nothing about the controller's speed.
    if (m_Adaptive && m_LastResult != ResultOk && m_LastResult != ResultSendFailed) {
        int attempt = 0;
        while (attempt < FallBackAttempts && !ModifyPLC_Baud(Baud9600))
            ++attempt;
        m_Countdown = RequestsBeforeSwitchUp;
        return;
    }
    if (m_Countdown > 0) {
        --m_Countdown;
    } else if (m_Countdown == 0) {
        ModifyPLC_Baud(m_BaudIndex);
        m_Countdown = -1;
    }
}

quint16 ComPro_VorlexKz10bus::Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                                   QList<unsigned short>& values)
{
    SelfAdaption();
    m_LastResult = ComPro_FX3Ubus::Read(station, regType, access, address, count, values);
    return m_LastResult;
}

quint16 ComPro_VorlexKz10bus::Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                                     QList<unsigned short>& values)
{
    SelfAdaption();
    m_LastResult = ComPro_FX3Ubus::Writer(station, regType, access, address, count, values);
    return m_LastResult;
}

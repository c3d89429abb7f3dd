#pragma once
// Driver of protocol code 10: the FX3U driver for the maker's KZ10
// controller, which answers at 9600 baud after a reset and is switched to
// the configured speed with a speed-change request. After a failed request
// the driver brings the line back to 9600; a few good requests later it
// switches up again. Only COM2 in RS-422 mode (port type 3) adapts.
#include "ComPro_FX3Ubus.h"

class ComPro_VorlexKz10bus : public ComPro_FX3Ubus
{
public:
    bool SetParameter(quint8 baudIndex, quint8 dataBits, quint8 stopBits, quint8 parity, quint16 recvTimeoutMs,
                      quint16 delayMs, quint16 retries) override;
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    // One ENQ; true when the answer is exactly one ACK.
    bool IsOnline();
    // Builds the speed-change request for the baud index in the send buffer; returns its length.
    quint16 MakeReqToModifyBaud(quint8 baudIndex);
    // Switches the controller and the port to the baud index, proving at
    // 9600 first that the controller answers.
    bool ModifyPLC_Baud(quint8 baudIndex);
    // Before each request: fall back to 9600 after a failure, or switch up
    // when the count-down after a fall-back has run out.
    void SelfAdaption();

    static constexpr quint8 Baud9600 = 3;
    // Good requests at 9600 before the switch back up.
    static constexpr qint32 RequestsBeforeSwitchUp = 4;
    static constexpr int FallBackAttempts = 5;

private:
    // Sends what the send buffer holds and takes the answer; true for one ACK.
    bool SendForAck(quint16 length);

    bool m_Adaptive = false;
    quint8 m_BaudIndex = 0;
    qint32 m_Countdown = -1;
    quint16 m_LastResult = ResultOk;
};

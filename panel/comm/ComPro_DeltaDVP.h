#pragma once
// Driver of protocol code 5: Delta DVP controllers through their Modbus
// ASCII port (a colon, every byte as two hex digits, the LRC, CR LF). The
// device address is the Modbus address of the controller's device. Access
// kind 1 reads bits and forces one bit; register type 255 marks the 32-bit
// counters, whose registers answer four bytes each.
#include "BaseComProtocol.h"

class ComPro_DeltaDVP : public BaseComProtocol
{
public:
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    // The controller serves the reads of a Modbus device
    // (ModbusPdu::LongestRead): a 32-bit counter answers four bytes. A
    // longer register read would also ask for an answer whose one-byte
    // count cannot hold it.
    static quint16 LongestRead(quint8 regType, bool bits);

    static constexpr quint8 RegCounter32 = 255;
    // The last 32-bit counter: its read asks for one register whatever the count.
    static constexpr quint16 LastCounter32 = 0x0EFF;
    // The most registers one write carries: its byte count is one byte.
    static constexpr quint16 MaxWriteRegisters = 127;

protected:
    // The look of the first answer among late ones, as the requests' looks have them.
    QByteArray ShapeOf(const char* answer, int n) const override;

private:
    // Opens a frame: colon, station, function; returns the next position.
    int OpenFrame(quint8 station, quint8 function);
    // Closes the frame whose fields end before `at`: LRC, CR, LF; returns the length.
    quint16 SealFrame(int at);
    // Station, length (above minLength) and LRC of an answer of n bytes; the
    // answer's function on success, -1 when it is not intact.
    int AnswerFunction(quint8 station, int n, int minLength) const;
    quint16 RegisterAnswer(int n, quint8 regType, quint16 quantity, QList<unsigned short>& values) const;
    quint16 BitAnswer(int n, quint16 count, QList<unsigned short>& values) const;
};

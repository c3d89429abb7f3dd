#pragma once
// Driver of a Modbus RTU line on which the panel is the master (protocol
// codes 0 and 11). Register types with bit 7 set read the input tables
// (discrete inputs, input registers) and are never written: Modbus has no
// write to those tables, and a coil or holding write at the same address
// would change another of the device's values. Type 64 writes a pair of
// registers in exchanged order, type 113 is a 32-bit register of two words,
// and type 112 is not written.
#include "BaseComProtocol.h"

class CComPro_Modbus : public BaseComProtocol
{
public:
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    // The values are taken by reference: a pair written to register type 64
    // is left exchanged.
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    // A device's longest read (ModbusPdu::LongestRead); a 32-bit register
    // answers four bytes.
    static quint16 LongestRead(quint8 regType, bool bits);

    // Register types of special meaning.
    static constexpr quint8 RegSwappedPair = 64;
    static constexpr quint8 RegReadOnly = 112;
    static constexpr quint8 RegDoubleWord = 113;
    static constexpr quint8 RegInputTables = 0x80;   // a flag

    // Length of an RTU answer from its first bytes (Transport::AnswerLength).
    static int AnswerLength(const char* bytes, int received);

protected:
    // Every request goes out after the line's inter-frame silence
    // (ComPort::KeepSilenceBeforeRequest).
    int Send(const char* frame, quint16 length) override;

private:
    // What an answer to a request of the station and function must look
    // like: RTU answers name no request, so a late answer to one request
    // passes the checks of any later request of the same look. A read
    // answer is told by its byte count (a 32-bit register read takes either
    // of two), a write answer by its echo of the address and the value or
    // quantity (echo); a refusal names the function only.
    static AnswerLook Look(quint8 station, quint8 function, const QList<int>& byteCounts, const QByteArray& echo = {});
    // Whether the answer of n bytes is a refusal of the function that an
    // earlier request is owed (TakeOwedRefusal).
    bool IsOwedRefusal(const AnswerLook& look, quint8 function, int n);
    // The shape of an intact answer as Look makes them: a read's byte
    // count, a write's echo, a refusal's function.
    QByteArray ShapeOf(const char* answer, int n) const override;

    // Appends the CRC to the frame of length bytes in the send buffer; returns the new length.
    quint16 SealFrame(int length);
    // Station, length and CRC of an answer of n bytes in the receive buffer.
    bool IsIntactAnswer(quint8 station, int n) const;
};

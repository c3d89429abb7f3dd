#pragma once
// Driver of the Ethernet connection (protocol code 2): the panel is a Modbus
// TCP client of one device. Bit accesses go to coils, word accesses to
// holding registers, whatever the register type; the station is the unit
// identifier and may not be 0.
//
// Every request carries a transaction identifier of its own (counted up per
// request, kept across the retries of one request). Input left over from an
// earlier exchange is thrown away before a request is sent, and an answer is
// accepted only when it carries the request's identifier: an answer that
// arrives after its request timed out never lands at another request's
// addresses. An answer is complete when the length its header gives has
// arrived, whether it came in one piece or in several; it is taken only when
// its header names the Modbus protocol (identifier 0) and the unit asked,
// and its length field covers exactly the answer it carries.
#include "BaseComProtocol.h"

class ComPro_ModbusTcp : public BaseComProtocol
{
public:
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    // A device's longest read (ModbusPdu::LongestRead).
    static quint16 LongestRead(quint8 regType, bool bits);

    // Identifier of the last request sent.
    quint16 LastTransaction() const { return m_Transaction; }

    static constexpr int HeaderSize = 7;   // MBAP header, the unit identifier included

    // Length of the answer at the front of the bytes, from its header's
    // length field (Transport::AnswerLength).
    static int AnswerLength(const char* bytes, int received);

private:
    // Starts a request: a new transaction identifier and the MBAP header for
    // a PDU of pduLength bytes written to the send buffer (the link drops
    // stale input as it sends). Returns the request's total length.
    quint16 BeginRequest(quint8 station, int pduLength);
    // Runs the request cycle; judge(answer, length) examines the whole
    // answer frame that carries the request's transaction identifier, the
    // Modbus protocol identifier and the station as its unit.
    template <typename Judge>
    quint16 Transact(quint16 requestLength, quint8 station, Judge&& judge);

    // Where the received bytes stand: the current transaction's answer lies
    // whole at the start of the receive buffer, more bytes are needed, or
    // a length field no answer has makes the rest unreadable.
    enum class Frame { Ours, Partial, Garbled };
    // Drops whole answers of other transactions from the front of the
    // `received` bytes of the receive buffer; `length` is then the length of
    // the answer at the front.
    Frame TakeFrame(int& received, int& length);

    static constexpr int LengthFieldEnd = 6;   // transaction, protocol and length fields
    static constexpr int MaxRest = 254;        // unit and the largest PDU

    quint16 m_Transaction = 0;
};

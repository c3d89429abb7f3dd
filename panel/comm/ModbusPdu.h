#pragma once
// The parts of a Modbus request and answer that the serial (RTU) and the TCP
// master share: the protocol data unit behind the station or MBAP header,
// and the decoding of the data bytes of a read answer.
#include <QList>
#include <QtGlobal>

namespace ModbusPdu {

enum Function : quint8 {
    ReadCoils = 1,
    ReadDiscreteInputs = 2,
    ReadHoldingRegisters = 3,
    ReadInputRegisters = 4,
    WriteCoil = 5,
    WriteRegister = 6,
    WriteRegisters = 16,
    ExceptionFlag = 0x80
};

// Lengths of the PDU of an exception (function and code) and of the answer
// to a write (function, address, value or count): an answer of any other
// length is malformed.
constexpr int ExceptionLength = 2;
constexpr int WriteAnswerLength = 5;

// Most registers one write request carries: the byte count of the request
// is a single byte.
constexpr int MaxWriteRegisters = 127;

// The longest read a Modbus device serves: 125 registers or 2000 coils and
// discrete inputs, an answer of at most 250 data bytes; it refuses a longer
// one (exception 3), whatever its byte count could carry. Registers of
// bytesPerRegister bytes each (four for a 32-bit register) fit fewer.
quint16 LongestRead(bool bits, int bytesPerRegister = 2);
// The most registers a device takes in one write (function 16): 123.
constexpr int LongestWrite = 123;

// Writes the read PDU (function, address, count; 5 bytes) to pdu.
int BuildRead(char* pdu, quint8 function, quint16 address, quint16 count);

// Writes the PDU of a write of values from address: access kind 1 one coil
// (function 5, exactly one value), else one register (function 6) or
// several (function 16, at most MaxWriteRegisters). Returns the PDU length,
// 0 when the values do not fit such a request.
int BuildWrite(char* pdu, quint8 access, quint16 address, const QList<unsigned short>& values);

// The value of a big-endian 16-bit field.
quint16 Word(const char* bytes);
void PutWord(char* bytes, quint16 value);

// Judges the PDU of an answer (length bytes from the function code on) to a
// read with function and count and appends its values: a result code of
// BaseComProtocol (ResultOk, ResultBadAnswer or a refusal with the
// exception code). Coils and discrete inputs give bit i of the run in bit
// i mod 16 of value i / 16, registers one value each. Nothing is appended
// unless the answer is good.
quint16 ReadAnswer(const char* pdu, int length, quint8 function, int count, QList<unsigned short>& values);
// Judges the PDU of an answer to a write with function at address: the
// echo of the function and the address, or an exception.
quint16 WriteAnswer(const char* pdu, int length, quint8 function, quint16 address);

// Appends the coil bits of byteCount data bytes: two bytes per value, the
// first as the low byte, and a last value of the odd byte alone, so that bit
// i of the run is bit i mod 16 of value i / 16.
void AppendBits(const char* data, int byteCount, QList<unsigned short>& values);
// Appends wordCount values of two bytes each, high byte first.
void AppendWords(const char* data, int wordCount, QList<unsigned short>& values);

} // namespace ModbusPdu

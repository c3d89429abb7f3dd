/*
 * Builds Modbus request PDUs into the caller's buffer and judges the PDUs that come back; the
 * station or MBAP header and a CRC are left to the caller. BuildRead and BuildWrite store their
 * fields through PutWord. ReadAnswer and WriteAnswer test the length first, then for an exception,
 * then the echoed function, and only a good read reaches AppendBits or AppendWords. No state is
 * kept between calls, so the judging call needs the same function, count or address that was sent.
 */
#include "ModbusPdu.h"

#include "BaseComProtocol.h"

namespace ModbusPdu {

quint16 Word(const char* bytes)
{
    // The quint8 casts keep a byte of 0x80 or more from spreading its sign into the other half:
    // 0x12 0x84 gives 0x1284.
    return quint16((quint8(bytes[0]) << 8) | quint8(bytes[1]));
}

void PutWord(char* bytes, quint16 value)
{
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xFF);
}

quint16 LongestRead(bool bits, int bytesPerRegister)
{
    constexpr int longestData = 250;
    return quint16(bits ? 8 * longestData : longestData / bytesPerRegister);
}

int BuildRead(char* pdu, quint8 function, quint16 address, quint16 count)
{
    pdu[0] = char(function);
    PutWord(pdu + 1, address);
    PutWord(pdu + 3, count);
    return 5;
}

int BuildWrite(char* pdu, quint8 access, quint16 address, const QList<unsigned short>& values)
{
    const int count = values.size();
    if (access == 1) {
        if (count != 1)
            return 0;
        pdu[0] = char(WriteCoil);
        PutWord(pdu + 1, address);
        PutWord(pdu + 3, values.at(0) ? 0xFF00 : 0x0000);
        return 5;
    }
    // Tested ahead of the range check, so a single value goes out as function 6 and function 16
    // carries two or more: two registers give byte count 4 and a PDU of 10 bytes.
    if (count == 1) {
        pdu[0] = char(WriteRegister);
        PutWord(pdu + 1, address);
        PutWord(pdu + 3, values.at(0));
        return 5;
    }
    if (count < 1 || count > MaxWriteRegisters)
        return 0;
    pdu[0] = char(WriteRegisters);
    PutWord(pdu + 1, address);
    PutWord(pdu + 3, quint16(count));
    pdu[5] = char(2 * count);
    for (int i = 0; i < count; ++i)
        PutWord(pdu + 6 + 2 * i, values.at(i));
    return 6 + 2 * count;
}

void AppendBits(const char* data, int byteCount, QList<unsigned short>& values)
{
    // Bytes 01 02 03 give the values 0x0201 and 0x0003.
    for (int i = 0; i + 1 < byteCount; i += 2)
        values.append(quint16(quint8(data[i]) | (quint8(data[i + 1]) << 8)));
    if (byteCount % 2)
        values.append(quint8(data[byteCount - 1]));
}

void AppendWords(const char* data, int wordCount, QList<unsigned short>& values)
{
    for (int i = 0; i < wordCount; ++i)
        values.append(Word(data + 2 * i));
}

quint16 ReadAnswer(const char* pdu, int length, quint8 function, int count, QList<unsigned short>& values)
{
    if (length < 2)
        return BaseComProtocol::ResultBadAnswer;
    const quint8 answered = quint8(pdu[0]);
    if (answered == (function | ExceptionFlag))
        return length == ExceptionLength ? BaseComProtocol::RefusedCode(quint8(pdu[1]))
                                         : quint16(BaseComProtocol::ResultBadAnswer);
    if (answered != function)
        return BaseComProtocol::ResultBadAnswer;
    const int byteCount = quint8(pdu[1]);
    const bool bits = function == ReadCoils || function == ReadDiscreteInputs;
    // Ten coils need (10 + 7) / 8 = 2 data bytes and a PDU of 4. Both lengths must match, because
    // the appending functions do not check how much has come.
    if (byteCount != (bits ? (count + 7) / 8 : 2 * count) || length != byteCount + 2)
        return BaseComProtocol::ResultBadAnswer;
    if (bits)
        AppendBits(pdu + 2, byteCount, values);
    else
        AppendWords(pdu + 2, count, values);
    return BaseComProtocol::ResultOk;
}

quint16 WriteAnswer(const char* pdu, int length, quint8 function, quint16 address)
{
    if (length < 2)
        return BaseComProtocol::ResultBadAnswer;
    const quint8 answered = quint8(pdu[0]);
    if (answered == (function | ExceptionFlag))
        return length == ExceptionLength ? BaseComProtocol::RefusedCode(quint8(pdu[1]))
                                         : quint16(BaseComProtocol::ResultBadAnswer);
    if (answered != function || length != WriteAnswerLength || Word(pdu + 1) != address)
        return BaseComProtocol::ResultBadAnswer;
    return BaseComProtocol::ResultOk;
}

} // namespace ModbusPdu

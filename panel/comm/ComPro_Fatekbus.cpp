#include "ComPro_Fatekbus.h"

#include "CharFrame.h"

#include <cstring>

namespace FatekFrame {

constexpr char FatekStx = 0x02;
constexpr char FatekEtx = 0x03;

const char* const ReadStatusesCommand = "44";
const char* const ReadRegistersCommand = "46";
const char* const WriteRegistersCommand = "47";
const char* const ControlBitCommand = "42";

// The element a register type reads: a name, and whether it holds statuses
// (16 per value) rather than registers. Types 1-4 read bit elements as
// words; only types 2-4 have a single bit to set, types 7-12 registers to
// write, and a write to any other element is refused.
struct Element
{
    const char* readName;
    bool statuses;
    char bitName;            // 0: no bit write
    const char* writeName;   // null: registers not written
};

const Element* ElementOf(quint8 regType)
{
    static const Element elements[] = {
        { "WX", false, 0, nullptr },   // 1 inputs X
        { "WY", false, 'Y', nullptr }, // 2 outputs Y
        { "WM", false, 'M', nullptr }, // 3 internal relays M
        { "WS", false, 'S', nullptr }, // 4 step relays S
        { "T", true, 0, nullptr },     // 5 timer statuses
        { "C", true, 0, nullptr },     // 6 counter statuses
        { "R0", false, 0, "R0" },      // 7 data registers R
        { "D0", false, 0, "D0" },      // 8 data registers D
        { "RT", false, 0, "RT" },      // 9 timer registers
        { "RC", false, 0, "RC" },      // 10 counter registers
        { "F0", false, 0, "F0" },      // 11 file registers
        { "DRC", false, 0, "DRC" },    // 12 32-bit counter registers
    };
    if (regType < 1 || regType > 12)
        return nullptr;
    return &elements[regType - 1];
}

// The characters of a read answer around its values: STX, station,
// command, error digit, then sum and ETX.
constexpr int AnswerFrameBytes = 6 + 3;

// The hex digits of one value of a read answer.
int DigitsPerValue(const Element* element, quint8 regType)
{
    if (element && element->statuses)
        return 16;
    return regType == ComPro_Fatekbus::RegCounter32 ? 8 : 4;
}

} // namespace FatekFrame

using namespace FatekFrame;

void ComPro_Fatekbus::SpiltAddr(quint16 address, quint8 digits[4])
{
    digits[0] = quint8(address / 1000);
    digits[1] = quint8(address % 1000 / 100);
    digits[2] = quint8(address % 100 / 10);
    digits[3] = quint8(address % 10);
}

int ComPro_Fatekbus::OpenFrame(quint8 station, const char* command)
{
    m_SendBuf[0] = FatekStx;
    PutHexDigits(m_SendBuf + 1, station, 2);
    m_SendBuf[3] = command[0];
    m_SendBuf[4] = command[1];
    return 5;
}

int ComPro_Fatekbus::PutElement(int at, const char* name, quint16 address)
{
    const int length = int(std::strlen(name));
    std::memcpy(m_SendBuf + at, name, size_t(length));
    at += length;
    quint8 digits[4];
    SpiltAddr(address, digits);
    for (quint8 digit : digits)
        m_SendBuf[at++] = HexToAsc(digit);
    return at;
}

quint16 ComPro_Fatekbus::SealFrame(int at)
{
    PutHexDigits(m_SendBuf + at, GetSumCheck(m_SendBuf, quint16(at), 0), 2);
    m_SendBuf[at + 2] = FatekEtx;
    return quint16(at + 3);
}

bool ComPro_Fatekbus::IsIntactAnswer(quint8 station, int n, int minLength) const
{
    return n > minLength && CharFrame::IsUpperByte(m_RecvBuf + 1, station)
        && HexDigitsValue(m_RecvBuf + n - 3, 2) == GetSumCheck(m_RecvBuf, quint16(n - 3), 0);
}

QByteArray ComPro_Fatekbus::ShapeOf(const char* answer, int n) const
{
    const int length = CharFrame::EndsAfterMark(FatekStx, FatekEtx, 0)(answer, n);
    if (length < 9 || length > n || HexDigitsValue(answer + length - 3, 2) != GetSumCheck(answer, quint16(length - 3), 0))
        return QByteArray();
    const quint8 station = quint8(HexDigitsValue(answer + 1, 2));
    // An error digit makes the answer a refusal, which names the station only.
    if (answer[5] != '0')
        return StationShape(station);
    const QByteArray command(answer + 3, 2);
    if (command == ReadStatusesCommand || command == ReadRegistersCommand)
        return StationShape(station, command + ' ' + QByteArray::number(length));
    return StationShape(station, command);
}

quint16 ComPro_Fatekbus::LongestRead(quint8 regType, bool)
{
    const Element* element = ElementOf(regType);
    if (element && element->statuses)
        return 15;
    return quint16(qMin<int>(MaxRegisters, (BufferSize - AnswerFrameBytes) / DigitsPerValue(element, regType)));
}

quint16 ComPro_Fatekbus::Read(quint8 station, quint8 regType, quint8, quint16 address, quint16 count,
                              QList<unsigned short>& values)
{
    const Element* element = ElementOf(regType);
    if (station == 0 || !element || count > LongestRead(regType, false))
        return ResultBadRequest;
    const char* command = element->statuses ? ReadStatusesCommand : ReadRegistersCommand;
    int at = OpenFrame(station, command);
    if (element->statuses) {
        m_SendBuf[at] = HexToAsc(quint8(count & 0xF));
        m_SendBuf[at + 1] = '0';
    } else {
        PutHexDigits(m_SendBuf + at, count, 2);
    }
    at = PutElement(at + 2, element->readName, address);
    const quint16 length = SealFrame(at);

    // The answer names no element: its command and length tell one read's
    // answer from another's, and a refusal names the station only.
    const int digitsPerValue = DigitsPerValue(element, regType);
    const int answerLength = AnswerFrameBytes + digitsPerValue * count;
    const AnswerLook look = StationLook(station, { QByteArray(command) + ' ' + QByteArray::number(answerLength) }, true);
    return Exchange(length, CharFrame::EndsAfterMark(FatekStx, FatekEtx, 0), look, [&](int n) -> quint16 {
        if (!IsIntactAnswer(station, n, 7))
            return ResultBadAnswer;
        const char error = m_RecvBuf[5];
        if (error != '0')
            return TakeOwedRefusal(look) ? quint16(ResultBadAnswer) : RefusedCode(AscToHex(error));
        if (m_RecvBuf[3] != command[0] || m_RecvBuf[4] != command[1])
            return ResultBadAnswer;
        // The data must fill the answer: a longer one answers a read of
        // more values.
        if (n != answerLength)
            return ResultBadAnswer;
        for (int k = 0; k < count; ++k) {
            const char* data = m_RecvBuf + 6 + digitsPerValue * k;
            if (element->statuses) {
                quint16 value = 0;
                for (int j = 0; j < 16; ++j)
                    value |= quint16((data[j] == '1' ? 1 : 0) << j);
                values.append(value);
            } else if (regType == RegCounter32) {
                values.append(quint16(HexDigitsValue(data + 4, 4)));
                values.append(quint16(HexDigitsValue(data, 4)));
            } else {
                values.append(quint16(HexDigitsValue(data, 4)));
            }
        }
        return ResultOk;
    });
}

quint16 ComPro_Fatekbus::Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                                QList<unsigned short>& values)
{
    // Inputs X and the timer and counter statuses have neither a bit to set
    // nor registers to write: such a write is refused, never reported done.
    const Element* element = ElementOf(regType);
    if (values.size() != count || station == 0 || !element || count == 0)
        return ResultBadRequest;
    const char* command;
    int at;
    if (access == 1) {
        if (count != 1 || !element->bitName)
            return ResultBadRequest;
        command = ControlBitCommand;
        at = OpenFrame(station, command);
        m_SendBuf[at++] = values.first() != 0 ? '3' : '4';
        const char name[] = { element->bitName, 0 };
        at = PutElement(at, name, address);
    } else {
        const bool counter32 = regType == RegCounter32;
        // One 32-bit register per request; others as many as the count's two
        // digits name and the send buffer holds: STX, station, command,
        // count, name and number, four digits a value, sum and ETX.
        if (!element->writeName)
            return ResultBadRequest;
        const int length = 5 + 2 + int(std::strlen(element->writeName)) + 4 + 4 * count + 3;
        if (count > (counter32 ? 2 : MaxRegisters) || length > BufferSize)
            return ResultBadRequest;
        command = WriteRegistersCommand;
        at = OpenFrame(station, command);
        PutHexDigits(m_SendBuf + at, counter32 ? count - 1 : count, 2);
        at = PutElement(at + 2, element->writeName, address);
        // A 32-bit register is held low word first and sent high word first.
        for (int i = 0; i < count; ++i) {
            const unsigned short value = counter32 ? values.at(count - 1 - i) : values.at(i);
            PutHexDigits(m_SendBuf + at, value, 4);
            at += 4;
        }
    }
    const quint16 length = SealFrame(at);

    // Every answer to a write of the command looks the same.
    const AnswerLook look = StationLook(station, { QByteArray(command) }, true);
    return Exchange(length, CharFrame::EndsAfterMark(FatekStx, FatekEtx, 0), look, [&](int n) -> quint16 {
        if (!IsIntactAnswer(station, n, 5))
            return ResultBadAnswer;
        const char error = m_RecvBuf[5];
        const bool echoed = m_RecvBuf[3] == command[0] && m_RecvBuf[4] == command[1];
        if (echoed)
            return error == '0' ? ResultOk : ResultBadAnswer;
        if (error == '0' || TakeOwedRefusal(look))
            return ResultBadAnswer;
        return RefusedCode(AscToHex(error));
    });
}

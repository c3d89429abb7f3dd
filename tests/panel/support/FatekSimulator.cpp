/*
 * Plays a Fatek controller from named tables of bits and registers. FrameLength cuts a request at
 * its ETX; Answer checks its sum and station, parses the element it names, then reads or writes
 * the tables. Its reply repeats the command and carries one error character, '0' for success,
 * before any data. Tests reach the same tables through the accessors, which hold m_Mutex.
 */
#include "FatekSimulator.h"

#include <QMutexLocker>

namespace FatekSimulatorFrames {

constexpr char Stx = 0x02;
constexpr char Etx = 0x03;

// An element: its letters, then its number, whose digits a number above
// 9999 extends with a letter (A for 10, ...) in the first place.
struct Element
{
    QString name;
    // Stays -1 when the text could not be parsed, which Answer refuses.
    int number = -1;
    int length = 0;   // characters used
};

// Splits "M0012" with four digits into the name M, number 12 and length 5. Text after the digits
// is not looked at; a caller that allows none compares the length.
Element ParseElement(const QByteArray& text, int digits)
{
    Element e;
    int i = 0;
    while (i < text.size() && text.at(i) >= 'A' && text.at(i) <= 'Z')
        ++i;
    // "R0", "D0" and "F0" carry a fifth digit; the letters stop before it.
    e.name = QString::fromLatin1(text.left(i));
    const QByteArray number = text.mid(i, digits);
    // Too few characters are left for the number, which stays -1.
    if (number.size() != digits)
        return e;
    int value = 0;
    for (char c : number) {
        const int digit = c >= 'A' ? c - 'A' + 10 : c - '0';
        if (digit < 0 || digit > 35)
            return e;
        value = value * 10 + digit;
    }
    e.number = value;
    e.length = i + digits;
    return e;
}

// The number of digits after a name: five for R, D and F, else four.
int DigitsOf(const QByteArray& text)
{
    // The 0 after the letter tells R, D and F from RT, RC and DRC, whose numbers have four digits:
    // "R00012" is R 12, "RT0012" is RT 12.
    return text.startsWith("R0") || text.startsWith("D0") || text.startsWith("F0") ? 5 : 4;
}

} // namespace FatekSimulatorFrames

using namespace FatekSimulatorFrames;

FatekSimulator::FatekSimulator(const QString& device, quint8 station) : PtyDeviceSimulator(device, station)
{
    for (const char* name : { "X", "Y", "M", "S", "T", "C" })
        m_Bits.insert(name, QVector<quint8>(Elements, 0));
    // DRC has a table of its own, so writing it does not change RC.
    for (const char* name : { "R", "D", "RT", "RC", "F", "DRC" })
        m_Registers.insert(name, QVector<quint32>(Elements, 0));
}

bool FatekSimulator::Bit(const QString& name, int number) const
{
    QMutexLocker lock(&m_Mutex);
    // An unknown name or a number out of range reads as off.
    return m_Bits.value(name).value(number);
}

void FatekSimulator::SetBit(const QString& name, int number, bool on)
{
    QMutexLocker lock(&m_Mutex);
    // The name must be one the constructor entered and the number below Elements, as nothing is
    // checked here.
    m_Bits[name][number] = on;
}

quint32 FatekSimulator::Register(const QString& name, int number) const
{
    QMutexLocker lock(&m_Mutex);
    return m_Registers.value(name).value(number);
}

void FatekSimulator::SetRegister(const QString& name, int number, quint32 value)
{
    QMutexLocker lock(&m_Mutex);
    m_Registers[name][number] = value;
}

int FatekSimulator::FrameLength(const QByteArray& pending) const
{
    if (pending.isEmpty())
        return 0;
    if (pending.at(0) != Stx)
        return -1;
    const int etx = pending.indexOf(Etx);
    // With no ETX yet, 0 asks for more bytes.
    return etx < 0 ? 0 : etx + 1;
}

QByteArray FatekSimulator::Answer(const QByteArray& request, Fault fault)
{
    // STX, station, command, fields, sum over all of them from STX, ETX.
    const int n = request.size();
    // Eight characters are the least: STX, two each for station, command and sum, and ETX. A
    // request with a wrong sum or for another station gets no answer.
    if (n < 8 || request.mid(n - 3, 2) != HexText(SumOf(request.left(n - 3)), 2)
        || request.mid(1, 2) != HexText(m_Station, 2))
        return {};
    const QByteArray command = request.mid(3, 2);
    const QByteArray fields = request.mid(5, n - 8);
    QByteArray data;
    // A requested error skips every branch below, so such a request changes nothing in the tables.
    char error = fault == Fault::ErrorCode ? '2' : '0';
    bool ok = true;
    if (error == '0' && (command == "44" || command == "46")) {
        // The count is two hex digits: "10" asks for 16.
        const int count = fields.left(2).toInt(&ok, 16);
        const QByteArray text = fields.mid(2);
        const Element e = ParseElement(text, DigitsOf(text));
        // A W before a bit area reads its bits as words: WM0016 starts at M16.
        const bool wordOfBits = e.name.size() == 2 && e.name.startsWith('W');
        const QString area = wordOfBits ? e.name.mid(1) : e.name;
        // Characters left over after the element make the request wrong as well.
        if (!ok || e.number < 0 || e.length != text.size())
            error = '3';
        else if (command == "44" && m_Bits.contains(area) && !wordOfBits && e.number + count <= Elements) {
            // One character per bit, unlike the packed words of command 46.
            for (int k = 0; k < count; ++k)
                data += m_Bits[area].at(e.number + k) ? '1' : '0';
        } else if (command == "46" && wordOfBits && m_Bits.contains(area) && e.number + 16 * count <= Elements) {
            for (int k = 0; k < count; ++k) {
                quint16 word = 0;
                // The lowest number goes into bit 0. Two words from WM0016 cover M16 to M47.
                for (int b = 0; b < 16; ++b)
                    word |= quint16(m_Bits[area].at(e.number + 16 * k + b) << b);
                data += HexText(word, 4);
            }
        } else if (command == "46" && m_Registers.contains(area) && e.number + count <= Elements) {
            // A DRC register takes eight digits, the others four.
            for (int k = 0; k < count; ++k)
                data += HexText(m_Registers[area].at(e.number + k), area == "DRC" ? 8 : 4);
        } else {
            error = '3';
        }
    } else if (error == '0' && command == "47") {
        const int countField = fields.left(2).toInt(&ok, 16);
        const QByteArray text = fields.mid(2);
        const Element e = ParseElement(text, DigitsOf(text));
        const bool counter32 = e.name == "DRC";
        // A 32-bit register's write carries one word more than its count field says.
        const int words = counter32 ? countField + 1 : countField;
        const QByteArray values = text.mid(e.length);
        // The values must be exactly as long as the count says, four digits a word, before
        // anything is stored.
        if (!ok || e.number < 0 || !m_Registers.contains(e.name) || values.size() != 4 * words
            || e.number + words > Elements) {
            error = '3';
        } else if (counter32) {
            quint32 value = 0;
            // The high word comes first: "00012345" is 0x00012345.
            for (int k = 0; k < words; ++k)
                value = (value << 16) | quint32(values.mid(4 * k, 4).toUInt(&ok, 16));
            quint32& target = m_Registers["DRC"][e.number];
            // A count field of 0 means one word, which replaces the low half and keeps the high
            // one: 0x00012345 written with "0007" becomes 0x00010007.
            target = words == 1 ? ((target & 0xFFFF0000u) | value) : value;
        } else {
            for (int k = 0; k < words; ++k)
                m_Registers[e.name][e.number + k] = values.mid(4 * k, 4).toUInt(&ok, 16);
        }
    } else if (error == '0' && command == "42") {
        // The action stands before the element: "3M0005" sets M5 and "4M0005" clears it.
        const char action = fields.at(0);
        const Element e = ParseElement(fields.mid(1), 4);
        if (e.number < 0 || !m_Bits.contains(e.name) || e.number >= Elements || (action != '3' && action != '4'))
            error = '3';
        else
            m_Bits[e.name][e.number] = action == '3';
    } else if (error == '0') {
        // The command is none of those above.
        error = '4';
    }
    // After a refusal or a write, data is empty and the error character ends the body.
    const QByteArray body = Stx + HexText(m_Station, 2) + command + error + data;
    // The sum starts at STX, as in a request; a bad check is one too high, wrapping from 0xFF to
    // 0.
    const quint8 sum = quint8(SumOf(body) + (fault == Fault::BadCheck ? 1 : 0));
    return body + HexText(sum, 2) + Etx;
}

FatekSimulator::~FatekSimulator()
{
    // The thread has to stop while the tables and this class's overrides still exist.
    Finish();
}

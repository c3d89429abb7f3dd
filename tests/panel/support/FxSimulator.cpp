/*
 * Cuts the incoming bytes into ENQ probes and STX frames, checks a frame's sum and carries its
 * command out on one array of words. FrameLength finds where a request ends, and Answer counts on
 * that when it indexes the request without testing its length. The public accessors lock m_Mutex
 * for themselves; Answer takes no lock of its own.
 */
#include "FxSimulator.h"

#include <QMutexLocker>

namespace FxSimulatorFrames {

int Hex(const QByteArray& bytes, int at, int digits, bool* ok)
{
    return bytes.mid(at, digits).toInt(ok, 16);
}

} // namespace FxSimulatorFrames

using namespace FxSimulatorFrames;

FxSimulator::FxSimulator(const QString& device, int station) : PtyDeviceSimulator(device, station), m_Words(Words, 0) {}

QByteArray FxSimulator::Frame(const QByteArray& body, bool spoilSum)
{
    const QByteArray checked = body + Etx;
    // A spoiled sum wraps within its byte, FF becoming 00, so the frame keeps its length.
    return Stx + checked + HexText(quint8(SumOf(checked) + (spoilSum ? 1 : 0)), 2);
}

quint16 FxSimulator::Word(int wordAddress) const
{
    QMutexLocker lock(&m_Mutex);
    return m_Words.at(wordAddress);
}

void FxSimulator::SetWord(int wordAddress, quint16 value)
{
    QMutexLocker lock(&m_Mutex);
    m_Words[wordAddress] = value;
}

bool FxSimulator::Bit(int bitAddress) const
{
    // Bit 35 is bit 3 of word 2; Word does the locking.
    return Word(bitAddress / 16) & (1 << (bitAddress % 16));
}

QByteArray FxSimulator::SpeedChanges() const
{
    QMutexLocker lock(&m_Mutex);
    return m_SpeedChanges;
}

int FxSimulator::FrameLength(const QByteArray& pending) const
{
    if (pending.isEmpty())
        return 0;
    if (pending.at(0) == Enq)
        return 1;
    if (pending.at(0) != Stx)
        return -1;
    const int etx = pending.indexOf(Etx);
    // Two sum digits follow ETX: with ETX at index 10 the frame has 13 bytes, which may be more
    // than have arrived yet.
    return etx < 0 ? 0 : etx + 3;
}

QByteArray FxSimulator::Answer(const QByteArray& request, Fault fault)
{
    const QByteArray nak(1, Nak);
    const QByteArray ack(1, Ack);
    if (request.at(0) == Enq)
        return fault == Fault::ErrorCode ? nak : ack;
    const int n = request.size();
    if (request.mid(n - 2) != HexText(SumOf(request.mid(1, n - 3)), 2) || fault == Fault::ErrorCode)
        return nak;

    // The command: "E00", "E10", "E7", "E8", or "0", "1", "7", "8", or "A".
    QByteArray body = request.mid(1, n - 4);
    const bool extended = body.startsWith('E');
    if (extended)
        body.remove(0, 1);
    const char command = body.at(0);
    if (extended && (command == '0' || command == '1'))
        body.remove(0, 1);   // the "0" of "E00" and "E10"
    body.remove(0, 1);
    bool ok = true;
    switch (command) {
    case 'A':
        if (extended || body.size() != 1)
            return nak;
        m_SpeedChanges.append(body.at(0));
        return ack;
    case '0':
    case '1': {
        // By now "E00100004" has shrunk to "100004": byte address 0x1000 and 4 bytes, so two words
        // from word 0x800.
        const int byteAddress = Hex(body, 0, 4, &ok);
        const int bytes = Hex(body, 4, 2, &ok);
        const int first = byteAddress / 2;
        const int words = bytes / 2;
        if (!ok || first + words > Words)
            return nak;
        if (command == '0') {
            QByteArray data;
            // The low byte goes first: 0x1234 is sent as "3412".
            for (int j = 0; j < words; ++j)
                data += HexText(m_Words.at(first + j) & 0xFF, 2) + HexText(m_Words.at(first + j) >> 8, 2);
            return Frame(data, fault == Fault::BadCheck);
        }
        // Six digits of address and count, then four for each word: a write of two words has 14.
        if (body.size() != 6 + 4 * words)
            return nak;
        for (int j = 0; j < words; ++j)
            m_Words[first + j] = quint16(Hex(body, 6 + 4 * j, 2, &ok) | (Hex(body, 8 + 4 * j, 2, &ok) << 8));
        return ok ? ack : nak;
    }
    case '7':
    case '8': {
        // The bit address low byte first.
        const int bit = Hex(body, 0, 2, &ok) | (Hex(body, 2, 2, &ok) << 8);
        if (!ok || body.size() != 4)
            return nak;
        // "2300" is bit 0x23, so the mask is 0x0008 in word 2; four hex digits reach word 0xFFF at
        // most, well inside the memory.
        const quint16 mask = quint16(1 << (bit % 16));
        if (command == '7')
            m_Words[bit / 16] |= mask;
        else
            m_Words[bit / 16] &= quint16(~mask);
        return ack;
    }
    default:
        return nak;
    }
}

FxSimulator::~FxSimulator()
{
    Finish();
}

/*
 * Answers Modbus ASCII requests out of tables held in memory, so that a driver can be tested
 * without a controller. FrameLength finds where a request ends in the bytes received, and Answer
 * checks that request, reads or changes the tables and returns the reply, or nothing at all. The
 * accessors used by a test take m_Mutex, since the same tables serve the simulator's thread.
 */
#include "DeltaDvpSimulator.h"

#include <QMutexLocker>

quint8 DeltaDvpSimulator::Lrc(const QByteArray& hex)
{
    // The two's complement of the byte sum: "010300000001" sums to 5 and gives 0xFB.
    return quint8(-SumOf(QByteArray::fromHex(hex)));
}

QByteArray DeltaDvpSimulator::Frame(const QByteArray& hex, bool spoilLrc)
{
    // A spoilt LRC is one too high, so the frame keeps its form and fails by its check alone.
    return ':' + hex + HexText(quint8(Lrc(hex) + (spoilLrc ? 1 : 0)), 2) + "\r\n";
}

// The two large tables have a place for every 16-bit address, so an address masked with 0xFFFF
// fits them.
DeltaDvpSimulator::DeltaDvpSimulator(const QString& device, quint8 station)
    : PtyDeviceSimulator(device, station),
      m_Registers(0x10000, 0),
      m_Bits(0x10000, 0),
      m_Counters32(LastCounter32 - FirstCounter32 + 1, 0)
{
}

quint16 DeltaDvpSimulator::Register(int address) const
{
    QMutexLocker lock(&m_Mutex);
    return m_Registers.at(address);
}

void DeltaDvpSimulator::SetRegister(int address, quint16 value)
{
    QMutexLocker lock(&m_Mutex);
    m_Registers[address] = value;
}

bool DeltaDvpSimulator::Bit(int address) const
{
    QMutexLocker lock(&m_Mutex);
    return m_Bits.at(address);
}

void DeltaDvpSimulator::SetBit(int address, bool on)
{
    QMutexLocker lock(&m_Mutex);
    m_Bits[address] = on;
}

void DeltaDvpSimulator::SetCounter32(int address, quint32 value)
{
    QMutexLocker lock(&m_Mutex);
    // Takes the controller's address, which must lie in the counter range: 0x0ECA is entry 2.
    m_Counters32[address - FirstCounter32] = value;
}

int DeltaDvpSimulator::FrameLength(const QByteArray& pending) const
{
    if (pending.isEmpty())
        return 0;
    // A frame cannot start here (-1), unlike 0, which waits for more bytes.
    if (pending.at(0) != ':')
        return -1;
    const int lf = pending.indexOf('\n');
    return lf < 0 ? 0 : lf + 1;
}

QByteArray DeltaDvpSimulator::Answer(const QByteArray& request, Fault fault)
{
    // ':', the hex of station, function, fields and LRC, CR, LF.
    const QByteArray hex = request.mid(1, request.size() - 3);
    const QByteArray bytes = QByteArray::fromHex(hex);
    // Silence, not an exception, meets a damaged request or one for another station.
    if (!request.endsWith("\r\n") || bytes.size() < 4 || HexText(Lrc(hex.left(hex.size() - 2)), 2) != hex.right(2)
        || quint8(bytes.at(0)) != m_Station)
        return {};
    auto word = [&bytes](int at) { return int(quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1))); };
    const quint8 function = quint8(bytes.at(1));
    const bool spoil = fault == Fault::BadCheck;
    const QByteArray head = HexText(m_Station, 2) + HexText(function, 2);
    // Seven bytes are station, function, two words and LRC; the words below are read only once
    // these are there.
    if (fault == Fault::ErrorCode || bytes.size() < 7)
        return Frame(HexText(m_Station, 2) + HexText(function | 0x80, 2) + "02", spoil);
    const int address = word(2);
    const int quantity = word(4);
    switch (function) {
    case 0x01:
    case 0x02: {
        QByteArray data;
        // Ten bits take two bytes, the first address in the lowest bit; unused high bits stay 0.
        for (int k = 0; k < (quantity + 7) / 8; ++k) {
            quint8 byte = 0;
            for (int b = 0; b < 8 && 8 * k + b < quantity; ++b)
                byte |= quint8(m_Bits.at((address + 8 * k + b) & 0xFFFF) << b);
            data += HexText(byte, 2);
        }
        return Frame(head + HexText(data.size() / 2, 2) + data, spoil);
    }
    case 0x03: {
        QByteArray data;
        for (int j = 0; j < quantity; ++j) {
            const int r = (address + j) & 0xFFFF;
            // The byte count comes from the data, as widths can mix: two registers from 0x0EC7
            // make 2 + 4 bytes.
            if (r >= FirstCounter32 && r <= LastCounter32)
                data += HexText(m_Counters32.at(r - FirstCounter32), 8);
            else
                data += HexText(m_Registers.at(r), 4);
        }
        return Frame(head + HexText(data.size() / 2, 2) + data, spoil);
    }
    case 0x05:
        // The second word is the value here: 0xFF00 sets the bit, anything else clears it.
        m_Bits[address] = quantity == 0xFF00;
        return Frame(hex.left(hex.size() - 2), spoil);
    case 0x06:
        m_Registers[address] = quint16(quantity);
        return Frame(hex.left(hex.size() - 2), spoil);
    case 0x10:
        // Eight bytes surround the values: station, function, address, quantity (two words), byte
        // count and LRC.
        if (bytes.size() != 8 + 2 * quantity)
            return Frame(HexText(m_Station, 2) + "9003", spoil);
        for (int j = 0; j < quantity; ++j)
            m_Registers[(address + j) & 0xFFFF] = quint16(word(7 + 2 * j));
        // Twelve digits: station, function, address and quantity.
        return Frame(hex.left(12), spoil);
    default:
        return Frame(HexText(m_Station, 2) + HexText(function | 0x80, 2) + "01", spoil);
    }
}

DeltaDvpSimulator::~DeltaDvpSimulator()
{
    // Must happen here: by the base's destructor the tables and this Answer are gone.
    Finish();
}

#include "ModbusSlaveFrame.h"

#include "BaseComProtocol.h"
#include "ModbusPdu.h"
#include "Transport.h"

#include <utility>

namespace ModbusSlaveFrame {

bool HasIntactCrc(const char* frame, int length)
{
    if (length < MinFrame)
        return false;
    const quint16 crc = quint16(quint8(frame[length - 2]) | (quint8(frame[length - 1]) << 8));
    return crc == BaseComProtocol::GetCRCCheck(frame, quint16(length - 2));
}

namespace {

// The length of the whole frame with an intact CRC at the start of the
// bytes; 0 when there is none (yet).
int IntactFrameLength(quint8 ownStation, const char* frame, int received)
{
    // The frame behind is not searched for a frame behind it in turn:
    // every byte of a damaged stream would double the work.
    const int length = FrameLength(ownStation, frame, received, false);
    return length > 0 && HasIntactCrc(frame, length) ? length : 0;
}

} // namespace

int FrameLength(quint8 ownStation, const char* frame, int received, bool lookBehind)
{
    if (received < 2)
        return Transport::LengthNotYet;
    const quint8 station = quint8(frame[0]);
    const quint8 function = quint8(frame[1]);
    const bool requestOnly = station == ownStation || station == 0;
    int lengths[2] = { 0, 0 };   // 0: not told yet
    int count = 0;
    if (function & ModbusPdu::ExceptionFlag) {
        if (requestOnly)
            return Transport::LengthUnknown;
        lengths[count++] = 5;
    } else {
        switch (function) {
        case ModbusPdu::ReadHoldingRegisters:
        case ModbusPdu::ReadInputRegisters:
            lengths[count++] = 8;
            if (!requestOnly)
                lengths[count++] = received >= 3 ? 5 + quint8(frame[2]) : 0;
            break;
        case ModbusPdu::WriteRegister:
        case WriteRegisterAlt:
            lengths[count++] = 8;
            break;
        case ModbusPdu::WriteRegisters:
        case WriteRegistersAlt:
            lengths[count++] = received >= 7 ? 9 + quint8(frame[6]) : 0;
            if (!requestOnly)
                lengths[count++] = 8;
            break;
        default:
            return Transport::LengthUnknown;   // ends on silence
        }
    }
    if (count == 2 && lengths[1] != 0 && (lengths[0] == 0 || lengths[1] < lengths[0]))
        std::swap(lengths[0], lengths[1]);
    bool allCame = true;
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        if (lengths[i] == 0 || lengths[i] > received) {
            allCame = false;
            continue;
        }
        if (HasIntactCrc(frame, lengths[i]))
            return lengths[i];
        longest = qMax(longest, lengths[i]);
    }
    for (int i = 0; lookBehind && i < count; ++i) {
        if (lengths[i] > 0 && lengths[i] < received
            && IntactFrameLength(ownStation, frame + lengths[i], received - lengths[i]) > 0)
            return lengths[i];
    }
    if (!allCame)
        return Transport::LengthNotYet;
    if (!requestOnly)
        return count == 1 ? longest : Transport::LengthNotYet;
    // A request longer than its function says is answered as such once its
    // CRC holds; until then, or the silence, it goes on.
    return received > longest && HasIntactCrc(frame, received) ? received : Transport::LengthNotYet;
}

} // namespace ModbusSlaveFrame

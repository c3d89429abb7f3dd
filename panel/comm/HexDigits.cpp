/*
 * Turns numbers into fixed-width hex fields and back, and builds the rule that tells a transport
 * how long a framed answer is.
 */
#include "HexDigits.h"

#include "BaseComProtocol.h"

namespace HexDigits {

void Put(char* at, quint32 value, int digits)
{
    // Filled from the last place back, lowest nibble first; digits beyond the width are lost, so
    // 0x1234 in 2 digits gives "34".
    for (int i = digits - 1; i >= 0; --i) {
        at[i] = BaseComProtocol::HexToAsc(quint8(value & 0xF));
        value >>= 4;
    }
}

quint32 Get(const char* at, int digits)
{
    quint32 value = 0;
    for (int i = 0; i < digits; ++i)
        value = (value << 4) | BaseComProtocol::AscToHex(at[i]);
    return value;
}

bool IsUpperByte(const char* at, quint8 value)
{
    char expected[2];
    Put(expected, value, 2);
    return at[0] == expected[0] && at[1] == expected[1];
}

Transport::AnswerLength EndsAfterMark(char start, char mark, int trailing)
{
    return [start, mark, trailing](const char* bytes, int received) -> int {
        if (received < 1)
            return Transport::LengthNotYet;
        if ((bytes[0] & 0x7F) != start)
            return Transport::LengthUnknown;
        for (int i = 1; i < received; ++i) {
            // The length may exceed what has arrived: a mark at index 5 with 2 trailing bytes
            // gives 8.
            if ((bytes[i] & 0x7F) == mark)
                return i + 1 + trailing;
        }
        return Transport::LengthNotYet;
    };
}

} // namespace HexDigits

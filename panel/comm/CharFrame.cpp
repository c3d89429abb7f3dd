#include "CharFrame.h"

#include "BaseComProtocol.h"

namespace CharFrame {

bool IsUpperByte(const char* at, quint8 value)
{
    char expected[2];
    BaseComProtocol::PutHexDigits(expected, value, 2);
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
            if ((bytes[i] & 0x7F) == mark)
                return i + 1 + trailing;
        }
        return Transport::LengthNotYet;
    };
}

} // namespace CharFrame

#pragma once
// Checks and answer lengths of the character protocols whose frames end at
// a mark byte (the fields themselves: BaseComProtocol's hex digits).
#include "Transport.h"

#include <QtGlobal>

namespace CharFrame {

// Whether the two characters at `at` are value as upper-case hex digits.
bool IsUpperByte(const char* at, quint8 value);

// Length of a character answer that opens with `start` and ends `trailing`
// bytes after the first `mark` behind it (bytes seen in their low 7 bits, as
// a 7-bit line may deliver them with a parity bit). An answer that opens
// with another byte has no known length and ends on silence.
Transport::AnswerLength EndsAfterMark(char start, char mark, int trailing);

} // namespace CharFrame

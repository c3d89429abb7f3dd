#pragma once
// Fields of the character protocols: numbers written as upper-case hex
// digits, most significant first, and answers that end at a mark byte.
#include "Transport.h"

#include <QtGlobal>

namespace HexDigits {

// Writes the `digits` low-order hex digits of value at `at`.
void Put(char* at, quint32 value, int digits);
// The value of `digits` hex digits at `at` (lower-case digits read too).
quint32 Get(const char* at, int digits);
// Whether the two characters at `at` are value as upper-case hex digits.
bool IsUpperByte(const char* at, quint8 value);

// Length of a character answer that opens with `start` and ends `trailing`
// bytes after the first `mark` behind it (bytes seen in their low 7 bits, as
// a 7-bit line may deliver them with a parity bit). An answer that opens
// with another byte has no known length and ends on silence.
Transport::AnswerLength EndsAfterMark(char start, char mark, int trailing);

} // namespace HexDigits

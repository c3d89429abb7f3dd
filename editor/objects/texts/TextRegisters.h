#pragma once
#include <QString>
#include <QtGlobal>

// How a text held in 16-bit registers is laid out: one character per byte,
// two bytes per register, the low byte first unless the bytes are swapped.
// What the text display and the text input share about it.
namespace TextRegisters {

// The registers a text of `charCount` bytes takes.
int RegisterCount(int charCount);
// The editor's stand-in for a register text: `charCount` letters "A" to "Z"
// repeating from "A", or as many asterisks in password mode.
QString SampleText(int charCount, bool password);
// The panel's display flags: 16 when the bytes of each register are shown
// swapped, plus 1 unless the panel shows asterisks instead of the text.
qint8 DisplayFlags(bool swapBytes, bool password);
// The character keyboard's option byte: 1, plus 4 when it stores the first
// character of each pair in the register's high byte.
qint8 KeyboardOptions(bool swapBytes);

}  // namespace TextRegisters

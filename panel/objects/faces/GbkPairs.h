#pragma once
// The panel's 8-bit code (GBK) decoded without its codec for the bytes
// whose reading never depends on what stands around them: a byte below
// 0x80 is its ASCII character, and a byte from 0x80 up is read with the
// byte after it as the codec reads those two alone, where that is a
// character of both bytes, or a character of the first followed by an ASCII
// byte; a byte from 0x80 up that ends a text alone is read as the codec
// reads it after bytes it has read to their end. What each such pair or
// last byte gives is asked of the codec once for the run. A text holding
// any other pair is left to the codec. A character display shows a new text at most ticks and
// the codec costs several times the decoding. GUI thread only.
#include <QString>

class QTextCodec;

namespace GbkPairs {

// The text of size bytes, decoded as gbk->toUnicode() decodes them; false
// (and text untouched) where it must be left to the codec.
bool Decode(QTextCodec* gbk, const char* bytes, int size, QString& text);

} // namespace GbkPairs

#pragma once
#include <QtGlobal>

// A run of UTF-16 code units whose glyphs a font file holds: from `start`
// up to `end`, `end` excluded.
struct StcCharRange
{
    quint32 start = 0;
    quint32 end = 0x10000;
};

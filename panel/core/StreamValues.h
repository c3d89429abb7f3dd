#pragma once
// The panel files' QVariant values. Qt's own reader makes whatever kind the
// file names (pictures, lists, ...); the panel files hold only a few plain
// kinds, so any other kind is damage: the stream status is set and the
// value left empty. The other checked readers are StreamRead's.
#include <QDataStream>
#include <QVariant>

namespace StreamValues {

// Bounds of the counted lists of the panel's records (StreamRead::Counted):
// lists kept per project language, whose number is one byte, and the
// entries of one list (items, names, rows, columns), which the objects count
// in 16 bits.
constexpr quint64 MaxLanguageLists = 256;
constexpr quint64 MaxListEntries = 0xFFFF;

// A QVariant of the kinds the panel files hold (empty, bool, int, unsigned
// int, 64-bit signed and unsigned, float, double, QString).
void ReadVariant(QDataStream& stream, QVariant& value);

} // namespace StreamValues

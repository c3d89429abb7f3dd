#pragma once
// Readers of the panel files' Qt values whose size or kind comes from the
// file. Qt's own readers of lists and brushes reserve room for a stored
// count (or decode a texture of any format) before they read one entry, so
// a damaged file could ask for gigabytes or hand a picture decoder anything.
// These check each count against what the file still holds and each kind
// against the values it can take; a damaged value sets the stream status
// and leaves the target empty. Plain values (numbers, QString, QRect,
// QPoint, QTransform) Qt reads safely by itself.
#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QStringList>
#include <QVariant>

namespace StreamValues {

// False (stream marked ReadCorruptData) when count entries of at least
// minBytes each cannot fit in the rest of a seekable stream, or count is
// above limit.
bool Fits(QDataStream& stream, quint64 count, qint64 minBytes, quint64 limit = 1u << 24);

// A QStringList (quint32 count, the strings).
void ReadStringList(QDataStream& stream, QStringList& list);

// A QColor; a colour spec Qt does not know is damage.
void ReadColor(QDataStream& stream, QColor& colour);

// A QBrush: solid and pattern styles, gradients (type, spread, coordinate
// and interpolation modes in range, stops that fit and lie in 0..1,
// finite coordinates) and PNG textures of at most 4096 x 4096 pixels.
void ReadBrush(QDataStream& stream, QBrush& brush);

// A QVariant of the kinds the panel files hold (bool, int, unsigned int,
// float, double, QString); any other kind is damage.
void ReadVariant(QDataStream& stream, QVariant& value);

} // namespace StreamValues

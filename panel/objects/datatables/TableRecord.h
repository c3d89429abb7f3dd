#pragma once
// The pieces of a table's record that the log and alarm tables share:
// lists of fonts (each made the panel's own, SimSun at 16 pixels becoming
// "宋体") and lists of column titles per language. Each count is checked
// against what the stream still holds before anything is allocated; a
// damaged list leaves its target empty.
//
// A table's part of its record recurs byte for byte on the screens shown
// again (and on copies of one table): ReadKept reads it once a run.
#include "faces/KeptDecodings.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <QVector>

class QDataStream;

namespace TableRecord {

bool ReadFonts(QDataStream& stream, QList<QFont>& fonts);
bool ReadTitles(QDataStream& stream, QVector<QStringList>& titles);

// value from stream: copied from `kept` where the next bytes (after `kind`)
// were read whole before, else read by `read` (stream, value; true where
// every field of the part was read) and kept when whole. A part read only
// in part is not kept: its bytes are also the first bytes of whole parts.
// true: the part was read whole.
template <typename T, typename Read>
bool ReadKept(KeptDecodings<T>& kept, QDataStream& stream, T& value, Read read,
              const QByteArray& kind = QByteArray())
{
    if (kept.CopyKept(stream, value, kind))
        return true;
    const qint64 start = KeptDecodings<T>::Start(stream);
    if (!read(stream, value))
        return false;
    kept.Keep(stream, start, value, kind);
    return true;
}

} // namespace TableRecord

#pragma once
// Safe reading of the counted lists in the panel's files. Qt reserves room
// for a stored count before it reads the elements, so a damaged count would
// allocate gigabytes; these readers bound every count by what the stream can
// still hold (each element takes at least minBytes) and by a limit of the
// caller, and mark the stream ReadCorruptData when it is exceeded. A list
// that fails is left empty.
#include "StreamRead.h"

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QVector>

namespace PanelStream {

// Reads a 32-bit element count; false (stream marked) when it is negative,
// above limit or more than the rest of a seekable stream can hold.
inline bool ReadCount(QDataStream& stream, qint32& count, int minBytes, qint32 limit = 1 << 20)
{
    count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (count < 0)
        stream.setStatus(QDataStream::ReadCorruptData);
    if (count < 0 || !StreamRead::CountFits(stream, quint64(count), minBytes, quint64(limit))) {
        count = 0;
        return false;
    }
    return true;
}

// A list of plain values (2 bytes or more each).
template <typename T>
bool ReadValues(QDataStream& stream, QList<T>& values)
{
    values.clear();
    qint32 count = 0;
    if (!ReadCount(stream, count, int(sizeof(T))))
        return false;
    values.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        T value {};
        stream >> value;
        values.append(value);
    }
    if (stream.status() != QDataStream::Ok) {
        values.clear();
        return false;
    }
    return true;
}

// A vector of lists of plain values.
template <typename T>
bool ReadValueLists(QDataStream& stream, QVector<QList<T>>& lists)
{
    lists.clear();
    qint32 count = 0;
    if (!ReadCount(stream, count, 4))
        return false;
    lists.resize(count);
    for (QList<T>& list : lists) {
        if (!ReadValues(stream, list)) {
            lists.clear();
            return false;
        }
    }
    return true;
}

// A vector of vectors of lists of plain values.
template <typename T>
bool ReadValueListTables(QDataStream& stream, QVector<QVector<QList<T>>>& tables)
{
    tables.clear();
    qint32 count = 0;
    if (!ReadCount(stream, count, 4))
        return false;
    tables.resize(count);
    for (QVector<QList<T>>& table : tables) {
        if (!ReadValueLists(stream, table)) {
            tables.clear();
            return false;
        }
    }
    return true;
}

} // namespace PanelStream

#pragma once
// Reading the project's parameter files (Parameter, RecipeParam, AlarmParam,
// HsParam, LogParam) from the project folder: opening one with the pinned
// stream version, its end byte, and its counted lists, whose counts are
// checked against what the file still holds before anything is allocated.
#include "StreamRead.h"

#include <QDataStream>
#include <QList>
#include <QString>
#include <functional>

namespace ParamFile {

// Opens <project folder>/name and hands its stream to read; false when the
// file cannot be opened, else what read returns.
bool Read(const QString& name, const std::function<bool(QDataStream&)>& read);

// Reads the end byte; true when it is 0xCD and nothing ran out before.
bool ReadEnd(QDataStream& stream);

// A qint32 count, then that many values of at least minBytes each on the
// stream; false (list empty) when the count is damaged or the values run out.
template<typename T>
bool ReadCounted(QDataStream& stream, QList<T>& values, int minBytes)
{
    values.clear();
    qint32 count = 0;
    stream >> count;
    return stream.status() == QDataStream::Ok && count >= 0
           && StreamRead::ReadCountedEntries(stream, quint64(count), values, minBytes);
}

} // namespace ParamFile

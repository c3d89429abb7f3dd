/*
 * Streams the project's text libraries behind a two-byte count.
 */
#include "TextLibSet.h"

#include "StreamRead.h"

#include <QDataStream>

TextLibSet::TextLibSet(QObject* parent)
    : QObject(parent)
{
}

int TextLibSet::SaveToStream(QDataStream& s) const
{
    const int count = qMin(libs.size(), MaxLibs);
    // A count of 40000 goes out as -25536, the same two bytes that loading reads into a quint16 as
    // 40000.
    s << qint16(count);
    for (int i = 0; i < count; ++i)
        libs.at(i).SaveToStream(s);
    return 0;
}

int TextLibSet::LoadFromStream(QDataStream& s)
{
    quint16 count = 0;
    s >> count;
    StreamRead::ReadRecords(s, count, libs);
    return 0;
}

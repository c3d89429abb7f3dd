/*
 * Streams the groups behind a one-byte count, dropping those past MaxGroups when saving.
 */
#include "HisdataSampleSet.h"

#include "RecordContext.h"
#include "StreamRead.h"

#include <QDataStream>

int HisdataSampleSet::SaveToStream(QDataStream& s) const
{
    const int count = qMin(groups.size(), MaxGroups);
    s << qint8(count);
    for (int i = 0; i < count; ++i)
        groups.at(i).SaveToStream(s);
    return 0;
}

int HisdataSampleSet::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    // Unsigned, because 200 groups are written as qint8 -56, the same byte that reads back here as
    // 200.
    quint8 count = 0;
    s >> count;
    StreamRead::ReadRecords(s, count, groups, [&context](QDataStream& stream, auto& record) { record.LoadFromStream(stream, context); });
    return 0;
}

/*
 * Streams the alarm list and its pop-up settings. Loading chooses the header layout by project
 * version; with the older layout the pop-up members keep the values they had.
 */
#include "AlarmItemTable.h"

#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>

int AlarmItemTable::SaveToStream(QDataStream& s) const
{
    const int count = qMin(alarms.size(), MaxAlarms);
    // The cast keeps the bits: 40000 alarms go out as -25536, and the quint16 in LoadFromStream
    // reads 40000 again.
    s << popupOnAlarm << popupPos << popupNumber << qint16(count);
    for (int i = 0; i < count; ++i)
        alarms.at(i).SaveToStream(s);
    return 0;
}

int AlarmItemTable::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    int count = 0;
    if (context.ProjectAtLeast("V107")) {
        quint16 stored = 0;
        s >> popupOnAlarm >> popupPos >> popupNumber >> stored;
        count = stored;
    } else {
        // older projects have no pop-up settings and a one-byte count
        quint8 stored = 0;
        s >> stored;
        count = stored;
    }
    StreamRead::ReadRecords(s, count, alarms, [&context](QDataStream& stream, auto& record) { record.LoadFromStream(stream, context); });
    return 0;
}

/*
 * Streams a sampling group as its settings, a one-byte item count and then the items, which save
 * and load themselves. The version checks on load must stay in step with the field order, since
 * the stream has no field markers.
 */
#include "StcHisdataSample.h"

#include "InlineAddr.h"
#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"

void StcHisdataSample::SaveToStream(QDataStream& s) const
{
    s << name << qint16(sampleCnt) << sampleMode << qint16(interval);
    InlineAddr::Write(s, triggerAddr);
    s << autoReset << qint32(triggerCondition) << stopSample << inform;
    InlineAddr::Write(s, informAddr);
    // The records written must match the count byte: of 300 items, the first 255 are stored.
    const int count = qMin(items.size(), MaxItems);
    s << qint8(percentInform) << qint8(count);
    for (int i = 0; i < count; ++i)
        items.at(i).SaveToStream(s);
}

void StcHisdataSample::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    const bool withStation = context.ProjectAtLeast("V107");
    // Unsigned locals undo the signed casts of the save: 40000 is written as -25536 and comes back
    // as 40000.
    quint16 storedCount = 0, storedInterval = 0;
    s >> name >> storedCount >> sampleMode >> storedInterval;
    sampleCnt = storedCount;
    interval = storedInterval;
    InlineAddr::Read(s, triggerAddr, withStation);
    s >> autoReset;
    triggerCondition = 0;
    if (context.ProjectAtLeast("V106")) {
        qint32 cond = 0;
        s >> cond;
        triggerCondition = cond;
    }
    s >> stopSample >> inform;
    InlineAddr::Read(s, informAddr, withStation);
    quint8 threshold = 0, count = 0;
    s >> threshold >> count;
    percentInform = threshold;
    StreamRead::ReadRecords(s, count, items, [&context](QDataStream& stream, auto& record) { record.LoadFromStream(stream, context); });
}

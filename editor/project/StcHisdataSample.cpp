#include "StcHisdataSample.h"

#include "InlineAddr.h"
#include "StreamRead.h"
#include "Utility.h"

void StcHisdataSample::SaveToStream(QDataStream& s) const
{
    s << name << qint16(sampleCount) << sampleMode << qint16(interval);
    InlineAddr::Write(s, triggerAddr);
    s << autoReset << qint32(triggerCond) << stopWhenFull << notify;
    InlineAddr::Write(s, notifyAddr);
    const int count = qMin(items.size(), MaxItems);
    s << qint8(notifyThreshold) << qint8(count);
    for (int i = 0; i < count; ++i)
        items.at(i).SaveToStream(s);
}

void StcHisdataSample::LoadFromStream(QDataStream& s)
{
    const bool withStation = !Utility::IsProjectOlderThan(QStringLiteral("V107"));
    quint16 storedCount = 0, storedInterval = 0;
    s >> name >> storedCount >> sampleMode >> storedInterval;
    sampleCount = storedCount;
    interval = storedInterval;
    InlineAddr::Read(s, triggerAddr, withStation);
    s >> autoReset;
    triggerCond = 0;
    if (!Utility::IsProjectOlderThan(QStringLiteral("V106"))) {
        qint32 cond = 0;
        s >> cond;
        triggerCond = cond;
    }
    s >> stopWhenFull >> notify;
    InlineAddr::Read(s, notifyAddr, withStation);
    quint8 threshold = 0, count = 0;
    s >> threshold >> count;
    notifyThreshold = threshold;
    StreamRead::ReadRecords(s, count, items);
}

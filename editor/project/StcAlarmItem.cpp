/*
 * Writes one alarm in a single form and reads it back according to the project's version, which
 * decides whether the station, the jump fields and the watch list are in the stream. Writer and
 * reader must keep the same field order. The watch list is a pair of parallel lists, one address
 * and one data type per index, so both need the same length.
 */
#include "StcAlarmItem.h"

#include "InlineAddr.h"
#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"

void StcAlarmItem::SaveToStream(QDataStream& s) const
{
    for (const QString& message : messages)
        s << message;
    s << dataType;
    InlineAddr::Write(s, addr);
    s << consecutiveCount << alarmType << fixedValue << lowerLimit << upperLimit << scanTime << textColor
      << priority << jump << jumpIndex << jumpNumber << jumpKind;
    // lists the reader could not take back are left out whole
    const bool fits = watchAddr.size() <= MaxWatch && watchAddr.size() == watchDataType.size();
    const qint32 count = fits ? watchAddr.size() : 0;
    s << count;
    for (int i = 0; i < count; ++i)
        s << watchAddr.at(i) << watchDataType.at(i);
}

void StcAlarmItem::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    for (QString& message : messages)
        s >> message;
    s >> dataType;
    // V106T2 already stored the HW flag and station
    const bool withStation = context.ProjectIs("V106T2") || context.ProjectAtLeast("V107");
    InlineAddr::Read(s, addr, withStation);
    s >> consecutiveCount >> alarmType >> fixedValue >> lowerLimit >> upperLimit >> scanTime
      >> StreamRead::Checked(textColor) >> priority;
    // An older project has no such bytes; reading them anyway would consume the start of whatever
    // follows.
    if (context.ProjectAtLeast("V107"))
        s >> jump >> jumpIndex >> jumpNumber >> jumpKind;
    if (!context.ProjectAtLeast(ProjectVersion::UnknownMatches("V109T03")))
        return;
    qint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok)
        return;
    // Checked before the resize, so a damaged count never sets the lists' size. The status set
    // here is how the caller learns of it.
    if (count < 0 || count > MaxWatch) {
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    watchAddr.resize(count);
    watchDataType.resize(count);
    for (int i = 0; i < count; ++i) {
        watchAddr[i].LoadFromStream(s, context);
        s >> watchDataType[i];
    }
}

/*
 * Presets the column names of a sampled register and streams its settings, with the load following
 * the save's field order except where the project's version decides.
 */
#include "StcHisdataItem.h"

#include "InlineAddr.h"
#include "RecordContext.h"
#include "Utility.h"

StcHisdataItem::StcHisdataItem()
    : names{QLatin1String(""),      QStringLiteral("lang2"), QStringLiteral("lang3"),
            QStringLiteral("lang4"), QStringLiteral("lang5"), QStringLiteral("lang6")}
{
    addr.wordFlag = true;
}

void StcHisdataItem::SaveToStream(QDataStream& s) const
{
    for (const QString& name : names)
        s << name;
    s << dataType << showType;
    InlineAddr::Write(s, addr);
    // gain and offset are kept as floats but stored as doubles
    s << addrCount << totalDigits << fracDigits << scaling << double(gain) << double(offset);
}

void StcHisdataItem::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    for (QString& name : names)
        s >> name;
    s >> dataType >> showType;
    InlineAddr::Read(s, addr, context.ProjectAtLeast("V107"));
    // Before V103T02 the digits follow the address directly, so addrCount keeps its value, 1 in a
    // fresh item.
    if (context.ProjectAtLeast("V103T02"))
        s >> addrCount;
    // The locals are doubles to match the stored type; a float target would follow the save only
    // by the stream's precision setting.
    double storedGain = 1.0, storedOffset = 0.0;
    s >> totalDigits >> fracDigits >> scaling >> storedGain >> storedOffset;
    gain = float(storedGain);
    offset = float(storedOffset);
}

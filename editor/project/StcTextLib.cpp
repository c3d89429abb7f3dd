/*
 * Streams a library as name, state count and six string lists.
 */
#include "StcTextLib.h"

#include "StreamRead.h"

void StcTextLib::SaveToStream(QDataStream& s) const
{
    s << name << stateCount;
    for (const QStringList& list : texts)
        s << list;
}

void StcTextLib::LoadFromStream(QDataStream& s)
{
    s >> name >> stateCount;
    for (QStringList& list : texts) {
        StreamRead::ReadStringList(s, list);
        // The first failed read ends loading, leaving later lists untouched.
        if (s.status() != QDataStream::Ok)
            return;
    }
}

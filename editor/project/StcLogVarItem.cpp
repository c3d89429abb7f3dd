/*
 * Streams a log variable's name, address kind and address; the kind travels as a bool, so a
 * nonzero addrType loads as 1.
 */
#include "StcLogVarItem.h"

#include "InlineAddr.h"
#include "RecordContext.h"
#include "Utility.h"

void StcLogVarItem::SaveToStream(QDataStream& s) const
{
    s << name << (addrType != 0);
    InlineAddr::Write(s, addr);
}

void StcLogVarItem::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    bool word = false;
    s >> name >> word;
    addrType = word ? 1 : 0;
    InlineAddr::Read(s, addr, context.ProjectAtLeast("V107"));
}

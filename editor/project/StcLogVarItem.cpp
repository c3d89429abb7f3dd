#include "StcLogVarItem.h"

#include "InlineAddr.h"
#include "Utility.h"

void StcLogVarItem::SaveToStream(QDataStream& s) const
{
    s << name << (addrType != 0);
    InlineAddr::Write(s, addr);
}

void StcLogVarItem::LoadFromStream(QDataStream& s)
{
    bool word = false;
    s >> name >> word;
    addrType = word ? 1 : 0;
    InlineAddr::Read(s, addr, !Utility::IsProjectOlderThan(QStringLiteral("V107")));
}

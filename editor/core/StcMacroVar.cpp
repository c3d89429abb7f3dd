#include "StcMacroVar.h"

#include <QDataStream>

int StcMacroVar::SaveToStream(QDataStream& s) const
{
    s << name << qint8(dataType);
    addr.SaveToStream(s);
    s << qint8(access) << qint8(byteLength);
    return 0;
}

int StcMacroVar::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    // What the stream does not carry starts over: count and interval 1.
    *this = StcMacroVar();
    qint8 type = 0, mode = 0, length = 0;
    s >> name >> type;
    addr.LoadFromStream(s, context);
    s >> mode >> length;
    dataType = quint8(type);
    access = quint8(mode);
    byteLength = quint8(length);
    return 0;
}

bool StcMacroVar::operator==(const StcMacroVar& o) const
{
    return name == o.name && dataType == o.dataType && addr.connection == o.addr.connection
        && addr.regName == o.addr.regName && addr.addrText == o.addr.addrText && access == o.access
        && byteLength == o.byteLength;
}

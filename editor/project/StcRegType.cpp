/*
 * Streams and compares one register row; saving casts to signed types of equal width, so loading
 * reads the same bytes back unsigned.
 */
#include "StcRegType.h"

void StcRegType::SaveToStream(QDataStream& s) const
{
    s << qint8(kind) << name << qint8(radix) << qint32(minimum) << qint32(maximum);
}

void StcRegType::LoadFromStream(QDataStream& s)
{
    s >> kind >> name >> radix >> minimum >> maximum;
}

bool StcRegType::operator==(const StcRegType& o) const
{
    return kind == o.kind && name == o.name && radix == o.radix && minimum == o.minimum && maximum == o.maximum;
}

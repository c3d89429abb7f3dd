#include "StcRegTriple.h"

QDataStream& operator<<(QDataStream& s, const StcRegTriple& t)
{
    return s << t.attribute << t.address << t.sendCode;
}

QDataStream& operator>>(QDataStream& s, StcRegTriple& t)
{
    return s >> t.attribute >> t.address >> t.sendCode;
}

#include "StcInformBit.h"

void StcInformBit::SaveToStream(QDataStream& s) const
{
    s << enable;
    address.SaveToStream(s);
    s << value;
}

void StcInformBit::LoadFromStream(QDataStream& s)
{
    s >> enable;
    address.LoadFromStream(s);
    s >> value;
}

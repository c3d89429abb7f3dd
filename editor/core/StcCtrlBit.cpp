#include "StcCtrlBit.h"

void StcCtrlBit::SaveToStream(QDataStream& s) const
{
    s << enable;
    address.SaveToStream(s);
    s << activeState;
}

void StcCtrlBit::LoadFromStream(QDataStream& s)
{
    s >> enable;
    address.LoadFromStream(s);
    s >> activeState;
}

#include "StcInformWord.h"

void StcInformWord::SaveToStream(QDataStream& s) const
{
    s << enable;
    address.SaveToStream(s);
    s << qint8(dataType) << value;
}

void StcInformWord::LoadFromStream(QDataStream& s)
{
    qint8 type = 0;
    s >> enable;
    address.LoadFromStream(s);
    s >> type >> value;
    dataType = quint8(type);
}

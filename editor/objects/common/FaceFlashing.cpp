#include "common/FaceFlashing.h"


#include <QDataStream>

void FaceFlashing::SaveToStream(QDataStream& s) const
{
    s << mode;
    SaveBit(s);
}

void FaceFlashing::LoadFromStream(QDataStream& s)
{
    s >> mode;
    LoadBit(s);
}

void FaceFlashing::SaveBit(QDataStream& s) const
{
    s << bitUsed;
    bit.SaveToStream(s);
}

void FaceFlashing::LoadBit(QDataStream& s)
{
    s >> bitUsed;
    bit.LoadFromStream(s);
}

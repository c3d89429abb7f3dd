#include "StcCtrlLevel.h"

void StcCtrlLevel::SaveToStream(QDataStream& s) const
{
    s << enable << qint8(userLevel);
}

void StcCtrlLevel::LoadFromStream(QDataStream& s)
{
    qint8 level = 0;
    s >> enable >> level;
    userLevel = quint8(level);
}

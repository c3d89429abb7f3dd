#include "StcRecipeDataType.h"

bool StcRecipeDataType::operator==(const StcRecipeDataType& o) const
{
    return IndirectStation == o.IndirectStation && Connection == o.Connection && Station == o.Station
        && ReadCode == o.ReadCode && WriteCode == o.WriteCode && WordCount == o.WordCount
        && DataOffset == o.DataOffset && DevAddr == o.DevAddr;
}

StcRecipeDataTypeV102::StcRecipeDataTypeV102(const StcRecipeDataType& full)
    : Connection(full.Connection),
      Station(qint8(full.Station & 0xFF)),
      ReadCode(full.ReadCode),
      WriteCode(full.WriteCode),
      WordCount(full.WordCount),
      DataOffset(full.DataOffset),
      DevAddr(full.DevAddr)
{
}

QDataStream& operator<<(QDataStream& s, const StcRecipeDataType& r)
{
    return s << r.IndirectStation << r.Connection << r.Station << r.ReadCode << r.WriteCode << r.WordCount
             << r.DataOffset << r.DevAddr;
}

QDataStream& operator>>(QDataStream& s, StcRecipeDataType& r)
{
    return s >> r.IndirectStation >> r.Connection >> r.Station >> r.ReadCode >> r.WriteCode >> r.WordCount
             >> r.DataOffset >> r.DevAddr;
}

QDataStream& operator<<(QDataStream& s, const StcRecipeDataTypeV102& r)
{
    return s << r.Connection << r.Station << r.ReadCode << r.WriteCode << r.WordCount << r.DataOffset
             << r.DevAddr;
}

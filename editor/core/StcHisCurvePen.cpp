#include "StcHisCurvePen.h"

#include "StcCurvePen.h"

void StcHisCurvePen::SaveToStream(QDataStream& s) const
{
    s << itemIndex;
    StcCurvePen::SaveLine(s, lineStyle, colour);
}

void StcHisCurvePen::LoadFromStream(QDataStream& s)
{
    s >> itemIndex;
    StcCurvePen::LoadLine(s, lineStyle, colour);
}

QPen StcHisCurvePen::GetPen() const
{
    return StcCurvePen::PenOfLineStyle(lineStyle, colour);
}

#include "StcCurvePen.h"

#include "StreamRead.h"

void StcCurvePen::SaveToStream(QDataStream& s) const
{
    s << fill;
    SaveLine(s, lineStyle, colour);
}

void StcCurvePen::LoadFromStream(QDataStream& s)
{
    s >> fill;
    LoadLine(s, lineStyle, colour);
}

void StcCurvePen::SaveLine(QDataStream& s, quint8 lineStyle, const QColor& colour)
{
    s << qint8(lineStyle) << colour;
}

void StcCurvePen::LoadLine(QDataStream& s, quint8& lineStyle, QColor& colour)
{
    qint8 style = 0;
    s >> style >> StreamRead::Checked(colour);
    lineStyle = quint8(style);
}

QPen StcCurvePen::GetPen() const
{
    return PenOfLineStyle(lineStyle, colour);
}

QPen StcCurvePen::PenOfLineStyle(quint8 lineStyle, const QColor& colour)
{
    QPen pen(colour);  // solid, 1 px
    switch (lineStyle) {
    case 0:
        pen.setStyle(Qt::NoPen);
        break;
    case 2:
        pen.setStyle(Qt::DashLine);
        break;
    case 3:
        pen.setStyle(Qt::DotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 5:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case 6:
    case 7:
    case 8:
        pen.setWidth(lineStyle - 4);
        break;
    default:
        break;
    }
    return pen;
}

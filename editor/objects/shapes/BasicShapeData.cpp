/*
 * Turns the stored style codes into Qt pens, brushes, joins and caps, with bevel and square for
 * codes outside 0 to 2.
 */
#include "shapes/BasicShapeData.h"

#include "Utility.h"

#include <QBrush>
#include <QRectF>

QPen BasicShapeData::BasePen() const
{
    QPen pen(QBrush(lineColor, Qt::SolidPattern), lineWidth, Qt::PenStyle(lineType), Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

QBrush BasicShapeData::Fill(const QRectF& rect, const QBrush& brush) const
{
    // GetBrush is given this copy, so the caller's brush cannot be changed through the call.
    QBrush own = brush;
    return Utility::GetBrush(rect.x(), rect.y(), rect.width(), rect.height(), own, patternColor, quint8(fillStyle));
}

Qt::PenJoinStyle BasicShapeData::JoinOf(qint8 code)
{
    switch (code) {
    case 0: return Qt::MiterJoin;
    case 2: return Qt::RoundJoin;
    default: return Qt::BevelJoin;
    }
}

Qt::PenCapStyle BasicShapeData::CapOf(qint8 code)
{
    switch (code) {
    case 0: return Qt::FlatCap;
    case 2: return Qt::RoundCap;
    default: return Qt::SquareCap;
    }
}

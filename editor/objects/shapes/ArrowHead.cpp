/*
 * Works out an arrow head from a segment's direction and the line width, then strokes it; Paint
 * takes its vertices from Points and draws nothing when there are none.
 */
#include "shapes/ArrowHead.h"

#include "shapes/BasicShapeData.h"

#include <QPainter>
#include <QtMath>

namespace ArrowHead {

QPolygonF Points(const QPointF& q, const QPointF& p, int lineWidth, qint8 code)
{
    if (code < 1 || code > 3)
        return QPolygonF();
    const QPointF d = p - q;
    const double t = (d.x() == 0 && d.y() == 0) ? 0.0 : qAtan2(d.y(), d.x());
    const double arm = lineWidth + 8;
    // Turning the direction by half a radian each way gives the ends of the arms. With q (0, 0), p
    // (100, 0) and width 2, arm is 10, a is about (91.2, 4.8), b (91.2, -4.8) and notch (93.3, 0).
    const QPointF a = p - arm * QPointF(qCos(t - 0.5), qSin(t - 0.5));
    const QPointF b = p - arm * QPointF(qCos(t + 0.5), qSin(t + 0.5));
    const QPointF notch = p - (2 * arm / 3) * QPointF(qCos(t), qSin(t));
    switch (code) {
    case 1: return QPolygonF({a, p, b});
    case 2: return QPolygonF({p, a, b});
    default: return QPolygonF({a, p, b, notch});
    }
}

void Paint(QPainter* painter, const QPointF& q, const QPointF& p, const BasicShapeData& d)
{
    const QPolygonF head = Points(q, p, d.lineWidth, d.endArrow);
    if (head.isEmpty())
        return;
    painter->setPen(QPen(QBrush(d.lineColor, Qt::SolidPattern), d.lineWidth, Qt::SolidLine, Qt::SquareCap,
                         Qt::MiterJoin));
    // Closed heads are outlines wherever they are drawn: the scene's
    // painter and the panel's picture agree.
    painter->setBrush(Qt::NoBrush);
    if (d.endArrow == 1)
        painter->drawPolyline(head);
    else
        painter->drawPolygon(head, Qt::OddEvenFill);
}

} // namespace ArrowHead

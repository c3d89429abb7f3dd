/*
 * Computes the pick outline, the rectangles and the picture of an open run of points, with an end
 * arrow that ArrowHead derives from the last two points. Shape and Bounds serve a widened outline,
 * whereas DrawnRect follows the pens used for drawing.
 */
#include "shapes/OpenLine.h"

#include "shapes/ArrowHead.h"
#include "shapes/BasicShapeData.h"
#include "ShapeFromPath.h"

#include <QPainter>

namespace OpenLine {

QPainterPath Shape(const QPolygonF& points, const BasicShapeData& d)
{
    QPolygonF run = points;
    // The arrow's points continue the same run, so one outline covers both. Its direction needs a
    // last segment, hence the test for two points.
    if (points.size() >= 2)
        run << ArrowHead::Points(points.at(points.size() - 2), points.last(), d.lineWidth, d.endArrow);
    QPainterPath path;
    path.addPolygon(run);
    QPen pen(Qt::black);
    pen.setWidth(d.lineWidth <= 10 ? 10 : d.lineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(BasicShapeData::CapOf(d.endStyle));
    return ShapeFromPath(path, pen);
}

QRectF Bounds(const QPolygonF& points, const BasicShapeData& d)
{
    const QPainterPath shape = Shape(points, d);
    if (d.endArrow == 0)
        return shape.boundingRect();
    const double grow = d.lineWidth / 2.0 + 4;
    return shape.controlPointRect().adjusted(-grow, -grow, grow, grow);
}

QRectF DrawnRect(const QPolygonF& points, const QPen& pen, const BasicShapeData& d)
{
    if (points.size() < 2)
        return QRectF();
    QPainterPath run;
    run.addPolygon(points);
    // A cosmetic pen still covers a pixel.
    QPen linePen = pen;
    if (linePen.widthF() <= 0)
        linePen.setWidthF(1);
    QRectF drawn = ShapeFromPath(run, linePen).boundingRect();
    const QPolygonF head = ArrowHead::Points(points.at(points.size() - 2), points.last(), d.lineWidth, d.endArrow);
    if (!head.isEmpty()) {
        QPainterPath arrow;
        arrow.addPolygon(head);
        // Arrow style 1 stays an open run; the other styles are closed, so the edge back to their
        // first point is outlined too.
        if (d.endArrow != 1)
            arrow.closeSubpath();
        // At least 1 wide, so the head of a line of width 0 still covers some area.
        const QPen headPen(QBrush(Qt::black), qMax<int>(d.lineWidth, 1), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        drawn |= ShapeFromPath(arrow, headPen).boundingRect();
    }
    return drawn;
}

double ScreenMargin(const BasicShapeData& d)
{
    return d.lineWidth / 2.0 + (d.endArrow != 0 ? 4 : 0);
}

void Paint(QPainter* painter, const QPolygonF& points, const QPen& pen, const BasicShapeData& d)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->drawPolyline(points);
    // Needs at least two points, as the arrow is aimed from the last but one to the last.
    ArrowHead::Paint(painter, points.at(points.size() - 2), points.last(), d);
}

} // namespace OpenLine

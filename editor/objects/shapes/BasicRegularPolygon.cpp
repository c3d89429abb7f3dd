/*
 * Draws a regular polygon whose corners are worked out anew at each paint from the side count and
 * the rectangle. Picking and bounds rest on the rectangle, not on the corners, so changing the
 * number of sides alters neither. Line, fill and pattern colours get the transparency as alpha on
 * local copies.
 */
#include "shapes/BasicRegularPolygon.h"

#include "common/ObjectRecord.h"
#include "ShapeFromPath.h"

#include <QPainterPath>
#include <QtMath>

BasicRegularPolygon::BasicRegularPolygon(const QRectF& rect, QGraphicsItem* parent)
    : BasicShape(rect, parent)
{
    lineType = 0;
    m_Brush = QBrush(Qt::black, Qt::SolidPattern);
}

const RecordLayout<BasicRegularPolygon>& BasicRegularPolygon::Record()
{
    using Layout = RecordLayout<BasicRegularPolygon>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<BasicRegularPolygon>(),
        Layout::Value(&BasicRegularPolygon::sides),
        Layout::Value(&BasicRegularPolygon::transparency),
        Layout::Value(&BasicRegularPolygon::lineType),
        Layout::Value(&BasicRegularPolygon::lineWidth),
        Layout::Value(&BasicRegularPolygon::lineColor),
        Layout::Value(&BasicRegularPolygon::fillStyle),
        Layout::Value(&BasicRegularPolygon::m_Brush),
        Layout::Value(&BasicRegularPolygon::patternColor),
        Layout::Block(FaceFlashing::Record(), &BasicRegularPolygon::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QPolygonF BasicRegularPolygon::Corners() const
{
    QPolygonF corners;
    // Returns before the division by sides below; PaintShape takes the empty result as nothing to
    // draw.
    if (sides < 3)
        return corners;
    const QRectF r = GetLocalRect();
    // The shorter side sets the circle: 200 by 100 gives a radius of 50 about the centre of the
    // rectangle.
    const double radius = qMin(r.width(), r.height()) / 2;
    // Angles, centre and corners go through single precision, as the
    // drawing always has: the recorded pictures stay the same.
    const float cx = float(r.x() + r.width() / 2);
    const float cy = float(r.y() + r.height() / 2);
    for (int i = 0; i < sides; ++i) {
        // Taking off half of pi points the first corner up, and as y grows downwards larger angles
        // go clockwise. Four sides in a 100 by 100 rectangle at (0, 0) give (50, 0), (100, 50),
        // (50, 100) and (0, 50).
        const float a = float((2.0 * i / sides - 0.5) * M_PI);
        corners << QPointF(float(cx + radius * qCos(a)), float(cy + radius * qSin(a)));
    }
    return corners;
}

QPen BasicRegularPolygon::Pen() const
{
    QColor line = lineColor;
    line.setAlpha(transparency);
    QPen pen = BasePen();
    // setBrush swaps the colour and keeps the width and line style that BasePen set.
    pen.setBrush(QBrush(line, Qt::SolidPattern));
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPainterPath BasicRegularPolygon::shape() const
{
    const QRectF r = GetLocalRect();
    QPainterPath outline;
    outline.addRect(r);
    QPen pen = Pen();
    // A solid style keeps the gaps of a dashed line from leaving holes in the border band.
    pen.setStyle(Qt::SolidLine);
    QPainterPath area = ShapeFromPath(outline, pen);
    area.addRect(r);
    return area;
}

QRectF BasicRegularPolygon::boundingRect() const
{
    return shape().controlPointRect();
}

void BasicRegularPolygon::PaintShape(QPainter* painter) const
{
    const QPolygonF corners = Corners();
    if (corners.isEmpty())
        return;
    // The transparency is the alpha the colours are drawn with; the
    // stored colours keep theirs, so painting or building changes nothing
    // that is saved.
    QBrush brush = m_Brush;
    QColor fill = brush.color();
    fill.setAlpha(transparency);
    brush.setColor(fill);
    QColor pattern = patternColor;
    pattern.setAlpha(transparency);
    const QRectF r = GetLocalRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Pen());
    painter->setBrush(Utility::GetBrush(r.x(), r.y(), r.width(), r.height(), brush, pattern, quint8(fillStyle)));
    painter->drawPolygon(corners, Qt::OddEvenFill);
}

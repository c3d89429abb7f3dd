/*
 * Draws a rectangle whose corner code picks the way: a plain rectangle, an eight-point polygon or
 * a rounded path. DrawnRadii limits the radii at drawing time and leaves the stored values alone.
 * Picking and bounds ignore the radii: shape covers the full rectangle and its border, and
 * boundingRect is taken from shape.
 */
#include "shapes/BasicRect.h"

#include "common/ObjectRecord.h"
#include "ShapeFromPath.h"

#include <QPainterPath>

BasicRect::BasicRect(const QRectF& rect, QGraphicsItem* parent)
    : BasicShape(rect, parent)
{
    cornerStyle = SquareCorners;
    m_Brush = QBrush(Qt::white, Qt::SolidPattern);
}

const RecordLayout<BasicRect>& BasicRect::Record()
{
    using Layout = RecordLayout<BasicRect>;
    // The flashing block and both radii sit in one nested layout, so a single V107 condition
    // covers all three.
    static const Layout layout = {
        ObjectRecord::HeadRecord<BasicRect>(),
        Layout::Value(&BasicRect::cornerStyle),
        Layout::Value(&BasicRect::transparency),
        Layout::Value(&BasicRect::lineType),
        Layout::Value(&BasicRect::lineWidth),
        Layout::Value(&BasicRect::lineColor),
        Layout::Value(&BasicRect::fillStyle),
        Layout::Value(&BasicRect::m_Brush),
        Layout::Value(&BasicRect::patternColor),
        Layout::Block(ObjectConditions::DisplayRecord(), &BasicRect::conditions),
        Layout{
            Layout::Block(FaceFlashing::Record(), &BasicRect::flashing),
            Layout::Value(&BasicRect::xRadius),
            Layout::Value(&BasicRect::yRadius),
        }.Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QSizeF BasicRect::DrawnRadii() const
{
    const QRectF r = GetLocalRect();
    const quint16 halfW = quint16(int(r.width() / 2));
    const quint16 halfH = quint16(int(r.height() / 2));
    // A rectangle of 60 by 100 with both radii stored as 40 gives 30 and 40.
    return QSizeF(qMin(xRadius, halfW), qMin(yRadius, halfH));
}

void BasicRect::PaintShape(QPainter* painter) const
{
    const QRectF r = GetLocalRect();
    QPen pen = BasePen();
    const QBrush fill = Fill(r, m_Brush);
    const QSizeF radii = DrawnRadii();
    const double rx = radii.width(), ry = radii.height();
    switch (cornerStyle) {
    case SquareCorners:
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(fill);
        painter->drawRect(r);
        break;
    case CutCorners: {
        pen.setJoinStyle(Qt::BevelJoin);
        painter->setPen(pen);
        painter->setBrush(fill);
        painter->setRenderHint(QPainter::Antialiasing);
        const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
        // The points run clockwise from the top left cut. A rectangle of 100 by 60 at (0, 0) with
        // radii 10 and 5 starts (10, 0), (90, 0), (100, 5), (100, 55). Radii of half a side make
        // neighbouring points meet, which leaves a diamond.
        const QPointF octagon[] = {{x + rx, y},     {x + w - rx, y}, {x + w, y + ry}, {x + w, y + h - ry},
                                   {x + w - rx, y + h}, {x + rx, y + h}, {x, y + h - ry}, {x, y + ry}};
        painter->drawPolygon(octagon, 8, Qt::OddEvenFill);
        break;
    }
    case RoundedCorners: {
        pen.setJoinStyle(Qt::RoundJoin);
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // AbsoluteSize makes the radii lengths in item units; the relative mode would read them as
        // percentages.
        path.addRoundedRect(r, rx, ry, Qt::AbsoluteSize);
        painter->setPen(pen);
        painter->setBrush(fill);
        painter->drawPath(path);
        break;
    }
    default:
        // A corner code no dialog offers draws nothing and is kept as stored.
        break;
    }
}

QPainterPath BasicRect::shape() const
{
    const QRectF r = GetLocalRect();
    QPainterPath outline;
    // The outline is grown by 1 on each side before it is stroked: 100 by 60 becomes 102 by 62.
    outline.addRect(r.adjusted(-1, -1, 1, 1));
    QPen pen = BasePen();
    pen.setJoinStyle(JoinOf(cornerStyle));
    QPainterPath area = ShapeFromPath(outline, pen);
    area.addRect(r);
    return area;
}

QRectF BasicRect::boundingRect() const
{
    return shape().controlPointRect();
}

/*
 * Draws an open run of points with an arrow, leaving the path, bounds and painting to OpenLine.
 * PaintShape and DrawnRect share LinePen, so the measured area follows the drawn stroke, and both
 * check for at least two points before they use it.
 */
#include "shapes/BasicPolyline.h"

#include "common/ObjectRecord.h"
#include "shapes/OpenLine.h"

BasicPolyline::BasicPolyline(QGraphicsItem* parent)
    : BasicPointShape(parent)
{
}

const RecordLayout<BasicPolyline>& BasicPolyline::Record()
{
    using Layout = RecordLayout<BasicPolyline>;
    // The conditions come before the flashing block here, the reverse of BasicLine's layout, so
    // the two lists cannot be merged without changing the order of a record.
    static const Layout layout = {
        ObjectRecord::PointsHeadRecord<BasicPolyline>(),
        Layout::Value(&BasicPolyline::lineType),
        Layout::Value(&BasicPolyline::lineWidth),
        Layout::Value(&BasicPolyline::lineColor),
        Layout::Value(&BasicPolyline::transparency),
        Layout::Value(&BasicPolyline::endArrow),
        Layout::Value(&BasicPolyline::endStyle),
        Layout::Block(ObjectConditions::DisplayRecord(), &BasicPolyline::conditions),
        Layout::Block(FaceFlashing::Record(), &BasicPolyline::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QPainterPath BasicPolyline::shape() const
{
    return OpenLine::Shape(m_Points, *this);
}

QRectF BasicPolyline::boundingRect() const
{
    return OpenLine::Bounds(m_Points, *this);
}

void BasicPolyline::PaintShape(QPainter* painter) const
{
    if (m_Points.size() < 2)
        return;
    OpenLine::Paint(painter, m_Points, LinePen(), *this);
}

QRectF BasicPolyline::DrawnRect() const
{
    return m_Points.size() >= 2 ? OpenLine::DrawnRect(m_Points, LinePen(), *this) : boundingRect();
}

QPen BasicPolyline::LinePen() const
{
    QPen pen = BasePen();
    pen.setCapStyle(CapOf(endStyle));
    // The end style also picks the join, since a polyline can have inner corners. Any code but 0
    // and 2 gives a bevel.
    switch (endStyle) {
    case 0: pen.setJoinStyle(Qt::MiterJoin); break;
    case 2: pen.setJoinStyle(Qt::RoundJoin); break;
    default: pen.setJoinStyle(Qt::BevelJoin); break;
    }
    return pen;
}

double BasicPolyline::ScreenMargin() const
{
    return OpenLine::ScreenMargin(*this);
}

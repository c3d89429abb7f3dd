/*
 * Draws a two-point line with its arrow by handing the points, a pen and its own style data to
 * OpenLine. The points travel with the properties: GetProperties adds them, SetProperties applies
 * them and CopyFrom feeds one into the other, so copying properties also moves the target line.
 */
#include "shapes/BasicLine.h"

#include "common/ObjectRecord.h"
#include "shapes/OpenLine.h"

BasicLine::BasicLine(QGraphicsItem* parent)
    : BasicPointShape(parent)
{
}

const RecordLayout<BasicLine>& BasicLine::Record()
{
    using Layout = RecordLayout<BasicLine>;
    static const Layout layout = {
        ObjectRecord::PointsHeadRecord<BasicLine>(),
        Layout::Value(&BasicLine::lineType),
        Layout::Value(&BasicLine::lineWidth),
        Layout::Value(&BasicLine::lineColor),
        Layout::Value(&BasicLine::transparency),
        Layout::Value(&BasicLine::endArrow),
        Layout::Value(&BasicLine::endStyle),
        Layout::Block(FaceFlashing::Record(), &BasicLine::flashing).Since("V107"),
        Layout::Block(ObjectConditions::DisplayRecord(), &BasicLine::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

BasicLine::Properties BasicLine::GetProperties() const
{
    return {BasicPointShape::GetProperties(), m_Points};
}

void BasicLine::SetProperties(const Properties& properties)
{
    BasicPointShape::SetProperties(properties);
    // The base call above takes the shared properties without the points, so they need this step
    // of their own.
    SetPoints(properties.points);
}

void BasicLine::CopyFrom(const BasicLine& other)
{
    SetProperties(other.GetProperties());
}

QPainterPath BasicLine::shape() const
{
    return OpenLine::Shape(m_Points, *this);
}

QRectF BasicLine::boundingRect() const
{
    return OpenLine::Bounds(m_Points, *this);
}

void BasicLine::PaintShape(QPainter* painter) const
{
    if (m_Points.size() != 2)
        return;
    OpenLine::Paint(painter, m_Points, LinePen(), *this);
}

QRectF BasicLine::DrawnRect() const
{
    // With any other number of points PaintShape draws nothing, and the bounds stand in for the
    // drawn area.
    return m_Points.size() == 2 ? OpenLine::DrawnRect(m_Points, LinePen(), *this) : boundingRect();
}

QPen BasicLine::LinePen() const
{
    QPen pen = BasePen();
    pen.setCapStyle(CapOf(endStyle));
    return pen;
}

double BasicLine::ScreenMargin() const
{
    // BasicPointShape reads this margin when it clamps the points to the screen.
    return OpenLine::ScreenMargin(*this);
}

/*
 * Draws an elliptical arc and picks it along its stroke. PaintShape and shape both use the start
 * angle, Sweep and Pen, so the picked curve follows the drawn one, while boundingRect ignores the
 * angles. Duplicate carries the angles over by itself.
 */
#include "shapes/BasicArc.h"

#include "common/ObjectRecord.h"
#include "ShapeFromPath.h"

#include <QPainterPath>
#include <QtMath>

BasicArc::BasicArc(const QRectF& rect, QGraphicsItem* parent)
    : BasicShape(rect, parent)
{
    SetStartAngle(30.0);
    SetEndAngle(180.0);
}

const RecordLayout<BasicArc>& BasicArc::Record()
{
    using Layout = RecordLayout<BasicArc>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<BasicArc>(),
        Layout::Value([](auto& arc) -> auto& { return arc.m_StartAngle; }),
        Layout::Value([](auto& arc) -> auto& { return arc.m_EndAngle; }),
        Layout::Value(&BasicArc::lineType),
        Layout::Value(&BasicArc::lineWidth),
        Layout::Value(&BasicArc::lineColor),
        Layout::Value(&BasicArc::transparency),
        Layout::Value(&BasicArc::endStyle),
        Layout::Block(FaceFlashing::Record(), &BasicArc::flashing).Since("V107"),
        Layout::Block(ObjectConditions::DisplayRecord(), &BasicArc::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QPen BasicArc::Pen() const
{
    QPen pen = BasePen();
    pen.setCapStyle(CapOf(endStyle));
    return pen;
}

void BasicArc::PaintShape(QPainter* painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Pen());
    // drawArc counts in sixteenths of a degree: a start of 30 is passed as 480.
    painter->drawArc(GetLocalRect(), int(m_StartAngle * 16), int(Sweep() * 16));
}

QPainterPath BasicArc::shape() const
{
    const QRectF r = GetLocalRect();
    const QPointF c = r.center();
    const double a = qDegreesToRadians(m_StartAngle);
    // The path starts where the arc does, as arcTo would otherwise add a line from the current
    // point. The sine is subtracted because angles run counter-clockwise while y grows downwards:
    // width 200, height 100, centre (100, 50) and 30 degrees give (186.6, 25).
    QPainterPath path(QPointF(c.x() + qCos(a) * m_Width / 2, c.y() - qSin(a) * m_Height / 2));
    path.arcTo(r, m_StartAngle, Sweep());
    QPen pen = Pen();
    pen.setWidth(qMax(10, int(lineWidth)));
    return ShapeFromPath(path, pen);
}

QRectF BasicArc::boundingRect() const
{
    // The whole ellipse is measured, so a change of angle leaves the bounds as they are.
    QPainterPath full;
    full.addEllipse(GetLocalRect());
    return ShapeFromPath(full, Pen()).controlPointRect();
}

QGraphicsItem* BasicArc::Duplicate(int numberingMode) const
{
    auto* copy = new BasicArc(GetLocalRect());
    CopyPlacementTo(copy);
    // The constructor has set 30 and 180, which the source's angles must replace.
    copy->m_StartAngle = m_StartAngle;
    copy->m_EndAngle = m_EndAngle;
    copy->CopyFrom(*this);
    ObjectRecord::FinishDuplicate(*copy, *this, numberingMode);
    return copy;
}

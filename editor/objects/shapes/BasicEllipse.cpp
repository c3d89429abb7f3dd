/*
 * Draws a filled ellipse and keeps two geometries for it: shape gives the bare inside for picking,
 * and boundingRect widens that same path by the pen to take in the outline. PaintShape strokes
 * with the pen that boundingRect measures, so a change to Pen reaches both.
 */
#include "shapes/BasicEllipse.h"

#include "common/ObjectRecord.h"
#include "ShapeFromPath.h"

#include <QPainterPath>

BasicEllipse::BasicEllipse(const QRectF& rect, QGraphicsItem* parent)
    : BasicShape(rect, parent)
{
    cornerStyle = 1;   // bevel join
    m_Brush = QBrush(Qt::white, Qt::SolidPattern);
}

const RecordLayout<BasicEllipse>& BasicEllipse::Record()
{
    using Layout = RecordLayout<BasicEllipse>;
    // Built on the first call and shared by all ellipses from then on.
    static const Layout layout = {
        ObjectRecord::HeadRecord<BasicEllipse>(),
        Layout::Value(&BasicEllipse::transparency),
        Layout::Value(&BasicEllipse::cornerStyle),
        Layout::Value(&BasicEllipse::lineType),
        Layout::Value(&BasicEllipse::lineWidth),
        Layout::Value(&BasicEllipse::lineColor),
        Layout::Value(&BasicEllipse::fillStyle),
        Layout::Value(&BasicEllipse::m_Brush),
        Layout::Value(&BasicEllipse::patternColor),
        Layout::Block(FaceFlashing::Record(), &BasicEllipse::flashing).Since("V107"),
        Layout::Block(ObjectConditions::DisplayRecord(), &BasicEllipse::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QPen BasicEllipse::Pen() const
{
    QPen pen = BasePen();
    pen.setJoinStyle(JoinOf(cornerStyle));
    return pen;
}

void BasicEllipse::PaintShape(QPainter* painter) const
{
    const QRectF r = GetLocalRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Pen());
    painter->setBrush(Fill(r, m_Brush));
    painter->drawEllipse(r);
}

QPainterPath BasicEllipse::shape() const
{
    QPainterPath path;
    path.addEllipse(GetLocalRect());
    return path;
}

QRectF BasicEllipse::boundingRect() const
{
    // controlPointRect boxes the control points of the curves: quicker to get than the exact
    // bounds and never smaller than them.
    return ShapeFromPath(shape(), Pen()).controlPointRect();
}

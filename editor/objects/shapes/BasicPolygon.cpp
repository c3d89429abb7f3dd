/*
 * Fills and outlines a closed run of points. Picking uses the bare inside from shape, while
 * boundingRect strokes its own closed path with the pen PaintShape uses. ScreenMargin feeds the
 * clamping that BasicPointShape does when it re-centres.
 */
#include "shapes/BasicPolygon.h"

#include "common/ObjectRecord.h"
#include "ShapeFromPath.h"

BasicPolygon::BasicPolygon(QGraphicsItem* parent)
    : BasicPointShape(parent)
{
    cornerStyle = 1;   // bevel join
    m_Brush = QBrush(Qt::white, Qt::SolidPattern);
}

const RecordLayout<BasicPolygon>& BasicPolygon::Record()
{
    using Layout = RecordLayout<BasicPolygon>;
    static const Layout layout = {
        ObjectRecord::PointsHeadRecord<BasicPolygon>(),
        Layout::Value(&BasicPolygon::transparency),
        Layout::Value(&BasicPolygon::cornerStyle),
        Layout::Value(&BasicPolygon::lineType),
        Layout::Value(&BasicPolygon::lineWidth),
        Layout::Value(&BasicPolygon::lineColor),
        Layout::Value(&BasicPolygon::fillStyle),
        Layout::Value(&BasicPolygon::m_Brush),
        Layout::Value(&BasicPolygon::patternColor),
        Layout::Block(FaceFlashing::Record(), &BasicPolygon::flashing).Since("V107"),
        Layout::Block(ObjectConditions::DisplayRecord(), &BasicPolygon::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QPen BasicPolygon::Pen() const
{
    QPen pen = BasePen();
    pen.setJoinStyle(JoinOf(cornerStyle));
    return pen;
}

QPainterPath BasicPolygon::shape() const
{
    QPainterPath path;
    path.addPolygon(m_Points);
    path.closeSubpath();
    // The same rule as drawPolygon gets in PaintShape, so picking matches the fill: the middle of
    // a five-pointed star drawn in one stroke is neither filled nor hit.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QRectF BasicPolygon::boundingRect() const
{
    QPainterPath path;
    path.addPolygon(m_Points);
    // addPolygon leaves the subpath open. Closing it lets the stroke take in the edge from the
    // last point to the first and the join there.
    path.closeSubpath();
    return ShapeFromPath(path, Pen()).controlPointRect();
}

void BasicPolygon::PaintShape(QPainter* painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Pen());
    painter->setBrush(Fill(GetLocalRect(), m_Brush));
    painter->drawPolygon(m_Points, Qt::OddEvenFill);
}

double BasicPolygon::ScreenMargin() const
{
    // Dividing by 5.0 keeps the fraction: width 3 gives 0.6, not 0.
    return lineWidth / 5.0;
}

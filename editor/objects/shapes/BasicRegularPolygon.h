#pragma once
#include "GraphicsRectItem.h"
#include "shapes/BasicShape.h"
#include "shapes/ShapeStyleRows.h"

#include <QPolygonF>

class BasicRegularPolygonDlg;

// The regular polygon of 3 to 255 corners inscribed in the circle of its
// rectangle, the first corner straight above the centre and the others
// clockwise. It has no display condition: the panel always shows it. Its
// transparency is drawn as the alpha of its colours, which keep their own.
class BasicRegularPolygon : public BasicShape<BasicRegularPolygon, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::BasicRegularPolygon };
    using Dialog = BasicRegularPolygonDlg;
    // The look rows its dialog offers.
    static constexpr unsigned StyleRows = ShapeStyleRows::Fill | ShapeStyleRows::Sides;
    static constexpr bool ShownAlways = true;

    explicit BasicRegularPolygon(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const RecordLayout<BasicRegularPolygon>& Record();

    // The corners in item coordinates; none for fewer than 3 sides.
    QPolygonF Corners() const;
    // The whole rectangle and its border band, whatever the line type.
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void PaintShape(QPainter* painter) const;

private:
    QPen Pen() const;
};

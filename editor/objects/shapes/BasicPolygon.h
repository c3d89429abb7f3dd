#pragma once
#include "shapes/BasicPointShape.h"
#include "shapes/ShapeStyleRows.h"

#include <QSize>

template<typename T>
class BasicShapeDlg;

// The closed, filled run of points. Its dialog leaves the points alone,
// and so does a property copy; it is picked inside its fill only.
class BasicPolygon : public BasicPointShape<BasicPolygon>
{
public:
    enum { Type = ObjectTypeNumber::BasicPolygon };
    using Dialog = BasicShapeDlg<BasicPolygon>;
    // The look rows its dialog offers.
    static constexpr unsigned StyleRows = ShapeStyleRows::Fill | ShapeStyleRows::Join;
    // The size of its property dialog.
    static constexpr QSize DialogSize{420, 375};
    static constexpr bool ClampsFirst = true;

    explicit BasicPolygon(QGraphicsItem* parent = nullptr);

    static const RecordLayout<BasicPolygon>& Record();

    // The inside of the points (odd-even), no outline.
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void PaintShape(QPainter* painter) const;
    // A fifth of the line.
    double ScreenMargin() const;

private:
    QPen Pen() const;
};

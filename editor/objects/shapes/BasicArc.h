#pragma once
#include "GraphicsEllipseItem.h"
#include "shapes/BasicShape.h"
#include "shapes/ShapeStyleRows.h"

#include <QSize>

template<typename T>
class BasicShapeDlg;

// The open arc of the ellipse over its rectangle, from the start angle
// counter-clockwise to the end angle (equal angles: the whole outline),
// which its control points 9 and 10 set.
class BasicArc : public BasicShape<BasicArc, GraphicsEllipseItem>
{
public:
    enum { Type = ObjectTypeNumber::BasicArc };
    using Dialog = BasicShapeDlg<BasicArc>;
    // The look rows its dialog offers.
    static constexpr unsigned StyleRows = ShapeStyleRows::EndStyle;
    // The size of its property dialog.
    static constexpr QSize DialogSize{296, 363};

    explicit BasicArc(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const RecordLayout<BasicArc>& Record();

    // The stroked arc only, at least 10 pixels wide, not the area it encloses.
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void PaintShape(QPainter* painter) const;
    // The copy keeps the angles, which the properties leave out.
    QGraphicsItem* Duplicate(int numberingMode) const override;

private:
    QPen Pen() const;
};

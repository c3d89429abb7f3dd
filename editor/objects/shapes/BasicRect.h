#pragma once
#include "GraphicsRectItem.h"
#include "shapes/BasicShape.h"
#include "shapes/ShapeStyleRows.h"

#include <QSize>

template<typename T>
class BasicShapeDlg;

// The rectangle: square, cut or rounded corners, outlined and filled.
class BasicRect : public BasicShape<BasicRect, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::BasicRect };
    using Dialog = BasicShapeDlg<BasicRect>;
    // The look rows its dialog offers.
    static constexpr unsigned StyleRows = ShapeStyleRows::Fill | ShapeStyleRows::CornerShape;
    // The size of its property dialog.
    static constexpr QSize DialogSize{426, 432};

    explicit BasicRect(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const RecordLayout<BasicRect>& Record();

    // The whole rectangle and its border band.
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void PaintShape(QPainter* painter) const;

    // The corner radii drawn: each at most half the side it runs along.
    QSizeF DrawnRadii() const;
};

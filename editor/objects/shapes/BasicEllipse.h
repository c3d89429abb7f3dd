#pragma once
#include "GraphicsRectItem.h"
#include "shapes/BasicShape.h"
#include "shapes/ShapeStyleRows.h"

#include <QSize>

template<typename T>
class BasicShapeDlg;

// The filled ellipse over its rectangle. Its record keeps no start and end
// angle, so it offers no angle handles: a pie made with them would turn
// back into a full ellipse on save, paste or duplicate. The arc keeps its
// angles.
class BasicEllipse : public BasicShape<BasicEllipse, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::BasicEllipse };
    using Dialog = BasicShapeDlg<BasicEllipse>;
    // The look rows its dialog offers.
    static constexpr unsigned StyleRows = ShapeStyleRows::Fill | ShapeStyleRows::Join;
    // The size of its property dialog.
    static constexpr QSize DialogSize{411, 383};

    explicit BasicEllipse(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const RecordLayout<BasicEllipse>& Record();

    // The inside of the ellipse.
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void PaintShape(QPainter* painter) const;

private:
    QPen Pen() const;
};

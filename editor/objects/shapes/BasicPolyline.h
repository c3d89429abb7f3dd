#pragma once
#include "DrawnExtent.h"
#include "shapes/BasicPointShape.h"
#include "shapes/ShapeStyleRows.h"

#include <QSize>

template<typename T>
class BasicShapeDlg;

// The open run of points, with an end arrow on its last segment. Its
// dialog leaves the points alone, and so does a property copy.
class BasicPolyline : public BasicPointShape<BasicPolyline>, public DrawnExtent
{
public:
    enum { Type = ObjectTypeNumber::BasicPolyline };
    using Dialog = BasicShapeDlg<BasicPolyline>;
    // The look rows its dialog offers.
    static constexpr unsigned StyleRows = ShapeStyleRows::EndStyle | ShapeStyleRows::EndArrow;
    // The size of its property dialog.
    static constexpr QSize DialogSize{310, 341};
    static constexpr bool ClampsFirst = false;

    explicit BasicPolyline(QGraphicsItem* parent = nullptr);

    static const RecordLayout<BasicPolyline>& Record();

    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    // The line and its arrow without the wider click area.
    QRectF DrawnRect() const override;
    // Nothing for fewer than two points. The end-point style sets the
    // join with the cap: flat and miter, square and bevel, round and round.
    void PaintShape(QPainter* painter) const;
    double ScreenMargin() const;

private:
    // The pen the points are drawn with.
    QPen LinePen() const;
};

#pragma once
#include "DrawnExtent.h"
#include "shapes/BasicPointShape.h"
#include "shapes/ShapeStyleRows.h"

#include <QSize>

template<typename T>
class BasicShapeDlg;

// The properties of a line: unlike the other shapes its two points are
// among them, which its dialog edits and a property copy moves.
struct BasicLineProperties : ObjectProperties<BasicShapeData>
{
    QPolygonF points;
};

// The straight line between two points, with an end arrow on the second.
class BasicLine : public BasicPointShape<BasicLine>, public DrawnExtent
{
public:
    enum { Type = ObjectTypeNumber::BasicLine };
    using Dialog = BasicShapeDlg<BasicLine>;
    using Properties = BasicLineProperties;
    // The look rows its dialog offers.
    static constexpr unsigned StyleRows = ShapeStyleRows::EndStyle | ShapeStyleRows::EndArrow | ShapeStyleRows::Points;
    // The size of its property dialog.
    static constexpr QSize DialogSize{328, 471};
    static constexpr bool ClampsFirst = false;

    explicit BasicLine(QGraphicsItem* parent = nullptr);

    static const RecordLayout<BasicLine>& Record();

    // The properties and the points.
    Properties GetProperties() const;
    void SetProperties(const Properties& properties);
    void CopyFrom(const BasicLine& other);

    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    // The line and its arrow without the wider click area.
    QRectF DrawnRect() const override;
    // Nothing unless the line has exactly two points.
    void PaintShape(QPainter* painter) const;
    double ScreenMargin() const;

private:
    // The pen the points are drawn with.
    QPen LinePen() const;
};

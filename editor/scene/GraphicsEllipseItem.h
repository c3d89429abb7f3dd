#pragma once
#include "GraphicsRectItem.h"
#include "ObjectTypeNumbers.h"

// A rectangle object that shows an ellipse or a pie. Control point 9 sets the
// start angle and control point 10 the end angle; equal angles (within 0.2
// degrees) make a whole ellipse, otherwise the pie runs counter-clockwise
// from the start angle to the end angle. Resizing scales the rectangle and
// keeps the angles.
class GraphicsEllipseItem : public GraphicsRectItem
{
public:
    enum { Type = ObjectTypeNumber::GraphicsEllipseItem };

    explicit GraphicsEllipseItem(const QRectF& rect, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    QString DisplayName() const override;
    // Control point 9 or 10 dragged to a scene position sets the start or
    // end angle to the direction of that point as seen from the centre.
    void MoveControlPoint(int handle, const QPointF& scenePos) override;
    // The numbering mode plays no part: the copy's control number is 0.
    QGraphicsItem* Duplicate(int numberingMode) const override;
    // The resize handles, then the two angle points on the ellipse.
    void UpdateHandles() override;

    // Angles in degrees, counter-clockwise from the positive x axis.
    double GetStartAngle() const { return m_StartAngle; }
    double GetEndAngle() const { return m_EndAngle; }
    void SetStartAngle(double degrees);
    void SetEndAngle(double degrees);
    // The extent of the pie in degrees, counter-clockwise from the start angle.
    double Sweep() const;

protected:
    double m_StartAngle = 0;
    double m_EndAngle = 0;
};

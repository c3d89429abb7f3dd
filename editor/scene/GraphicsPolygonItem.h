#pragma once
#include "GraphicsItem.h"
#include "ObjectTypeNumbers.h"

#include <QPolygonF>

// An object defined by a list of points (lines, polylines, polygons, tracks,
// corner flow blocks), each point with its own control point. It is built
// point by point (AddPoint, then EndPoint) and then edited by dragging its
// control points; its resize handles are never shown, so it is resized only
// as a member of a group or by the frame's same-size operation.
//
// Handle list: positions 0 to 7 the resize handles, position 8 + i control
// point 9 + i of point i. The local rect is the bounding rectangle of the
// points.
class GraphicsPolygonItem : public GraphicsItem
{
public:
    enum { Type = ObjectTypeNumber::GraphicsPolygonItem };

    explicit GraphicsPolygonItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    QString DisplayName() const override;
    // Moves point handle - 9 to the scene position, kept inside the scene.
    void MoveControlPoint(int handle, const QPointF& scenePos) override;
    void Stretch(int handle, double sx, double sy, const QPointF& origin) override;
    void RecenterGeometry() override;
    // The numbering mode plays no part: the copy's control number is 0.
    QGraphicsItem* Duplicate(int numberingMode) const override;
    void UpdateHandles() override;
    // Shows or hides the control points only.
    void SetSelectionState(int state) override;

    // Appends a point at a scene position (kept inside the scene) with its
    // control point shown; the local rect follows at the next edit.
    virtual void AddPoint(const QPointF& scenePos);
    // Ends the drawing. Mode 1 (cancelled at the last point) drops the last
    // point; mode 0 drops it only when it repeats the point before or is the
    // untouched trailing point one unit right of it. Two points are always kept.
    virtual void EndPoint(const QPointF& pos, int mode);

    QPolygonF GetPoints() const { return m_Points; }
    QPolygonF GetInitialPoints() const { return m_InitialPoints; }
    // Replaces the points (item coordinates) and their control points, as
    // the readers of the polygon-based objects need; the local rect, size
    // and initial points follow.
    void SetPoints(const QPolygonF& points);

protected:
    // Local rect, width and height from the points.
    void FitRectToPoints();
    // Moves the points so that `centre` (item coordinates) comes onto the
    // transform origin and the item the other way, so that nothing moves
    // on screen; the local rect and the handles follow.
    void CentreOn(const QPointF& centre);

    QPolygonF m_Points;
    QPolygonF m_InitialPoints; // the points when the current gesture began
};

#pragma once
#include "DrawTool.h"

#include <QPointer>
#include <QPointF>

class GraphicsPolygonItem;

// The creation tool of the object kinds drawn point by point (line,
// polyline, polygon, animation track, corner flow block). The first press
// creates the object of the armed kind through the object-type registry;
// every press fixes the trailing vertex and adds a new one that follows the
// pointer. A double-click or Escape ends the shape (a line ends at its first
// release); the shape is reported through the frame's itemAdded and the kind
// is disarmed.
class PolygonTool : public DrawTool
{
public:
    explicit PolygonTool(int kind);

    void mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void keyPressEvent(QKeyEvent* event, QGraphicsScene* scene) override;

private:
    // Ends the shape at `pos`; mode 1 (Escape) drops the trailing vertex.
    void Finish(const QPointF& pos, int mode, QGraphicsScene* scene);

    QPointer<GraphicsPolygonItem> m_Current; // the shape being built
    int m_PointCount = 0;                     // points added to it so far
};

#pragma once
#include "DrawTool.h"

#include <QPointer>

class GraphicsItem;

// The creation tool of the object kinds drawn by dragging a rectangle. A
// press creates the new object of the armed kind at the press point, through
// the object-type registry, with its start rectangle, the smallest free
// control number of its type and, for objects that show one of several
// states, the state chosen in the main window; the drag sizes it with the
// selection tool's resize gesture (handle 5 about handle 1); the release
// reports it through the frame's itemAdded and disarms the kind.
//
// The state a new object shows, and its number of states, are reached
// through its type's text access (ObjectTextAccess).
class RectTool : public DrawTool
{
public:
    explicit RectTool(int kind);

    void mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override;

private:
    // The rectangle a new object of the kind starts with (item coordinates).
    static QRectF StartRect(int kind);
    // Sets the state a new object of the kind shows from the main window's
    // state selector; objects of other kinds keep their own.
    static void SetStartState(GraphicsItem* object, int kind);

    QPointer<GraphicsItem> m_Current; // created by the last press, until the release
};

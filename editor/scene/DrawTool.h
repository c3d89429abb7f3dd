#pragma once
#include <QList>
#include <QPointF>

class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QKeyEvent;

// The drawing tools of the frames: one tool per shape kind turns the mouse
// gestures in a frame into objects and edits. A frame hands each mouse event
// (and Escape) to the tool registered for the current shape kind; with no
// tool for that kind it ignores the event. The gesture state is shared by
// all tools.
//
// Tools are built once at program start and live for the whole run; each
// one registers itself for its kind on construction.
class DrawTool
{
public:
    explicit DrawTool(int kind);
    virtual ~DrawTool();
    DrawTool(const DrawTool&) = delete;
    DrawTool& operator=(const DrawTool&) = delete;

    // Records the press position as the start and the last position.
    virtual void mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene);
    // Records the last position.
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene);
    // A release exactly at the press position disarms the current kind (back
    // to the selection tool); the editing view shows the arrow cursor.
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene);
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene);
    // The frames pass Escape only.
    virtual void keyPressEvent(QKeyEvent* event, QGraphicsScene* scene);

    int Kind() const { return m_Kind; }

    // The first tool registered for the kind, or null.
    static DrawTool* FindTool(int kind);

    // Every tool, in construction order.
    static QList<DrawTool*> s_Tools;
    // Current shape kind: 0 the selection tool, 1 to 57 one object kind each.
    static int s_CurShapeKind;
    // Gesture mode: 0 none, 1 rubber band, 2 move, 3 resize by a resize
    // handle, 4 control-point drag.
    static int s_DragMode;
    // Scene positions of the last press and of the last mouse event a tool saw.
    static QPointF s_DownPos;
    static QPointF s_LastPos;

private:
    int m_Kind;
};

#pragma once
#include <QList>
#include <QPointF>
#include <Qt>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QGraphicsView;
class QKeyEvent;

// The drawing tools of the frames: one tool per shape kind turns the mouse
// gestures in a frame into objects and edits. A frame hands each mouse event
// (and Escape) to the tool registered for the current shape kind; with no
// tool for that kind it ignores the event. The gesture state is shared by
// all tools, so that the rectangle tool can reuse the selection tool's
// resize gesture to size a new object.
//
// Tools are built once at program start (CreateTools) and live for the
// whole run; each one registers itself for its kind on construction.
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
    // Builds the tool of every shape kind once: the selection tool for kind
    // 0, then a rectangle tool or a polygon tool for each object kind, as
    // the kind's object type is drawn. Later calls do nothing.
    static void CreateTools();

    // Every tool, in construction order.
    static QList<DrawTool*> s_Tools;
    // Current shape kind: 0 the selection tool, 1 to 57 one object kind each.
    static int s_CurShapeKind;
    // Gesture mode: 0 none, 1 rubber band, 2 move, 3 resize by a resize
    // handle, 4 control-point drag.
    static int s_DragMode;
    // The handle or control point being dragged; 0 none.
    static int s_DragHandle;
    // Scene positions of the last press and of the last mouse event a tool saw.
    static QPointF s_DownPos;
    static QPointF s_LastPos;
    // The pressed resize handle's position at the press (item coordinates).
    static QPointF s_HandlePos;

protected:
    // The view of the open project's editing area, or null.
    static QGraphicsView* EditView();
    static void SetViewCursor(Qt::CursorShape shape);
    static Qt::CursorShape ViewCursor();
    // Whether the last position differs from the press position.
    static bool PointerMoved();
    // The point limited to the scene rectangle.
    static QPointF Clamped(const QPointF& point, const QGraphicsScene* scene);
    // The object's smallest control number that no object of its type in
    // the open project's editing area uses (10000 when all are used); the
    // object is listed with it at once.
    static void GiveFreeControlNumber(QGraphicsItem* item);

    bool m_HoverOnHandle = false;   // the pointer rests on a mark of the single selected object
    qint64 m_PressTimeMs = 0;       // clock time of the last press
    QPointF m_ItemPosAtPress;       // the single selected object's position at the press
    QPointF m_PointerBeforePress;   // s_LastPos just before the press

private:
    int m_Kind;
};

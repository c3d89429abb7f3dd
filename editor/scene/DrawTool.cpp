/*
 * Keeps the list of drawing tools and the mouse gesture state they share. Each constructor enters
 * its tool in s_Tools, CreateTools builds the set once, and FindTool picks from it by shape kind.
 * A press sets both s_DownPos and s_LastPos, a move advances s_LastPos alone, and the distance
 * between them tells a click from a drag. The remaining helpers reach the editing view's cursor,
 * limit points to the scene and number new objects.
 */
#include "DrawTool.h"

#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "PolygonTool.h"
#include "RectTool.h"
#include "SelectTool.h"
#include "Utility.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <memory>
#include <vector>

// The tool destructors still use this list, so it must outlive the tools; it does as long as they
// are built after it.
QList<DrawTool*> DrawTool::s_Tools;
int DrawTool::s_CurShapeKind = 0;
int DrawTool::s_DragMode = 0;
int DrawTool::s_DragHandle = 0;
QPointF DrawTool::s_DownPos;
QPointF DrawTool::s_LastPos;
QPointF DrawTool::s_HandlePos;

DrawTool::DrawTool(int kind)
    : m_Kind(kind)
{
    s_Tools.append(this);
}

DrawTool::~DrawTool()
{
    // Tools normally live until the end; one that goes earlier must not be
    // found any more.
    s_Tools.removeAll(this);
}

void DrawTool::mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene*)
{
    s_DownPos = event->scenePos();
    s_LastPos = s_DownPos;
}

void DrawTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene*)
{
    s_LastPos = event->scenePos();
}

void DrawTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene*)
{
    const QPointF pos = event->scenePos();
    // The event's own position is compared because a release does not update s_LastPos. After a
    // drag this code leaves the shape kind armed.
    if (qAbs(pos.x() - s_DownPos.x()) <= 1e-12 && qAbs(pos.y() - s_DownPos.y()) <= 1e-12)
        s_CurShapeKind = 0;
    SetViewCursor(Qt::ArrowCursor);
}

void DrawTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*, QGraphicsScene*)
{
}

void DrawTool::keyPressEvent(QKeyEvent*, QGraphicsScene*)
{
}

DrawTool* DrawTool::FindTool(int kind)
{
    for (DrawTool* tool : qAsConst(s_Tools)) {
        if (tool->m_Kind == kind)
            return tool;
    }
    return nullptr;
}

void DrawTool::CreateTools()
{
    static bool created = false;
    if (created)
        return;
    created = true;
    // Called for its side effect: constructing the instance registers the selection tool.
    SelectTool::Instance();
    // The tools live for the whole run, held here.
    static std::vector<std::unique_ptr<DrawTool>> tools;
    for (int kind = 1; kind <= 57; ++kind) {
        const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(kind);
        // A kind without an object type gets no tool, so FindTool returns null for it.
        if (!type)
            continue;
        if (type->pointByPoint)
            tools.push_back(std::make_unique<PolygonTool>(kind));
        else
            tools.push_back(std::make_unique<RectTool>(kind));
    }
}

QGraphicsView* DrawTool::EditView()
{
    // Null without an open project or edit form, so both cursor helpers test the result.
    return g_HMI && g_HMI->editForm ? g_HMI->editForm->view : nullptr;
}

void DrawTool::SetViewCursor(Qt::CursorShape shape)
{
    if (QGraphicsView* view = EditView())
        view->setCursor(shape);
}

Qt::CursorShape DrawTool::ViewCursor()
{
    QGraphicsView* view = EditView();
    return view ? view->cursor().shape() : Qt::ArrowCursor;
}

bool DrawTool::PointerMoved()
{
    return qAbs(s_LastPos.x() - s_DownPos.x()) > 1e-12 || qAbs(s_LastPos.y() - s_DownPos.y()) > 1e-12;
}

QPointF DrawTool::Clamped(const QPointF& point, const QGraphicsScene* scene)
{
    QPointF p = point;
    const QRectF r = scene->sceneRect();
    Utility::BoundPoint(p, r.x(), r.y(), r.width(), r.height());
    return p;
}

void DrawTool::GiveFreeControlNumber(QGraphicsItem* item)
{
    auto* object = dynamic_cast<GraphicsItem*>(item);
    if (!object)
        return;
    // If every number is taken the result is 10000, which still fits a qint16.
    object->SetControlNo(static_cast<qint16>(FrameEditForm::ControlNoForCopy(item->type(), 1)));
    // The lists are rebuilt from the screens only now and then: an object
    // made before that must see this number taken.
    FrameEditForm::RegisterCopy(item);
}

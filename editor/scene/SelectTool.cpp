/*
 * A left press picks one gesture and keeps it in s_DragMode: 1 rubber band, 2 move, 3 resize by a
 * handle, 4 control point drag. Mouse moves act on the selection according to that number, the
 * release reports the result through the frame's signals, and ResetGesture sets it back to 0. The
 * helpers that take an object reach it through WithShapeOps, so an item that is no screen object
 * is left alone and gives a default answer.
 */
#include "SelectTool.h"

#include "Clock.h"
#include "Frame.h"
#include "FrameHost.h"
#include "GraphicsItemGroup.h"
#include "ShapeOps.h"
#include "SizeHandleRect.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

namespace SelectToolImpl {

// A press on the marks of the object, searched from the last created one.
int MarkAt(QGraphicsItem* object, const QPointF& scenePos)
{
    SizeHandleRect* mark = nullptr;
    WithShapeOps(object, [&](auto* shape) { mark = shape->GetHandleAt(scenePos); });
    // 0 means that no mark was hit, and an item that is no screen object gives it too. Callers
    // read 1 to 8 as resize handles and higher numbers as control points.
    return mark ? mark->GetNumber() : 0;
}

QPointF HandlePos(QGraphicsItem* object, int handle)
{
    QPointF pos;
    WithShapeOps(object, [&](auto* shape) { pos = shape->GetHandlePos(handle); });
    return pos;
}

// A resize origin never has a coordinate of exactly 0, which stands for
// "not yet determined".
QPointF OppositeHandlePos(QGraphicsItem* object, int handle)
{
    QPointF p;
    WithShapeOps(object, [&](auto* shape) { p = shape->GetOppositeHandlePos(handle); });
    // A fixed point at (0, -40) comes back as (1, -40), so a determined origin cannot be mistaken
    // for the (0, 0) that makes ResizeFactors look it up again.
    if (p.x() == 0)
        p.setX(1);
    if (p.y() == 0)
        p.setY(1);
    return p;
}

// The factor that carries the handle at `handle` (distance `divisor` from
// the fixed point) to `pointer`. An object of no extent could be neither
// undone (its factor has no inverse) nor resized again (every later factor
// scales nothing): the pointer on the fixed point's line leaves the
// smallest extent the size fields allow, on the side the object was.
double StretchFactor(double pointer, double fixed, double divisor)
{
    constexpr double MinExtent = 0.01;
    // Handle and fixed point share this coordinate, so there is no distance to scale: the factor 1
    // leaves the axis as it is and avoids a division by zero.
    if (divisor == 0)
        return 1;
    const double extent = pointer - fixed;
    // With the fixed point at 100 and the handle at 150 the divisor is 50: a pointer at 200 gives
    // 2, and one at 75 gives -0.5, which turns the object over.
    if (qAbs(extent) >= MinExtent)
        return extent / divisor;
    // For a divisor of 50, an extent of -0.004 lies past the fixed point and gives -0.01 / 50 =
    // -0.0002, while 0.004 or exactly 0 gives 0.0002.
    const bool mirrored = extent != 0 && (extent < 0) != (divisor < 0);
    return (mirrored ? -MinExtent : MinExtent) / qAbs(divisor);
}

void Recenter(QGraphicsItem* object)
{
    WithShapeOps(object, [](auto* shape) { shape->RecenterGeometry(); });
}

int Highlight(QGraphicsItem* object)
{
    int state = 0;
    WithShapeOps(object, [&](auto* shape) { state = shape->GetHandleHighlight(); });
    return state;
}

void SetHighlight(QGraphicsItem* object, int state)
{
    WithShapeOps(object, [&](auto* shape) { shape->SetHandleHighlight(state); });
}

Qt::CursorShape HandleCursor(int handle)
{
    switch (handle) {
    case 4: case 8: return Qt::SizeHorCursor;
    case 2: case 6: return Qt::SizeVerCursor;
    case 1: case 5: return Qt::SizeFDiagCursor;
    case 3: case 7: return Qt::SizeBDiagCursor;
    // Control points, numbered above 8, get the open hand, which a press on one changes to the
    // closed hand.
    default: return Qt::OpenHandCursor;
    }
}

} // namespace SelectToolImpl

SelectTool::SelectTool()
    : DrawTool(0)
{
}

SelectTool* SelectTool::Instance()
{
    // Lives for the whole run, as every tool.
    static SelectTool* tool = new SelectTool;
    return tool;
}

void SelectTool::mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    m_PressTimeMs = Clock::Instance()->NowMs();
    // Taken before the base class handles the press, so it holds the position left by earlier
    // events; the release measures its quick-click distance from here.
    m_PointerBeforePress = s_LastPos;
    DrawTool::mousePressEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;
    auto* frame = qobject_cast<Frame*>(scene);
    // On a mark the selection must stay as it is.
    if (!m_HoverOnHandle && frame)
        frame->DefaultMouseEvent(event);

    s_DragHandle = 0;
    s_DragMode = 0;
    // The selection is read after the frame's default handling, so it already reflects what this
    // press selected or dropped.
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    if (selection.size() > 1) {
        m_InitialPositions.clear();
        // Kept in the order of the selection list, because the release subtracts them by index to
        // get each object's offset.
        for (QGraphicsItem* item : selection)
            m_InitialPositions.append(item->pos());
        s_DragMode = 2;
        return;
    }
    if (selection.size() == 1 && selection.first()) {
        QGraphicsItem* object = selection.first();
        m_ItemPosAtPress = object->pos();
        m_PressPos = object->pos();
        const int mark = SelectToolImpl::MarkAt(object, event->scenePos());
        if (mark == 0) {
            s_DragMode = 2;
        } else if (mark <= 8) {
            s_DragHandle = mark;
            s_DragMode = 3;
            // Handle and opposite point are taken once per gesture. ResizeFactors measures against
            // them during the drag and again at the release, so the factors refer to the size at
            // the press, not to the previous move.
            s_HandlePos = SelectToolImpl::HandlePos(object, mark);
            m_Opposite = SelectToolImpl::OppositeHandlePos(object, mark);
        } else {
            s_DragHandle = mark;
            s_DragMode = 4;
            if (ViewCursor() == Qt::OpenHandCursor)
                SetViewCursor(Qt::ClosedHandCursor);
        }
    }
    // Still 0 here means that nothing is selected, so the press starts a rubber band in the
    // scene's first view.
    if (s_DragMode == 0) {
        s_DragMode = 1;
        const QList<QGraphicsView*> views = scene->views();
        if (!views.isEmpty())
            views.first()->setDragMode(QGraphicsView::RubberBandDrag);
        SetViewCursor(Qt::ArrowCursor);
    }
}

void SelectTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    s_LastPos = event->scenePos();
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    if (selection.size() != 1 || !selection.first()) {
        if (s_DragMode == 0)
            SetViewCursor(scene->itemAt(s_LastPos, QTransform()) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    } else {
        QGraphicsItem* object = selection.first();
        if (s_DragMode == 3 && s_DragHandle != 0) {
            const QPointF factors = ResizeFactors(object, scene);
            WithShapeOps(object, [&](auto* shape) {
                shape->Stretch(s_DragHandle, factors.x(), factors.y(), m_Opposite);
            });
        } else if (s_DragMode == 4 && s_DragHandle > 8) {
            const QPointF point = Clamped(s_LastPos, scene);
            WithShapeOps(object, [&](auto* shape) { shape->MoveControlPoint(s_DragHandle, point); });
        } else if (s_DragMode == 4 && s_DragHandle != 0) {
            return;
        } else {
            // This also runs while a single object is moved, where the cursor set below replaces
            // the one chosen here.
            ShowHoverCursor(object);
        }
    }
    if (s_DragMode == 2) {
        SetViewCursor(Qt::SizeAllCursor);
        if (auto* frame = qobject_cast<Frame*>(scene))
            frame->DefaultMouseEvent(event);
    }
}

void SelectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    const qint64 now = Clock::Instance()->NowMs();
    const qint64 elapsed = now - m_PressTimeMs;
    m_PressTimeMs = now;
    const double dx = qAbs(s_LastPos.x() - m_PointerBeforePress.x());
    const double dy = qAbs(s_LastPos.y() - m_PointerBeforePress.y());

    DrawTool::mouseReleaseEvent(event, scene);
    if (event->button() != Qt::LeftButton)
        return;

    auto* frame = qobject_cast<Frame*>(scene);
    const bool moved = PointerMoved();
    // Read before the frame's default handling of the release, which can reduce a multi-selection
    // to the clicked object; the list is used further down to select the objects again.
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    if (selection.size() == 1 && selection.first()) {
        QGraphicsItem* object = selection.first();
        m_ReleasePos = object->pos();
        if (moved) {
            if (s_DragMode == 2) {
                // The limits are strict: 20 by 5 units in 100 ms is put back, while the same drag
                // in 200 ms, or 50 units in 100 ms, is reported as a move.
                if (dx < 50 && elapsed < 150 && dy < 50) {
                    // A short, quick drag is a click that slipped: the object
                    // stays where it was, and there is no move to record.
                    object->setPos(m_ItemPosAtPress);
                } else if (frame) {
                    Q_EMIT frame->itemMoved(object, m_ReleasePos - m_PressPos, QList<QPointF>());
                }
            } else if (s_DragMode == 4 && s_DragHandle > 8) {
                if (frame)
                    Q_EMIT frame->itemControl(object, s_DragHandle, Clamped(s_LastPos, scene), s_DownPos);
            } else if (s_DragMode == 3) {
                const QPointF factors = ResizeFactors(object, scene);
                if (frame)
                    Q_EMIT frame->itemResize(object, s_DragHandle, factors);
            }
            // Comes after the signals, so the reported offset, factors or point describe the
            // object as the gesture left it.
            SelectToolImpl::Recenter(object);
        }
    } else if (selection.size() > 1 && s_DragMode == 2 && moved) {
        // The selection changed under the gesture: nothing sound to report.
        if (m_InitialPositions.size() != selection.size())
            return;
        QList<QPointF> offsets;
        for (int i = 0; i < selection.size(); ++i)
            offsets.append(selection.at(i)->pos() - m_InitialPositions.at(i));
        // The null object marks a move of several objects, with one offset for each in selection
        // order.
        if (frame)
            Q_EMIT frame->itemMoved(nullptr, QPointF(0, 0), offsets);
        for (QGraphicsItem* item : selection)
            SelectToolImpl::Recenter(item);
    }

    if (s_DragMode == 1) {
        const QList<QGraphicsView*> views = scene->views();
        if (!views.isEmpty())
            views.first()->setDragMode(QGraphicsView::NoDrag);
    }
    if (frame)
        frame->DefaultMouseEvent(event);
    // A plain click inside a multi-selection keeps the multi-selection.
    if (selection.size() > 1 && s_DragMode == 2 && !moved && event->modifiers() != Qt::ControlModifier) {
        for (QGraphicsItem* item : selection)
            item->setSelected(true);
    }
    HighlightReference(scene, event->scenePos());
    ResetGesture();
}

void SelectTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    QGraphicsItem* object = scene->itemAt(event->scenePos(), QTransform());
    if (!object)
        return;
    // The pointer finds the topmost item: a mark stands for its object, and
    // a member for the group the user sees, whose member he then picks.
    if (object->type() == SizeHandleRect::Type && object->parentItem())
        object = object->parentItem();
    // Groups can be nested, so the climb goes on until the parent is no group, which gives the
    // outermost one.
    while (dynamic_cast<QGraphicsItemGroup*>(object->parentItem()))
        object = object->parentItem();
    FrameHost* host = FrameHost::Instance();
    if (object->type() == GraphicsItemGroup::Type) {
        object = host->PickGroupMember(object);
        if (!object)
            return;
    }
    // A group member takes the selection back at once.
    object->setSelected(true);
    host->OpenProperties(object);
}

QPointF SelectTool::ResizeFactors(QGraphicsItem* object, const QGraphicsScene* scene)
{
    if (m_Opposite.x() == 0 && m_Opposite.y() == 0)
        m_Opposite = SelectToolImpl::OppositeHandlePos(object, s_DragHandle);
    // The pointer is limited by Clamped while still in scene coordinates, and then mapped into the
    // object's own, so turning or moving the object does not distort the factors.
    const QPointF q = object->mapFromScene(Clamped(s_LastPos, scene));
    return QPointF(SelectToolImpl::StretchFactor(q.x(), m_Opposite.x(), s_HandlePos.x() - m_Opposite.x()),
                   SelectToolImpl::StretchFactor(q.y(), m_Opposite.y(), s_HandlePos.y() - m_Opposite.y()));
}

void SelectTool::ShowHoverCursor(QGraphicsItem* object)
{
    const int mark = SelectToolImpl::MarkAt(object, s_LastPos);
    if (mark != 0) {
        SetViewCursor(SelectToolImpl::HandleCursor(mark));
        m_HoverOnHandle = true;
        return;
    }
    SetViewCursor(object->shape().contains(object->mapFromScene(s_LastPos)) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    m_HoverOnHandle = false;
}

void SelectTool::HighlightReference(QGraphicsScene* scene, const QPointF& pos)
{
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    if (selection.size() <= 1)
        return;
    for (QGraphicsItem* item : selection) {
        if (SelectToolImpl::Highlight(item) != 0)
            SelectToolImpl::SetHighlight(item, 0);
    }
    // Highlights were cleared above, so at most one object becomes the reference. Empty ground
    // gives it to the first selected object, and a group's member passes it to the group; anything
    // else unselected under the pointer leaves none.
    QGraphicsItem* pointed = scene->itemAt(pos, QTransform());
    if (!pointed)
        SelectToolImpl::SetHighlight(selection.first(), 1);
    else if (pointed->isSelected())
        SelectToolImpl::SetHighlight(pointed, 1);
    else if (dynamic_cast<QGraphicsItemGroup*>(pointed->parentItem()))
        SelectToolImpl::SetHighlight(pointed->parentItem(), 1);
}

void SelectTool::ResetGesture()
{
    s_DragMode = 0;
    s_DragHandle = 0;
    // Back to the undetermined value, so no later resize starts from this gesture's fixed point.
    m_Opposite = QPointF(0, 0);
    m_HoverOnHandle = false;
}

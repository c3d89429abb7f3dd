/*
 * Replays a control-point drag through the object's own shape operations, where undo and redo
 * differ only in the point they pass.
 */
#include "ControlShapeCommand.h"

#include "ShapeOps.h"

ControlShapeCommand::ControlShapeCommand(QGraphicsItem* item, int handle, const QPointF& newPoint,
                                         const QPointF& oldPoint)
    : m_Item(item)
    , m_Handle(handle)
    , m_OldPoint(oldPoint)
    , m_NewPoint(newPoint)
{
}

void ControlShapeCommand::MoveTo(const QPointF& point)
{
    WithShapeOps(m_Item, [&](auto* shape) {
        shape->MoveControlPoint(m_Handle, point);
        // Recentring records the moved geometry as the start of the next resize gesture.
        shape->RecenterGeometry();
    });
    m_Item->update();
}

void ControlShapeCommand::redo()
{
    if (m_SkipRedo || !m_Item)
        return;
    MoveTo(m_NewPoint);
}

void ControlShapeCommand::undo()
{
    m_SkipRedo = false;
    if (m_Item)
        MoveTo(m_OldPoint);
}

#include "ResizeShapeCommand.h"

#include "ShapeOps.h"

ResizeShapeCommand::ResizeShapeCommand(QGraphicsItem* item, int handle, const QPointF& scale)
    : m_Item(item)
    , m_Handle(handle)
    , m_Scale(scale)
{
}

void ResizeShapeCommand::Stretch(double sx, double sy, bool back)
{
    WithShapeOps(m_Item, [&](auto* shape) {
        QPointF origin = shape->GetOppositeHandlePos(m_Handle);
        // A resize that turned the object over (the handle dragged past the
        // opposite edge) left the point it was made about under the dragged
        // handle's own mark on that axis, as the marks are placed by sides.
        if (back) {
            const QPointF own = shape->GetHandlePos(m_Handle);
            if (m_Scale.x() < 0)
                origin.setX(own.x());
            if (m_Scale.y() < 0)
                origin.setY(own.y());
        }
        shape->Stretch(m_Handle, sx, sy, origin);
        shape->RecenterGeometry();
    });
    m_Item->update();
}

void ResizeShapeCommand::redo()
{
    if (m_SkipRedo || !m_Item)
        return;
    Stretch(m_Scale.x(), m_Scale.y(), false);
}

void ResizeShapeCommand::undo()
{
    m_SkipRedo = false;
    // A factor of 0 cannot be taken back: the object keeps its size.
    if (!m_Item || m_Scale.x() == 0 || m_Scale.y() == 0)
        return;
    Stretch(1 / m_Scale.x(), 1 / m_Scale.y(), true);
}

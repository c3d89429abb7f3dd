#include "PolygonTool.h"

#include "Frame.h"
#include "GraphicsPolygonItem.h"
#include "ObjectTypeRegistry.h"

#include <QGraphicsSceneMouseEvent>

PolygonTool::PolygonTool(int kind)
    : DrawTool(kind)
{
}

void PolygonTool::mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    DrawTool::mousePressEvent(event, scene);
    if (m_PointCount == 0)
        scene->clearSelection();
    if (!m_Current) {
        const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(s_CurShapeKind);
        QGraphicsItem* item = type && type->pointByPoint ? ObjectTypeRegistry::Create(type->type) : nullptr;
        m_Current = dynamic_cast<GraphicsPolygonItem*>(item);
        if (!m_Current) {
            delete item;
            m_PointCount = 0;
            return;
        }
        GiveFreeControlNumber(m_Current);
        m_Current->setPos(event->scenePos());
        scene->addItem(m_Current);
        m_Current->AddPoint(s_DownPos);
        m_Current->setSelected(true);
        m_PointCount = 1;
    }
    // The trailing vertex, which follows the pointer until the next press.
    m_Current->AddPoint(s_DownPos + QPointF(1, 0));
    ++m_PointCount;
    s_DragMode = 4;
    s_DragHandle = m_Current->GetHandleCount();
}

void PolygonTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene*)
{
    s_LastPos = event->scenePos();
    SetViewCursor(Qt::CrossCursor);
    if (m_Current && s_DragHandle != 0 && s_DragMode == 4)
        m_Current->MoveControlPoint(s_DragHandle, s_LastPos);
}

void PolygonTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    // Releases never disarm the kind: the shape goes on until it is ended.
    s_DownPos = event->scenePos();
    s_LastPos = s_DownPos;
    if (s_CurShapeKind == 1 && m_Current)
        Finish(event->scenePos(), 0, scene);
}

void PolygonTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    SetViewCursor(Qt::ArrowCursor);
    if (m_Current)
        Finish(event->scenePos(), 0, scene);
}

void PolygonTool::keyPressEvent(QKeyEvent*, QGraphicsScene* scene)
{
    SetViewCursor(Qt::ArrowCursor);
    if (m_Current)
        Finish(s_LastPos, 1, scene);
}

void PolygonTool::Finish(const QPointF& pos, int mode, QGraphicsScene* scene)
{
    GraphicsPolygonItem* shape = m_Current;
    shape->EndPoint(pos, mode);
    shape->RecenterGeometry();
    m_Current = nullptr;
    m_PointCount = 0;
    s_DragMode = 0;
    s_DragHandle = 0;
    s_CurShapeKind = 0;
    if (auto* frame = qobject_cast<Frame*>(scene))
        Q_EMIT frame->itemAdded(shape);
}

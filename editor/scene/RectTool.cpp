#include "RectTool.h"

#include "Frame.h"
#include "GraphicsItem.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "SelectTool.h"
#include "ShownState.h"

#include <QGraphicsSceneMouseEvent>

namespace RectToolImpl {

// Kinds whose new objects show the state chosen in the main window, and
// the number of states to limit it to (0: the object's own "stateCount").
// The bit button and the bit lamp show on (1) for any state but the first.
struct StartStateRow
{
    int kind;
    int fixedCount;
    bool onOff;
};

const StartStateRow kStartStates[] = {
    {9, 2, true},    // bit button
    {13, 2, true},   // bit lamp
    {23, 7, false},  // weekday display
    {14, 0, false},  // multi-state lamp
    {15, 0, false},  // multi-state button
    {25, 0, false},  // multi-state picture
    {40, 0, false},  // graphics move
    {52, 0, false},  // message display
    {53, 0, false},  // stepping button
    {54, 0, false},  // radio button
};

// Kinds whose objects start wider than the others.
const int kWideKinds[] = {36, 37, 45}; // slider, drop-down box, flow block

} // namespace RectToolImpl

RectTool::RectTool(int kind)
    : DrawTool(kind)
{
}

QRectF RectTool::StartRect(int kind)
{
    for (int wide : RectToolImpl::kWideKinds) {
        if (wide == kind)
            return QRectF(1, 1, 80, 30);
    }
    return QRectF(1, 1, 30, 30);
}

void RectTool::SetStartState(GraphicsItem* object, int kind)
{
    const ObjectType* type = ObjectTypeRegistry::Find(object->type());
    const ObjectTextAccess* access = type ? type->textAccess : nullptr;
    if (!access || !access->showState)
        return;
    for (const RectToolImpl::StartStateRow& row : RectToolImpl::kStartStates) {
        if (row.kind != kind)
            continue;
        const int count = row.fixedCount ? row.fixedCount : access->StateCount(object);
        const int index = ShownState::Instance()->StateIndex(count);
        access->showState(object, row.onOff ? (index != 0 ? 1 : 0) : index);
        return;
    }
}

void RectTool::mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    DrawTool::mousePressEvent(event, scene);

    const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(s_CurShapeKind);
    if (type && !type->pointByPoint) {
        QGraphicsItem* item = ObjectTypeRegistry::Create(type->type, StartRect(s_CurShapeKind));
        m_Current = dynamic_cast<GraphicsItem*>(item);
        if (!m_Current) {
            delete item;
        } else {
            GiveFreeControlNumber(m_Current);
            SetStartState(m_Current, s_CurShapeKind);
        }
    }
    if (!m_Current)
        return;
    // A release right at the press point still counts as a drag: the kind
    // stays armed until this tool's release, and the resize is reported.
    s_DownPos += QPointF(2, 2);
    m_Current->setPos(event->scenePos());
    scene->addItem(m_Current);
    m_Current->setSelected(true);
    s_DragMode = 3;
    s_DragHandle = 5;
    s_HandlePos = m_Current->GetHandlePos(5);
}

void RectTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    SetViewCursor(Qt::CrossCursor);
    if (m_Current)
        SelectTool::Instance()->mouseMoveEvent(event, scene);
}

void RectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene)
{
    SelectTool::Instance()->mouseReleaseEvent(event, scene);
    if (m_Current) {
        m_Current->RecenterGeometry();
        if (auto* frame = qobject_cast<Frame*>(scene))
            Q_EMIT frame->itemAdded(m_Current);
    }
    m_Current = nullptr;
    s_CurShapeKind = 0;
}

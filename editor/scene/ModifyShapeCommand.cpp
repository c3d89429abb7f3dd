/*
 * Adds or removes the listed objects by flipping each one's scene membership, so the direction
 * follows from the current state. Objects taken out are collected in m_Outside, because
 * QGraphicsScene::removeItem hands their ownership back to the caller. The destructor deletes just
 * those; the scene owns the rest.
 */
#include "ModifyShapeCommand.h"

#include "Utility.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

ModifyShapeCommand::ModifyShapeCommand(const QList<QGraphicsItem*>& items, QGraphicsScene* scene)
    : m_Items(items)
    , m_Scene(scene)
    , m_Pos(items.isEmpty() ? QPointF() : items.first()->pos())
    , m_Place(items.isEmpty() ? 0 : Utility::GetOverlapIndex(items.first()))
{
    for (QGraphicsItem* item : items) {
        if (!item->scene())
            m_Outside.append(item);
    }
}

ModifyShapeCommand::~ModifyShapeCommand()
{
    qDeleteAll(m_Outside);
}

void ModifyShapeCommand::Toggle()
{
    QList<QGraphicsItem*> outside;
    QList<QGraphicsItem*> returned;
    // Captured before the loop, while the objects about to leave still hold their places in the
    // order.
    const StackingOrder before(m_Scene);
    for (QGraphicsItem* item : qAsConst(m_Items)) {
        if (item->scene()) {
            item->scene()->removeItem(item);
            outside.append(item);
            continue;
        }
        m_Scene->addItem(item);
        item->setPos(m_Pos);
        returned.append(item);
    }
    // An object that was in the scene before goes back to its exact place;
    // a new one down to the place recorded for it.
    if (!m_Order.IsEmpty())
        m_Order.Restore(m_Scene, returned);
    else
        for (QGraphicsItem* item : qAsConst(returned))
            Utility::MoveItemBackward(item, m_Place);
    // A toggle that only adds objects keeps the order saved earlier.
    if (!outside.isEmpty())
        m_Order = before;
    m_Outside = outside;
    m_Scene->update();
}

void ModifyShapeCommand::redo()
{
    Toggle();
}

void ModifyShapeCommand::undo()
{
    Toggle();
}

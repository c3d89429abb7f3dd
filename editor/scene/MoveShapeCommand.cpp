/*
 * Shifts items by adding signed offsets to their current positions, so no absolute position is
 * stored.
 */
#include "MoveShapeCommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

MoveShapeCommand::MoveShapeCommand(QGraphicsItem* item, const QPointF& offset)
    : m_Item(item)
    , m_Offset(offset)
{
}

MoveShapeCommand::MoveShapeCommand(QGraphicsScene* scene, const QList<QPointF>& offsets)
    : m_Scene(scene)
    , m_Items(scene->selectedItems())
    , m_Offsets(offsets)
{
}

void MoveShapeCommand::MoveBy(int sign)
{
    if (m_Item) {
        m_Item->setPos(m_Item->pos() + sign * m_Offset);
        return;
    }
    // Items and offsets pair up by index as far as the shorter list goes: three items with two
    // offsets move the first two.
    const int count = qMin(m_Items.size(), m_Offsets.size());
    for (int i = 0; i < count; ++i)
        m_Items.at(i)->setPos(m_Items.at(i)->pos() + sign * m_Offsets.at(i));
}

void MoveShapeCommand::redo()
{
    // QUndoStack::push calls redo() at once; without the flag an offset of 10 already applied on
    // screen would become 20.
    if (m_SkipRedo)
        return;
    MoveBy(1);
    if (m_Item && m_Item->scene())
        m_Item->scene()->update();
    else if (m_Scene)
        m_Scene->update();
}

void MoveShapeCommand::undo()
{
    MoveBy(-1);
    m_SkipRedo = false;
}

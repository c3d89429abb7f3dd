#include "RemoveShapeCommand.h"

#include "SelectionBatch.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace RemoveShapeCommandImpl {

bool InGroup(const QGraphicsItem* item)
{
    // dynamic_cast: the editor's groups report their own type number.
    return dynamic_cast<QGraphicsItemGroup*>(item->parentItem()) != nullptr;
}

} // namespace RemoveShapeCommandImpl

RemoveShapeCommand::RemoveShapeCommand(QGraphicsScene* scene)
    : m_Scene(scene)
    , m_Order(scene)
{
    // Bottom first: the scene and its index find each item near the front
    // of their lists then, and undo puts them back in their order.
    m_Items = m_Order.Sorted(scene->selectedItems());
}

RemoveShapeCommand::~RemoveShapeCommand()
{
    qDeleteAll(m_TakenOut);
}

void RemoveShapeCommand::redo()
{
    const SelectionBatch batch(m_Scene);
    m_TakenOut.clear();
    for (QGraphicsItem* item : qAsConst(m_Items)) {
        if (RemoveShapeCommandImpl::InGroup(item) || item->scene() != m_Scene)
            continue;
        m_Scene->removeItem(item);
        m_TakenOut.append(item);
    }
    m_Scene->update();
}

void RemoveShapeCommand::undo()
{
    const SelectionBatch batch(m_Scene);
    m_Order.PutBack(m_Scene, m_TakenOut);
    m_TakenOut.clear();
    m_Scene->update();
}

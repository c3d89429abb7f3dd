/*
 * Moves a set of objects into and out of one scene as a single undo step, with m_Outside holding
 * those the command has to delete.
 */
#include "AddShapesCommand.h"

#include "SelectionBatch.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddShapesCommand::AddShapesCommand(const QList<QGraphicsItem*>& items, QGraphicsScene* scene)
    : m_Items(items)
    , m_Scene(scene)
{
    for (QGraphicsItem* item : items) {
        m_Positions.append(item->pos());
        if (!item->scene())
            m_Outside.append(item);
    }
}

AddShapesCommand::~AddShapesCommand()
{
    qDeleteAll(m_Outside);
}

void AddShapesCommand::redo()
{
    const SelectionBatch batch(m_Scene);
    // addItem hands ownership to the scene, so the list is emptied first; an entry left in it
    // would be deleted by both the scene and the command.
    m_Outside.clear();
    const QRectF area = m_Scene->sceneRect();
    for (int i = 0; i < m_Items.size(); ++i) {
        QGraphicsItem* item = m_Items.at(i);
        if (!item->scene())
            m_Scene->addItem(item);
        const QRectF r = item->boundingRect();
        // In an area from 0 to 800, an unrotated object 40 wide centred at x = 790 reaches 810, so
        // it is set to 789 instead.
        const bool inside = area.contains(item->mapToScene(r.topLeft())) && area.contains(item->mapToScene(r.topRight()))
                            && area.contains(item->mapToScene(r.bottomLeft()))
                            && area.contains(item->mapToScene(r.bottomRight()));
        // A position change is needed for the clamp to act at all.
        item->setPos(inside ? m_Positions.at(i) : m_Positions.at(i) - QPointF(1, 1));
    }
    m_Scene->update();
}

void AddShapesCommand::undo()
{
    const SelectionBatch batch(m_Scene);
    for (QGraphicsItem* item : qAsConst(m_Items)) {
        if (item->scene()) {
            item->scene()->removeItem(item);
            m_Outside.append(item);
        }
    }
    m_Scene->update();
}

/*
 * Makes the placing of one object undoable, with m_TakenOut telling whether the command or the
 * scene has to delete it.
 */
#include "AddShapeCommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddShapeCommand::AddShapeCommand(QGraphicsItem* item, QGraphicsScene* scene)
    : m_Item(item)
    , m_Scene(scene)
    , m_Pos(item ? item->pos() : QPointF())
{
}

AddShapeCommand::~AddShapeCommand()
{
    if (m_TakenOut)
        delete m_Item;
}

void AddShapeCommand::redo()
{
    m_TakenOut = false;
    if (!m_Item)
        return;
    // QUndoStack::push runs redo at once, when the object may already be in the scene; only one
    // without a scene is added.
    if (!m_Item->scene())
        m_Scene->addItem(m_Item);
    m_Item->setPos(m_Pos);
    m_Scene->update();
}

void AddShapeCommand::undo()
{
    if (m_Item && m_Item->scene()) {
        m_Item->scene()->removeItem(m_Item);
        m_TakenOut = true;
        m_Scene->update();
    }
}

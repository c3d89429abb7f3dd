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
    if (!m_Done)
        delete m_Item;
}

void AddShapeCommand::redo()
{
    m_Done = true;
    if (!m_Item)
        return;
    if (!m_Item->scene())
        m_Scene->addItem(m_Item);
    m_Item->setPos(m_Pos);
    m_Scene->update();
}

void AddShapeCommand::undo()
{
    m_Done = false;
    if (m_Item && m_Item->scene()) {
        m_Item->scene()->removeItem(m_Item);
        m_Scene->update();
    }
}

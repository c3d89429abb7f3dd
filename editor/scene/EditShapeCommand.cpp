#include "EditShapeCommand.h"

#include "Utility.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

EditShapeCommand::EditShapeCommand(const QList<QGraphicsItem*>& items, QGraphicsScene* scene)
    : m_Items(items)
    , m_Scene(scene)
{
}

EditShapeCommand::~EditShapeCommand()
{
    for (int i = 1; i < m_Items.size(); ++i) {
        // The two copies may be one object.
        if (m_Items.indexOf(m_Items.at(i)) == i && m_Items.at(i) != m_Items.value(0))
            delete m_Items.at(i);
    }
}

void EditShapeCommand::redo()
{
    Utility::ApplyShapeProperty(m_Items, true);
    m_Scene->update();
}

void EditShapeCommand::undo()
{
    Utility::ApplyShapeProperty(m_Items, false);
    m_Scene->update();
}

/*
 * Undo and redo share one write path: the registry entry for the object's type writes the stored
 * value back.
 */
#include "EditShapeCommand.h"

#include "FrameHost.h"
#include "ObjectTypeRegistry.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <utility>

EditShapeCommand::EditShapeCommand(QGraphicsItem* object, std::any before, std::any after, QGraphicsScene* scene)
    : m_Object(object)
    , m_Before(std::move(before))
    , m_After(std::move(after))
    , m_Scene(scene)
{
}

void EditShapeCommand::redo()
{
    Apply(m_After);
}

void EditShapeCommand::undo()
{
    Apply(m_Before);
}

void EditShapeCommand::VisitValues(const std::function<void(std::any&)>& visit)
{
    // Visited by reference, so a value changed here is what the next undo or redo writes.
    visit(m_Before);
    visit(m_After);
}

void EditShapeCommand::Apply(const std::any& properties)
{
    const ObjectType* type = ObjectTypeRegistry::Find(m_Object->type());
    // With no registered type or no writer, nothing is written or repainted.
    if (!type || !type->writeProperties)
        return;
    type->writeProperties(m_Object, properties);
    if (type->Has(TextBar))
        FrameHost::Instance()->RefreshTextToolBar();
    m_Scene->update();
}

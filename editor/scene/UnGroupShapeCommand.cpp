/*
 * Redo records the stacking order before it dissolves the group; undo rebuilds the group first,
 * because Restore places only items already in the scene.
 */
#include "UnGroupShapeCommand.h"

#include "GraphicsItemGroup.h"
#include "GroupShapeCommand.h"

// The members are copied while the group still holds them, for undo to regroup.
UnGroupShapeCommand::UnGroupShapeCommand(GraphicsItemGroup* group, QGraphicsScene* scene)
    : m_Members(group->Members())
    , m_Group(group)
    , m_Scene(scene)
{
}

UnGroupShapeCommand::~UnGroupShapeCommand()
{
    if (m_Done)
        delete m_Group;
}

void UnGroupShapeCommand::redo()
{
    m_Before = StackingOrder(m_Scene);
    GroupShapeCommand::Dissolve(m_Group, m_Scene);
    m_Done = true;
}

void UnGroupShapeCommand::undo()
{
    GroupShapeCommand::Rebuild(m_Group, m_Members, m_Scene);
    m_Before.Restore(m_Scene, {m_Group});
    m_Done = false;
}

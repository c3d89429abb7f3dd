#include "GroupShapeCommand.h"

#include "GraphicsItemGroup.h"
#include "SelectionBatch.h"
#include "ShapeOps.h"

#include <QGraphicsScene>

GroupShapeCommand::GroupShapeCommand(GraphicsItemGroup* group, QGraphicsScene* scene, const StackingOrder& before)
    : m_Members(group->Members())
    , m_Group(group)
    , m_Scene(scene)
    , m_Before(before)
{
}

GroupShapeCommand::~GroupShapeCommand()
{
    if (m_Undone)
        delete m_Group;
}

void GroupShapeCommand::Dissolve(GraphicsItemGroup* group, QGraphicsScene* scene)
{
    const SelectionBatch batch(scene);
    group->setSelected(false);
    for (QGraphicsItem* member : group->Members()) {
        WithShapeOps(member, [](auto* shape) { shape->SetNoClamp(true); });
        group->removeFromGroup(member);
        member->setSelected(true);
        WithShapeOps(member, [](auto* shape) { shape->RecenterGeometry(); });
        if (auto* inner = dynamic_cast<GraphicsItemGroup*>(member))
            inner->ReAnchor();
        WithShapeOps(member, [](auto* shape) { shape->SetNoClamp(false); });
    }
    if (group->scene())
        group->scene()->removeItem(group);
    scene->update();
}

void GroupShapeCommand::Rebuild(GraphicsItemGroup* group, const QList<QGraphicsItem*>& members,
                                QGraphicsScene* scene)
{
    const SelectionBatch batch(scene);
    if (!group->scene())
        scene->addItem(group);
    for (QGraphicsItem* member : members) {
        WithShapeOps(member, [](auto* shape) { shape->SetNoClamp(true); });
        member->setSelected(false);
        if (!dynamic_cast<QGraphicsItemGroup*>(member->parentItem()))
            group->addToGroup(member);
    }
    group->setSelected(true);
    scene->update();
}

void GroupShapeCommand::redo()
{
    if (m_Undone)
        Rebuild(m_Group, m_Members, m_Scene);
    else
        m_Group->setSelected(true);
    m_Undone = false;
}

void GroupShapeCommand::undo()
{
    Dissolve(m_Group, m_Scene);
    m_Before.Restore(m_Scene, m_Members);
    m_Undone = true;
}

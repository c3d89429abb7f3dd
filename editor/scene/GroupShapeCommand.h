#pragma once
#include "StackingOrder.h"

#include <QList>
#include <QUndoCommand>

class GraphicsItemGroup;
class QGraphicsItem;
class QGraphicsScene;

// Records a group that the scene has just formed from the selection. The
// first redo, inside the push, only selects the group; undo dissolves it,
// leaving its former members selected; a later redo forms it again from
// the same members. Given the stacking order from before the group was
// formed, undo also puts the members back at their places in it. While undone the command owns the (empty) group and
// deletes it when it is discarded.
//
// The group's own resize handles stay with the group throughout: only its
// members leave it and come back.
class GroupShapeCommand : public QUndoCommand
{
public:
    GroupShapeCommand(GraphicsItemGroup* group, QGraphicsScene* scene, const StackingOrder& before = StackingOrder());
    ~GroupShapeCommand() override;

    void undo() override;
    void redo() override;

    // Takes every member out of the group (each re-centred on its own place
    // and selected, a member group re-anchored) and the group out of the
    // scene. Shared with the ungroup command.
    static void Dissolve(GraphicsItemGroup* group, QGraphicsScene* scene);
    // Puts the members back into the group, the group into the scene when
    // it is in none, and leaves the group selected.
    static void Rebuild(GraphicsItemGroup* group, const QList<QGraphicsItem*>& members, QGraphicsScene* scene);

private:
    QList<QGraphicsItem*> m_Members;
    GraphicsItemGroup* m_Group;
    QGraphicsScene* m_Scene;
    StackingOrder m_Before;
    bool m_Undone = false;
};

#pragma once
#include "StackingOrder.h"

#include <QList>
#include <QUndoCommand>

class GraphicsItemGroup;
class QGraphicsItem;
class QGraphicsScene;

// Ungroup: redo dissolves the group, leaving its members selected, undo
// forms it again from the same members at the group's old place in the
// stacking order. While done the command owns the
// (empty) group and deletes it when it is discarded.
class UnGroupShapeCommand : public QUndoCommand
{
public:
    UnGroupShapeCommand(GraphicsItemGroup* group, QGraphicsScene* scene);
    ~UnGroupShapeCommand() override;

    void undo() override;
    void redo() override;

private:
    QList<QGraphicsItem*> m_Members;
    GraphicsItemGroup* m_Group;
    QGraphicsScene* m_Scene;
    StackingOrder m_Before; // taken by the last redo
    bool m_Done = false;
};

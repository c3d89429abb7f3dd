#pragma once
#include "StackingOrder.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Creation from the Draw menu: the first object of the list is the one the
// command places (not yet in the scene when the command is made). Undo and
// redo are the same toggle: every listed object in a scene leaves it, every
// other one enters it at the recorded position and stacking place. The
// command owns the objects that are out of the scene when it is discarded.
class ModifyShapeCommand : public QUndoCommand
{
public:
    ModifyShapeCommand(const QList<QGraphicsItem*>& items, QGraphicsScene* scene);
    ~ModifyShapeCommand() override;

    void undo() override;
    void redo() override;

private:
    void Toggle();

    QList<QGraphicsItem*> m_Items;
    QGraphicsScene* m_Scene;
    QPointF m_Pos;
    int m_Place;
    StackingOrder m_Order;           // of the last toggle that took objects out
    QList<QGraphicsItem*> m_Outside; // the listed objects now out of the scene
};

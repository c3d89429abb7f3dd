#pragma once
#include "StackingOrder.h"

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Delete and Cut: takes the scene's selected objects out of it. An object
// inside a group stays with its group. Undo puts them back at their exact
// places in the stacking order, so that the screen is as it was, also for
// objects that overlap nothing. While done the command owns the objects it
// took out and deletes them when it is discarded.
class RemoveShapeCommand : public QUndoCommand
{
public:
    explicit RemoveShapeCommand(QGraphicsScene* scene);
    ~RemoveShapeCommand() override;

    void undo() override;
    void redo() override;

private:
    QList<QGraphicsItem*> m_Items;
    QGraphicsScene* m_Scene;
    StackingOrder m_Order; // when the command was made
    QList<QGraphicsItem*> m_TakenOut; // the objects the last redo took out
};

#pragma once
#include <QList>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Records new objects that are to enter the scene together (paste, multiple
// copy, a copied screen): redo puts each one in the scene at the place it
// had when the command was made, undo takes them all out. An object that
// would stick out of the scene rectangle there is set one unit up and left
// of that place, so that its position clamp brings it inside. While undone
// (or not yet done) the command owns the objects that are out of the scene
// and deletes them when it is discarded.
class AddShapesCommand : public QUndoCommand
{
public:
    AddShapesCommand(const QList<QGraphicsItem*>& items, QGraphicsScene* scene);
    ~AddShapesCommand() override;

    void undo() override;
    void redo() override;

private:
    QList<QGraphicsItem*> m_Items;
    QGraphicsScene* m_Scene;
    QList<QPointF> m_Positions;
    QList<QGraphicsItem*> m_Outside; // objects out of the scene through this command
};

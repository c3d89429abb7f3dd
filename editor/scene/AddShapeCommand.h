#pragma once
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Records an object that a drawing tool has just placed in the scene: redo
// puts it (back) in the scene at the place it had then, undo takes it out.
// While undone the command owns the object it took out and deletes it when
// it is discarded.
class AddShapeCommand : public QUndoCommand
{
public:
    AddShapeCommand(QGraphicsItem* item, QGraphicsScene* scene);
    ~AddShapeCommand() override;

    void undo() override;
    void redo() override;

private:
    QGraphicsItem* m_Item;
    QGraphicsScene* m_Scene;
    QPointF m_Pos;
    bool m_TakenOut = false; // the last undo took the object out
};

#pragma once
#include <QList>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Records a move that has already happened on screen: one object by one
// offset, or the scene's selected objects (in selectedItems() order) each
// by its own offset. The first redo, inside the push, does nothing; undo
// moves back, and every later redo moves forward again.
class MoveShapeCommand : public QUndoCommand
{
public:
    MoveShapeCommand(QGraphicsItem* item, const QPointF& offset);
    // `offsets`: one per selected object; missing ones count as no move.
    MoveShapeCommand(QGraphicsScene* scene, const QList<QPointF>& offsets);

    void undo() override;
    void redo() override;

private:
    void MoveBy(int sign);

    QGraphicsScene* m_Scene = nullptr;  // null for a one-object move
    QGraphicsItem* m_Item = nullptr;    // null for a many-object move
    QList<QGraphicsItem*> m_Items;
    QPointF m_Offset;
    bool m_SkipRedo = true;
    QList<QPointF> m_Offsets;
};

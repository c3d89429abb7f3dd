#pragma once
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// A property edit: [object, copy with the new properties, copy with the old
// properties]. Redo gives the object the new properties (the first redo,
// inside the push, is what applies a dialog's result), undo the old ones.
// The command owns the two copies: they are its own, never a dialog's
// preview, and it deletes them with itself.
class EditShapeCommand : public QUndoCommand
{
public:
    EditShapeCommand(const QList<QGraphicsItem*>& items, QGraphicsScene* scene);
    ~EditShapeCommand() override;

    void undo() override;
    void redo() override;

private:
    QList<QGraphicsItem*> m_Items;
    QGraphicsScene* m_Scene;
};

#pragma once
#include <QUndoCommand>

#include <any>
#include <functional>

class QGraphicsItem;
class QGraphicsScene;

// A property edit: the object with its properties before and after the
// edit, two values of its type's own (ObjectType::readProperties). Redo
// gives the object the new properties (the first redo, inside the push, is
// what applies a dialog's result), undo the old ones. The command keeps
// values of its own, never an object of a dialog.
class EditShapeCommand : public QUndoCommand
{
public:
    EditShapeCommand(QGraphicsItem* object, std::any before, std::any after, QGraphicsScene* scene);

    void undo() override;
    void redo() override;

    QGraphicsItem* Object() const { return m_Object; }
    // Both stored values, for whoever keeps what they name current: a
    // screen's list position that has moved since the edit.
    void VisitValues(const std::function<void(std::any&)>& visit);

private:
    void Apply(const std::any& properties);

    QGraphicsItem* m_Object;
    std::any m_Before;
    std::any m_After;
    QGraphicsScene* m_Scene;
};

#pragma once
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;

// Records a resize by a handle that has already happened on screen: the
// object was scaled by (sx, sy) about the handle opposite the dragged one.
// The first redo, inside the push, does nothing; undo scales back and every
// later redo scales again. Two resizes are always two steps.
class ResizeShapeCommand : public QUndoCommand
{
public:
    enum { Id = 0x4D2 };

    ResizeShapeCommand(QGraphicsItem* item, int handle, const QPointF& scale);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }

private:
    // Scales the object by (sx, sy) about the point the resize was made
    // about: `back` takes the recorded resize back.
    void Stretch(double sx, double sy, bool back);

    QGraphicsItem* m_Item;
    int m_Handle;
    QPointF m_Scale;
    bool m_SkipRedo = true;
};

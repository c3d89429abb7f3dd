#pragma once
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;

// Records a control-point drag that has already happened on screen. The
// first redo, inside the push, does nothing; undo puts the point back and
// every later redo moves it again. Two drags are always two steps.
class ControlShapeCommand : public QUndoCommand
{
public:
    enum { Id = 0x4D3 };

    ControlShapeCommand(QGraphicsItem* item, int handle, const QPointF& newPoint, const QPointF& oldPoint);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }

private:
    void MoveTo(const QPointF& point);

    QGraphicsItem* m_Item;
    int m_Handle;
    QPointF m_OldPoint;
    QPointF m_NewPoint;
    bool m_SkipRedo = true;
};

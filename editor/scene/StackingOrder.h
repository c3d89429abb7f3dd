#pragma once
#include <QList>

class QGraphicsItem;
class QGraphicsScene;

// The stacking order of a scene's top-level items, taken before an edit and
// given back after its undo, so that an undone edit leaves the screen (and
// its file) exactly as it was.
class StackingOrder
{
public:
    StackingOrder() = default;
    // The scene's top-level items, bottom first.
    explicit StackingOrder(const QGraphicsScene* scene);

    bool IsEmpty() const { return m_Order.isEmpty(); }
    // The items of `items` that the record holds, bottom first (the others
    // are left out).
    QList<QGraphicsItem*> Sorted(const QList<QGraphicsItem*>& items) const;
    // Puts each of `returned` (top-level items of the scene) directly below
    // the next item above it in the recorded order that is in the scene
    // now; one with none above stays on top. Items of the record that have
    // left the scene meanwhile are only compared, never touched.
    void Restore(const QGraphicsScene* scene, const QList<QGraphicsItem*>& returned) const;
    // Adds `returned` (top-level items out of the scene, bottom first) to
    // the scene at their recorded places, as adding them and Restore do.
    // Many items put back between others (every second object of a screen)
    // are placed by taking out what lies above the lowest of them and adding
    // it all again in the recorded order: moving one item in the stacking
    // order walks all top-level items, adding one does not.
    void PutBack(QGraphicsScene* scene, const QList<QGraphicsItem*>& returned) const;

private:
    QList<QGraphicsItem*> m_Order;
};

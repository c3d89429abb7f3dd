#include "StackingOrder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSet>

namespace StackingOrderImpl {

QList<QGraphicsItem*> TopLevelItems(const QGraphicsScene* scene)
{
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (!item->parentItem())
            items.append(item);
    }
    return items;
}

// Moving one item by stackBefore walks every top-level item twice; taking
// an object with its marks out of the scene and adding it again costs about
// as much as walking this many.
constexpr qint64 WalkPerReAdd = 500;

} // namespace StackingOrderImpl

StackingOrder::StackingOrder(const QGraphicsScene* scene)
    : m_Order(StackingOrderImpl::TopLevelItems(scene))
{
}

QList<QGraphicsItem*> StackingOrder::Sorted(const QList<QGraphicsItem*>& items) const
{
    const QSet<QGraphicsItem*> wanted(items.begin(), items.end());
    QList<QGraphicsItem*> sorted;
    sorted.reserve(wanted.size());
    for (QGraphicsItem* item : m_Order) {
        if (wanted.contains(item))
            sorted.append(item);
    }
    return sorted;
}

void StackingOrder::Restore(const QGraphicsScene* scene, const QList<QGraphicsItem*>& returned) const
{
    const QList<QGraphicsItem*> present = StackingOrderImpl::TopLevelItems(scene);
    const QSet<QGraphicsItem*> inScene(present.begin(), present.end());
    const QSet<QGraphicsItem*> toPlace(returned.begin(), returned.end());
    // From the top down: everything above an item is in place when it is
    // placed.
    QGraphicsItem* above = nullptr;
    for (int i = m_Order.size() - 1; i >= 0; --i) {
        QGraphicsItem* item = m_Order.at(i);
        if (!inScene.contains(item))
            continue;
        if (above && toPlace.contains(item))
            item->stackBefore(above);
        above = item;
    }
}

void StackingOrder::PutBack(QGraphicsScene* scene, const QList<QGraphicsItem*>& returned) const
{
    using namespace StackingOrderImpl;
    const QList<QGraphicsItem*> present = TopLevelItems(scene);
    const QSet<QGraphicsItem*> inScene(present.begin(), present.end());
    const QSet<QGraphicsItem*> toPlace(returned.begin(), returned.end());
    // What the scene is to hold, in the recorded order.
    QList<QGraphicsItem*> target;
    int recordedPresent = 0;
    int highestPresent = -1;
    for (QGraphicsItem* item : m_Order) {
        if (toPlace.contains(item)) {
            target.append(item);
        } else if (inScene.contains(item)) {
            highestPresent = target.size();
            target.append(item);
            ++recordedPresent;
        }
    }
    // The scene already holds the recorded order up to `cut`.
    int cut = 0;
    while (cut < present.size() && cut < target.size() && present.at(cut) == target.at(cut))
        ++cut;
    int moves = 0;
    for (int i = cut; i < highestPresent; ++i) {
        if (toPlace.contains(target.at(i)))
            ++moves;
    }
    // Items the record does not know stay where they are: only moves then.
    const bool rebuild = recordedPresent == present.size() && target.size() == returned.size() + recordedPresent
                         && qint64(moves) * present.size() > qint64(target.size() - cut) * WalkPerReAdd;
    if (!rebuild) {
        for (QGraphicsItem* item : returned)
            scene->addItem(item);
        Restore(scene, returned);
        return;
    }
    for (int i = cut; i < present.size(); ++i)
        scene->removeItem(present.at(i));
    for (int i = cut; i < target.size(); ++i)
        scene->addItem(target.at(i));
}

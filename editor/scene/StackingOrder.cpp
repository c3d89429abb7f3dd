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

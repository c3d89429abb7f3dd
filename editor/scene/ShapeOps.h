#pragma once
#include "AbstractShapeType.h"
#include "DrawnExtent.h"

// Calls `f` with the screen-object operations of `item`: single objects and
// groups reach them through two different bases that share no class.
// Returns false (and calls nothing) for an item that is no screen object,
// such as a resize handle.
template<typename F>
bool WithShapeOps(QGraphicsItem* item, F&& f)
{
    if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item)) {
        f(group);
        return true;
    }
    if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item)) {
        f(single);
        return true;
    }
    return false;
}

// What `item` paints in item coordinates: its bounding rectangle unless
// it is a DrawnExtent.
inline QRectF DrawnLocalRect(QGraphicsItem* item)
{
    if (auto* drawn = dynamic_cast<const DrawnExtent*>(item))
        return drawn->DrawnRect();
    return item->boundingRect();
}

// The same in scene coordinates.
inline QRectF DrawnSceneRect(QGraphicsItem* item)
{
    return item->mapRectToScene(DrawnLocalRect(item));
}

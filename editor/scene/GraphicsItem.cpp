/*
 * Gives single screen objects their resize handles, control numbers and reaction to being moved or
 * selected. The constructor sets the flags that make Qt report moves to itemChange, which keeps
 * the object inside the scene.
 */
#include "GraphicsItem.h"

#include <QGraphicsScene>

#include <algorithm>
#include <vector>

GraphicsItem::GraphicsItem(QGraphicsItem* parent)
    : QObject(nullptr)
    , AbstractShapeType<QGraphicsItem>(parent)
{
    CreateResizeHandles();
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

int GraphicsItem::type() const
{
    return Type;
}

void GraphicsItem::UpdateHandles()
{
    PlaceResizeHandles(GetLocalRect());
}

int GraphicsItem::ControlNoForMode(int mode, const QList<int>& usedNumbers)
{
    if (mode <= 0)
        return 0;
    if (mode == 1) {
        // One flag per number: asked once per object a load or paste creates.
        std::vector<bool> used(10000, false);
        for (int n : usedNumbers) {
            if (n >= 0 && n < 10000)
                used[size_t(n)] = true;
        }
        int number = 0;
        // The bound is tested first, so a full table ends at 10000 without reading past it.
        while (number < 10000 && used[size_t(number)])
            ++number;
        return number;
    }
    const int highest = usedNumbers.isEmpty() ? -1 : *std::max_element(usedNumbers.begin(), usedNumbers.end());
    // With 0, 1 and 3 in use, mode 2 gives 4 and mode 3 gives 5; with none in use, mode 2 gives 0.
    return highest + mode - 1;
}

QVariant GraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt moves the item to the position returned here. Groups set m_NoClamp on their members,
    // whose positions are not scene coordinates.
    if (change == ItemPositionChange && scene() && !m_NoClamp)
        return ClampedPosition(value.toPointF(), boundingRect(), scene()->sceneRect());
    if (change == ItemSelectedHasChanged && !ApplySelectionChange())
        return false;
    return QGraphicsItem::itemChange(change, value);
}

#include "ShapeScene.h"

#include "ShapeItem.h"

#include <QGraphicsSceneMouseEvent>

void ShapeScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* item = itemAt(event->scenePos(), QTransform());
    if (!item)
        return;
    // The pickers show only previews; anything else under the press is ignored.
    if (auto* preview = dynamic_cast<ShapeItem*>(item))
        Q_EMIT ClickedItem(preview->Style());
}

#include "ColorScene.h"

#include "ImgItem.h"

#include <QGraphicsSceneMouseEvent>

ColorScene::ColorScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

void ColorScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // any button; the scene holds picture cells only
    QGraphicsItem* item = itemAt(event->scenePos(), QTransform());
    if (item && item->type() == ImgItem::Type)
        Q_EMIT ClickedItem(static_cast<ImgItem*>(item));
}

/*
 * Lays out library cells in a grid and turns mouse events into signals, storing the hit cell in
 * clickedItem before emitting so that receivers can read it.
 */
#include "ImgLibScene.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QTransform>

ImgLibScene::ImgLibScene(int cellCount) : QGraphicsScene(nullptr)
{
    setSceneRect(SceneRect(cellCount));
}

QRectF ImgLibScene::SceneRect(int cellCount)
{
    // Rounds up: 21 cells need 6 rows, giving a height of 670.
    const int rows = (qMax(cellCount, 0) + 3) / 4;
    return rows * 110 <= 550 ? QRectF(0, 0, 400, 560) : QRectF(0, 0, 400, rows * 110 + 10);
}

QPointF ImgLibScene::CellPos(int index)
{
    // Cell 5 lies at (106, 120).
    return QPointF((index % 4) * 96 + 10, (index / 4) * 110 + 10);
}

void ImgLibScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!sceneRect().contains(event->scenePos()))
        return;
    clickedItem = nullptr;
    // Looks below other items for a cell; the left press tests just the topmost item.
    for (QGraphicsItem* item : items(event->scenePos())) {
        if (auto* cell = dynamic_cast<QGraphicsRectItem*>(item)) {
            clickedItem = cell;
            break;
        }
    }
    emit ContextMenuRequest();
}

void ImgLibScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    clickedItem = dynamic_cast<QGraphicsRectItem*>(itemAt(event->scenePos(), QTransform()));
    emit ClickedImgGroup();
}

/*
 * Turns mouse input on the scene into a rubber-band selection and signals. A press starts the
 * rectangle, a move stretches it and selects the cells it touches, and a release sets the click
 * mode and the clicked item before it emits, so a listener can read both. The handlers do not pass
 * events on to QGraphicsScene, so a plain click selects nothing by itself.
 */
#include "ImgGroupScene.h"

#include "ImgItem.h"
#include "TextItem.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

namespace ImgGroupSceneLayout {
const int s_Columns = 4;
const int s_RowHeight = 130;
const qreal s_Width = 480;
const qreal s_MinHeight = 520;
} // namespace ImgGroupSceneLayout

ImgGroupScene::ImgGroupScene(int cellCount, QObject* parent)
    : QGraphicsScene(parent)
{
    using namespace ImgGroupSceneLayout;
    // Rounds up to whole rows: 5 cells give (5 + 3) / 4 = 2.
    const int rows = (qMax(cellCount, 0) + s_Columns - 1) / s_Columns;
    // Four rows (520) still fit the minimum height; five give 660.
    const qreal height = rows * s_RowHeight <= s_MinHeight ? s_MinHeight : rows * s_RowHeight + 10;
    setSceneRect(0, 0, s_Width, height);
}

QGraphicsRectItem* ImgGroupScene::RectItemAt(const QPointF& pos) const
{
    // items() lists the topmost item first, so the first match wins.
    for (QGraphicsItem* item : items(pos)) {
        if (item->type() == ImgItem::Type || item->type() == TextItem::Type)
            return static_cast<QGraphicsRectItem*>(item);
    }
    return nullptr;
}

void ImgGroupScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!views().isEmpty())
        views().first()->setDragMode(QGraphicsView::RubberBandDrag);
    selectRect = QRectF(event->scenePos(), QSizeF(0, 0));
}

void ImgGroupScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    // the rectangle keeps the press point as its first corner
    selectRect = QRectF(selectRect.topLeft(), event->scenePos());
    selectPath = QPainterPath();
    // A drag up or to the left gives a negative width or height, which normalized() turns round.
    selectPath.addRect(selectRect.normalized());
    // only cells are selectable, labels never become selected
    setSelectionArea(selectPath, Qt::IntersectsItemShape);
}

void ImgGroupScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Tested first, so a Ctrl release with several cells selected still reports its item.
    if (event->modifiers() == Qt::ControlModifier) {
        clickMode = CtrlClick;
    } else if (selectedItems().size() > 1) {
        clickMode = SeveralSelected;
        clickedItem = nullptr;
        Q_EMIT ClickedImgItem();
        return;
    } else {
        clickMode = PlainClick;
    }
    clickedItem = RectItemAt(event->scenePos());
    Q_EMIT ClickedImgItem();
}

void ImgGroupScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    clickedItem = RectItemAt(event->scenePos());
    Q_EMIT DoubleClickedImgItem();
}

void ImgGroupScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!sceneRect().contains(event->scenePos()))
        return;
    clickedItem = RectItemAt(event->scenePos());
    Q_EMIT ContextMenuRequest();
}

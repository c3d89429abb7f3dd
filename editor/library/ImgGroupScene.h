#pragma once
#include <QGraphicsScene>
#include <QPainterPath>
#include <QRectF>

class QGraphicsRectItem;

// The scene of the picture group editor: picture cells with their labels,
// four per row. It does its own selection (rubber band on a press and drag,
// Ctrl to add) and tells the editor what was clicked through its signals;
// the editor reads the clicked item and the click mode.
class ImgGroupScene : public QGraphicsScene
{
    Q_OBJECT
public:
    enum ClickMode : quint8 { PlainClick = 0, CtrlClick = 1, SeveralSelected = 2 };

    // The scene rectangle fits `cellCount` cells, never less than 480 x 520.
    explicit ImgGroupScene(int cellCount, QObject* parent = nullptr);

    QGraphicsRectItem* clickedItem = nullptr;  // cell or label under the last click, or none
    quint8 clickMode = PlainClick;
    QRectF selectRect;
    QPainterPath selectPath;

Q_SIGNALS:
    void ContextMenuRequest();
    void ClickedImgItem();
    void DoubleClickedImgItem();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The topmost cell or label at the point, or none.
    QGraphicsRectItem* RectItemAt(const QPointF& pos) const;
};

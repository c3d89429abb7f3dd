#pragma once
#include <QGraphicsScene>

class QGraphicsRectItem;

// The cells of one picture library (groups, and the add cell of a custom
// library), four to a row. A press or a context menu remembers the cell
// under the cursor and tells the window, which does the selecting.
class ImgLibScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit ImgLibScene(int cellCount);

    // The scene rectangle for a number of cells: 400 wide, at least 560 high.
    static QRectF SceneRect(int cellCount);
    // Top-left corner of cell i (from 0).
    static QPointF CellPos(int index);

    QGraphicsRectItem* clickedItem = nullptr;

signals:
    void ContextMenuRequest();
    void ClickedImgGroup();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};

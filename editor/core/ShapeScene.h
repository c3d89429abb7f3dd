#pragma once
#include <QGraphicsScene>

// The scene of the face pickers: a press on a preview reports its style
// number; presses never select or drag anything.
class ShapeScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;

Q_SIGNALS:
    void ClickedItem(int style);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};

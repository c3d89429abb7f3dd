#pragma once
#include <QGraphicsScene>

class ImgItem;

// The scene of the colour variant picker: a press on a variant reports it.
class ColorScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit ColorScene(QObject* parent);

Q_SIGNALS:
    void ClickedItem(ImgItem* item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};

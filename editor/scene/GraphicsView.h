#pragma once
#include <QGraphicsView>

// The view of the screen being edited: Control with the mouse wheel zooms
// (one step of 1.05 per wheel event, no limits); the wheel with any other
// modifiers scrolls as usual.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit GraphicsView(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

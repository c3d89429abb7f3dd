#include "GraphicsView.h"

#include <QApplication>
#include <QWheelEvent>

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
}

void GraphicsView::wheelEvent(QWheelEvent* event)
{
    if (QApplication::keyboardModifiers() != Qt::ControlModifier) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double factor = event->angleDelta().y() > 0 ? 1.05 : 1 / 1.05;
    scale(factor, factor);
}

#include "GraphicsView.h"

#include "SizeHandleRect.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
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

void GraphicsView::paintEvent(QPaintEvent* event)
{
    if (transform() != m_MarksTransform || scene() != m_MarksScene) {
        m_MarksTransform = transform();
        m_MarksScene = scene();
        SizeHandleRect::FollowView(scene());
    }
    QGraphicsView::paintEvent(event);
}

void GraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    // The scene would take the drag and then refuse every drop of it.
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QGraphicsView::dragEnterEvent(event);
}

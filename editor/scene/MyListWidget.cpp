#include "MyListWidget.h"

#include <QMouseEvent>

MyListWidget::MyListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

void MyListWidget::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT mousePressPos(event->localPos().toPoint());
    QListWidget::mousePressEvent(event);
}

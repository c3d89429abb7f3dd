#include "MyTableWidget.h"

#include <QMouseEvent>

MyTableWidget::MyTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setStyleSheet(QStringLiteral("QHeaderView::section{background:#b8b8b8;color: black;}"));
}

void MyTableWidget::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.row() == -1) {
        setCurrentIndex(index);
        return;
    }
    QTableWidget::mousePressEvent(event);
}

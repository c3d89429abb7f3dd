#include "MyListWidget.h"

#include <QAbstractItemDelegate>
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

void MyListWidget::FitEntries(const QSize& minimum)
{
    // The delegate measures an entry as it paints it: the caption wrapped
    // at word boundaries within the cell's width, a word wider than that
    // widening the measure. Measured twice: at the minimum width to find
    // the widest word, then at the final width for the heights.
    // A size hint of the entry would be answered instead of a measure.
    for (int row = 0; row < count(); ++row)
        item(row)->setData(Qt::SizeHintRole, QVariant());
    QStyleOptionViewItem option = viewOptions();
    auto measure = [&](int width) {
        QSize needed = minimum;
        option.rect = QRect(0, 0, width, 1);
        for (int row = 0; row < count(); ++row)
            needed = needed.expandedTo(itemDelegate()->sizeHint(option, indexFromItem(item(row))));
        return needed;
    };
    const int width = measure(minimum.width()).width();
    const QSize cell(width, measure(width).height());
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(cell);
    // A shown list keeps the places of the old sizes until it lays out again.
    doItemsLayout();
}

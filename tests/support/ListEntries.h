#pragma once
#include <QList>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QStringList>

// The texts and the item types (the kinds, in the object lists) of a list
// widget's entries, top to bottom.
inline QStringList EntryTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline QList<int> EntryKinds(const QListWidget* list)
{
    QList<int> kinds;
    for (int i = 0; i < list->count(); ++i)
        kinds << list->item(i)->type();
    return kinds;
}

// Whether the list draws the entry's whole caption in its cell: the size
// its delegate needs for the icon and the caption wrapped at the cell's
// width fits the cell (a caption that does not fit is cut or elided).
inline bool ShowsWholeCaption(QListWidget* list, QListWidgetItem* item)
{
    const QRect cell = list->visualItemRect(item);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.font = list->font();
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.decorationSize = list->iconSize();
    option.displayAlignment = Qt::AlignCenter;
    option.features = QStyleOptionViewItem::WrapText;
    option.rect = QRect(QPoint(), cell.size());
    QStyledItemDelegate measure;
    // the entry's own size hint would be answered instead of the measure
    QListWidgetItem copy(*item);
    copy.setData(Qt::SizeHintRole, QVariant());
    QListWidget probe;
    probe.addItem(new QListWidgetItem(copy));
    const QSize needed = measure.sizeHint(option, probe.model()->index(0, 0));
    return needed.width() <= cell.width() && needed.height() <= cell.height();
}

/*
 * Lends each cell's own foreground role to a copy of the option as its highlighted text colour,
 * then lets QItemDelegate draw.
 */
#include "datatables/AlarmItemDelegate.h"

#include <QColor>

void AlarmItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem own(option);
    const QColor colour = index.data(Qt::ForegroundRole).value<QColor>();
    own.palette.setBrush(QPalette::All, QPalette::HighlightedText, colour);
    QItemDelegate::paint(painter, own, index);
}

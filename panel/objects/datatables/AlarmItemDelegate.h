#pragma once
// Paints an alarm table's cell with its alarm's text colour also when the
// row is selected, so that a selected row keeps its colour on the
// selection background.
#include <QItemDelegate>

class AlarmItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

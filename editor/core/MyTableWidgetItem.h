#pragma once
#include <QTableWidgetItem>

// A table cell whose text stands centred both ways.
class MyTableWidgetItem : public QTableWidgetItem
{
public:
    explicit MyTableWidgetItem(const QString& text);
};

#pragma once
#include <QTableWidgetItem>

// A table cell whose text is centred both ways.
class MyTableWidgetItem : public QTableWidgetItem
{
public:
    MyTableWidgetItem();
    explicit MyTableWidgetItem(const QString& text);
};

#include "MyTableWidgetItem.h"

MyTableWidgetItem::MyTableWidgetItem()
    : QTableWidgetItem(Type)
{
    setTextAlignment(Qt::AlignCenter);
}

MyTableWidgetItem::MyTableWidgetItem(const QString& text)
    : QTableWidgetItem(text, Type)
{
    setTextAlignment(Qt::AlignCenter);
}

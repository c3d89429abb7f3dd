/*
 * Builds a table cell with its alignment set at construction.
 */
#include "MyTableWidgetItem.h"

MyTableWidgetItem::MyTableWidgetItem(const QString& text)
    : QTableWidgetItem(text)
{
    setTextAlignment(Qt::AlignCenter);
}

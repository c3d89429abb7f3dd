/*
 * Builds a table widget whose header colours come from a style sheet.
 */
#include "MyTableWidget.h"

MyTableWidget::MyTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setStyleSheet(QStringLiteral("QHeaderView::section{background:#b8b8b8;color: black;}"));
}

#pragma once
#include <QTableWidget>

// The editor's tables with the grey header sections of its other lists;
// forms promote their QTableWidgets to it.
class MyTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit MyTableWidget(QWidget* parent = nullptr);
};

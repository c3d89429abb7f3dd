#pragma once
#include <QTableWidget>

// The table of the editor's forms: light grey headers, and a press on the
// empty area below the rows leaves no current cell, so that a context menu
// opened there offers nothing of the last row.
class MyTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit MyTableWidget(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

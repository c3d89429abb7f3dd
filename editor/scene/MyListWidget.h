#pragma once
#include <QListWidget>

// The list of a tool palette (object toolbox pages, common-controls dock):
// reports where the mouse was pressed, so that its owner can drop the
// current tool choice when the press hit no entry.
class MyListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit MyListWidget(QWidget* parent = nullptr);

Q_SIGNALS:
    // The press position in the list's own coordinates, reported before the
    // list changes its selection.
    void mousePressPos(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

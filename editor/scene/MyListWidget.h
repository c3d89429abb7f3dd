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

    // Gives every entry one cell size, at least `minimum`, wide enough for
    // its longest word and tall enough for its icon and its whole caption
    // wrapped below it, as the list draws them.
    void FitEntries(const QSize& minimum);

Q_SIGNALS:
    // The press position in the list's own coordinates, reported before the
    // list changes its selection.
    void mousePressPos(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

#pragma once
#include <QEvent>
#include <QObject>

// Counts the paint events of the widgets it watches (as their event filter).
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

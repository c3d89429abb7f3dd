#pragma once
#include <QEvent>
#include <QObject>

// Counts the events of one type (paints, timers) that the objects it
// watches receive, as their event filter.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type)
        : m_Type(type)
    {
    }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_Type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_Type;
};

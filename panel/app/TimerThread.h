#pragma once
// A small scheduler in a thread of its own: it runs registered tasks on a
// 100 ms grid of the clock, each every time its period (a multiple of 100 ms)
// has passed, so that the curve buffers and the history sampling keep their
// pace while the GUI thread is busy. The tasks are added before the thread
// starts.
#include <QElapsedTimer>
#include <QObject>
#include <QPair>
#include <QVector>
#include <functional>

class QTimer;

class TimerThread : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 StepMs = 100;
    // The count of milliseconds starts again after 120 hours.
    static constexpr quint32 WrapMs = 432000000;

    explicit TimerThread(QObject* parent = nullptr);
    ~TimerThread() override;

    // Appends a task; the period is rounded down to a multiple of 100 ms
    // (below 100: every tick).
    void AddTask(quint32 periodMs, std::function<void()> task);
    // The same for a task told how many of its periods passed since it last
    // ran (more than one when the thread was held longer than a period).
    void AddCountedTask(quint32 periodMs, std::function<void(quint32 periods)> task);
    // Moves the grid on by this many steps; each task whose period passed in
    // them runs once, in the order added.
    void RunSteps(quint32 steps);
    int TaskCount() const { return m_Tasks.size(); }
    quint32 Elapsed() const { return m_Elapsed; }

public Q_SLOTS:
    // Connected to the thread's started signal.
    void slotCreateTimer();
    // The timer's tick: the steps of the clock since the last tick.
    void slotTimeout();

private:
    QTimer* m_Timer = nullptr;
    quint32 m_Elapsed = 0;
    QElapsedTimer m_Clock;
    qint64 m_StepsSeen = 0;
    QVector<QPair<quint32, std::function<void(quint32)>>> m_Tasks;
};

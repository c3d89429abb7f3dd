#include "TimerThread.h"

#include <QTimer>

TimerThread::TimerThread(QObject* parent)
    : QObject(parent)
{
}

TimerThread::~TimerThread() = default;

void TimerThread::AddTask(quint32 periodMs, std::function<void()> task)
{
    AddCountedTask(periodMs, [task = std::move(task)](quint32) { task(); });
}

void TimerThread::AddCountedTask(quint32 periodMs, std::function<void(quint32 periods)> task)
{
    m_Tasks.append(qMakePair(periodMs / StepMs * StepMs, std::move(task)));
}

void TimerThread::slotCreateTimer()
{
    if (m_Timer)
        return;
    // a child: it lives in the task thread with this object and goes with it
    m_Timer = new QTimer(this);
    connect(m_Timer, &QTimer::timeout, this, &TimerThread::slotTimeout);
    m_Clock.start();
    m_StepsSeen = 0;
    m_Timer->start(int(StepMs));
}

void TimerThread::slotTimeout()
{
    // The grid follows the clock, not the count of ticks: a timer that is
    // late (a task of this thread that took longer than a step, such as a
    // history write to a slow flash, or a busy processor) fires once for all
    // the steps it missed, and counted as one step every period would
    // stretch by each delay. The nearest step, so that a tick a little early
    // or late keeps its place.
    const qint64 steps = (m_Clock.elapsed() + StepMs / 2) / StepMs;
    if (steps <= m_StepsSeen)
        return;
    const qint64 passed = steps - m_StepsSeen;
    m_StepsSeen = steps;
    RunSteps(quint32(qMin<qint64>(passed, WrapMs / StepMs + 1)));
}

void TimerThread::RunSteps(quint32 steps)
{
    // A task whose period passed once or more in these steps runs once: a
    // sample whose moment went by cannot be taken late. It is told how many
    // periods passed, so that one that counts them keeps its own pace.
    QVector<quint32> due(m_Tasks.size(), 0);
    for (quint32 step = 0; step < steps; ++step) {
        m_Elapsed += StepMs;
        if (m_Elapsed > WrapMs)
            m_Elapsed = 0;
        for (int i = 0; i < m_Tasks.size(); ++i) {
            const quint32 period = m_Tasks.at(i).first;
            if (period == 0 || m_Elapsed % period == 0)
                ++due[i];
        }
    }
    for (int i = 0; i < m_Tasks.size(); ++i) {
        if (due.at(i) > 0)
            m_Tasks.at(i).second(due.at(i));
    }
}

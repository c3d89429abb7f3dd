#include "TimerThread.h"

#include <QTimer>

TimerThread::TimerThread(QObject* parent)
    : QObject(parent)
{
}

TimerThread::~TimerThread() = default;

void TimerThread::AddTask(quint32 periodMs, std::function<void()> task)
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
    m_Timer->start(int(StepMs));
}

void TimerThread::slotTimeout()
{
    m_Elapsed += StepMs;
    if (m_Elapsed > WrapMs)
        m_Elapsed = 0;
    for (const auto& task : m_Tasks) {
        if (task.first == 0 || m_Elapsed % task.first == 0)
            task.second();
    }
}

#include "KeyTimer.h"

#include <QElapsedTimer>

namespace {

qint64 MonotonicNow()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

KeyTimer::Clock s_Clock = nullptr;

} // namespace

qint64 KeyTimer::restart()
{
    const qint64 now = Now();
    const qint64 passed = m_Start < 0 ? 0 : now - m_Start;
    m_Start = now;
    return passed;
}

qint64 KeyTimer::elapsed() const
{
    return m_Start < 0 ? 0 : Now() - m_Start;
}

void KeyTimer::SetClock(Clock clock)
{
    s_Clock = clock;
}

qint64 KeyTimer::Now()
{
    return s_Clock ? s_Clock() : MonotonicNow();
}

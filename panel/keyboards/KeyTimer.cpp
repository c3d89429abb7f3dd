#include "KeyTimer.h"

#include "SteadyClock.h"

qint64 KeyTimer::restart()
{
    const qint64 now = SteadyClock::NowMs();
    const qint64 passed = m_Start < 0 ? 0 : now - m_Start;
    m_Start = now;
    return passed;
}

qint64 KeyTimer::elapsed() const
{
    return m_Start < 0 ? 0 : SteadyClock::NowMs() - m_Start;
}

bool KeyTimer::Bounces(qint64 gapMs)
{
    const bool timed = !isNull();
    return restart() < gapMs && timed;
}

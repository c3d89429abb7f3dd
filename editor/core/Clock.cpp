/*
 * Serves the real time unless a replacement is installed through one pointer shared by the whole
 * process.
 */
#include "Clock.h"

#include <QElapsedTimer>

namespace ClockImpl {

Clock* s_Override = nullptr;

} // namespace ClockImpl

qint64 Clock::NowMs() const
{
    static QElapsedTimer steady;
    // The first call starts the timer, so times count from that call, not from program start.
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

QDateTime Clock::Now() const
{
    return QDateTime::currentDateTime();
}

Clock* Clock::Instance()
{
    static Clock realClock;
    return ClockImpl::s_Override ? ClockImpl::s_Override : &realClock;
}

void Clock::SetInstance(Clock* clock)
{
    ClockImpl::s_Override = clock;
}

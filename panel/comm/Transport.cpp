#include "Transport.h"

#include <QThread>

#include <atomic>
#include <chrono>

namespace TransportClock {

std::atomic<Transport::Clock*> s_Clock { nullptr };

} // namespace TransportClock

Transport::~Transport() = default;

Transport::Clock::~Clock() = default;

void Transport::SetClock(Clock* clock)
{
    TransportClock::s_Clock.store(clock);
}

void Transport::WaitBeforeSend(qint32 us)
{
    PauseUs(m_Stop, us);
}

bool Transport::Pause(const std::atomic_bool* stop, unsigned long ms)
{
    return PauseUs(stop, qint64(ms) * 1000);
}

bool Transport::PauseUs(const std::atomic_bool* stop, qint64 us)
{
    const auto stopped = [stop] { return stop && stop->load(); };
    while (us > 0) {
        if (stopped())
            return false;
        const qint64 slice = qMin<qint64>(us, qint64(StopSliceMs) * 1000);
        if (Clock* clock = TransportClock::s_Clock.load())
            clock->SleepUs(slice);
        else
            QThread::usleep(static_cast<unsigned long>(slice));
        us -= slice;
    }
    return !stopped();
}

qint64 Transport::NowNs()
{
    if (Clock* clock = TransportClock::s_Clock.load())
        return clock->NowNs();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

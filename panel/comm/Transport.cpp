#include "Transport.h"

#include <QThread>

#include <chrono>

Transport::~Transport() = default;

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
        QThread::usleep(static_cast<unsigned long>(slice));
        us -= slice;
    }
    return !stopped();
}

qint64 Transport::NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

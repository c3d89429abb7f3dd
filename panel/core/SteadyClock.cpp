/*
 * Hands out readings from an atomically swappable source, falling back on one process-wide timer
 * started at first use.
 */
#include "SteadyClock.h"

#include <QElapsedTimer>
#include <atomic>

namespace SteadyClock {

namespace {

qint64 MonotonicNow()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

std::atomic<Source> s_Source{nullptr};

} // namespace

qint64 NowMs()
{
    // Loaded once, so a concurrent SetSource(nullptr) cannot put null between test and call.
    const Source source = s_Source.load();
    return source ? source() : MonotonicNow();
}

void SetSource(Source source)
{
    s_Source.store(source);
}

} // namespace SteadyClock

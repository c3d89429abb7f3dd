/*
 * Feeds SteadyClock from one atomic count that moves only through Use and Advance.
 */
#include "TestClock.h"

#include "SteadyClock.h"

#include <atomic>

namespace TestClock {

namespace {
std::atomic<qint64> s_Now{0};
qint64 Read()
{
    return s_Now.load();
}
} // namespace

void Use(qint64 startMs)
{
    // Set before Read is installed, so the first reading already starts from startMs.
    s_Now = startMs;
    SteadyClock::SetSource(Read);
}

void Restore()
{
    SteadyClock::SetSource(nullptr);
}

qint64 Now()
{
    return s_Now.load();
}

void Advance(qint64 ms)
{
    s_Now += ms;
}

} // namespace TestClock

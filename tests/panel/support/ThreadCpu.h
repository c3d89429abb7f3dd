#pragma once
#include <QtGlobal>
#include <time.h>

// Processor time this thread has used, in microseconds. A bound on work
// (a reader that must stay linear) holds on a busy machine and under the
// emulator of the panel's processor only when it counts the thread's own
// time, not the wall clock that waits for a core.
inline qint64 ThreadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

#pragma once
// A real line is paced by its UART and a real device answers in its own
// time, which a busy machine cannot hold up; a test thread standing for
// either waits for a core like any other. One that waited a time-out's
// length (seen: 279 ms for a reply due after 20 ms of silence, beside a
// loaded test run) made a good driver fail. Such a thread takes a
// real-time priority where it is allowed to: it sleeps on its line between
// bytes and frames and never spins, so it takes no core from the others.
#include <pthread.h>
#include <sched.h>

inline void TakeDeviceTime(pthread_t thread)
{
    sched_param param {};
    param.sched_priority = 10;
    ::pthread_setschedparam(thread, SCHED_FIFO, &param);
}

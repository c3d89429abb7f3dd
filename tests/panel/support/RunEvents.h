#pragma once
#include <QEventLoop>
#include <QTimer>

// Runs the event loop for `ms`, its timers on time. QTest::qWait sleeps
// between its rounds of events, which would let only every second 5 ms
// tick through.
inline void RunEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

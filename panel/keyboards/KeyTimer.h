#pragma once
// One of the two press timers the panel's keys share through the keyboard
// mailbox. Restart reports the milliseconds since the previous start and
// starts again; a timer that was never started reports 0, so with a
// debounce time above 0 the first repeat after start-up is dropped.
//
// The milliseconds come from the panel's steady clock, which a test may
// move itself, so that debouncing and press lengths are tested without
// waiting.
#include <QtGlobal>

class KeyTimer
{
public:
    bool isNull() const { return m_Start < 0; }
    // Milliseconds since the previous start (0 when never started), then
    // starts again.
    qint64 restart();
    // Milliseconds since the start without restarting; 0 when never started.
    qint64 elapsed() const;

private:
    qint64 m_Start = -1;
};

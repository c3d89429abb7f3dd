#pragma once
// One of the two press timers the panel's keys share through the keyboard
// mailbox. Restart reports the milliseconds since the previous start and
// starts again; a timer that was never started reports 0. Bounces is the
// one rule by which every key and button of the panel tells a bouncing
// touch from a real press.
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
    // Whether a press now comes less than gapMs after the previous start;
    // starts again either way. A timer never started has timed nothing this
    // press could bounce from, so the first touch after start-up counts.
    bool Bounces(qint64 gapMs);

private:
    qint64 m_Start = -1;
};

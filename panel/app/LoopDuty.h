#pragma once
// A duty of the host window's main loop that runs every period (the 20 ms
// macro tick), on the first 5 ms refresh tick at or after its time: the
// loop wakes once per tick instead of once more for a timer of the duty's
// own, whose times drift apart from the tick's as soon as the machine is
// busy. A duty keeps its rate: its next time is one period after the last,
// and one that fell behind (during a long frame change) runs once and
// starts its period again, as a late timer does. A duty that may open a
// window of its own (the 100 ms duty: keyboards, questions) keeps its own
// timer, so that the tick goes on while the window is open.
#include <QtGlobal>

class LoopDuty
{
public:
    explicit LoopDuty(int periodMs);

    void Start(qint64 nowMs);
    void Stop() { m_On = false; }
    bool IsOn() const { return m_On; }
    // True, and the next time set, when the duty is due at nowMs.
    bool Due(qint64 nowMs);

private:
    int m_Period;
    qint64 m_Next = 0;
    bool m_On = false;
};

#pragma once
#include <QtGlobal>

// The editor's source of time where behaviour depends on it (the quick-click
// rule of the selection tool, ...). Tests install a ManualClock and set the
// time themselves, so that timing rules are tested without waiting.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds on a steady clock; only differences mean anything.
    virtual qint64 NowMs() const;

    static Clock* Instance();
    // Installs another clock (null restores the real one); the caller keeps ownership.
    static void SetInstance(Clock* clock);
};

// A clock that stands still until it is set or advanced. Installed for its
// lifetime.
class ManualClock : public Clock
{
public:
    ManualClock() { SetInstance(this); }
    ~ManualClock() override { SetInstance(nullptr); }

    qint64 NowMs() const override { return m_Now; }
    void SetMs(qint64 ms) { m_Now = ms; }
    void AdvanceMs(qint64 ms) { m_Now += ms; }

private:
    qint64 m_Now = 0;
};

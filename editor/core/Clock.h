#pragma once
#include <QDateTime>
#include <QtGlobal>

// The editor's source of time where behaviour depends on it (the quick-click
// rule of the selection tool, the time the clock displays draw, ...). Tests
// install a ManualClock and set the time themselves, so that timing rules are
// tested without waiting and nothing stored depends on the wall clock.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds on a steady clock; only differences mean anything.
    virtual qint64 NowMs() const;
    // The local date and time of the PC.
    virtual QDateTime Now() const;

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
    QDateTime Now() const override { return m_DateTime; }
    void SetMs(qint64 ms) { m_Now = ms; }
    void AdvanceMs(qint64 ms) { m_Now += ms; }
    void SetNow(const QDateTime& now) { m_DateTime = now; }

private:
    qint64 m_Now = 0;
    QDateTime m_DateTime{QDate(2026, 3, 1), QTime(12, 34, 56)};
};

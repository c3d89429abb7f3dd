#pragma once
// The steady clock of a test (SteadyClock): it stands still unless the test
// moves it, so that what lasts a while (a key's press, a button's hold) is
// tested without waiting it out and whatever the machine's speed.
#include <QtGlobal>

namespace TestClock {

// Installs the test's clock, at `startMs`.
void Use(qint64 startMs = 100000);
// Gives the monotonic clock back.
void Restore();
qint64 Now();
void Advance(qint64 ms);

} // namespace TestClock

#pragma once
// The clock the date-time and weekday faces show: the panel's local time,
// or a time a test sets. The faces show it to the second, and read it on
// every 5 ms refresh: Second() is cheap, and Now() turns the time into
// local time once per second only (that turn reads the time zone).
#include <QDateTime>
#include <functional>

namespace FaceClock {

// The local time, to the second.
QDateTime Now();
// The second Now() stands for, counted from the epoch: it changes when the
// time shown may change.
qint64 Second();
// An empty function gives the panel's clock back.
void SetSource(std::function<QDateTime()> source);

} // namespace FaceClock

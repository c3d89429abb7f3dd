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
// Now() in a QDateTime format. The date-time faces of a screen mostly share
// a format or two and all turn to the next second together: the text is
// made once per time, format and locale for all of them. A format that
// names the time zone ('t') is made anew for every face, since the same
// local time may fall in another zone.
QString Text(const QString& format);
// An empty function gives the panel's clock back.
void SetSource(std::function<QDateTime()> source);

} // namespace FaceClock

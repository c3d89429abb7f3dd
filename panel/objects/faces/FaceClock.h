#pragma once
// The clock the date-time and weekday faces show: the panel's local time,
// or a time a test sets.
#include <QDateTime>
#include <functional>

namespace FaceClock {

QDateTime Now();
// An empty function gives the panel's clock back.
void SetSource(std::function<QDateTime()> source);

} // namespace FaceClock

#pragma once
// The panel's clock where behaviour depends on the time of day: the curve
// buffers' time axes, the history chart's window, the date-time faces.
// Tests set a source of their own and move it themselves.
#include <QDateTime>
#include <functional>

namespace PanelClock {

QDateTime Now();
// The milliseconds from the epoch: cheap, it reads no time zone.
qint64 NowMs();
// The second Now() falls in, counted from the epoch: cheap, it reads no
// time zone.
qint64 Second();
// Now() to the second, for what shows the time to the second at most and
// reads it often: the panel's local time is worked out once per second.
QDateTime NowToTheSecond();
// An empty function gives the panel's clock back.
void SetSource(std::function<QDateTime()> source);

} // namespace PanelClock

#pragma once
// The panel's clock where behaviour depends on the time of day: the curve
// buffers' time axes, the history chart's window, the date-time faces.
// Tests set a source of their own and move it themselves.
#include <QDateTime>
#include <functional>

namespace PanelClock {

QDateTime Now();
qint64 NowMs();
// An empty function gives the panel's clock back.
void SetSource(std::function<QDateTime()> source);

} // namespace PanelClock

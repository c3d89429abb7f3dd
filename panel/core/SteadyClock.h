#pragma once
// Milliseconds of a steady clock, for what lasts a while whatever the time
// of day says: a key's press and its debouncing, a fault held on the
// banner. Only differences of its readings mean something. One clock for
// the process, a monotonic one unless a test installs its own, so that
// such durations are tested without waiting them out.
#include <QtGlobal>

namespace SteadyClock {

using Source = qint64 (*)();

qint64 NowMs();
// Null gives the monotonic clock back. Any thread may read the clock.
void SetSource(Source source);

} // namespace SteadyClock

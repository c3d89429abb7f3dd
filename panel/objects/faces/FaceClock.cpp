#include "FaceClock.h"

#include "PanelClock.h"

namespace FaceClock {

QDateTime Now()
{
    return PanelClock::NowToTheSecond();
}

qint64 Second()
{
    return PanelClock::Second();
}

void SetSource(std::function<QDateTime()> source)
{
    PanelClock::SetSource(std::move(source));
}

} // namespace FaceClock

#include "FaceClock.h"

#include "PanelClock.h"

namespace FaceClock {

QDateTime Now()
{
    return PanelClock::Now();
}

void SetSource(std::function<QDateTime()> source)
{
    PanelClock::SetSource(std::move(source));
}

} // namespace FaceClock

#include "FaceClock.h"

namespace FaceClock {

namespace {
std::function<QDateTime()>& Source()
{
    static std::function<QDateTime()> source;
    return source;
}
} // namespace

QDateTime Now()
{
    return Source() ? Source()() : QDateTime::currentDateTime();
}

void SetSource(std::function<QDateTime()> source)
{
    Source() = std::move(source);
}

} // namespace FaceClock

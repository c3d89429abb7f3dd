#include "FaceClock.h"

namespace FaceClock {

namespace {
std::function<QDateTime()>& Source()
{
    static std::function<QDateTime()> source;
    return source;
}

struct Cached
{
    qint64 second = -1;
    QDateTime local;
};
} // namespace

QDateTime Now()
{
    if (Source())
        return Source()();
    thread_local Cached cached;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != cached.second) {
        cached.second = second;
        cached.local = QDateTime::fromSecsSinceEpoch(second);
    }
    return cached.local;
}

qint64 Second()
{
    return Source() ? Source()().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

void SetSource(std::function<QDateTime()> source)
{
    Source() = std::move(source);
}

} // namespace FaceClock

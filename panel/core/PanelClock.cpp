#include "PanelClock.h"

#include <QMutex>

namespace PanelClock {

namespace {
// The timer thread samples the curve buffers while the GUI thread draws.
QMutex& SourceLock()
{
    static QMutex lock;
    return lock;
}
std::function<QDateTime()>& Source()
{
    static std::function<QDateTime()> source;
    return source;
}
} // namespace

QDateTime Now()
{
    QMutexLocker locker(&SourceLock());
    return Source() ? Source()() : QDateTime::currentDateTime();
}

qint64 NowMs()
{
    return Now().toMSecsSinceEpoch();
}

void SetSource(std::function<QDateTime()> source)
{
    QMutexLocker locker(&SourceLock());
    Source() = std::move(source);
}

} // namespace PanelClock

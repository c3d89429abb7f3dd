#include "PanelClock.h"

#include "ScreenReads.h"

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
    ScreenReads::Note(ScreenReads::Clock);
    QMutexLocker locker(&SourceLock());
    return Source() ? Source()() : QDateTime::currentDateTime();
}

qint64 NowMs()
{
    // the panel's clock without the turn into local time, which reads the
    // time zone and costs more than the callers that ask every few ms
    ScreenReads::Note(ScreenReads::Clock);
    QMutexLocker locker(&SourceLock());
    return Source() ? Source()().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

qint64 Second()
{
    ScreenReads::Note(ScreenReads::Clock);
    QMutexLocker locker(&SourceLock());
    return Source() ? Source()().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

QDateTime NowToTheSecond()
{
    ScreenReads::Note(ScreenReads::Clock);
    {
        QMutexLocker locker(&SourceLock());
        if (Source())
            return Source()();
    }
    struct Cached
    {
        qint64 second = -1;
        QDateTime local;
    };
    thread_local Cached cached;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != cached.second) {
        cached.second = second;
        cached.local = QDateTime::fromSecsSinceEpoch(second);
    }
    return cached.local;
}

void SetSource(std::function<QDateTime()> source)
{
    QMutexLocker locker(&SourceLock());
    Source() = std::move(source);
}

} // namespace PanelClock

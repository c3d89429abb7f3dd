#include "CoreWait.h"

#include <QFile>

CoreWait::CoreWait(QObject* parent)
    : QObject(parent)
{
    m_Watched.append({ QStringLiteral("/proc/thread-self/schedstat"), -1, {} });
    m_Timer.setTimerType(Qt::PreciseTimer);
    m_Timer.setInterval(TickMs);
    connect(&m_Timer, &QTimer::timeout, this, &CoreWait::Tick);
    m_Clock.start();
    Tick();
    m_Timer.start();
}

int CoreWait::Watch(qint64 pid)
{
    m_Watched.append({ QStringLiteral("/proc/%1/schedstat").arg(pid), -1, {} });
    Tick();
    return m_Watched.size() - 1;
}

qint64 CoreWait::RunDelayNs(const QString& path)
{
    // "time on a core, time runnable waiting for one, time slices", in ns
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    bool ok = false;
    const qint64 waited = fields.size() >= 2 ? fields.at(1).toLongLong(&ok) : -1;
    return ok ? waited : -1;
}

void CoreWait::Tick()
{
    const qint64 now = m_Clock.nsecsElapsed();
    for (Watched& watched : m_Watched) {
        const qint64 count = RunDelayNs(watched.path);
        if (count < 0)
            continue;
        if (watched.lastNs >= 0 && count > watched.lastNs)
            watched.waits.append({ now, count - watched.lastNs });
        watched.lastNs = count;
    }
}

qint64 CoreWait::MostWithinNs(int watched, int windowMs) const
{
    if (watched < 0 || watched >= m_Watched.size())
        return 0;
    const QList<Wait>& waits = m_Watched.at(watched).waits;
    const qint64 windowNs = qint64(windowMs) * 1'000'000;
    qint64 most = 0;
    qint64 sum = 0;
    int first = 0;
    for (int i = 0; i < waits.size(); ++i) {
        sum += waits.at(i).waitedNs;
        while (waits.at(i).atNs - waits.at(first).atNs > windowNs)
            sum -= waits.at(first++).waitedNs;
        most = qMax(most, sum);
    }
    return most;
}

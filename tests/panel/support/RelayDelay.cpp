#include "RelayDelay.h"

#include <QFile>
#include <QIODevice>

RelayDelay::RelayDelay(qint64 relayId, QObject* parent)
    : QObject(parent), m_IoPath(QStringLiteral("/proc/%1/io").arg(relayId))
{
    m_Clock.start();
    m_ReadAtStart = RelayRead();
    m_Timer.setTimerType(Qt::PreciseTimer);
    m_Timer.setInterval(TickMs);
    connect(&m_Timer, &QTimer::timeout, this, &RelayDelay::Tick);
    m_Timer.start();
}

void RelayDelay::Watch(QIODevice* end)
{
    if (!end || m_Ends.contains(end))
        return;
    m_Ends.append(end);
    connect(end, &QIODevice::destroyed, this, [this, end] { m_Ends.removeAll(end); });
    // A device reports its bytes written once they are in the terminal,
    // a little after the write: the count is never ahead of the relay's.
    connect(end, &QIODevice::bytesWritten, this, [this](qint64 bytes) {
        m_Written += bytes;
        Tick();
    });
}

qint64 RelayDelay::RelayRead()
{
    QFile io(m_IoPath);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // "rchar: N", the bytes the process read by its read calls
    const QByteArray line = io.readLine();
    bool ok = false;
    const qint64 read = line.startsWith("rchar:") ? line.mid(6).trimmed().toLongLong(&ok) : -1;
    if (!ok)
        return -1;
    if (m_ReadAtStart < 0)
        return read;
    return read - m_ReadAtStart;
}

void RelayDelay::Tick()
{
    if (m_ReadAtStart < 0)
        return;
    const qint64 read = RelayRead();
    if (read < 0)
        return;
    const qint64 now = m_Clock.nsecsElapsed();
    if (read >= m_Written) {
        m_HeldSinceNs = -1;
        return;
    }
    if (m_HeldSinceNs < 0)
        m_HeldSinceNs = now;
    m_MostNs = qMax(m_MostNs, now - m_HeldSinceNs);
}

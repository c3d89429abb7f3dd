#include "WriteFaults.h"

#include "SteadyClock.h"

#include <QMutexLocker>

WriteFaults g_WriteFaults;

QString WriteFaults::Fault::Where() const
{
    if (!bit)
        return QStringLiteral("word %1").arg(address);
    if (bitNo >= 0)
        return QStringLiteral("bit %1.%2").arg(address).arg(bitNo);
    return QStringLiteral("bit %1").arg(address);
}

void WriteFaults::Report(quint8 channel, const Fault& fault)
{
    if (channel >= ChannelCount)
        return;
    QMutexLocker locker(&m_Mutex);
    m_Held[channel] = {fault, true, SteadyClock::NowMs()};
}

bool WriteFaults::Current(quint8 channel, Fault& fault) const
{
    if (channel >= ChannelCount)
        return false;
    QMutexLocker locker(&m_Mutex);
    const Held& held = m_Held[channel];
    if (!held.held || SteadyClock::NowMs() - held.since >= HoldMs)
        return false;
    fault = held.fault;
    return true;
}

void WriteFaults::Dismiss(quint8 channel)
{
    if (channel >= ChannelCount)
        return;
    QMutexLocker locker(&m_Mutex);
    m_Held[channel] = Held();
}

void WriteFaults::Clear()
{
    QMutexLocker locker(&m_Mutex);
    for (Held& held : m_Held)
        held = Held();
}

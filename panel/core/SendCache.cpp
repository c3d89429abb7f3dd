#include "SendCache.h"

#include <QDebug>

SendCache g_SendCache;

void SendCache::SetSendData(quint16 sendCode, quint16 value, bool macro)
{
    if (sendCode > LastSentCode)
        return;
    const quint8 channel = Channel(sendCode);
    const quint16 index = Index(sendCode);

    if (!macro) {
        bool dropped = false;
        Entry lost{0, 0};
        {
            QMutexLocker locker(&m_Mutex);
            QList<Entry>& entries = m_Hmi[channel].entries;
            if (entries.size() >= HmiLimit) {
                lost = entries.takeFirst();
                dropped = true;
                QList<quint16>& record = m_Dropped[channel];
                record.removeOne(lost.index);
                record.append(lost.index);
                m_HasDropped[channel] = true;
            }
            entries.append({index, value});
            if (!dropped)
                ++m_Entries[channel];
        }
        // Every lost write is logged, its value too; the operator hears of it
        // from the polling thread. The log is written outside the mutex.
        if (dropped)
            qWarning().noquote() << QStringLiteral("Write queue of channel %1 full: write of map entry %2 "
                                                   "(value %3) dropped")
                                        .arg(channel)
                                        .arg(lost.index)
                                        .arg(lost.value);
        return;
    }

    QMutexLocker locker(&m_Mutex);
    // Looked at again after every wait: another macro writer may have queued
    // the same index meanwhile.
    while (!MacroHasIndex(channel, index)) {
        if (m_Macro[channel].entries.size() < MacroLimit) {
            m_Macro[channel].entries.append({index, value});
            ++m_Entries[channel];
            return;
        }
        m_MacroTaken.wait(&m_Mutex, 1000);
    }
}

QList<quint16> SendCache::TakeDropped(quint8 channel)
{
    if (channel >= ChannelCount || !m_HasDropped[channel].load())
        return {};
    QMutexLocker locker(&m_Mutex);
    m_HasDropped[channel] = false;
    QList<quint16> taken;
    taken.swap(m_Dropped[channel]);
    return taken;
}

bool SendCache::MacroHasIndex(quint8 channel, quint16 index) const
{
    for (const Entry& entry : m_Macro[channel].entries) {
        if (entry.index == index)
            return true;
    }
    return false;
}

bool SendCache::TakeIndex(Queue* queues, quint8 channel, quint16& index)
{
    if (channel >= ChannelCount || m_Entries[channel].load() == 0)
        return false;
    QMutexLocker locker(&m_Mutex);
    Queue& queue = queues[channel];
    if (queue.entries.isEmpty())
        return false;
    const Entry entry = queue.entries.takeFirst();
    --m_Entries[channel];
    index = entry.index;
    queue.pendingValue = entry.value;
    queue.valuePending = true;
    if (queues == m_Macro)
        m_MacroTaken.wakeAll();
    return true;
}

bool SendCache::TakeValue(Queue* queues, quint8 channel, quint16& value)
{
    if (channel >= ChannelCount)
        return false;
    QMutexLocker locker(&m_Mutex);
    Queue& queue = queues[channel];
    if (!queue.valuePending)
        return false;
    value = queue.pendingValue;
    queue.valuePending = false;
    return true;
}

QList<quint16> SendCache::Indexes(const Queue* queues, quint8 channel)
{
    QList<quint16> indexes;
    if (channel >= ChannelCount || m_Entries[channel].load() == 0)
        return indexes;
    QMutexLocker locker(&m_Mutex);
    const QList<Entry>& entries = queues[channel].entries;
    indexes.reserve(entries.size());
    for (const Entry& entry : entries)
        indexes.append(entry.index);
    return indexes;
}

bool SendCache::GetSendData(quint8 channel, quint16& index)
{
    return TakeIndex(m_Hmi, channel, index);
}

bool SendCache::GetData(quint8 channel, quint16& value)
{
    return TakeValue(m_Hmi, channel, value);
}

bool SendCache::GetMacroSendData(quint8 channel, quint16& index)
{
    return TakeIndex(m_Macro, channel, index);
}

bool SendCache::GetMacroData(quint8 channel, quint16& value)
{
    return TakeValue(m_Macro, channel, value);
}

QList<quint16> SendCache::GetQueue(quint8 channel)
{
    return Indexes(m_Hmi, channel);
}

QList<quint16> SendCache::GetMacroQueue(quint8 channel)
{
    return Indexes(m_Macro, channel);
}

bool SendCache::IsEmpty(const Queue* queues, quint8 channel)
{
    if (channel >= ChannelCount)
        return true;
    QMutexLocker locker(&m_Mutex);
    return queues[channel].entries.isEmpty();
}

bool SendCache::SendEmpty(quint8 channel)
{
    return IsEmpty(m_Hmi, channel);
}

bool SendCache::MacroSendEmpty(quint8 channel)
{
    return IsEmpty(m_Macro, channel);
}

QList<SendCache::TakenWrite> SendCache::Take(quint8 channel, const std::function<bool(quint16 index)>& which)
{
    QList<TakenWrite> taken;
    if (channel >= ChannelCount || m_Entries[channel].load() == 0)
        return taken;
    QMutexLocker locker(&m_Mutex);
    for (Queue* queue : {&m_Hmi[channel], &m_Macro[channel]}) {
        QList<Entry>& entries = queue->entries;
        for (int i = 0; i < entries.size();) {
            if (!which(entries.at(i).index)) {
                ++i;
                continue;
            }
            const Entry entry = entries.takeAt(i);
            --m_Entries[channel];
            taken.append({entry.index, entry.value, queue == &m_Macro[channel]});
        }
    }
    if (!taken.isEmpty())
        m_MacroTaken.wakeAll();
    return taken;
}

#include "PublicFnc.h"

#include <QMutexLocker>

PublicFnc g_PublicFnc;

void PublicFnc::SetProcotolStr(unsigned char slot, const QString& name)
{
    if (slot >= ChannelSlots)
        return;
    QMutexLocker lock(&m_Mutex);
    m_Protocols[slot] = name;
}

QString PublicFnc::GetProtocol(unsigned char slot) const
{
    if (slot >= ChannelSlots)
        return QString();
    QMutexLocker lock(&m_Mutex);
    return m_Protocols[slot];
}

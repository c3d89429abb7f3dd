#include "ClockCon.h"

ClockCon::ClockCon(QDataStream& stream)
{
    qint8 interval = 0;
    stream >> m_FromPlc >> m_Triggered >> interval >> m_Time;
    m_Interval = quint8(interval);
    if (m_Triggered)
        stream >> m_Trigger;
}

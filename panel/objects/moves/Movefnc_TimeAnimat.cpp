#include "moves/Movefnc_TimeAnimat.h"

#include <QDataStream>

Movefnc_TimeAnimat::Movefnc_TimeAnimat(QDataStream& stream)
{
    qint16 speed = 0;
    stream >> speed;
    m_Speed = quint16(speed);
    MoveFnc::ReadPoints(stream, m_Points);
    stream >> m_Loop;
}

bool Movefnc_TimeAnimat::Refresh(QPoint& point)
{
    // counted in 32 bits: speed x 20 does not fit in 16
    if (int(m_Ticks) < int(m_Speed) * 20) {
        ++m_Ticks;
        return false;
    }
    m_Ticks = 0;
    // a track without points has nowhere to go
    if (m_Points.isEmpty())
        return false;
    ++m_Index;
    if (m_Index >= m_Points.size())
        m_Index = m_Loop ? 0 : quint16(m_Points.size() - 1);
    point = m_Points.at(m_Index);
    return true;
}

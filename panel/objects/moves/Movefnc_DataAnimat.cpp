#include "moves/Movefnc_DataAnimat.h"

#include "DataAccess.h"

#include <QDataStream>

Movefnc_DataAnimat::Movefnc_DataAnimat(QDataStream& stream)
{
    stream >> m_Register;
    MoveFnc::ReadPoints(stream, m_Points);
}

bool Movefnc_DataAnimat::Refresh(QPoint& point)
{
    qint64 value = 0;
    if (!ReadByClass(m_Register, &value))
        return false;
    // a value that is negative as a signed 32-bit number names no point
    if (RegAttr::ValueClass(m_Register.attribute) != 0 && qint32(value) < 0)
        return false;
    if (value >= m_Points.size() || value == m_Index)
        return false;
    m_Index = quint16(value);
    point = m_Points.at(m_Index);
    return true;
}

/*
 * Maps one register value to one coordinate: Refresh reads it, Position clamps and scales it, and
 * the other coordinate stays as it came in.
 */
#include "moves/Movefnc_OneWay.h"

#include <QDataStream>

Movefnc_OneWay::Movefnc_OneWay(QDataStream& stream)
{
    qint8 mode = 0;
    stream >> m_Register >> mode >> m_From >> m_To >> m_Low >> m_High;
    m_Mode = quint8(mode);
}

qint64 Movefnc_OneWay::Position(qint64 value) const
{
    const qint64 c = qBound<qint64>(m_Low, value, m_High);
    // 64-bit products: a wide range of positions times a wide value range
    // must not wrap; the division truncates toward zero
    const qint64 span = qint64(m_To) - m_From;
    const qint64 range = qint64(m_High) - m_Low;
    switch (m_Mode & 0x03) {
    // With positions 100 to 300 and values 0 to 50, a value of 10 gives 140 here and 260 reversed.
    case 1: return m_From + span * (c - m_Low) / range;
    case 2: return m_From + span * (m_High - c) / range;
    default: return c;
    }
}

bool Movefnc_OneWay::Refresh(QPoint& point)
{
    // Checked before Position is called, because an empty value range would make it divide by
    // zero.
    if (m_High <= m_Low || m_To <= m_From)
        return false;
    qint64 value = 0;
    if (!ReadByClass(m_Register, &value))
        return false;
    const int position = int(Position(value));
    int& coordinate = AlongX() ? point.rx() : point.ry();
    if (coordinate == position)
        return false;
    coordinate = position;
    return true;
}

#pragma once
// The timed track: the object steps to the next point of its track every
// speed x 20 + 1 refresh ticks, and at the end starts again (loop) or
// stays on the last point. Its state is the point it stands on.
#include "moves/BaseMoveFnc.h"

#include <QList>

class Movefnc_TimeAnimat : public BaseMoveFnc
{
public:
    // Reads the speed, the track and the loop flag.
    explicit Movefnc_TimeAnimat(QDataStream& stream);

    bool Refresh(QPoint& point) override;
    quint16 Status() const override { return m_Index; }
    bool MovesWithTicks() const override { return true; }

    const QList<QPoint>& Points() const { return m_Points; }

private:
    bool m_Loop = false;
    quint16 m_Index = 0;
    quint16 m_Ticks = 0;
    quint16 m_Speed = 0;
    QList<QPoint> m_Points;
};

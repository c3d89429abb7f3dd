#pragma once
// The register-driven track: the register's value names the point of the
// track the object stands on; a value beyond the track is ignored. Its
// state is that point.
#include "moves/BaseMoveFnc.h"

#include <QList>

class Movefnc_DataAnimat : public BaseMoveFnc
{
public:
    // Reads the register triple and the track.
    explicit Movefnc_DataAnimat(QDataStream& stream);

    bool Refresh(QPoint& point) override;
    quint16 Status() const override { return m_Index; }
    bool Delivered() override { return Came(m_Register); }

    const QList<QPoint>& Points() const { return m_Points; }

private:
    quint16 m_Index = 0;
    StcRegTriple m_Register;
    QList<QPoint> m_Points;
};

#pragma once
// The one-way move: the register's value, clamped into its range, gives
// the object's X or Y directly or in proportion (or reversed proportion)
// over a range of positions. Nothing moves while either range is empty or
// inverted.
#include "moves/BaseMoveFnc.h"

class Movefnc_OneWay : public BaseMoveFnc
{
public:
    // Reads the register triple, the mode and the two ranges.
    explicit Movefnc_OneWay(QDataStream& stream);

    bool Refresh(QPoint& point) override;
    bool Delivered() override { return Came(m_Register); }

    // The position a value gives (the value clamped first).
    qint64 Position(qint64 value) const;
    bool AlongX() const { return m_Mode & 0x04; }

private:
    quint8 m_Mode = 0;   // bits 0-1: 0 or 3 direct, 1 proportional, 2 reversed; bit 2: along X
    StcRegTriple m_Register;
    qint32 m_From = 0;
    qint32 m_To = 0;
    qint32 m_Low = 0;
    qint32 m_High = 0;
};

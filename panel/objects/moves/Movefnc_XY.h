#pragma once
// The X-Y move: two consecutive values of the register (X, then Y, of type
// T) clamped into their limits give the object's top-left corner.
#include "moves/BaseMoveFnc.h"

template<typename T>
class Movefnc_XY : public BaseMoveFnc
{
public:
    // Reads the register triple and the four limits (16-bit or 32-bit as T).
    explicit Movefnc_XY(QDataStream& stream);

    bool Refresh(QPoint& point) override;
    bool Delivered() override { return Came(m_Register, 2 * FirstAnswer::WordsOf<T>); }

    T XMin() const { return m_XMin; }
    T XMax() const { return m_XMax; }
    T YMin() const { return m_YMin; }
    T YMax() const { return m_YMax; }

private:
    StcRegTriple m_Register;
    T m_XMin = 0;
    T m_XMax = 0;
    T m_YMin = 0;
    T m_YMax = 0;
};

// Reads the X-Y value type (0 unsigned 16-bit, 1 signed 16-bit, 2 unsigned
// 32-bit, 3 signed 32-bit) and the body; null for another value type.
BaseMoveFnc* NewXYMove(QDataStream& stream);

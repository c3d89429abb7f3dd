#pragma once
// The common part of the arithmetic value functions (RangeStepFnc,
// LoopStepFnc): register triple, then step, minimum and maximum (T each).
// They write nothing until the register's device delivered its value.
#include "functions/RegisterButtonFnc.h"

template<typename T>
class ValueRangeFnc : public RegisterButtonFnc
{
public:
    // The result is computed from the register's value.
    bool CanAct() override { return Delivered<T>(); }

protected:
    explicit ValueRangeFnc(QDataStream& stream)
        : RegisterButtonFnc(stream)
        , m_Step(FncValue::Read<T>(stream))
        , m_Minimum(FncValue::Read<T>(stream))
        , m_Maximum(FncValue::Read<T>(stream))
    {
    }

    T m_Step;
    T m_Minimum;
    T m_Maximum;
};

#pragma once
// Steps through minimum..maximum with wrap-around: ButtonFnc_LoopADD up,
// ButtonFnc_LoopDec down. A value outside the range goes to the nearer
// end of the cycle: above it to the minimum, below it to the maximum. A
// BCD register is decoded before and coded after the arithmetic; the step
// and limits are used as read.
//
// Record: register triple, step, minimum, maximum (T each), acts on press
// (bool).
#include "ValueRangeFnc.h"

template<typename T, bool Up>
class LoopStepFnc : public ValueRangeFnc<T>
{
public:
    explicit LoopStepFnc(QDataStream& stream);
    void ButtonFnc() override;

private:
    T Next(T value) const;

};

template<typename T>
using ButtonFnc_LoopADD = LoopStepFnc<T, true>;
template<typename T>
using ButtonFnc_LoopDec = LoopStepFnc<T, false>;

#pragma once
// Adds (ButtonFnc_ADD) or subtracts (ButtonFnc_Dec) a step, the result held
// inside minimum..maximum. A BCD register is decoded before and coded
// after the arithmetic; for such a register the step and limits of the
// record are BCD digits too and are decoded once, when all three are
// valid.
//
// A continuous function is held down under the Button's repeat: it writes
// at every repeat and makes one log entry, of the last value, at the
// release.
//
// Record: register triple, step, minimum, maximum (T each), continuous
// (bool), acts on press (bool).
#include "ValueRangeFnc.h"

template<typename T, bool Up>
class RangeStepFnc : public ValueRangeFnc<T>
{
public:
    explicit RangeStepFnc(QDataStream& stream);
    void ButtonFnc() override;
    void Release() override;
    // a continuous step logs its last value at the release
    bool ActsAtRelease() const override { return !this->m_ActOnPress || m_Continuous; }

private:
    bool m_Continuous = false;
    T m_LastWritten{};
};

template<typename T>
using ButtonFnc_ADD = RangeStepFnc<T, true>;
template<typename T>
using ButtonFnc_Dec = RangeStepFnc<T, false>;

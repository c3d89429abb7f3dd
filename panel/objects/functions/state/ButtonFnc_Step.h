#pragma once
// Advances a multi-state register to its next state at every action and
// hands the state index to the Button's face. Mode 0 counts through
// minimum..maximum by the step with wrap-around (as ButtonFnc_LoopADD);
// modes 1 and 2 go from the state the register holds to the next one,
// back to state 0 past the maximum index, and continue from the last
// index used when the register holds no known state. A BCD register is
// decoded before and coded after. Nothing is written until the register's
// device delivered its value.
#include "StateButtonFnc.h"

template<typename T>
class ButtonFnc_Step : public StateButtonFnc<T>
{
public:
    explicit ButtonFnc_Step(QDataStream& stream);
    void ButtonFnc() override;
    // The next state follows from the state the register holds.
    bool CanAct() override { return this->template Delivered<T>(); }

private:
    // The value of the next state; false when nothing is to be written.
    bool NextBit(T value, T& result);
    bool NextEntry(T value, T& result);

    // -1 before the first action.
    qint16 m_LastIndex = -1;
};

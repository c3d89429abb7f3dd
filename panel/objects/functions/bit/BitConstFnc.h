#pragma once
// Writes a fixed value into a bit register: ButtonFnc_BitSet writes 1,
// ButtonFnc_BitReset 0. Record: register triple, acts on press (bool).
#include "functions/RegisterButtonFnc.h"

template<bool Value>
class BitConstFnc : public RegisterButtonFnc
{
public:
    explicit BitConstFnc(QDataStream& stream);
    void ButtonFnc() override;
};

using ButtonFnc_BitSet = BitConstFnc<true>;
using ButtonFnc_BitReset = BitConstFnc<false>;

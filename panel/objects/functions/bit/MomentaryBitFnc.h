#pragma once
// A bit that holds its value while the Button is held: ButtonFnc_BitPressON
// writes 1 at the press and 0 at the release, ButtonFnc_BitPressOFF the
// opposite. A function destroyed while held (its page closed under the
// touch) writes the released value, so that the output does not stay on.
// Record: the register triple only.
#include "functions/RegisterButtonFnc.h"

template<bool Held>
class MomentaryBitFnc : public RegisterButtonFnc
{
public:
    explicit MomentaryBitFnc(QDataStream& stream);
    ~MomentaryBitFnc() override;

    void Press() override;
    void Release() override;
    bool ActsAtRelease() const override { return true; }

private:
    bool m_Held = false;
};

using ButtonFnc_BitPressON = MomentaryBitFnc<true>;
using ButtonFnc_BitPressOFF = MomentaryBitFnc<false>;

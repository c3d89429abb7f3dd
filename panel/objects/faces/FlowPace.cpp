#include "FlowPace.h"

#include "DataAccess.h"

int FlowPace::Period() const
{
    switch (speedMode) {
    case 1: return 200;
    case 2: return 120;
    case 3: return 20;
    default: break;
    }
    switch (DataRead<unsigned short>(speedRegister.address, speedRegister.sendCode, speedRegister.attribute)) {
    case 0: return 0;
    case 1: return 200;
    case 2: return 160;
    case 3: return 120;
    case 4: return 80;
    default: return 20;
    }
}

FlowPace::Way FlowPace::ByBit(const StcRegTriple& bit, Way whenOn)
{
    const bool on = DataRead<bool>(bit.address, bit.sendCode, bit.attribute);
    if (on)
        return whenOn;
    return whenOn == TowardStart ? TowardEnd : TowardStart;
}

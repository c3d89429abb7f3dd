#pragma once
#include "RecordLayout.h"
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QDataStream>

// Bit condition of a screen object: the object is shown (display control) or
// may be touched (touch control) only while the bit has the active state.
struct StcCtrlBit
{
    bool enable = false;      // the condition is in use
    StcAddr address;          // the control bit
    bool activeState = true;  // bit value at which the condition holds
    StcRegTriple triple;      // panel form of the address, recomputed at every build; not streamed

    // Project record: enable flag, bit, active state.
    static const RecordLayout<StcCtrlBit>& Record();
};

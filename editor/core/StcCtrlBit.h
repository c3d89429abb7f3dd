#pragma once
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

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s);
};

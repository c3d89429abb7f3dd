#pragma once
#include "RecordLayout.h"
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QDataStream>

// Notification bit: written when the object has acted. When both the bit and
// the word notification are enabled, the panel gets only the bit.
struct StcInformBit
{
    bool enable = false;  // the notification is in use
    StcAddr address;      // the bit to write
    bool value = true;    // the value written
    StcRegTriple triple;  // panel form of the address, recomputed at every build; not streamed

    // Project record: enable flag, bit, value.
    static const RecordLayout<StcInformBit>& Record();
};

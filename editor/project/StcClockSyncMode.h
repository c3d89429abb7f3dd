#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

class QDataStream;

// How one direction of the clock synchronisation is started: every
// `interval` seconds, or on a trigger bit.
struct StcClockSyncMode
{
    bool triggerMode = false;   // false "定时" (periodically), true "位触发" (on the trigger bit)
    quint8 interval = 60;       // seconds between periodic transfers
    StcAddr triggerAddr;        // bit address
    bool autoReset = false;     // reset the trigger bit after the transfer
    StcRegTriple reg;           // panel form of triggerAddr, filled by the build; not stored

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s);
};

#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

class QDataStream;
struct RecordContext;

// One word-controlled screen switch: the value of a PLC word selects the
// frame or pop-up window to show.
struct StcWordSwFrame
{
    StcWordSwFrame() { addr.wordFlag = true; }

    StcAddr addr;             // word address
    bool autoReset = false;   // "自动复位"
    qint8 switchType = 0;     // 0 "画面" frame, 1 "窗口" pop-up window, 2 "画面/窗口" either
    StcRegTriple reg;         // panel form of addr, filled by the build; not stored

    void SaveToStream(QDataStream& s) const;
    // Reads into a fresh entry in the form the project's version stored:
    // before V104 the record held a single switch without a control type.
    void LoadFromStream(QDataStream& s, const RecordContext& context);
};

#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QString>

class QDataStream;
struct RecordContext;

// One bit-controlled screen switch: when the bit takes the state of
// `condition`, the panel shows the target frame or opens the target window.
struct StcBitSwFrame
{
    StcAddr addr;                               // bit address
    bool condition = true;                      // the bit state that triggers
    bool autoReset = false;                     // "自动复位"
    quint8 frameIndex = 0;                      // target position in the frame or window list
    QString frameNo = QStringLiteral("000");    // the target's number as the user saw it
    StcRegTriple reg;                           // panel form of addr, filled by the build; not stored
    qint8 switchType = 0;                       // 0 frame, 1 pop-up window

    void SaveToStream(QDataStream& s) const;
    // Reads into a fresh entry in the form the project's version stored.
    // When StoresFrameNo() is false the stream holds no target number and
    // frameNo keeps its value; the caller looks it up in the frame files.
    void LoadFromStream(QDataStream& s, const RecordContext& context);
    // Whether the open project's version stores the target number.
    static bool StoresFrameNo(const RecordContext& context);
};

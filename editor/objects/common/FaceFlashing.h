#pragma once
#include "RecordLayout.h"
#include "StcAddr.h"

class QDataStream;

// How a face flashes on the panel: its flashing mode and the optional bit
// that allows flashing only while it is 1. The modes are the object type's
// own (0 always means no flashing).
struct FaceFlashing
{
    quint8 mode = 0;
    bool bitUsed = false;
    StcAddr bit;            // bit address

    // Project record: mode, used flag and bit; the used flag and the bit
    // alone for records that keep the modes of several faces together.
    static const RecordLayout<FaceFlashing>& Record();
    static const RecordLayout<FaceFlashing>& BitRecord();
};

#pragma once
#include "RecordLayout.h"
#include <QDataStream>

// User-level condition of a screen object.
struct StcCtrlLevel
{
    bool enable = false;   // the condition is in use
    quint8 userLevel = 0;  // one bit per user level (bit n-1 = level n), compared bitwise on the panel

    // Project record: enable flag, level mask as int8.
    static const RecordLayout<StcCtrlLevel>& Record();
};

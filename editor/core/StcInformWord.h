#pragma once
#include "RecordLayout.h"
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QString>

// Notification word: a value written to a register when the object has acted.
struct StcInformWord
{
    bool enable = false;  // the notification is in use
    StcAddr address;      // the register to write
    quint8 dataType = 0;  // data-type code 0..6
    QString value;        // the value written, as decimal text
    StcRegTriple triple;  // panel form of the address, recomputed at every build; not streamed

    // Project record: enable flag, register, data type as int8, value.
    static const RecordLayout<StcInformWord>& Record();
};

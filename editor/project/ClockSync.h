#pragma once
#include "StcAddr.h"
#include "StcClockSyncMode.h"
#include "StcRegTriple.h"

#include <QObject>

class QDataStream;

// Clock synchronisation between the panel and a PLC: the panel writes its
// time to a word block of the PLC, or sets its clock from one.
class ClockSync : public QObject
{
public:
    explicit ClockSync(QObject* parent = nullptr);

    bool dnldSysTime = false;   // "下载系统时间到HMI"
    bool writeTime = false;     // "向PLC写入时间"
    StcAddr writeAddr;          // word address
    StcClockSyncMode writeMode;
    bool readTime = false;      // "从PLC读取时间"
    StcAddr readAddr;           // word address
    StcClockSyncMode readMode;

    StcRegTriple regWriteAddr;  // panel forms, filled by the build; not stored
    StcRegTriple regReadAddr;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};

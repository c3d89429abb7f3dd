#pragma once
#include "StcAddr.h"
#include "StcHisdataItem.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>
#include <QString>

struct RecordContext;

// One history-data sampling group: the registers it samples, periodically or
// on a trigger bit, into the panel's history database.
struct StcHisdataSample
{
    // what the one-byte stream count carries; the group dialog stops there
    static constexpr int MaxItems = 255;

    QString name;
    int sampleCnt = 1;             // samples the panel keeps
    quint8 sampleMode = 0;         // 0 timed, 1 triggered
    int interval = 1;              // seconds between timed samples
    StcAddr triggerAddr;           // bit that triggers a sample
    bool autoReset = false;        // reset the trigger bit after the sample
    int triggerCondition = 0;      // 0 ON, 1 OFF, 2 edge
    bool stopSample = false;       // stop sampling when the samples are full
    bool inform = false;           // set the notification bit at the threshold
    StcAddr informAddr;
    int percentInform = 90;        // percent of the sample count
    StcRegTriple triggerReg;       // filled by the build; not streamed
    StcRegTriple informReg;        // filled by the build; not streamed
    QList<StcHisdataItem> items;

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s, const RecordContext& context);
};

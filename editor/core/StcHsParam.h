#pragma once
#include "StcRegTriple.h"

#include <QList>
#include <QString>

// One history-data group as the HsParam file carries it: when the panel
// samples it, how many samples it keeps, when it notifies, and which
// registers make up a sample.
struct StcHsParam
{
    bool stopWhenFull = false;
    bool notify = false;
    bool periodic = true;
    qint16 interval = 0;          // seconds
    StcRegTriple triggerBit;      // all zero for a periodic group
    bool autoReset = false;
    qint32 sampleCount = 0;
    qint32 threshold = 0;         // samples after which the notification bit is set, minus one
    StcRegTriple notifyBit;       // all zero without notification
    QList<StcRegTriple> items;
    // ",?" per item: the panel inserts it into its statement that stores a
    // sample, one placeholder per column
    QString placeholders;
};

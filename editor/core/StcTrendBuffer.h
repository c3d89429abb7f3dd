#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QList>

// One curve of a trend chart's sample buffer on the panel.
struct StcTrendCurve
{
    quint8 dataType = 0;        // EnumDataType of the curve's values
    StcAddr valueAddr;          // the value; of an XY trend chart the Y value
    StcAddr xAddr;              // XY trend charts only: the X value
    StcRegTriple valueTriple;   // panel forms, refreshed by the Parameter-file writer
    StcRegTriple xTriple;
};

// What a real-time or XY trend chart keeps for the panel's curve buffer,
// which exists from the panel's start-up whatever screen is shown. The
// chart objects hold it; the Parameter-file writer of the build describes
// it (ParameterFile::WriteTrendCharts, WriteXYTrendCharts) and sets the
// buffer index
// that the chart's own panel record carries.
struct StcTrendBuffer
{
    QList<StcTrendCurve> curves;    // 1 to 6 for a real-time chart
    qint32 samplePeriod = 10;       // x 100 ms
    qint32 recordsPerCurve = 1000;  // the most samples a curve keeps
    bool readTrigger = false;       // sample only while the read-trigger bit is 1
    StcAddr readAddr;
    bool readAutoReset = false;
    StcRegTriple readTriple;
    bool clearTrigger = false;      // the clear-trigger bit empties the buffer
    StcAddr clearAddr;
    bool clearAutoReset = false;
    StcRegTriple clearTriple;
    qint8 xPattern = 0;             // real-time only: 0 sample points, 1 absolute time, 2 relative time
    qint16 xRange = 30;             // real-time only: X-axis range in points
    quint16 bufferIndex = 0;        // place in the panel's buffer list, set by the writer
};

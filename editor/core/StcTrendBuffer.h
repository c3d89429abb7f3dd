#pragma once
#include "StcAddr.h"
#include "StcCurvePen.h"
#include "StcRegTriple.h"

#include <array>

// One curve of a trend chart's sample buffer on the panel.
struct StcTrendCurve
{
    quint8 dataType = 0;        // EnumDataType of the curve's values
    StcAddr valueAddr;          // the value; of an XY trend chart the Y value
    StcAddr xAddr;              // XY trend charts only: the X value
    StcCurvePen pen;            // the line the chart draws it with
    StcRegTriple valueTriple;   // panel forms, refreshed by the Parameter-file writer
    StcRegTriple xTriple;
};

// What a real-time or XY trend chart keeps for the panel's curve buffer,
// which exists from the panel's start-up whatever screen is shown. The
// chart objects hold it; the Parameter-file writer of the build describes
// it (ParameterFile::WriteTrendCharts, WriteXYTrendCharts) and sets the
// buffer index that the chart's own panel record carries.
struct StcTrendBuffer
{
    static constexpr int MaxCurves = 6;

    quint8 curveCount = 1;                          // the first curveCount curves are in use
    std::array<StcTrendCurve, MaxCurves> curves;    // all six are kept, in use or not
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
    quint16 xRange = 30;            // real-time only: X-axis range in points or seconds
    qint16 bufferIndex = -1;        // place in the panel's buffer list, set by the writer of each build pass
};

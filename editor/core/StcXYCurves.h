#pragma once
#include "StcAddr.h"
#include "StcCurvePen.h"

#include <array>
#include <vector>

// One curve of an XY curve chart: a fixed list of points whose X and Y
// values the panel reads from a register each. The lists keep their
// records in place (std::vector), since the build knows an address by its
// record.
struct StcXYCurve
{
    qint16 points = 10;         // 1..1000, the length of both lists
    bool diffAddr = false;      // X and Y from two blocks of registers, not one
    quint8 dataType = 0;        // EnumDataType of every X and Y register
    std::vector<StcAddr> xAddrs;
    std::vector<StcAddr> yAddrs;
    StcCurvePen pen;
};

// What an XY curve chart keeps for the panel's reads of its points: up to
// six curves, refreshed periodically or when the control word asks for it,
// in which case the build's address collection gives the chart a one-shot
// read table of the communication file (singleReadIndex).
struct StcXYCurves
{
    static constexpr int MaxCurves = 6;
    static constexpr int MaxPoints = 1000;

    bool autoUpdate = false;                    // periodic refresh; else on the control word's request
    qint32 singleReadIndex = -1;                // the build's one-shot read table, never edited
    qint32 samplePeriod = 10;                   // x 100 ms
    qint16 numCurves = 1;                       // the first numCurves curves are in use
    std::array<StcXYCurve, MaxCurves> curves;   // all six are kept, in use or not

    StcXYCurves();

    // Whether curve `index` is one of the six with 1..1000 points and lists
    // of that length.
    bool IsCurveValid(int index) const;
    // Gives both lists of curve `index` n entries (new ones are default
    // records) and the count n; false and nothing changed for n outside
    // 1..1000 or an index outside 0..5.
    bool SetPointCount(int index, int n);
};

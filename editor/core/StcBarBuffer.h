#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <array>

// What a data-group display keeps for the panel's bar buffer, which exists
// from the panel's start-up whatever screen is shown: up to six bars, each
// a run of consecutive values from its start register, sampled while the
// read bit is on and emptied by the clear bit. The display holds it; the
// Parameter-file writer of the build describes it
// (ParameterFile::WriteBarBuffers) and sets the buffer index that the
// display's own panel record carries. The display sets the defaults.
struct StcBarBuffer
{
    static constexpr int MaxBars = 6;
    static constexpr int MaxValues = 3;
    // The panel's buffer numbers of the data-group displays are one byte.
    static constexpr int MaxBuffers = 256;

    quint8 dataType = 0;                      // EnumDataType of every bar's values
    StcAddr readTriggerAddr;
    bool readTriggerAutoReset = false;        // the panel resets the read bit after a sample
    std::array<StcAddr, MaxBars> readStartAddr;
    StcAddr clearTriggerAddr;
    bool clearTriggerAutoReset = false;       // the panel resets the clear bit after a clear
    quint8 barCount = 3;                      // bars in use, 1 to 6
    quint8 readCount = 1;                     // values read from each start register, 1 to 3
    // panel forms, refreshed by the Parameter-file writer of each build pass
    StcRegTriple readTriggerTriple;
    std::array<StcRegTriple, MaxBars> readStartTriple;
    StcRegTriple clearTriggerTriple;
    quint8 barBufferNo = 0;                   // place in the panel's bar-buffer list

    // The counts as the panel records carry them: a count out of its range
    // (a hand-made project) is brought into it, so that a record never
    // holds more bars or values than it describes.
    int Bars() const { return barCount < 1 ? 1 : barCount > MaxBars ? MaxBars : barCount; }
    int Values() const { return readCount < 1 ? 1 : readCount > MaxValues ? MaxValues : readCount; }
};

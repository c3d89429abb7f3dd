#pragma once
// Where one element of a recipe group lives: the port and station, the
// device's area codes for reading and writing, the device address, the
// element's word count and its word offset within a recipe. The recipe
// store keeps one per element; recipe transfers use it.
#include <QtGlobal>

struct StcRecipeDataType
{
    qint8 IndirectStation = 0;   // non-zero: the station is the low byte of local word Station
    qint8 Connection = 0;        // 0 the panel's own memory, else master channel Connection - 1
    qint16 Station = 0;          // station number (low byte used) or the local word holding it
    quint8 ReadCode = 0;         // the device's area or function code for reading
    quint8 WriteCode = 0;        // the same for writing
    quint8 WordCount = 0;        // words of the element
    quint16 DataOffset = 0;      // the element's first word within a recipe
    quint16 DevAddr = 0;         // first device address
};

#pragma once
#include <QDataStream>

// The panel address of one recipe component, as the RecipeParam file
// carries it: where the panel reads the component's words from and writes
// them to, and where the component sits in a ratio.
struct StcRecipeDataType
{
    qint8 IndirectStation = 0;  // 1: the station is held in the local word numbered Station
    qint8 Connection = 0;       // 0 the panel's own memory, 1 COM1, 2 COM2, 3 Ethernet
    qint16 Station = 0;         // station number, or the local word holding it
    qint8 ReadCode = 0;         // device area or function code for reading
    qint8 WriteCode = 0;        // device area or function code for writing
    quint8 WordCount = 0;       // 16-bit words of the component
    qint16 DataOffset = 0;      // word offset of the component within a ratio
    qint16 DevAddr = 0;         // start address in the device; for connection 0 the first local word

    bool operator==(const StcRecipeDataType& o) const;
    bool operator!=(const StcRecipeDataType& o) const { return !(*this == o); }
};

// The shorter form that V102 panels read: no indirect-station flag and a
// one-byte station.
struct StcRecipeDataTypeV102
{
    explicit StcRecipeDataTypeV102(const StcRecipeDataType& full);

    qint8 Connection = 0;
    qint8 Station = 0;          // low byte of the full record's station
    qint8 ReadCode = 0;
    qint8 WriteCode = 0;
    quint8 WordCount = 0;
    qint16 DataOffset = 0;
    qint16 DevAddr = 0;
};

// 11 bytes in field order.
QDataStream& operator<<(QDataStream& s, const StcRecipeDataType& r);
QDataStream& operator>>(QDataStream& s, StcRecipeDataType& r);
// 9 bytes in field order.
QDataStream& operator<<(QDataStream& s, const StcRecipeDataTypeV102& r);

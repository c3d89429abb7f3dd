#pragma once
#include <QDataStream>

class CommConnect;
struct StcAddr;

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

    // Fills the connection, station, codes and device address from the
    // component's address `addr` of `words` words, for the device of its
    // connection in `connects`. The panel's own memory takes its local words
    // ("HW"); a PLC register converts as the communication file converts a
    // screen object's word address there: reading with the code of a read,
    // writing with the code of a write. False for a register that is no word
    // register of the connection's table, an address the conversion
    // refuses, or one read and written at different device addresses; the
    // record is then not to be used.
    bool SetComInfor(const CommConnect& connects, const StcAddr& addr, quint8 words);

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

#pragma once
#include <QDataStream>
#include <QString>

struct RecordContext;

// One register address of the editor: a bit or word in the panel's own
// memory (connection 0) or in a device on connection 1 to 3.
// An empty address text means that no address is set.
struct StcAddr
{
    bool wordFlag = false;   // true: word address; set by the field's owner, never by parsing
    quint8 hwFlag = 0;       // 1: the station is read from HW<station> on the panel
    quint8 connection = 0;   // 0 panel memory, 1..3 project connection
    qint16 station = 2;      // station number, or the HW register number when hwFlag is set
    QString regName;         // register type as the device table names it
    QString addrText;        // address within the register type, as typed

    bool IsSet() const { return !addrText.isEmpty(); }

    void SaveToStream(QDataStream& s) const;
    // Projects before V103T01 store no HW flag and a one-byte station.
    void LoadFromStream(QDataStream& s, const RecordContext& context);

    bool operator==(const StcAddr& o) const;
    bool operator!=(const StcAddr& o) const { return !(*this == o); }
};

QDataStream& operator<<(QDataStream& s, const StcAddr& a);

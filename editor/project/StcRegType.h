#pragma once
#include <QDataStream>
#include <QString>

// One row of a device register table: a register type that addresses on a
// connection may use. The order of a table's rows matters: address parsing
// tries them in order.
struct StcRegType
{
    quint8 kind = 0;          // 0 bit, 1 word by bytes, 2 word, 3 bit of a byte, 4 double word, 5 bit of a word
    QString name;             // register name as typed in addresses ("X", "D", "D_Bit" ...)
    quint8 radix = 10;        // number base of the address number
    quint32 minimum = 0;      // lowest address number
    quint32 maximum = 7999;   // highest address number

    // Stream form inside a connection record: int8 kind, name, int8 radix,
    // int32 minimum, int32 maximum.
    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s);

    bool operator==(const StcRegType& o) const;
    bool operator!=(const StcRegType& o) const { return !(*this == o); }
};

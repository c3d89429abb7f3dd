#pragma once
#include <QDataStream>

// The panel form of an address: attribute word, address and send code.
struct StcRegTriple
{
    qint16 attribute = 0;  // bit number, area, number base, value class
    qint16 address = 0;    // panel word, recipe word, PLC-image position or control-bit index
    qint16 sendCode = 0;   // channel in bits 13-14, write-map index in bits 0-12

    bool operator==(const StcRegTriple& o) const
    {
        return attribute == o.attribute && address == o.address && sendCode == o.sendCode;
    }
    bool operator!=(const StcRegTriple& o) const { return !(*this == o); }
};

QDataStream& operator<<(QDataStream& s, const StcRegTriple& t);
QDataStream& operator>>(QDataStream& s, StcRegTriple& t);

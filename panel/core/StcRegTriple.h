#pragma once
// The panel form of a register address as the screen and parameter files
// store it: attribute word, address and send code, each a qint16 on the
// stream in this order. The access functions of DataAccess.h take the three
// values as unsigned 16-bit numbers.
#include "StreamFields.h"

#include <QDataStream>
#include <QtGlobal>

struct StcRegTriple
{
    quint16 attribute = 0;
    quint16 address = 0;
    quint16 sendCode = 0;
};

// The three in one read: records hold triples by the dozen. A qint16 read
// into a quint16 keeps its bits.
inline QDataStream& operator>>(QDataStream& stream, StcRegTriple& triple)
{
    StreamRead::ReadFields(stream, triple.attribute, triple.address, triple.sendCode);
    return stream;
}

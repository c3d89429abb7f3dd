#pragma once
// The panel form of a register address as the screen and parameter files
// store it: attribute word, address and send code, each a qint16 on the
// stream in this order. The access functions of DataAccess.h take the three
// values as unsigned 16-bit numbers.
#include <QDataStream>
#include <QtGlobal>

struct StcRegTriple
{
    quint16 attribute = 0;
    quint16 address = 0;
    quint16 sendCode = 0;
};

inline QDataStream& operator>>(QDataStream& stream, StcRegTriple& triple)
{
    qint16 attribute = 0;
    qint16 address = 0;
    qint16 sendCode = 0;
    stream >> attribute >> address >> sendCode;
    triple.attribute = quint16(attribute);
    triple.address = quint16(address);
    triple.sendCode = quint16(sendCode);
    return stream;
}

#pragma once
// Where a face's record holds register addresses. A face's fixed layers
// show its look, never which registers it reads, so faces whose records
// differ only in their addresses (copies of one meter bound to other
// registers, the common case on an operator screen) may share the layers:
// their name is the record with the addresses' bytes zeroed. A stream
// without positions (a sequential device) notes nothing, and the record
// then names the layers whole, as before.
#include "StcRegTriple.h"

#include <QByteArray>
#include <QDataStream>
#include <QVector>

class RegisterPlaces
{
public:
    // Reads a register address from stream, noting where it stood.
    void Read(QDataStream& stream, StcRegTriple& reg);

    // The record, read from position `start` of the stream on, with the
    // bytes of the addresses noted zeroed. The places are forgotten: a face
    // is named once.
    QByteArray Masked(const QByteArray& record, qint64 start);

private:
    QVector<qint64> m_Places;
};

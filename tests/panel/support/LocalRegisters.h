#pragma once
// The panel's local words as the chart tests write and read them, and the
// register triple (attribute, address, send code) of a record that names one.
#include "DataAccess.h"
#include "RegisterAttributes.h"

#include <QDataStream>

struct RegisterTriple
{
    quint16 attribute = 0;
    quint16 address = 0;
    quint16 sendCode = 0;
};

inline QDataStream& operator<<(QDataStream& s, const RegisterTriple& t)
{
    return s << qint16(t.attribute) << qint16(t.address) << qint16(t.sendCode);
}

// The triple of the local word at `address`.
inline RegisterTriple LocalTriple(quint16 address, quint16 attribute = RegisterAttributes::U16)
{
    return {attribute, address, 0};
}

inline void SetLocalWord(quint16 address, quint16 value, quint16 attribute = RegisterAttributes::U16)
{
    DataWrite<unsigned short>(address, 0, attribute, value);
}

inline quint16 ReadLocalWord(quint16 address)
{
    return DataRead<unsigned short>(address, 0, RegisterAttributes::U16);
}

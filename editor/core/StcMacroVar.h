#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QString>

class QDataStream;

// One variable of a macro: a name in the macro's source bound to a register.
struct StcMacroVar
{
    QString name;
    quint8 dataType = 7;        // EnumDataType code; 7 Boolean
    StcAddr addr;               // a bit address until the dialog sets it
    quint8 access = 2;          // 0 read, 1 write, 2 read and write
    quint8 byteLength = 1;
    // Dialog-only: how many variables one run of the dialog creates and the
    // address step between them. Not stored.
    quint8 count = 1;
    quint8 addrInterval = 1;
    StcRegTriple regTriple;     // the address's panel form, computed by the build; not stored

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);

    // Same name, type, register (connection, register name, address text),
    // access and byte length.
    bool operator==(const StcMacroVar& o) const;
    bool operator!=(const StcMacroVar& o) const { return !(*this == o); }
};

#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QString>

struct RecordContext;

// One log variable: a register whose operator writes the panel records in its
// operation log, shown there under its name.
struct StcLogVarItem
{
    QString name;
    qint8 addrType = 0;     // 0 bit address, 1 word address (the address's word flag follows it)
    StcAddr addr;
    StcRegTriple panelReg;  // filled by the build; not part of the project stream

    void SaveToStream(QDataStream& s) const;
    // The HW flag and station are stored from V107 on; older projects keep the
    // address defaults.
    void LoadFromStream(QDataStream& s, const RecordContext& context);
};

#pragma once
#include "StcLogVarItem.h"

#include <QList>

class QDataStream;

// The project's log-variable table, a record of the panel configuration.
class LogVarTable
{
public:
    // The one-byte stream count carries at most this many variables; the
    // table dialog stops there.
    static constexpr int MaxVariables = 255;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);

    QList<StcLogVarItem> variables;  // in table order
};

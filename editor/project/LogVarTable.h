#pragma once
#include "StcLogVarItem.h"

#include <QList>

class QDataStream;
struct RecordContext;

// The project's log-variable table, a record of the panel configuration.
class LogVarTable
{
public:
    // The one-byte stream count carries at most this many variables; the
    // table dialog stops there.
    static constexpr int MaxVariables = 255;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);

    QList<StcLogVarItem> variables;  // in table order
};

#include "LogVarTable.h"

#include "RecordContext.h"
#include "StreamRead.h"

#include <QDataStream>

int LogVarTable::SaveToStream(QDataStream& s) const
{
    // A count wider than its byte would leave records the reader never finds.
    const int count = qMin(variables.size(), MaxVariables);
    s << qint8(count);
    for (int i = 0; i < count; ++i)
        variables.at(i).SaveToStream(s);
    return 0;
}

int LogVarTable::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    quint8 count = 0;
    s >> count;
    StreamRead::ReadRecords(s, count, variables, [&context](QDataStream& stream, auto& record) { record.LoadFromStream(stream, context); });
    return 0;
}

#include "LogVarTable.h"

#include "EditorGlobals.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QMutexLocker>

LogVarTable::LogVarTable(QObject* parent)
    : QThread(parent)
{
}

LogVarTable::~LogVarTable()
{
    wait();
}

int LogVarTable::SaveToStream(QDataStream& s) const
{
    // A count wider than its byte would leave records the reader never finds.
    const int count = qMin(variables.size(), MaxVariables);
    s << qint8(count);
    for (int i = 0; i < count; ++i)
        variables.at(i).SaveToStream(s);
    return 0;
}

int LogVarTable::LoadFromStream(QDataStream& s)
{
    quint8 count = 0;
    s >> count;
    StreamRead::ReadRecords(s, count, variables);
    return 0;
}

void LogVarTable::run()
{
    // The operation-log probe database is not built yet; the run only takes
    // its turn among the probes.
    QMutexLocker lock(&g_DataBaseMutex);
}

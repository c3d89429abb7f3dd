#include "LogVarTable.h"

#include "EditorGlobals.h"
#include "ProbeDataBase.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>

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
    // The panel's operation log holds the same rows whatever is logged, so
    // the probe is the same for every project.
    QMutexLocker lock(&g_DataBaseMutex);
    const qint32 rows = probeRows;
    const auto create = [](QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("create table if not exists HsLogTable(id INTEGER PRIMARY KEY "
                                         "autoincrement, stime INT8, user VARCHAR(40),content VARCHAR(40),"
                                         "logid INT4) "));
    };
    const auto insert = [rows](QSqlDatabase& db) {
        for (qint32 i = 0; i < rows; ++i) {
            QSqlQuery query(db);
            if (!query.prepare(QStringLiteral("insert into HsLogTable(stime, user,  content, logid)  "
                                              "values(:stime, :user, :content, :logid)")))
                return false;
            query.bindValue(QStringLiteral(":stime"), quint64(1653576348) + quint64(i));
            query.bindValue(QStringLiteral(":user"), QString::fromUtf8("操作用户名"));
            query.bindValue(QStringLiteral(":content"), 32768);
            query.bindValue(QStringLiteral(":logid"), 7);
            if (!query.exec())
                return false;
        }
        return true;
    };
    ProbeDataBase::Build(QStringLiteral("HsLog.db"), QStringLiteral("HsLogcon"), create, insert, probeDbSize,
                         probeReady);
}

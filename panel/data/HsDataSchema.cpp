#include "HsDataSchema.h"

#include "Utility.h"

#include <QSqlQuery>

namespace HsDataSchema {

QString DatabaseFile()
{
    return Utility::s_DataBasePath + QStringLiteral("/HsData.db");
}

QString TableName(int group)
{
    return QStringLiteral("HsData%1").arg(group);
}

QString ItemColumn(int item)
{
    return QStringLiteral("data%1").arg(item);
}

QString CreateStatement(int group, int itemCount)
{
    QString items;
    for (int i = 0; i < itemCount; ++i)
        // The sampler's texts stay as they are ("12.50", "3.0"): a column
        // declared NONE takes numeric affinity in SQLite and would keep
        // 12.5 and 3 instead.
        items += QStringLiteral(",%1 TEXT").arg(ItemColumn(i));
    return QStringLiteral("create table if not exists %1(stime INT8, etime INT8%2)").arg(TableName(group), items);
}

QString InsertStatement(int group, int itemCount)
{
    return QStringLiteral("INSERT INTO %1 VALUES(?,?%2)")
        .arg(TableName(group), QStringLiteral(",?").repeated(qMax(0, itemCount)));
}

QSqlDatabase Connection(const QString& name, const QString& file)
{
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    const QString path = file.isEmpty() ? DatabaseFile() : file;
    if (db.isOpen() && db.databaseName() == path)
        return db;
    db.close();
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (db.open()) {
        // Each second's commit adds two pages to the write-ahead log. Left
        // to SQLite's 1000 pages (4 MB) before a checkpoint, the log alone
        // filled a small database partition while the rows took kilobytes,
        // and then no second could be written. Copied into the file this
        // often, the log starts over at its beginning, and the limit cuts
        // it back after a large transaction (a table cleared).
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(LogCheckpointPages));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_size_limit = %1").arg(LogLimitBytes));
    }
    return db;
}

} // namespace HsDataSchema

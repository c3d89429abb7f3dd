#include "RetainDatabase.h"
#include "MissingTable.h"
#include "PanelLog.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <unistd.h>

QMutex& RetainDatabase::Lock()
{
    static QMutex lock;
    return lock;
}

QSqlDatabase RetainDatabase::Connection(const QString& connectionName, const QString& fileName)
{
    return ConnectionToPath(connectionName, Utility::s_DataBasePath + QLatin1Char('/') + fileName);
}

QSqlDatabase RetainDatabase::ConnectionToPath(const QString& connectionName, const QString& path)
{
    QString name = connectionName;
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // A number of its own for each thread, so that a later thread never
        // meets the connection of an ended one.
        static std::atomic<int> s_LastThread{0};
        thread_local const int thisThread = ++s_LastThread;
        name += QStringLiteral("_%1").arg(thisThread);
    }
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    return db;
}

bool RetainDatabase::Store(const QString& connectionName, const QString& fileName, const QString& table,
                           const QString& statement, const QByteArray& data, const char* what)
{
    return StoreAt(connectionName, Utility::s_DataBasePath + QLatin1Char('/') + fileName, statement,
                   {{QStringLiteral(":data"), data}}, what,
                   {QStringLiteral("create table %1 (data BLOB)").arg(table),
                    QStringLiteral("insert into %1 (data) values (:data)").arg(table)});
}

QSqlError RetainDatabase::Run(QSqlDatabase& db, const QString& statement, const QVariantMap& values)
{
    QSqlQuery query(db);
    if (!query.prepare(statement))
        return query.lastError();
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (statement.contains(value.key()))
            query.bindValue(value.key(), value.value());
    }
    return query.exec() ? QSqlError() : query.lastError();
}

bool RetainDatabase::StoreAt(const QString& connectionName, const QString& path, const QString& statement,
                             const QVariantMap& values, const char* what, const QStringList& makeTable)
{
    QString failure;
    {
        QMutexLocker locker(&Lock());
        QSqlDatabase db = ConnectionToPath(connectionName, path);
        if (db.open()) {
            QSqlError error = Run(db, statement, values);
            if (error.isValid() && MissingTable::Is(error) && !makeTable.isEmpty()) {
                // the table and its row together, or neither: a table
                // without its row would take every later update and keep
                // nothing
                db.transaction();
                QSqlError made;
                for (const QString& make : makeTable) {
                    if (!made.isValid())
                        made = Run(db, make, values);
                }
                if (!made.isValid() && !db.commit())
                    made = db.lastError();
                if (made.isValid())
                    db.rollback();
                error = made.isValid() ? made : Run(db, statement, values);
            }
            if (error.isValid())
                failure = error.text();
            db.close();
        } else {
            failure = db.lastError().text();
        }
        // A full disk or a storage failing mid-write loses this store while
        // the last one stays: a power cut would then bring back older
        // values than the panel showed, so it must not pass unnoticed.
        if (!failure.isEmpty())
            qCWarning(lcData).noquote() << what << "not stored in" << db.databaseName() + QLatin1Char(':') << failure;
    }
    Sync();
    return failure.isEmpty();
}

void RetainDatabase::Sync()
{
    ::sync();
}

#include "RetainDatabase.h"
#include "Utility.h"

#include <QCoreApplication>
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

void RetainDatabase::Sync()
{
    ::sync();
}

#pragma once
// Access to the panel's retention databases (SaveParam.db, SaveData.db in
// the database folder). They are used from the GUI thread and from the
// power-fail thread, and a database connection belongs to the thread that
// opened it: the GUI thread uses the connection names themselves
// ("SaveParamCon", "SaveDataCon"), every other thread a connection of its
// own under the name followed by "_" and a number of the thread. Two stores
// must not use one database at the same time: each store holds Lock() for
// its database work (never while holding a register or control-bit lock).
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class RetainDatabase
{
public:
    static QMutex& Lock();

    // The calling thread's connection (driver "QSQLITE") to the file of that
    // name in the database folder, added on first use, not opened.
    static QSqlDatabase Connection(const QString& connectionName, const QString& fileName);
    // The same for a database file named by its full path.
    static QSqlDatabase ConnectionToPath(const QString& connectionName, const QString& path);

    // One store: under Lock(), opens the calling thread's connection to
    // fileName, runs statement (an update of one row) with data bound to
    // ":data", closes the database and then syncs. False, with a warning
    // naming what and the database, when the database could not be opened
    // or the update failed: SQLite then leaves the stored row as it was.
    // `table` is the one-row table (one BLOB column "data") the statement
    // updates: where a full disk kept the start from making it, it is made
    // now with the row, and the store goes on.
    static bool Store(const QString& connectionName, const QString& fileName, const QString& table,
                      const QString& statement, const QByteArray& data, const char* what);
    // The same for a database file named by its full path, with the values
    // bound to the statement's placeholders by name; `makeTable`, run in one
    // transaction with the same values, makes the statement's table where it
    // is missing.
    static bool StoreAt(const QString& connectionName, const QString& path, const QString& statement,
                        const QVariantMap& values, const char* what, const QStringList& makeTable = {});

    // Flushes the file systems; every store ends with it, also when its
    // database could not be opened.
    static void Sync();

private:
    // Runs `statement` with those of `values` it names; its error, invalid
    // when it ran.
    static QSqlError Run(QSqlDatabase& db, const QString& statement, const QVariantMap& values);
};

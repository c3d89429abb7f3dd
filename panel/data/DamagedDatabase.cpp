#include "DamagedDatabase.h"

#include "PanelLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace DamagedDatabase {

namespace {

// SQLite's result codes for a file that is no database and for a malformed
// one (an extended code has the primary one in its low byte); every other
// failure (busy, locked, no room, no access) passes.
constexpr int NotADatabase = 26;
constexpr int Malformed = 11;

// The journal files SQLite keeps beside a database.
const char* const JournalSuffixes[] = {"-wal", "-shm", "-journal"};

bool Damaged(QSqlDatabase& db, QString* reason)
{
    // reads the header and the schema page, whatever the size of the rest
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("select count(*) from sqlite_master")))
        return false;
    const QSqlError error = query.lastError();
    *reason = error.databaseText();
    return IsDamage(error);
}

const char* const AsideMark = ".damaged-";
const char* const AsideTime = "yyyyMMddhhmmss";

QString FreeName(const QString& file, const QDateTime& now)
{
    const QString stem = file + QLatin1String(AsideMark) + now.toString(QLatin1String(AsideTime));
    QString name = stem;
    for (int n = 2; QFile::exists(name); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

} // namespace

bool IsDamage(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == NotADatabase || code == Malformed;
}

QString SetAside(const QString& file, const QString& reason, const QDateTime& now)
{
    const QString aside = FreeName(file, now);
    if (!QFile::rename(file, aside)) {
        qCWarning(lcData).noquote() << QStringLiteral("database %1 is damaged (%2) and could not be set aside: "
                                                      "nothing is stored in it")
                                           .arg(file, reason);
        return QString();
    }
    for (const char* suffix : JournalSuffixes) {
        const QString journal = file + QLatin1String(suffix);
        if (QFile::exists(journal))
            QFile::rename(journal, aside + QLatin1String(suffix));
    }
    qCWarning(lcData).noquote() << QStringLiteral("database %1 was damaged (%2): kept as %3, a new one started")
                                       .arg(file, reason, aside);
    return aside;
}

QString StartAnew(QSqlDatabase& db, const QString& reason, const QDateTime& now)
{
    db.close();
    const QString aside = SetAside(db.databaseName(), reason, now);
    db.open();
    return aside;
}

QString StartAnewIfDamaged(QSqlDatabase& db, const QDateTime& now)
{
    QString reason;
    if (!db.isOpen() || !Damaged(db, &reason))
        return QString();
    return StartAnew(db, reason, now);
}

QDateTime LastSetAside(const QString& file)
{
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QLatin1String(AsideMark);
    const int width = int(qstrlen(AsideTime));
    QDateTime last;
    // the journals set aside with a file carry its time too
    for (const QString& name : info.dir().entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QDateTime at = QDateTime::fromString(name.mid(prefix.size(), width), QLatin1String(AsideTime));
        if (at.isValid() && (!last.isValid() || at > last))
            last = at;
    }
    return last;
}

} // namespace DamagedDatabase

#include "ProbeDataBase.h"

#include "EditorGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

QString ProbeDataBase::Dir()
{
    if (g_WorkDir.isEmpty())
        return QString();
    return g_WorkDir + QStringLiteral("/PreCompiled/DataBase");
}

QString ProbeDataBase::FilePath(const QString& fileName)
{
    const QString dir = Dir();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + fileName;
}

void ProbeDataBase::Build(const QString& fileName, const QString& connectionName, const Step& create,
                          const Step& insert, qint64& size, bool& ready)
{
    ready = false;
    const QString path = FilePath(fileName);
    // without a work folder there is nowhere to build the probe
    if (path.isEmpty() || !QDir().mkpath(Dir()))
        return;
    if (QFile::exists(path) && !QFile::remove(path))
        return;   // an old file would be measured as if it were new

    bool built = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        if (db.open()) {
            built = create(db) && db.transaction() && insert(db) && db.commit();
            if (!built && db.isOpen())
                db.rollback();
            db.close();
        }
    }
    // the connection's last handle is gone with the block above
    QSqlDatabase::removeDatabase(connectionName);

    // a file of a failed probe would understate what the panel needs
    if (built && QFile::exists(path)) {
        size = QFileInfo(path).size();
        ready = true;
    }
}

#pragma once
// The frame shared by the database-size probes: each builds, in the work
// folder, a SQLite database with the panel's schema filled with the most
// data the project allows, and measures the file. A probe runs in its
// table's worker thread while that thread holds g_DataBaseMutex; its
// connection lives only inside Build.
#include <QString>
#include <functional>

class QSqlDatabase;

namespace ProbeDataBase {

// <work folder>/PreCompiled/DataBase; empty while there is no work folder.
QString Dir();
// The probe file `fileName` in that folder; empty while there is no work folder.
QString FilePath(const QString& fileName);

// Sets `ready` false, removes the old probe file, opens a new one through a
// "QSQLITE" connection named `connectionName`, runs `create`, then `insert`
// inside one transaction, closes it and, when every step succeeded and the
// file exists, stores its size and sets `ready`. Otherwise `ready` stays
// false and `size` keeps its value. The connection is removed before
// returning.
using Step = std::function<bool(QSqlDatabase& db)>;
void Build(const QString& fileName, const QString& connectionName, const Step& create, const Step& insert,
           qint64& size, bool& ready);

} // namespace ProbeDataBase

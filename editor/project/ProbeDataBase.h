#pragma once
// The database-size probes: each builds, in the work folder, a SQLite
// database with the panel's schema filled with the most data the project
// allows, and measures the file. A probe runs in the estimate's worker
// thread while it holds g_DataBaseMutex (DataBaseEstimate); its connection
// lives only inside Build.
#include "StcHisdataSample.h"
#include "StcRecipeBuildData.h"

#include <QList>
#include <QString>
#include <QStringList>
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

// The four probes, each through Build.
// HsLog.db: `rows` operation-log entries. The panel's operation log holds
// the same rows whatever is logged, so the probe is the same for every
// project.
void BuildLog(qint64 rows, qint64& size, bool& ready);
// HsAlarm.db: `rows` alarm-history entries, whatever the alarms are.
void BuildAlarm(qint64 rows, qint64& size, bool& ready);
// HsData.db: one table per group, every group with as many rows as it keeps
// samples, each holding `values` (by data type) of its items' types.
void BuildHistory(const QList<StcHisdataSample>& groups, const QStringList& values, qint64& size, bool& ready);
// Recipe.db: per group its data words, ratio names and component names.
void BuildRecipe(const QList<StcRecipeBuildData>& groups, qint64& size, bool& ready);

} // namespace ProbeDataBase

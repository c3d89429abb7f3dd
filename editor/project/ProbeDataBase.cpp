#include "ProbeDataBase.h"

#include "EditorGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace ProbeDataBaseRows {

// One blob per recipe group: the names of each language slot, each followed
// by a line feed, and one more line feed after every slot.
QByteArray NamesBlob(const QStringList (&names)[MultiLang::MaxLangCount])
{
    QByteArray blob;
    for (const QStringList& slot : names) {
        for (const QString& name : slot)
            blob += name.toUtf8() + '\n';
        blob += '\n';
    }
    return blob;
}

// The data words, each low byte first.
QByteArray DataBlob(const QList<quint16>& words)
{
    QByteArray blob;
    blob.reserve(words.size() * 2);
    for (quint16 word : words) {
        blob += char(word & 0xFF);
        blob += char(word >> 8);
    }
    return blob;
}

// Creates one of the three recipe tables and fills it with one blob per
// group. The table names are fixed by the caller.
bool FillTable(QSqlDatabase& db, const QString& create, const QString& insert, const QVariantList& ids,
               const QVariantList& blobs)
{
    QSqlQuery query(db);
    if (!query.exec(create) || !query.prepare(insert))
        return false;
    query.addBindValue(ids);
    query.addBindValue(blobs);
    return query.execBatch();
}

// A history probe value as the panel stores it: the text its sampler
// makes; null for a code without one.
QVariant HistoryValue(const QStringList& values, int dataType)
{
    const QString text = values.value(dataType);
    return text.isNull() ? QVariant() : QVariant(text);
}

// The rows 0 .. `rows` - 1 of a probe as one statement that makes them
// itself (a recursive count). The log and alarm probes run at every project
// load; their thousands of rows inserted one by one from here cost more
// than the rest of the load. The file is the same, byte for byte.
bool InsertCounted(QSqlDatabase& db, qint64 rows, const QString& insertSelect, const QVariantList& values)
{
    if (rows <= 0)
        return true;
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n "
                                      "where i < ?) ")
                       + insertSelect))
        return false;
    query.addBindValue(rows - 1);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

} // namespace ProbeDataBaseRows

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

void ProbeDataBase::BuildLog(qint64 rows, qint64& size, bool& ready)
{
    const auto create = [](QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("create table if not exists HsLogTable(id INTEGER PRIMARY KEY "
                                         "autoincrement, stime INT8, user VARCHAR(40),content VARCHAR(40),"
                                         "logid INT4) "));
    };
    // each row as the panel logs it: its time, the longest user name, the
    // content 32768 (stored as text) and log id 7
    const auto insert = [rows](QSqlDatabase& db) {
        return ProbeDataBaseRows::InsertCounted(
            db, rows,
            QStringLiteral("insert into HsLogTable(stime, user, content, logid) "
                           "select 1653576348 + i, ?, 32768, 7 from n"),
            {QString::fromUtf8("操作用户名")});
    };
    Build(QStringLiteral("HsLog.db"), QStringLiteral("HsLogcon"), create, insert, size, ready);
}

void ProbeDataBase::BuildAlarm(qint64 rows, qint64& size, bool& ready)
{
    const auto create = [](QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(QStringLiteral(
            "create table if not exists HsAlarm(id INTEGER PRIMARY KEY autoincrement, stime INT8,etime INT8,"
            "alarm INT4 NOT NULL, ackType INT4, data0 TEXT, data1 TEXT, data2 TEXT, data3 TEXT, data4 TEXT, "
            "data5 TEXT, data6 TEXT, data7 TEXT)"));
    };
    // each row a second long, the alarm numbers counting on from 32768 (and
    // round at 65536), acknowledged, no data
    const auto insert = [rows](QSqlDatabase& db) {
        return ProbeDataBaseRows::InsertCounted(
            db, rows,
            QStringLiteral("insert into HsAlarm(stime,etime,alarm,ackType,data0,data1,data2,data3,data4,data5,"
                           "data6,data7) select 1653576348 + i, 1653576348 + i + 1, (i + 32768) % 65536, 1, "
                           "NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL from n"),
            {});
    };
    Build(QStringLiteral("HsAlarm.db"), QStringLiteral("HsAlarmcon"), create, insert, size, ready);
}

void ProbeDataBase::BuildHistory(const QList<StcHisdataSample>& groups, const QStringList& values, qint64& size,
                                 bool& ready)
{
    // One table per group, named by its list position, with one text column
    // per item named by the item's position, as the panel makes them: the
    // panel keeps its values as texts, which take more room than numbers.
    const auto create = [&groups](QSqlDatabase& db) {
        for (int j = 0; j < groups.size(); ++j) {
            QString columns;
            for (int i = 0; i < groups.at(j).items.size(); ++i)
                columns += QStringLiteral(",data%1 TEXT").arg(i);
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("create table if not exists HsData%1 (stime INT8, etime INT8 %2)")
                                .arg(j)
                                .arg(columns)))
                return false;
            // the panel lists a group's rows by start time through an index
            // of its own, which takes about half as much room again
            if (!query.exec(QStringLiteral("create index if not exists HsData%1_stime on HsData%1(stime)").arg(j)))
                return false;
        }
        return true;
    };
    const auto insert = [&groups, &values](QSqlDatabase& db) {
        const QVariant time = qlonglong(2147483648LL);
        for (int j = 0; j < groups.size(); ++j) {
            const StcHisdataSample& group = groups.at(j);
            QString columns;
            QString marks;
            QVariantList row;
            for (int i = 0; i < group.items.size(); ++i) {
                columns += QStringLiteral(",data%1").arg(i);
                marks += QStringLiteral(",?");
                row << ProbeDataBaseRows::HistoryValue(values, group.items.at(i).dataType);
            }
            if (group.sampleCnt <= 0)
                continue;
            QSqlQuery query(db);
            if (!query.prepare(QStringLiteral("insert into HsData%1(stime,etime%2) values(?,?%3)")
                                   .arg(j)
                                   .arg(columns, marks)))
                return false;
            query.bindValue(0, time);
            query.bindValue(1, time);
            for (int i = 0; i < row.size(); ++i)
                query.bindValue(2 + i, row.at(i));
            for (int n = 0; n < group.sampleCnt; ++n)
                if (!query.exec())
                    return false;
        }
        return true;
    };
    Build(QStringLiteral("HsData.db"), QStringLiteral("HsDatacon"), create, insert, size, ready);
}

void ProbeDataBase::BuildRecipe(const QList<StcRecipeBuildData>& groups, qint64& size, bool& ready)
{
    using namespace ProbeDataBaseRows;
    QVariantList ids;
    QVariantList data;
    QVariantList ratioNames;
    QVariantList partNames;
    for (int i = 0; i < groups.size(); ++i) {
        const StcRecipeBuildData& group = groups.at(i);
        ids << i;
        data << DataBlob(group.data);
        ratioNames << NamesBlob(group.ratioNames);
        partNames << NamesBlob(group.partNames);
    }
    const auto create = [](QSqlDatabase&) { return true; };
    const auto insert = [&](QSqlDatabase& db) {
        return FillTable(db, QStringLiteral("create table Recipe (id INT PRIMARY KEY,data BLOB)"),
                         QStringLiteral("insert into Recipe (id,data) values (?,?)"), ids, data)
            && FillTable(db, QStringLiteral("create table RecipeRatio (id INT PRIMARY KEY,data BLOB)"),
                         QStringLiteral("insert into RecipeRatio (id,data) values (?,?)"), ids, ratioNames)
            && FillTable(db, QStringLiteral("create table RecipeElement (id INT PRIMARY KEY,data BLOB)"),
                         QStringLiteral("insert into RecipeElement (id,data) values (?,?)"), ids, partNames);
    };
    Build(QStringLiteral("Recipe.db"), QStringLiteral("RecipeCon"), create, insert, size, ready);
}

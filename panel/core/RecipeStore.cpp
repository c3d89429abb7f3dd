/*
 * Keeps recipe groups in an SQLite file, each group spread over three tables under one id. The
 * constructor only prepares the named connection, so Open has to succeed before the queries can
 * run. Rebuild and Update write the three parts of a group in one transaction and leave the reason
 * for a failure in m_Error, which TablesMissing and Damaged read.
 */
#include "RecipeStore.h"

#include "MissingTable.h"
#include "Utility.h"

#include <QSqlQuery>
#include <QVariant>

namespace RecipeStoreTables {
const QString Connection = QStringLiteral("RecipeCon");
// The order is relied on: the loops over t pair index 0 with data, 1 with ratioNames and 2 with
// elementNames.
const char* const Tables[] = {"Recipe", "RecipeRatio", "RecipeElement"};
} // namespace RecipeStoreTables

using namespace RecipeStoreTables;

RecipeStore::RecipeStore()
{
    // addDatabase under a name in use would replace that connection, so an existing one is taken
    // over; false keeps it from being opened here.
    m_Db = QSqlDatabase::contains(Connection) ? QSqlDatabase::database(Connection, false)
                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    m_Db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/Recipe.db"));
}

RecipeStore::~RecipeStore()
{
    // The connection name stays registered, and the next constructor finds it again.
    m_Db.close();
}

bool RecipeStore::Open()
{
    return m_Db.open();
}

bool RecipeStore::HasTables()
{
    for (const char* table : Tables) {
        QSqlQuery query(m_Db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select * from ") + QLatin1String(table)))
            return false;
    }
    return true;
}

QList<StcRecipeRow> RecipeStore::ReadRows()
{
    QList<StcRecipeRow> rows;
    QSqlQuery queries[3] = {QSqlQuery(m_Db), QSqlQuery(m_Db), QSqlQuery(m_Db)};
    for (int t = 0; t < 3; ++t) {
        queries[t].setForwardOnly(true);
        if (!queries[t].exec(QStringLiteral("select id, data from %1 order by id").arg(QLatin1String(Tables[t]))))
            return rows;
    }
    for (int id = 0;; ++id) {
        StcRecipeRow row;
        QByteArray* parts[3] = {&row.data, &row.ratioNames, &row.elementNames};
        for (int t = 0; t < 3; ++t) {
            // The three cursors advance together, and the first gap ends the read for all: ids 0,
            // 1, 3 in one table give two rows.
            if (!queries[t].next() || queries[t].value(0).toInt() != id)
                return rows;
            *parts[t] = queries[t].value(1).toByteArray();
        }
        rows.append(row);
    }
}

bool RecipeStore::Rebuild(bool dropFirst, const QList<StcRecipeRow>& rows)
{
    if (!m_Db.transaction()) {
        m_Error = m_Db.lastError();
        return false;
    }
    QSqlQuery query(m_Db);
    bool ok = true;
    for (const char* table : Tables) {
        const QString name = QLatin1String(table);
        // The result of the drop is ignored because the table may not exist; one that could not be
        // dropped makes the create below fail.
        if (dropFirst)
            query.exec(QStringLiteral("DROP TABLE ") + name);
        ok = query.exec(QStringLiteral("create table %1 (id INT PRIMARY KEY,data BLOB)").arg(name)) && ok;
    }
    for (int t = 0; t < 3 && ok; ++t) {
        query.prepare(QStringLiteral("insert into %1 (id,data) values (?,?)").arg(QLatin1String(Tables[t])));
        QVariantList ids, data;
        for (int i = 0; i < rows.size(); ++i) {
            // The position in the list becomes the id, which gives the unbroken 0, 1, 2 that
            // ReadRows expects.
            ids << i;
            const StcRecipeRow& row = rows.at(i);
            data << (t == 0 ? row.data : t == 1 ? row.ratioNames : row.elementNames);
        }
        query.addBindValue(ids);
        query.addBindValue(data);
        ok = query.execBatch();
    }
    if (ok && m_Db.commit())
        return true;
    // With ok still true it was the commit that failed, and its error is on the connection, not
    // the query. It is saved before the rollback, which could replace it.
    m_Error = ok ? m_Db.lastError() : query.lastError();
    m_Db.rollback();
    return false;
}

bool RecipeStore::Update(int group, const StcRecipeRow& row)
{
    const QByteArray* parts[3] = {&row.data, &row.ratioNames, &row.elementNames};
    if (!m_Db.transaction()) {
        m_Error = m_Db.lastError();
        return false;
    }
    bool ok = true;
    QSqlQuery query(m_Db);
    for (int t = 0; t < 3 && ok; ++t) {
        ok = query.prepare(
            QStringLiteral("UPDATE %1 set data = :data where id = :Group").arg(QLatin1String(Tables[t])));
        query.bindValue(QStringLiteral(":data"), *parts[t]);
        query.bindValue(QStringLiteral(":Group"), group);
        // a group without its row was not stored
        ok = ok && query.exec() && query.numRowsAffected() == 1;
    }
    if (ok && m_Db.commit())
        return true;
    // When no row matched, the query itself succeeded and carries no error, so Damaged() then
    // answers false.
    m_Error = ok ? m_Db.lastError() : query.lastError();
    m_Db.rollback();
    return false;
}

// Ask right after a Rebuild or Update that returned false: a later success does not clear m_Error.
bool RecipeStore::TablesMissing() const
{
    return MissingTable::Is(m_Error);
}

bool RecipeStore::Damaged() const
{
    // SQLITE_CORRUPT, SQLITE_NOTADB
    const int code = m_Error.nativeErrorCode().toInt() & 0xFF;
    // The mask reduces an extended SQLite code to its primary one: 267 & 0xFF is 11.
    return code == 11 || code == 26;
}

bool RecipeStore::SelectData(int group, QByteArray& data)
{
    QSqlQuery query(m_Db);
    query.prepare(QStringLiteral("select data from Recipe where id = ?"));
    query.addBindValue(group);
    if (!query.exec() || !query.next())
        return false;
    data = query.value(0).toByteArray();
    return true;
}

QByteArray RecipeStore::WordsToBytes(const QList<quint16>& words)
{
    QByteArray bytes;
    bytes.reserve(words.size() * 2);
    for (quint16 word : words) {
        bytes.append(char(word & 0xFF));
        bytes.append(char(word >> 8));
    }
    return bytes;
}

QList<quint16> RecipeStore::BytesToWords(const QByteArray& bytes)
{
    QList<quint16> words;
    words.reserve(bytes.size() / 2);
    // An odd last byte is dropped, so 5 bytes give 2 words. The quint8 casts keep a byte such as
    // 0x80 from being sign-extended into the other half.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        words.append(quint16(quint8(bytes.at(i)) | (quint8(bytes.at(i + 1)) << 8)));
    return words;
}

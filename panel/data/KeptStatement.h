#pragma once
// A select of one database that is prepared once and run again from then
// on: parsing the statement and naming its columns cost the panel more
// than running it over a table of a few hundred rows, and the log and alarm
// tables read their table again at every frame that shows them. The first
// rows a reader read can be kept with the moment of the database they were
// read at, for the next reader at the same moment: a frame of tables, or
// the next frame, reads a table that did not change once. The owner of the
// database forgets the statement before the database closes or opens
// another file. GUI thread only.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class QSqlQuery;

class KeptStatement
{
public:
    // Whether the select's columns are those its table has (select *) or
    // those it names: a table's column more or less changes the first, not
    // the second.
    enum class Columns { Table, Named };

    // "`select` order by `order`"; `select` has no where clause of its own.
    // Where the order begins with `key` descending and ends in a column of
    // a value of its own for every row, the select can go on from a row by
    // its key (RunAfter).
    KeptStatement(const QString& select, const QString& order, QString key = QString(),
                  Columns columns = Columns::Table);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    // Runs the statement on `db`; before its first row, or null when the
    // database is not open or the statement fails (a statement that failed
    // is prepared again the next time). The caller reads the rows it needs
    // and calls finish(), which lets go of the database's read lock.
    QSqlQuery* Run(const QSqlDatabase& db);
    // The same select from its row `offset` on: the rows before are passed
    // over by the database, not read out. As Run otherwise.
    QSqlQuery* RunFrom(const QSqlDatabase& db, int offset);
    // The same select from the rows whose key is not above `key` (null
    // keys come last and are not among them), its first `skipped` rows
    // passed over: the database seeks the first row by the key instead of
    // stepping over every row before. Null where the select has no key, as
    // Run otherwise.
    QSqlQuery* RunAfter(const QSqlDatabase& db, const QVariant& key, int skipped);
    const QString& Text() const { return m_Text; }
    const QString& Key() const { return m_Key; }

    // Where the database `db` stands: another moment once this connection
    // changed rows (even in a transaction it then rolls back), another
    // connection committed, or any connection changed the schema. Empty
    // when it cannot be told (the database not open, the question failing).
    QVariantList Moment(const QSqlDatabase& db);

    // Rows a reader read, row after row.
    struct Rows
    {
        QStringList names;
        QVector<QVariant> values;
        int count = 0;
    };
    // The first `wanted` rows read at `moment` (fewer where the select
    // gave no more), kept by a reader then; null where none were.
    const Rows* KeptRows(const QVariantList& moment, int wanted) const;
    void KeepRows(const QVariantList& moment, int wanted, const Rows& rows);
    // Asking where the database stands costs as much as reading a few rows:
    // worth it where the last reader read more (a reader says how many).
    bool RowsWorthKeeping() const { return m_LastCount > FewRows; }
    void RowsRead(int count) { m_LastCount = count; }

    // The database goes: no statement or rows are kept on it.
    void Forget();

private:
    QString m_Text;
    QString m_Key;
    Columns m_Columns;
    QString m_AfterText;
    std::unique_ptr<QSqlQuery> m_Query;
    std::unique_ptr<QSqlQuery> m_From;
    std::unique_ptr<QSqlQuery> m_After;
    std::unique_ptr<QSqlQuery> m_Moment;
    std::unique_ptr<QSqlQuery> m_DataVersion;
    // The schema's version as the database tells it now (invalid where it
    // cannot be told), and the one the selects kept were prepared at.
    QVariant Schema(const QSqlDatabase& db);
    // Lets the selects go where the schema moved since they were prepared
    // and their columns may have changed with it.
    void FollowSchema(const QSqlDatabase& db);
    // A forward-only query of `text` on `db` into `query`; false, and
    // `query` empty, where it does not prepare.
    static bool Prepare(std::unique_ptr<QSqlQuery>& query, const QSqlDatabase& db, const QString& text);
    std::unique_ptr<QSqlQuery> m_Schema;
    // The first value of `text` run on `db`, prepared into `query` at its
    // first run; invalid (and `query` let go) where it does not run.
    static QVariant Value(std::unique_ptr<QSqlQuery>& query, const QSqlDatabase& db, const QString& text);
    QVariant m_PreparedAt;
    QVariantList m_RowsMoment;
    int m_Wanted = 0;
    Rows m_Rows;
    static constexpr int FewRows = 8;
    int m_LastCount = 0;
};

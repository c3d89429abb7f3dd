#pragma once
// A table model over the rows of a kept select (KeptStatement), fetched as
// Qt's query model fetches them: the first 256 rows when the select runs,
// then 255 more each time the view asks for more (it does while its last
// row is in sight), so that a table shows, scrolls and grows as one over
// QSqlQueryModel does. The first rows are read out at once and the kept
// statement let go, so that one statement serves every table of its
// database; they are kept with the statement, and a table that fetches
// while the database stands where it stood then takes them as they are.
// A table asked for more runs the select again from the last row it holds
// and lets it go after the block it read: no select stands open between
// two reads. Where the database did not change since the last read, the
// select goes on from the last row's key (and the rows it read past a
// block are the next blocks); otherwise from its place, and
// where that row is no longer there (rows came or went before it), the
// table is read anew as it is now. The statement and its
// database are asked of the owner at every read, never kept between two:
// the owner may set them up anew, or go, while the table lives. GUI thread
// only.
#include "KeptStatement.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

class QSqlQuery;

class FetchedRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ~FetchedRowsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;
    // As the query model: the select's own value of the column for the
    // display and edit roles, nothing for the others.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Lets the rows held go, as before the select first ran: a table kept
    // off its screen reads them anew when it shows again.
    void Clear();

protected:
    explicit FetchedRowsModel(QObject* parent = nullptr);

    // Where the rows come from now: the owner's kept select and the
    // database it runs on; no statement where the owner has none (it went,
    // or does not know the table), and the model then keeps what it holds.
    struct Source
    {
        KeptStatement* statement = nullptr;
        QSqlDatabase db;
    };
    virtual Source RowSource() const = 0;

    // Runs the select again from its first rows (a reset of the model);
    // without a statement or an open database the model is empty.
    void Fetch();
    // One field of a fetched row by its name; invalid where the select has
    // none.
    QVariant Field(int row, const QString& name) const;
    // The select's columns (none before it ran or where it failed) and
    // their names.
    int FieldCount() const { return m_Rows.names.size(); }
    QString FieldName(int column) const { return m_Rows.names.value(column); }

private:
    using Rows = KeptStatement::Rows;
    // Up to `rows` more rows of `query` into `into`.
    static void Read(QSqlQuery& query, int rows, Rows& into);
    // Whether the first row of `query` is the last row held; then up to
    // `wanted` rows after it into `more`. Lets the query go.
    bool FollowsOn(QSqlQuery& query, int wanted, Rows& more) const;
    // The `wanted` rows after the last one held by its key, into `more`;
    // false where they cannot be told that way (no key, a null key, fewer
    // rows by the key than wanted, or the row found by the key is not the
    // last one held).
    bool FollowOnByKey(KeptStatement& statement, const QSqlDatabase& db, int wanted, Rows& more) const;
    // The first `rows` of `from` (all where it has fewer), taken out of it.
    static Rows TakeFirst(Rows& from, int rows);
    // `more` after the rows held; `limit` is the last row the model may now
    // hold before it fetches more.
    void Append(const Rows& more, int limit);

    Rows m_Rows;
    // where the database stood before the rows held were last read (empty
    // where that was not asked)
    QVariantList m_ReadAt;
    // The rows after those held, read with them at m_ReadAt, and whether
    // the select had no more: the next blocks while the database stands
    // still.
    std::optional<Rows> m_Ahead;
    bool m_AheadEnds = false;
    // the last row the model may hold before it fetches more, as the query
    // model counts it
    int m_Limit = -1;
    bool m_AtEnd = true;
};

#include "datatables/FetchedRowsModel.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// what QSqlQueryModel fetches: to row 255 first, then 255 rows further
constexpr int FirstLimit = 255;
constexpr int MoreRows = 255;
// Rows read past a block for the blocks after it: a select without an index
// for its order sorts every row of its table for each block it reads.
constexpr int AheadRows = 8 * MoreRows;

bool Whole(int type)
{
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::ULongLong
           || type == QMetaType::UInt;
}

// Whether two values a select gave are one value to the database, as its
// order and its compares take them: both null, or of one class (whole
// numbers and reals are numbers alike) and exactly equal. QVariant's own
// compare is looser: reals within a relative 1e-12 of each other, or a
// text and the number it spells, are equal to it, and the rows they stand
// in are not.
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const int at = a.userType();
    const int bt = b.userType();
    if (Whole(at) && Whole(bt))
        return a.toLongLong() == b.toLongLong();
    if (at == QMetaType::Double && bt == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    if ((Whole(at) && bt == QMetaType::Double) || (at == QMetaType::Double && Whole(bt))) {
        const qint64 whole = (Whole(at) ? a : b).toLongLong();
        const double real = (at == QMetaType::Double ? a : b).toDouble();
        // a real equals a whole number only where it is that number: whole
        // and within the 64-bit range, where the conversion is exact
        return std::floor(real) == real && real >= -9223372036854775808.0 && real < 9223372036854775808.0
               && qint64(real) == whole;
    }
    if (at != bt)
        return false;
    if (at == QMetaType::QString)
        return a.toString() == b.toString();
    if (at == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a == b;
}

} // namespace

FetchedRowsModel::FetchedRowsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

FetchedRowsModel::~FetchedRowsModel() = default;

void FetchedRowsModel::Read(QSqlQuery& query, int rows, Rows& into)
{
    const int columns = query.record().count();
    if (into.names.isEmpty()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < columns; ++i)
            into.names << record.fieldName(i);
    }
    for (int row = 0; row < rows && query.next(); ++row) {
        for (int i = 0; i < columns; ++i)
            into.values << query.value(i);
        ++into.count;
    }
}

void FetchedRowsModel::Fetch()
{
    beginResetModel();
    const Source source = RowSource();
    KeptStatement* const statement = source.statement;
    m_Rows = Rows();
    m_Ahead.reset();
    m_Limit = FirstLimit;
    // the moment before the rows: a change while they are read is another
    // moment for the next table
    const QVariantList moment =
        statement && statement->RowsWorthKeeping() ? statement->Moment(source.db) : QVariantList();
    if (const Rows* kept = statement ? statement->KeptRows(moment, m_Limit + 1) : nullptr) {
        m_Rows = *kept;
    } else if (QSqlQuery* query = statement ? statement->Run(source.db) : nullptr) {
        Read(*query, m_Limit + 1, m_Rows);
        query->finish();
        statement->RowsRead(m_Rows.count);
        if (!moment.isEmpty())
            statement->KeepRows(moment, m_Limit + 1, m_Rows);
    }
    m_ReadAt = moment;
    m_AtEnd = m_Rows.count <= m_Limit;
    endResetModel();
}

void FetchedRowsModel::Clear()
{
    beginResetModel();
    m_Rows = Rows();
    m_ReadAt.clear();
    m_Ahead.reset();
    m_AheadEnds = false;
    m_Limit = -1;
    m_AtEnd = true;
    endResetModel();
}

bool FetchedRowsModel::FollowsOn(QSqlQuery& query, int wanted, Rows& more) const
{
    const int columns = m_Rows.names.size();
    more = Rows();
    more.names = m_Rows.names;
    Read(query, 1, more);
    // the row itself: each value of its class too (a whole number and a
    // real of one value are one key, not one row)
    bool follows = more.count == 1 && more.values.size() == columns;
    for (int column = 0; follows && column < columns; ++column) {
        const QVariant& held = m_Rows.values.at((m_Rows.count - 1) * columns + column);
        const QVariant& found = more.values.at(column);
        follows = held.userType() == found.userType() && SameValue(held, found);
    }
    if (follows) {
        more.values.clear();
        more.count = 0;
        Read(query, wanted, more);
    }
    query.finish();
    return follows;
}

bool FetchedRowsModel::FollowOnByKey(KeptStatement& statement, const QSqlDatabase& db, int wanted, Rows& more) const
{
    const int column = m_Rows.names.indexOf(statement.Key());
    if (column < 0 || statement.Key().isEmpty())
        return false;
    const int columns = m_Rows.names.size();
    const auto keyOf = [&](int row) { return m_Rows.values.at(row * columns + column); };
    const QVariant key = keyOf(m_Rows.count - 1);
    if (key.isNull())
        return false;
    // the rows of the last row's key come first from there: those held
    // before it are passed over
    int ties = 1;
    while (ties < m_Rows.count && SameValue(keyOf(m_Rows.count - 1 - ties), key))
        ++ties;
    QSqlQuery* query = statement.RunAfter(db, key, ties - 1);
    // Fewer rows than wanted: the rows of a null key, which come after
    // every other, may follow; the select from the last row on reads them.
    return query && FollowsOn(*query, wanted, more) && more.count == wanted;
}

void FetchedRowsModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || m_AtEnd)
        return;
    const int limit = m_Limit + MoreRows;
    const int wanted = limit + 1 - m_Rows.count;
    // The select runs anew for every block, from the last row held on, and
    // is let go after it: a select left standing in its rows holds its
    // connection's read of the database, and every other reader on the
    // connection (the other tables, the history charts) would go on seeing
    // the database as it stood then, without the commits of the sampler's
    // thread.
    const Source source = RowSource();
    KeptStatement* const statement = source.statement;
    if (!statement || m_Rows.count == 0) {
        m_AtEnd = true;
        return;
    }
    // Where the database stands where it stood when the rows held were
    // read, the rows after the last one are those after its key: the
    // database finds them without stepping over every row held. Otherwise
    // rows may have come or gone before it, which only the select from the
    // last row's place on tells.
    const QVariantList moment = statement->Moment(source.db);
    const bool unchanged = !moment.isEmpty() && moment == m_ReadAt;
    m_ReadAt = moment;
    Rows more;
    if (unchanged && m_Ahead && (m_Ahead->count >= wanted || m_AheadEnds)) {
        // read with the rows held, the database as it stands now
        more = TakeFirst(*m_Ahead, wanted);
        Append(more, limit);
        return;
    }
    m_Ahead.reset();
    // Rows past the block while the database stands still (the next read
    // tells whether it still does); a database that changed since the last
    // read is likely to change again before the next.
    const int reading = unchanged ? wanted + AheadRows : wanted;
    if (!unchanged || !FollowOnByKey(*statement, source.db, reading, more)) {
        QSqlQuery* query = statement->RunFrom(source.db, m_Rows.count - 1);
        if (!query) {
            m_AtEnd = true;
            return;
        }
        if (!FollowsOn(*query, reading, more)) {
            // rows came or went before it: show the table as it is now
            // rather than a block that does not follow on
            Rows again;
            if (QSqlQuery* all = statement->Run(source.db)) {
                Read(*all, limit + 1, again);
                all->finish();
            }
            beginResetModel();
            m_Rows = again;
            endResetModel();
            m_Limit = limit;
            m_AtEnd = m_Rows.count <= limit;
            return;
        }
    }
    // the last row held is still where it was: the rows after it follow on
    if (more.count >= wanted) {
        m_AheadEnds = more.count < reading;
        Rows block = TakeFirst(more, wanted);
        m_Ahead = std::move(more);
        more = std::move(block);
    }
    Append(more, limit);
}

FetchedRowsModel::Rows FetchedRowsModel::TakeFirst(Rows& from, int rows)
{
    const int columns = from.names.size();
    const int taken = qMin(rows, from.count);
    Rows first;
    first.names = from.names;
    first.values = from.values.mid(0, taken * columns);
    first.count = taken;
    from.values.remove(0, taken * columns);
    from.count -= taken;
    return first;
}

void FetchedRowsModel::Append(const Rows& more, int limit)
{
    if (more.count > 0) {
        beginInsertRows(QModelIndex(), m_Rows.count, m_Rows.count + more.count - 1);
        m_Rows.values += more.values;
        m_Rows.count += more.count;
        endInsertRows();
    }
    m_Limit = limit;
    m_AtEnd = m_Rows.count <= limit;
}

int FetchedRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rows.count;
}

bool FetchedRowsModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_AtEnd;
}

QVariant FetchedRowsModel::Field(int row, const QString& name) const
{
    const int column = m_Rows.names.indexOf(name);
    if (column < 0 || row < 0 || row >= m_Rows.count)
        return QVariant();
    return m_Rows.values.at(row * m_Rows.names.size() + column);
}

QVariant FetchedRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) || index.column() >= m_Rows.names.size()
        || index.row() >= m_Rows.count)
        return QVariant();
    return m_Rows.values.at(index.row() * m_Rows.names.size() + index.column());
}

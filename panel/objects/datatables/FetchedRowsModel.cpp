#include "datatables/FetchedRowsModel.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// what QSqlQueryModel fetches: to row 255 first, then 255 rows further
constexpr int FirstLimit = 255;
constexpr int MoreRows = 255;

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
    m_AtEnd = m_Rows.count <= m_Limit;
    endResetModel();
}

void FetchedRowsModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || m_AtEnd)
        return;
    const int limit = m_Limit + MoreRows;
    // The select runs anew for every block, from the last row held on, and
    // is let go after it: a select left standing in its rows holds its
    // connection's read of the database, and every other reader on the
    // connection (the other tables, the history charts) would go on seeing
    // the database as it stood then, without the commits of the sampler's
    // thread.
    const Source source = RowSource();
    KeptStatement* const statement = source.statement;
    QSqlQuery* query = statement && m_Rows.count > 0 ? statement->RunFrom(source.db, m_Rows.count - 1) : nullptr;
    if (!query) {
        m_AtEnd = true;
        return;
    }
    const int columns = m_Rows.names.size();
    Rows more;
    more.names = m_Rows.names;
    Read(*query, 1, more);
    if (more.values == m_Rows.values.mid((m_Rows.count - 1) * columns, columns)) {
        // the last row held is still where it was: the rows after it follow on
        more.values.clear();
        more.count = 0;
        Read(*query, limit + 1 - m_Rows.count, more);
        query->finish();
        if (more.count > 0) {
            beginInsertRows(QModelIndex(), m_Rows.count, m_Rows.count + more.count - 1);
            m_Rows.values += more.values;
            m_Rows.count += more.count;
            endInsertRows();
        }
    } else {
        // rows came or went before it: show the table as it is now rather
        // than a block that does not follow on
        query->finish();
        Rows again;
        if (QSqlQuery* all = statement->Run(source.db)) {
            Read(*all, limit + 1, again);
            all->finish();
        }
        beginResetModel();
        m_Rows = again;
        endResetModel();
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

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

void FetchedRowsModel::Fetch(KeptStatement* statement, const QSqlDatabase& db)
{
    beginResetModel();
    m_Statement = statement;
    m_Db = db;
    m_Rows = Rows();
    m_Limit = FirstLimit;
    // the moment before the rows: a change while they are read is another
    // moment for the next table
    const QVariantList moment =
        m_Statement && m_Statement->RowsWorthKeeping() ? m_Statement->Moment(m_Db) : QVariantList();
    if (const Rows* kept = m_Statement ? m_Statement->KeptRows(moment, m_Limit + 1) : nullptr) {
        m_Rows = *kept;
    } else if (QSqlQuery* query = m_Statement ? m_Statement->Run(m_Db) : nullptr) {
        Read(*query, m_Limit + 1, m_Rows);
        query->finish();
        m_Statement->RowsRead(m_Rows.count);
        if (!moment.isEmpty())
            m_Statement->KeepRows(moment, m_Limit + 1, m_Rows);
    }
    m_Moment = moment;
    m_AtEnd = m_Rows.count <= m_Limit;
    endResetModel();
}

bool FetchedRowsModel::StepPastHeld(QSqlQuery& query) const
{
    if (m_Rows.count == 0)
        return true;
    const int columns = m_Rows.names.size();
    // a forward-only seek steps over the rows before without copying them
    if (!query.seek(m_Rows.count - 1) || query.record().count() != columns)
        return false;
    const int last = (m_Rows.count - 1) * columns;
    for (int i = 0; i < columns; ++i) {
        if (query.value(i) != m_Rows.values.at(last + i))
            return false;
    }
    return true;
}

void FetchedRowsModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || m_AtEnd)
        return;
    const int limit = m_Limit + MoreRows;
    // the moment before the rows, as for the first ones
    const QVariantList moment = m_Statement ? m_Statement->Moment(m_Db) : QVariantList();
    QSqlQuery* query = m_Statement ? m_Statement->Run(m_Db) : nullptr;
    if (!query) {
        m_AtEnd = true;
        return;
    }
    // The select runs anew for every block and is let go after it: a select
    // left standing in its rows holds its connection's read of the database,
    // and every other reader on the connection (the other tables, the
    // history charts) would go on seeing the database as it stood then,
    // without the commits of the sampler's thread.
    Rows again;
    bool same = false;
    if (!moment.isEmpty() && moment == m_Moment) {
        same = StepPastHeld(*query);
        if (!same)
            query = m_Statement->Run(m_Db);
    }
    if (!same && query) {
        Read(*query, m_Rows.count, again);
        same = again.names == m_Rows.names && again.values == m_Rows.values;
    }
    if (!query) {
        m_AtEnd = true;
        return;
    }
    if (!same) {
        // the table changed since the rows held were read: show it as it is
        // now rather than a block that does not follow on
        Read(*query, limit + 1 - again.count, again);
        beginResetModel();
        m_Rows = again;
        endResetModel();
    } else {
        Rows more;
        more.names = m_Rows.names;
        Read(*query, limit + 1 - m_Rows.count, more);
        if (more.count > 0) {
            beginInsertRows(QModelIndex(), m_Rows.count, m_Rows.count + more.count - 1);
            m_Rows.values += more.values;
            m_Rows.count += more.count;
            endInsertRows();
        }
    }
    query->finish();
    m_Moment = moment;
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

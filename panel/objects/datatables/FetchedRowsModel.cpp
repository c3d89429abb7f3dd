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
    m_More.reset();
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
    m_AtEnd = m_Rows.count <= m_Limit;
    endResetModel();
}

bool FetchedRowsModel::OpenMore()
{
    if (!m_Statement || !m_Db.isOpen())
        return false;
    m_More = std::make_unique<QSqlQuery>(m_Db);
    m_More->setForwardOnly(true);
    if (!m_More->prepare(m_Statement->Text()) || !m_More->exec()) {
        m_More.reset();
        return false;
    }
    return true;
}

void FetchedRowsModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || m_AtEnd)
        return;
    const int limit = m_Limit + MoreRows;
    Rows again;
    bool changed = false;
    if (!m_More) {
        if (!OpenMore()) {
            m_AtEnd = true;
            return;
        }
        // the select ran anew: past the rows held, if they are still the
        // first ones
        Read(*m_More, m_Rows.count, again);
        changed = again.names != m_Rows.names || again.values != m_Rows.values;
    }
    if (changed) {
        // the table changed since the rows held were read: show it as it is
        // now rather than a block that does not follow on
        Read(*m_More, limit + 1 - again.count, again);
        beginResetModel();
        m_Rows = again;
        endResetModel();
    } else {
        Rows more;
        more.names = m_Rows.names;
        Read(*m_More, limit + 1 - m_Rows.count, more);
        if (more.count > 0) {
            beginInsertRows(QModelIndex(), m_Rows.count, m_Rows.count + more.count - 1);
            m_Rows.values += more.values;
            m_Rows.count += more.count;
            endInsertRows();
        }
    }
    m_Limit = limit;
    m_AtEnd = m_Rows.count <= limit;
    if (m_AtEnd)
        m_More.reset();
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

#include "datatables/HsSqlModel.h"

#include "HsDataSpl.h"
#include "ParamFile.h"
#include "datatables/TableLanguage.h"
#include "datatables/TableRecord.h"

#include <QDateTime>
#include <QSqlField>

HsSqlModel::HsSqlModel(QDataStream& stream, HsDataSpl* sampler, QObject* parent)
    : FetchedRowsModel(parent)
    , m_Sampler(sampler)
{
    qint16 group = 0;
    stream >> group;
    m_Group = quint16(group);
    if (!ParamFile::ReadCounted(stream, m_Decimals, 1) || !ParamFile::ReadCounted(stream, m_Scaling, 1)
        || !ParamFile::ReadCounted(stream, m_Gains, 8) || !ParamFile::ReadCounted(stream, m_Offsets, 8)
        || !ParamFile::ReadCounted(stream, m_Columns, 2) || !TableRecord::ReadTitles(stream, m_Titles))
        return;
    stream >> m_StartFormat >> m_EndFormat;
    if (stream.status() == QDataStream::Ok)
        Query();
}

void HsSqlModel::Query()
{
    if (!m_Sampler || m_Group >= m_Sampler->Groups().size())
        return;
    Fetch();
}

FetchedRowsModel::Source HsSqlModel::RowSource() const
{
    if (!m_Sampler || m_Group >= m_Sampler->Groups().size())
        return Source();
    return {&m_Sampler->NewestRows(m_Group), m_Sampler->Database()};
}

int HsSqlModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Without the group's table (no database, or none for the group) the
    // record's columns stand empty under their titles.
    return FieldCount() > 0 ? FieldCount() : m_Columns.size();
}

void HsSqlModel::slotUpdate(quint16 group)
{
    if (group == m_Group)
        Query();
}

void HsSqlModel::slotChangeHeaderData()
{
    if (!m_Columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, m_Columns.size() - 1);
}

QSqlRecord HsSqlModel::record(int row) const
{
    QSqlRecord fields;
    for (int column = 0; column < FieldCount(); ++column) {
        const QVariant value = data(index(row, column), Qt::EditRole);
        QSqlField field(FieldName(column), value.type());
        field.setValue(value);
        fields.append(field);
    }
    return fields;
}

QVariant HsSqlModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = FetchedRowsModel::data(index, role);
    if (role != Qt::DisplayRole || !value.isValid() || value.isNull() || index.column() > 1)
        return value;
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(value.toLongLong());
    return time.toString(index.column() == 0 ? m_StartFormat : m_EndFormat);
}

QVariant HsSqlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0)
        return FetchedRowsModel::headerData(section, orientation, role);
    if (section >= m_Columns.size()) {
        if (role == Qt::DisplayRole && section < FieldCount())
            return FieldName(section);
        return FetchedRowsModel::headerData(section, orientation, role);
    }
    if (section >= m_Titles.size())
        return QVariant();
    const QStringList& titles = m_Titles.at(section);
    const int language = TableLanguage::Current(Languages());
    return language < titles.size() ? QVariant(titles.at(language)) : QVariant();
}

#include "datatables/AlarmModel.h"

#include "AlarmEvent.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "datatables/TableLanguage.h"
#include "datatables/TableLook.h"
#include "datatables/TableRecord.h"

#include <QBrush>
#include <QDataStream>
#include <QDateTime>

AlarmModel::AlarmModel(QDataStream& stream, const AlarmEvent* alarms, QObject* parent)
    : QAbstractTableModel(parent)
    , m_Alarms(alarms)
{
    stream >> StreamRead::Checked(m_Background);
    stream >> m_TimeFormat;
    if (stream.status() != QDataStream::Ok || !TableRecord::ReadFonts(stream, m_CellFonts)
        || !TableRecord::ReadFonts(stream, m_HeaderFonts))
        return;
    TableRecord::ReadTitles(stream, m_Titles);
}

void AlarmModel::slotUpdate()
{
    beginResetModel();
    endResetModel();
}

const AlarmData* AlarmModel::AlarmAt(int row) const
{
    if (!m_Alarms || row < 0)
        return nullptr;
    const QList<quint16> active = m_Alarms->GetAlarmIdList();
    return row < active.size() ? m_Alarms->Alarm(active.at(row)) : nullptr;
}

int AlarmModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_Alarms ? 0 : m_Alarms->GetAlarmIdList().size();
}

int AlarmModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant AlarmModel::data(const QModelIndex& index, int role) const
{
    const AlarmData* alarm = index.isValid() ? AlarmAt(index.row()) : nullptr;
    if (!alarm)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return QDateTime::fromSecsSinceEpoch(alarm->raiseTime).toString(m_TimeFormat);
        if (index.column() == 1)
            return alarm->GetText();
        break;
    case Qt::FontRole: {
        const int language = g_PublicFnc.GetLanguage();
        if (language >= 0 && language < m_CellFonts.size())
            return m_CellFonts.at(language);
        break;
    }
    case Qt::BackgroundRole:
        return QBrush(m_Background);
    case Qt::ForegroundRole:
        return alarm->textColour;
    default:
        break;
    }
    return QVariant();
}

QVariant AlarmModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int language = TableLanguage::Current(qMax(m_HeaderFonts.size(), m_Titles.value(0).size()));
    if (role == Qt::FontRole)
        return TableLook::HeaderFont(m_HeaderFonts, m_Titles, m_TitleWidths, language, section, orientation);
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const QStringList titles = m_Titles.value(section);
        return language < titles.size() ? QVariant(titles.at(language)) : QVariant();
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

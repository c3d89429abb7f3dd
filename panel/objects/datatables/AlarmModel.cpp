/*
 * Answers a table view's requests straight from the alarm engine and holds no copy of the rows. A
 * row number is looked up in the engine's active list at each request, so it names whatever alarm
 * stands there at that moment; slotUpdate has to run after the list changes for the views to ask
 * again. Only the look is the model's own, read from the record at construction.
 */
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
    // GUI thread only; a project has a few kinds of alarm tables
    static KeptDecodings<Look> kept(32, 4096);
    TableRecord::ReadKept(kept, stream, m_Look, &AlarmModel::ReadLook);
}

bool AlarmModel::ReadLook(QDataStream& stream, Look& look)
{
    stream >> StreamRead::Checked(look.background);
    stream >> look.timeFormat;
    return stream.status() == QDataStream::Ok && TableRecord::ReadFonts(stream, look.cellFonts)
        && TableRecord::ReadFonts(stream, look.headerFonts) && TableRecord::ReadTitles(stream, look.titles);
}

void AlarmModel::slotUpdate()
{
    // Nothing changes between the two calls, since the rows live in the engine; the reset makes
    // the views count and read them anew, which also drops their selection.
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
            return QDateTime::fromSecsSinceEpoch(alarm->raiseTime).toString(m_Look.timeFormat);
        if (index.column() == 1)
            return alarm->GetText();
        break;
    case Qt::FontRole: {
        const int language = g_PublicFnc.GetLanguage();
        // A language without a font falls through to an empty variant, which leaves the view's own
        // font in force.
        if (language >= 0 && language < m_Look.cellFonts.size())
            return m_Look.cellFonts.at(language);
        break;
    }
    case Qt::BackgroundRole:
        return QBrush(m_Look.background);
    case Qt::ForegroundRole:
        return alarm->textColour;
    default:
        break;
    }
    return QVariant();
}

QVariant AlarmModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The larger count is handed over because fonts and titles may differ in number. With 3 fonts
    // and 2 titles, language 2 still has a font but fails the size check below, so the header
    // stays without text.
    const int language = TableLanguage::Current(qMax(m_Look.headerFonts.size(), m_Look.titles.value(0).size()));
    if (role == Qt::FontRole)
        return TableLook::HeaderFont(m_Look.headerFonts, m_Look.titles, m_TitleWidths, language, section, orientation);
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const QStringList titles = m_Look.titles.value(section);
        return language < titles.size() ? QVariant(titles.at(language)) : QVariant();
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

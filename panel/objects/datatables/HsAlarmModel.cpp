#include "datatables/HsAlarmModel.h"

#include "AlarmEvent.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "datatables/TableLanguage.h"
#include "datatables/TableLook.h"
#include "datatables/TableRecord.h"

#include <QBrush>
#include <QDataStream>
#include <QDateTime>

HsAlarmModel::HsAlarmModel(QDataStream& stream, const AlarmEvent* alarms, QObject* parent)
    : FetchedRowsModel(parent)
    , m_Alarms(alarms)
{
    stream >> StreamRead::Checked(m_Background) >> StreamRead::Checked(m_Cleared)
        >> StreamRead::Checked(m_Acknowledged) >> m_RaiseFormat >> m_ClearFormat;
    if (stream.status() != QDataStream::Ok || !TableRecord::ReadFonts(stream, m_CellFonts)
        || !TableRecord::ReadFonts(stream, m_HeaderFonts) || !TableRecord::ReadTitles(stream, m_Titles))
        return;
    slotUpdate();
}

void HsAlarmModel::slotUpdate()
{
    if (!m_Alarms || !m_Alarms->GetAlarmDB().isOpen())
        return;
    Fetch();
}

FetchedRowsModel::Source HsAlarmModel::RowSource() const
{
    return m_Alarms ? Source{&m_Alarms->NewestHistory(), m_Alarms->GetAlarmDB()} : Source();
}

int HsAlarmModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QString HsAlarmModel::Message(int row) const
{
    const AlarmData* alarm = m_Alarms ? m_Alarms->Alarm(quint16(Field(row, QStringLiteral("alarm")).toUInt())) : nullptr;
    if (!alarm)
        return QString();
    QStringList values;
    for (int i = 0; i < AlarmData::MaxWatch; ++i)
        values << Field(row, QStringLiteral("data%1").arg(i)).toString();
    return alarm->GetText(&values);
}

QVariant HsAlarmModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case RaiseColumn:
            return QDateTime::fromSecsSinceEpoch(Field(index.row(), QStringLiteral("stime")).toLongLong())
                .toString(m_RaiseFormat);
        case ClearColumn: {
            const QVariant cleared = Field(index.row(), QStringLiteral("etime"));
            if (cleared.isNull())
                return QVariant();
            return QDateTime::fromSecsSinceEpoch(cleared.toLongLong()).toString(m_ClearFormat);
        }
        case MessageColumn:
            return Message(index.row());
        case IdColumn:
            return Field(index.row(), QStringLiteral("id")).toInt();
        default:
            break;
        }
        break;
    case Qt::FontRole: {
        const int language = g_PublicFnc.GetLanguage();
        if (language >= 0 && language < m_CellFonts.size())
            return m_CellFonts.at(language);
        return QVariant();
    }
    case Qt::BackgroundRole:
        return QBrush(m_Background);
    case Qt::ForegroundRole: {
        if (!Field(index.row(), QStringLiteral("etime")).isNull())
            return m_Cleared;
        if (Field(index.row(), QStringLiteral("ackType")).toInt() == 1)
            return m_Acknowledged;
        const AlarmData* alarm =
            m_Alarms ? m_Alarms->Alarm(quint16(Field(index.row(), QStringLiteral("alarm")).toUInt())) : nullptr;
        return alarm ? QVariant(alarm->textColour) : QVariant();
    }
    default:
        break;
    }
    return FetchedRowsModel::data(index, role);
}

QVariant HsAlarmModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int language = TableLanguage::Current(qMax(m_HeaderFonts.size(), m_Titles.value(0).size()));
    if (role == Qt::FontRole)
        return TableLook::HeaderFont(m_HeaderFonts, m_Titles, m_TitleWidths, language, section, orientation);
    if (role != Qt::DisplayRole)
        return FetchedRowsModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    const QStringList titles = m_Titles.value(section);
    return language < titles.size() ? QVariant(titles.at(language)) : QVariant();
}

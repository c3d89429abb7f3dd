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
    // GUI thread only; a project has a few kinds of alarm tables
    static KeptDecodings<Look> kept(32, 4096);
    if (TableRecord::ReadKept(kept, stream, m_Look, &HsAlarmModel::ReadLook))
        slotUpdate();
}

bool HsAlarmModel::ReadLook(QDataStream& stream, Look& look)
{
    stream >> StreamRead::Checked(look.background) >> StreamRead::Checked(look.cleared)
        >> StreamRead::Checked(look.acknowledged) >> look.raiseFormat >> look.clearFormat;
    return stream.status() == QDataStream::Ok && TableRecord::ReadFonts(stream, look.cellFonts)
        && TableRecord::ReadFonts(stream, look.headerFonts) && TableRecord::ReadTitles(stream, look.titles);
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
                .toString(m_Look.raiseFormat);
        case ClearColumn: {
            const QVariant cleared = Field(index.row(), QStringLiteral("etime"));
            if (cleared.isNull())
                return QVariant();
            return QDateTime::fromSecsSinceEpoch(cleared.toLongLong()).toString(m_Look.clearFormat);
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
        if (language >= 0 && language < m_Look.cellFonts.size())
            return m_Look.cellFonts.at(language);
        return QVariant();
    }
    case Qt::BackgroundRole:
        return QBrush(m_Look.background);
    case Qt::ForegroundRole: {
        if (!Field(index.row(), QStringLiteral("etime")).isNull())
            return m_Look.cleared;
        if (Field(index.row(), QStringLiteral("ackType")).toInt() == 1)
            return m_Look.acknowledged;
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
    const int language = TableLanguage::Current(qMax(m_Look.headerFonts.size(), m_Look.titles.value(0).size()));
    if (role == Qt::FontRole)
        return TableLook::HeaderFont(m_Look.headerFonts, m_Look.titles, m_TitleWidths, language, section, orientation);
    if (role != Qt::DisplayRole)
        return FetchedRowsModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    const QStringList titles = m_Look.titles.value(section);
    return language < titles.size() ? QVariant(titles.at(language)) : QVariant();
}

/*
 * Turns stored log entries into cell texts and gives cells and headers their look from the record.
 * The constructor fetches the entries through slotUpdate, then reads fonts, colours and titles
 * into m_Look, which data and headerData only read afterwards. Cell texts are built on request
 * from the row's fields, looked up by name, with Content composing the operation column. Roles
 * without an answer here go on to FetchedRowsModel.
 */
#include "datatables/LogVarModel.h"

#include "LogVarEvent.h"
#include "PanelStream.h"
#include "ParamFile.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "Utility.h"
#include "datatables/TableLanguage.h"
#include "datatables/TableRecord.h"

#include <QBrush>
#include <QDateTime>

namespace LogVarModelRecord {

// Log identifiers from here on are logins and logouts: no variable.
constexpr int FirstUserEntry = 6000;

bool ReadColours(QDataStream& stream, QList<QColor>& colours)
{
    colours.clear();
    qint32 count = 0;
    if (!PanelStream::ReadCount(stream, count, 11))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QColor colour;
        stream >> StreamRead::Checked(colour);
        // Checked for each colour, so a record that ends early leaves an empty list and not the
        // part read so far.
        if (stream.status() != QDataStream::Ok) {
            colours.clear();
            return false;
        }
        colours << colour;
    }
    return true;
}

} // namespace LogVarModelRecord

using namespace LogVarModelRecord;

LogVarModel::LogVarModel(QDataStream& stream, LogVarEvent* log, QObject* parent)
    : FetchedRowsModel(parent)
    , m_Log(log)
{
    slotUpdate();
    // GUI thread only; a project has a few kinds of log tables
    static KeptDecodings<Look> kept(32, 4096);
    TableRecord::ReadKept(kept, stream, m_Look, &LogVarModel::ReadLook);
}

bool LogVarModel::ReadLook(QDataStream& stream, Look& look)
{
    stream >> StreamRead::Checked(look.background);
    // The && chain keeps the order of the record's fields and stops at the first part that fails,
    // as each part starts where the one before ended.
    return stream.status() == QDataStream::Ok && TableRecord::ReadFonts(stream, look.headerFonts)
        && TableRecord::ReadTitles(stream, look.titles) && TableRecord::ReadFonts(stream, look.cellFonts)
        && ReadColours(stream, look.cellColours);
}

void LogVarModel::slotUpdate()
{
    if (m_Log)
        Fetch();
}

FetchedRowsModel::Source LogVarModel::RowSource() const
{
    return m_Log ? Source{&m_Log->NewestEntries(), m_Log->GetLogDB()} : Source();
}

int LogVarModel::columnCount(const QModelIndex&) const
{
    return Columns;
}

QString LogVarModel::Content(int row) const
{
    const QString logId = Field(row, QStringLiteral("logid")).toString();
    const QString content = Field(row, QStringLiteral("content")).toString();
    bool number = false;
    const int id = logId.toInt(&number);
    // Only the low 16 bits are compared: 71536 is 65536 + 6000, so it counts as a user entry and
    // shows its text alone. An identifier that is not a number gives id 0 and takes the variable
    // path.
    if (logId.isEmpty() || (number && (id & 0xFFFF) >= FirstUserEntry))
        return content;
    // The language is asked for at each call, so a text built after a language change has the new
    // wording.
    const QString change = PublicFnc::GetSysLanguage() == QLatin1String("English") ? QStringLiteral(" change to ")
                                                                                   : QStringLiteral(" 改变成 ");
    return m_Log->GetLogVarName(id) + change + content;
}

QVariant LogVarModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return QDateTime::fromSecsSinceEpoch(Field(index.row(), QStringLiteral("stime")).toLongLong())
                .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        case 1: {
            const QVariant user = Field(index.row(), QStringLiteral("user"));
            // A null field can still carry a type; the view gets an invalid value instead.
            return user.isNull() ? QVariant() : user;
        }
        case 2:
            return Field(index.row(), QStringLiteral("content")).isNull() ? QVariant() : QVariant(Content(index.row()));
        default:
            break;
        }
        break;
    case Qt::FontRole:
        if (!m_Look.cellFonts.isEmpty())
            return m_Look.cellFonts.first();
        break;
    case Qt::BackgroundRole:
        return QBrush(m_Look.background);
    case Qt::ForegroundRole:
        if (!m_Look.cellColours.isEmpty())
            return m_Look.cellColours.first();
        break;
    default:
        break;
    }
    return FetchedRowsModel::data(index, role);
}

QVariant LogVarModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The longer of the two lists sets the language limit, so the other may be shorter and is
    // checked again below. With two fonts, three titles and language 2, the title is found but the
    // font is not.
    const int language = TableLanguage::Current(qMax(m_Look.headerFonts.size(), m_Look.titles.value(0).size()));
    if (role == Qt::FontRole)
        return language < m_Look.headerFonts.size() ? QVariant(m_Look.headerFonts.at(language)) : QVariant();
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_Look.titles.size())
        return language < m_Look.titles.at(section).size() ? QVariant(m_Look.titles.at(section).at(language))
                                                           : QVariant();
    // A column past the record's titles gets an empty header, not the base model's text.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QVariant();
    return FetchedRowsModel::headerData(section, orientation, role);
}

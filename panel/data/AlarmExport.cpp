#include "AlarmExport.h"

#include "AlarmData.h"
#include "LocalTimeText.h"
#include "PanelLog.h"
#include "ProcessRunner.h"
#include "StickFiles.h"
#include "StickRows.h"
#include "Utility.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>

#include <algorithm>

namespace AlarmExportFile {

const char* const TimeFormat = "yyyy-MM-dd hh:mm:ss";
constexpr int TimeWidth = 20;   // a blank and the time

QString TimeField(quint32 time, LocalTimeText* times)
{
    if (time == 0)
        return QString(TimeWidth, QLatin1Char(' '));
    if (times)
        return QLatin1Char(' ') + times->Text(qint64(time) * 1000);
    return QLatin1Char(' ') + QDateTime::fromSecsSinceEpoch(time).toString(QLatin1String(TimeFormat));
}

QByteArray Encoded(const QString& text)
{
    // looked up by name once: the lookup compares names, for every row
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    return gbk->fromUnicode(text);
}

// A time field at `at`: 20 blanks, or a blank and "yyyy-MM-dd hh:mm:ss".
bool TimeFieldAt(const QByteArray& bytes, int at)
{
    static const char Digits[] = "0000-00-00 00:00:00";
    if (bytes.size() < at + TimeWidth || bytes.at(at) != ' ')
        return false;
    if (bytes.mid(at, TimeWidth) == QByteArray(TimeWidth, ' '))
        return true;
    for (int i = 0; i + 1 < TimeWidth; ++i) {
        const char c = bytes.at(at + 1 + i);
        if (Digits[i] == '0' ? (c < '0' || c > '9') : c != Digits[i])
            return false;
    }
    return true;
}

// Whether a row starts at `at`: its two time fields, each followed by ','.
bool RowAt(const QByteArray& bytes, int at)
{
    const int second = at + TimeWidth + 1;
    return bytes.size() > second + TimeWidth && TimeFieldAt(bytes, at) && bytes.at(at + TimeWidth) == ','
        && TimeFieldAt(bytes, second) && bytes.at(second + TimeWidth) == ',';
}

// Where the whole rows of the file's tail end. A text with a line break is
// quoted, so a row ends at the first line feed outside quotes after its
// start, and the last line feed alone may end half a row: the last row
// starts at the last line that begins with two time fields (or at the
// header, the file's first line).
int WholeRows(const QByteArray& tail, bool atStart)
{
    int start = -1;
    for (int at = tail.size() - 1; at > 0 && start < 0; --at) {
        if (tail.at(at - 1) == '\n' && RowAt(tail, at))
            start = at;
    }
    if (start < 0 && (atStart || RowAt(tail, 0)))
        start = 0;
    if (start < 0)
        return -1;
    bool quoted = false;
    for (int i = start; i < tail.size(); ++i) {
        if (tail.at(i) == '"')
            quoted = !quoted;
        else if (tail.at(i) == '\n' && !quoted)
            return i + 1;
    }
    return start;
}

// The whole rows of a day's file, line feeds included, without its header;
// a half row that a power cut left at its end is none.
QList<QByteArray> FileRows(const QByteArray& bytes)
{
    QList<QByteArray> rows;
    int at = 0;
    if (!RowAt(bytes, 0)) {
        // the header line
        at = bytes.indexOf('\n') + 1;
        if (at == 0)
            return rows;
    }
    while (at < bytes.size()) {
        if (!RowAt(bytes, at)) {
            const int next = bytes.indexOf('\n', at);
            if (next < 0)
                break;
            at = next + 1;
            continue;
        }
        bool quoted = false;
        int end = -1;
        for (int i = at; i < bytes.size() && end < 0; ++i) {
            if (bytes.at(i) == '"')
                quoted = !quoted;
            else if (bytes.at(i) == '\n' && !quoted)
                end = i;
        }
        if (end < 0)
            break;
        rows << bytes.mid(at, end + 1 - at);
        at = end + 1;
    }
    return rows;
}

const char* const SelectRows = "select stime,etime,alarm,ackType,data0,data1,data2,data3,data4,data5,data6,data7 "
                               "from HsAlarm";

// The export row of the history row `query` stands on (SelectRows).
StcAlarmItemText StoredRow(const QSqlQuery& query, const QList<AlarmData>& alarms)
{
    StcAlarmItemText row;
    row.raiseTime = query.value(0).toUInt();
    row.clearTime = query.value(1).isNull() ? 0 : query.value(1).toUInt();
    row.alarm = query.value(2).toInt();
    QStringList stored;
    for (int i = 0; i < AlarmData::MaxWatch; ++i)
        stored << query.value(4 + i).toString();
    // a row of an alarm the project no longer has keeps an empty text
    if (row.alarm >= 0 && row.alarm < alarms.size())
        row.text = alarms.at(row.alarm).GetText(&stored);
    return row;
}

} // namespace AlarmExportFile

QString AlarmExport::AlarmItemCsv(const StcAlarmItemText& row)
{
    return AlarmItemCsv(row, nullptr);
}

QString AlarmExport::AlarmItemCsv(const StcAlarmItemText& row, LocalTimeText* times)
{
    using namespace AlarmExportFile;
    QString text = row.text;
    // quoted as spreadsheets read it, so that any text comes back whole
    const bool enclose = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (enclose)
        text = QLatin1Char('"') + text + QLatin1Char('"');
    return TimeField(row.raiseTime, times) + QLatin1Char(',') + TimeField(row.clearTime, times) + QLatin1Char(',')
        + text + QLatin1Char('\n');
}

QString AlarmExport::Folder(const QString& exportName, const QDateTime& now)
{
    // the folder must stay on the stick
    if (!StickFiles::IsPlainName(exportName))
        return QString();
    return Utility::SystemPath(QStringLiteral("/mnt/usb/")) + exportName + QLatin1Char('/')
        + now.toString(QStringLiteral("yyyyMMdd"));
}

void AlarmExport::Raised(int alarm, quint32 time, const QString& text)
{
    StcAlarmItemText row;
    row.alarm = alarm;
    row.raiseTime = time;
    row.text = text;
    row.changed = true;
    // A stick that takes no row keeps them all here: the oldest that ended
    // goes first, an active one still waits for its end.
    if (m_Buffer.size() >= MaxWaitingRows) {
        const auto ended = std::find_if(m_Buffer.begin(), m_Buffer.end(),
                                        [](const StcAlarmItemText& kept) { return kept.clearTime != 0; });
        m_Buffer.erase(ended == m_Buffer.end() ? m_Buffer.begin() : ended);
        WarnOnce(lcData(), QStringLiteral("the USB stick took no alarm rows for %1 rows: the oldest are left out of "
                                          "its copy")
                               .arg(MaxWaitingRows));
    }
    m_Buffer.append(row);
}

void AlarmExport::Cleared(int alarm, quint32 raiseTime, quint32 clearTime)
{
    // Only a row still open ends: rows wait here while the stick takes
    // none, and an alarm may rise and end twice within one second.
    for (StcAlarmItemText& row : m_Buffer) {
        if (row.alarm == alarm && row.raiseTime == raiseTime && row.clearTime == 0) {
            row.clearTime = clearTime;
            row.changed = true;
            return;
        }
    }
}

void AlarmExport::WriteAllAgain()
{
    // The file is gone (its folder deleted, the stick taken away): the rows
    // still kept go to the end of the file made next time.
    for (StcAlarmItemText& row : m_Buffer) {
        row.offset = -1;
        row.changed = true;
    }
}

QList<QByteArray> AlarmExport::EarlierRows(const StickFiles::WholeFile& copy, QSqlDatabase db,
                                           const QList<AlarmData>& alarms) const
{
    using namespace AlarmExportFile;
    // read through the folders the copy's walk opened: a link on the way
    // to a folder off the stick is never read
    QFile file;
    if (m_StartedAnew == 0 || !db.isOpen() || !copy.OpenFinal(file))
        return {};
    const QByteArray started = Encoded(TimeField(m_StartedAnew, nullptr));
    QList<QByteArray> earlier;
    for (const QByteArray& row : FileRows(file.readAll()))
        if (row.left(TimeWidth) <= started)
            earlier << row;
    // The new history holds the rows of the alarms that were active when it
    // began, and those raised in its first second.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QLatin1String(SelectRows) + QStringLiteral(" where stime <= ?"));
    query.addBindValue(m_StartedAnew);
    for (bool read = query.exec(); read && query.next();) {
        StcAlarmItemText held = StoredRow(query, alarms);
        int at = earlier.indexOf(Encoded(AlarmItemCsv(held)));
        held.clearTime = 0;
        if (at < 0)
            at = earlier.indexOf(Encoded(AlarmItemCsv(held)));
        if (at >= 0)
            earlier.removeAt(at);
    }
    return earlier;
}

bool AlarmExport::DatabaseToUdisk(QFile& file, QSqlDatabase db, const QList<AlarmData>& alarms,
                                  const QList<quint16>& active, const QList<QByteArray>& earlier, QString* readError)
{
    using namespace AlarmExportFile;
    const QList<StcAlarmItemText> before = m_Buffer;
    m_Buffer.clear();
    if (!db.isOpen())
        return false;
    // A file that could not be opened takes no row; the rows of active
    // alarms still wait, as for a stick that takes none, and are appended
    // by the next export that opens it.
    const bool open = file.isWritable();
    StickRows rows(file);
    LocalTimeText times;
    if (open) {
        rows.Add(Encoded(QStringLiteral("start time, end time, alarm\n")));
        for (const QByteArray& row : earlier)
            rows.Add(row);
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool read = query.exec(QLatin1String(SelectRows));
    while (read && query.next()) {
        StcAlarmItemText row = StoredRow(query, alarms);
        if (open) {
            row.offset = rows.End();
            rows.Add(Encoded(AlarmItemCsv(row, &times)));
        }
        if (row.alarm >= 0 && active.contains(quint16(row.alarm)))
            m_Buffer.append(row);
    }
    // A row the history could not give ends the loop as the last row
    // does: the rows read are no whole copy.
    if (!read || query.lastError().isValid()) {
        m_Buffer = before;
        if (readError)
            *readError = query.lastError().text().isEmpty() ? QStringLiteral("no reason given")
                                                            : query.lastError().text();
        return false;
    }
    const bool written = open && rows.Flush();
    // A full stick ends the file after the last whole row; the rows of
    // active alarms after it wait to be appended, as raised rows do.
    for (StcAlarmItemText& row : m_Buffer) {
        if (!open || row.offset >= rows.End()) {
            row.offset = -1;
            row.changed = true;
        }
    }
    return written;
}

bool AlarmExport::HoldsRow(QFile& file, const StcAlarmItemText& row, int length)
{
    if (!file.seek(row.offset))
        return false;
    const QByteArray there = file.read(length);
    // as written while the alarm was active, or already with its end
    StcAlarmItemText active = row;
    active.clearTime = 0;
    return there == AlarmExportFile::Encoded(AlarmItemCsv(active))
        || there == AlarmExportFile::Encoded(AlarmItemCsv(row));
}

bool AlarmExport::BufferToUdisk(QFile& file, const QString& path)
{
    if (!file.isWritable())
        return false;
    // What a power cut left of the last row written goes first.
    StickFiles::DropHalfLine(file, AlarmExportFile::WholeRows);
    bool written = true;
    for (StcAlarmItemText& row : m_Buffer) {
        if (!row.changed)
            continue;
        const QByteArray bytes = AlarmExportFile::Encoded(AlarmItemCsv(row));
        // A row is rewritten only where the file still holds it: the file
        // may have been deleted and made again since (its folder removed,
        // another stick put in), and a row written over another or past
        // the end would leave a hole of zero bytes.
        if (row.offset >= 0 && !HoldsRow(file, row, bytes.size()))
            row.offset = -1;
        const qint64 offset = row.offset < 0 ? file.size() : row.offset;
        if (!file.seek(offset)) {
            written = false;
            continue;
        }
        row.offset = offset;
        if (!StickFiles::WriteWhole(file, bytes)) {
            // A full stick: the row keeps its place for the next export,
            // and no row after it may take that place meanwhile.
            written = false;
            break;
        }
        row.changed = false;
    }
    if (!StickFiles::Finish(file, path)) {
        WriteAllAgain();
        written = false;
    }
    return written;
}

bool AlarmExport::SaveDataToUdisk(bool full, const QString& exportName, const QDateTime& now, QSqlDatabase db,
                                  const QList<AlarmData>& alarms, const QList<quint16>& active)
{
    const QString folder = Folder(exportName, now);
    if (folder.isEmpty()) {
        WarnOnce(lcData(), QStringLiteral("alarm export folder \"%1\" would leave the USB stick: nothing exported")
                               .arg(exportName));
        return false;
    }
    const QString day = now.toString(QStringLiteral("yyyyMMdd"));
    const QString name = now.toString(QStringLiteral("dd")) + QStringLiteral(".csv");
    const QString path = folder + QLatin1Char('/') + name;
    // Past midnight the offsets belong to the day before: rows still to be
    // written go to the end of the new day's file.
    if (path != m_OffsetFile)
        for (StcAlarmItemText& row : m_Buffer)
            row.offset = -1;
    m_OffsetFile = path;
    // a link planted on the stick is never followed into a panel file
    const QString stick = Utility::MountedStick();
    const QStringList parts{exportName, day, name};
    // The full copy replaces the day's file once it is written: a power
    // cut meanwhile leaves the file before it whole, not a part of the copy.
    StickFiles::WholeFile whole;
    QFile file;
    const bool wanted = !full || db.isOpen();
    const bool opened = wanted
        && (full ? whole.Open(stick, parts)
                 : StickFiles::Open(file, stick, parts, QIODevice::ReadWrite | QIODevice::Unbuffered));
    if (wanted && !opened)
        WarnOnce(lcData(), QStringLiteral("alarm export file %1 could not be opened (or is a link): not written")
                               .arg(path));
    bool written = false;
    QString readError;
    if (full) {
        const QList<QByteArray> earlier = EarlierRows(whole, db, alarms);
        written = DatabaseToUdisk(whole.File(), db, alarms, active, earlier, &readError);
        if (!readError.isEmpty()) {
            // the day's file stays as it was, and the rows kept for it
            whole.Discard();
            qCWarning(lcData).noquote() << QStringLiteral("alarm history copy %1 not made: the history could not "
                                                          "be read (%2); the stick keeps the file it had")
                                               .arg(path, readError);
            ProcessRunner::Instance()->Run(QStringLiteral("sync"), {});
            return false;
        }
        // Beside the day's file the copy needs room for both. A nearly full
        // stick that cannot hold that makes it in place instead, over the
        // day's file, as it has room for one copy: the stick keeps at least
        // the rows it had, where the cut copy renamed over the day's file
        // would hold fewer. A link at the name is not opened, and the cut
        // copy takes its place as below.
        QFile inPlace;
        if (opened && !written && StickFiles::Taken(path)
            && StickFiles::Open(inPlace, stick, parts,
                                QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            whole.Discard();
            written = DatabaseToUdisk(inPlace, db, alarms, active, earlier);
            if (!StickFiles::Finish(inPlace, path)) {
                WriteAllAgain();
                written = false;
            }
        } else if (opened && !whole.Replace()) {
            // with no day's file yet, what a full stick took of the copy
            // is the day's file even so
            WriteAllAgain();
            written = false;
        }
    } else {
        written = BufferToUdisk(file, path);
        // a row written with its clear time is final
        for (int i = m_Buffer.size() - 1; i >= 0; --i)
            if (!m_Buffer.at(i).changed && m_Buffer.at(i).clearTime != 0)
                m_Buffer.removeAt(i);
    }
    if (opened && !written)
        WarnOnce(lcData(), QStringLiteral("alarm export file %1 could not be written in full (the stick is full or "
                                          "was taken away): the rows left out are written at the next export")
                               .arg(path));
    ProcessRunner::Instance()->Run(QStringLiteral("sync"), {});
    return written;
}

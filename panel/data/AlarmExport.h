#pragma once
// The copy of the alarm history on the USB stick: one CSV file per day,
// "<stick>/<export name>/yyyyMMdd/dd.csv", rebuilt in full when a stick is
// plugged in and kept up to date after every scan that raised or cleared
// alarms. Rows of alarms still active wait in a buffer: their end-time
// field has a fixed width, so the row is rewritten in place when they
// clear.
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class LocalTimeText;
class QFile;
struct AlarmData;
namespace StickFiles {
class WholeFile;
}

// One row of the export.
struct StcAlarmItemText
{
    int alarm = -1;
    quint32 raiseTime = 0;
    quint32 clearTime = 0;   // 0 while active
    QString text;
    qint64 offset = -1;      // in the day's file; -1 not written yet
    bool changed = false;
};

class AlarmExport
{
public:
    // The row of the file, line feed included: two time fields of 20
    // characters and the text, quoted where it holds a comma, a quote or a
    // line break. The same row has the same length whenever it is written.
    static QString AlarmItemCsv(const StcAlarmItemText& row);
    // The same with the times told by times (a copy of many rows).
    static QString AlarmItemCsv(const StcAlarmItemText& row, LocalTimeText* times);
    // The day's folder on the stick; empty when the export name would lead
    // out of the stick's folder.
    static QString Folder(const QString& exportName, const QDateTime& now);

    // The most rows kept for a stick that takes none (full, read-only): as
    // many as the panel's alarm history holds. A row raised beyond them
    // puts out the oldest that ended, or the oldest of all.
    static constexpr int MaxWaitingRows = 10000;

    void Raised(int alarm, quint32 time, const QString& text);
    void Cleared(int alarm, quint32 raiseTime, quint32 clearTime);
    void Clear() { m_Buffer.clear(); }
    // The history was started anew at `at` (its damaged file set aside):
    // the rows raised until then are no longer in it, and the full copies
    // keep them in the day's file on the stick, ahead of the history's
    // rows. Emptying the whole history leaves none to keep.
    void HistoryStartedAnew(quint32 at) { m_StartedAnew = at; }
    void HistoryEmptied()
    {
        m_Buffer.clear();
        m_StartedAnew = 0;
    }
    const QList<StcAlarmItemText>& Buffer() const { return m_Buffer; }

    // Writes `earlier` (whole rows, line feeds included) and every row of
    // the history into `file` (a file made new, opened unbuffered for
    // writing); the rows of alarms in `active` stay in the buffer for their
    // clear. A file the stick does not take in full ends
    // after its last whole row, and the active rows then wait to be
    // appended. False then, and when the file is not open: nothing is
    // written and the active rows all wait to be appended.
    // A history that could not be read in full (its file damaged) leaves
    // the buffer as it was and says why in readError.
    bool DatabaseToUdisk(QFile& file, QSqlDatabase db, const QList<AlarmData>& alarms, const QList<quint16>& active,
                         const QList<QByteArray>& earlier = {}, QString* readError = nullptr);
    // Writes the changed rows of the buffer into `file` at `path` (opened
    // unbuffered for reading and writing; nothing when it is not open).
    // False when a row did not reach the stick: it stays changed for the
    // next export.
    bool BufferToUdisk(QFile& file, const QString& path);
    // Builds today's folder and file on the stick, following no link there,
    // and runs the full (true) or the incremental export, then syncs; false
    // when the export name is refused or the file could not be opened or
    // written in full.
    bool SaveDataToUdisk(bool full, const QString& exportName, const QDateTime& now, QSqlDatabase db,
                         const QList<AlarmData>& alarms, const QList<quint16>& active);

private:
    // Whether file holds row (length bytes) at its offset, as it was
    // written while active or with its end.
    static bool HoldsRow(QFile& file, const StcAlarmItemText& row, int length);
    // Every kept row is appended again at the next export.
    void WriteAllAgain();
    // The rows of the day's file the copy replaces raised until the history was
    // started anew that the history does not hold: a history row of that
    // time takes out the file's same row, or else its row of the same
    // start and text still open there (the stick missed its clear).
    QList<QByteArray> EarlierRows(const StickFiles::WholeFile& copy, QSqlDatabase db,
                                  const QList<AlarmData>& alarms) const;

    QList<StcAlarmItemText> m_Buffer;
    QString m_OffsetFile;   // the file the buffer's offsets are in
    quint32 m_StartedAnew = 0;   // 0: not started anew
};

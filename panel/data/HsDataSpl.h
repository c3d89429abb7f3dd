#pragma once
// History-data sampling. The groups of the HsParam file are sampled from
// the registers once a second on the timer thread (every period, or when
// the group's trigger bit says so), buffered, and written into one table a
// group, HsData<n> of HsData.db in the database folder (HsDataSchema), which
// is kept below the group's row limit. The GUI thread clears tables on request;
// a thread of the sampler's own copies them to a USB stick in full when a
// stick comes; the timer thread appends every second's rows to the stick
// while the project asks for it.
//
// A row holds only what devices delivered: a group whose items' device has
// not delivered them since the group's last due second stores no row for
// it (the tables and the chart show a gap), and a trigger bit no device
// delivered releases nothing. A second's rows that the database does not
// take (another connection holds it) stay buffered and are written with
// the next second's, for RetryMinutes at most.
//
// SQLite connections belong to the thread that opened them: every thread
// that touches the database gets a connection of its own on the same file
// with a busy timeout (Database()), and the two writers (the sampling pass
// and a clear) take turns under one lock, which also keeps the row counts
// true. The row counts are taken once at Init and followed from then on,
// so that no pass counts a table whole.
#include "KeptStatement.h"
#include "StcRegTriple.h"

#include <QAtomicInt>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

struct StcHsParam
{
    bool stopWhenFull = false;
    bool notify = false;
    bool periodic = true;
    qint16 interval = 0;
    StcRegTriple trigger;
    bool autoReset = false;
    qint32 sampleCount = 0;
    qint32 notifyThreshold = 0;
    StcRegTriple notifyBit;
    QList<StcRegTriple> items;
    // The file's bind placeholders, read and not used: the insert statement
    // takes its placeholders from the item count (HsDataSchema).
    QString placeholders;
    qint32 triggerCondition = 0;
    // per item
    QList<qint8> fractionDigits;
    QList<bool> scaling;
    QList<double> gains;
    QList<double> offsets;
};

class HsDataSpl : public QObject
{
    Q_OBJECT
public:
    // The pending clear request: none, every group, or group n - 1 for n.
    static constexpr quint16 NoClear = 0xFFFE;
    static constexpr quint16 ClearAll = 0xFFFF;
    // Rows a group buffers while saving is off (a full export runs).
    static constexpr int BufferRows = 25;
    // How long a pass waits for another connection's transaction.
    static constexpr int WriteWaitMs = 200;
    // Rows that could not be written are written at the next pass; those
    // that waited longer than this are dropped (and reported). A group
    // samples at most once a second, so its buffer holds that many rows then.
    static constexpr int RetryMinutes = 10;
    static constexpr int RetryRows = RetryMinutes * 60 + BufferRows;

    // One sampled row: start and end in milliseconds since 1970, the
    // values as the table stores them.
    struct StcHsDataItem
    {
        qint64 stime = 0;
        qint64 etime = 0;
        QStringList values;
        qint64 taken = 0;   // steady ms when sampled: its age for the retries
    };

    explicit HsDataSpl(QObject* parent = nullptr);
    ~HsDataSpl() override;

    // Reads <project folder>/HsParam, opens HsData.db and creates the
    // group tables; false when the file cannot be opened, is damaged or
    // lacks its end byte. A database that does not open leaves the panel
    // without history data and is no failure.
    bool Init();
    bool Init(QDataStream& stream);

    // No history-data group.
    bool IsHsParamEmpty() const { return m_Groups.isEmpty(); }
    const QList<StcHsParam>& Groups() const { return m_Groups; }
    bool DatabaseOpen() const { return m_Open; }

    // The calling thread's connection to HsData.db (opened on first use),
    // for the tables and charts that show the groups; a closed connection
    // when the database could not be opened.
    QSqlDatabase Database() const;
    // The select of a group's rows, newest first, that the history-data
    // tables run on the GUI thread's connection: prepared once for every
    // table of the group, forgotten before the database is set up again or
    // its connections go. GUI thread only.
    KeptStatement& NewestRows(quint16 group) const;

    // One sampling pass, once a second on the timer thread; `seconds` the
    // seconds of the clock it stands for (more than one when the thread was
    // held), which periodic groups count.
    void Refresh(int seconds = 1);
    void AddSampleBuff(quint16 group, qint64 stime, qint64 etime, const QStringList& values);
    // Writes the buffered rows in one transaction, signals every group and
    // hands the rows to the stick while the copy is on. When the database
    // takes none (another connection holds it), the rows stay buffered for
    // the next pass, RetryMinutes at most.
    void SampleBuffToDisk();

    // Posts a clear request (NoClear, ClearAll or group + 1), replacing a
    // pending one; EmptySql serves it on the GUI thread's 100 ms tick.
    static void SetEmpty(quint16 request);
    static quint16 PendingClear() { return s_EmptyNum; }
    void EmptySql();

    // A database file found damaged by a pass or a clear (its rows or
    // schema malformed, or no database at all) is set aside, as at Init,
    // and a new one started, into which the rows that waited meanwhile go:
    // the connections of every thread are closed on it first (the passes'
    // at their next second). Waits for a full copy under way. GUI thread,
    // on the 100 ms tick.
    void StartAnewIfDamaged();
    bool DamageFound() const { return m_Damaged; }

    // Buffered rows reach the database only while saving is on.
    void SetSaveHistoryData(bool on);
    // The full copy of every group's table to the stick (saving off).
    void SavaDataToUdisk();
    // The full copy as the host makes it when a stick comes: on a thread of
    // its own, so that a large history never holds up the screen; saving is
    // off meanwhile and on again once it has ended. A copy asked for while
    // one runs follows it once; a clear request waits for its end. GUI
    // thread.
    void StartFullCopy();
    bool FullCopyRunning() const { return m_Copying; }
    // A stick left in at start waits for its full copy until the first
    // frame is up: the seconds committed meanwhile reach it with that copy,
    // not as a day file of their own under the copy's name (or appended to
    // an older copy). Off again once a full copy has ended. Off at start
    // (no stick in, or it went before the first frame): the stick put in
    // next waits for its own full copy, even before a pass has looked for
    // one. GUI thread.
    void SetFullCopyDue(bool due)
    {
        m_CopyDue = due;
        if (!due)
            NoteStickGone(m_FullCopies);
    }
    // The host saw the stick go: the next one put in gets no second's rows
    // before its full copy has begun, even when it came back before a pass
    // looked. GUI thread.
    void StickRemoved() { NoteStickGone(m_FullCopies); }
    // Appends a group's lines to its file of the day on the stick.
    void SavaDataToUdisk(quint16 group, const QStringList& lines);

    // The attribute words of the listed items of a group; an invalid group
    // leaves attributes as they were.
    void GetDataType(quint16 group, QVector<quint16>& attributes, const QVector<quint8>& items) const;

    // The stored text of an item's value: value class 4 in fixed notation
    // with the item's decimals, the others rounded (halves up) with the
    // decimals' point set into the digits.
    static QString FormatValue(double value, int valueClass, int decimals);

    // The clock the sampler stamps its rows and files with (tests set it).
    void SetClock(std::function<QDateTime()> clock) { m_Clock = std::move(clock); }
    // The steady milliseconds that age rows waiting for the database, which
    // a clock set forward or back does not move (tests set it).
    void SetSteadyClock(std::function<qint64()> steady) { m_Steady = std::move(steady); }
    // The used share of the database partition in per cent (tests set it).
    void SetCapacity(std::function<int()> usedPercent) { m_UsedPercent = std::move(usedPercent); }
    // Where a sampling pass and a full copy meet, told to tests that put
    // them in an order: a pass has written its second and not committed it
    // yet (on the pass's thread); a full copy waits for such a pass to end;
    // a full copy has begun to read (on the copy's thread). Set while no
    // copy runs; the passes may.
    enum class Meeting { PassWritten, CopyWaits, CopyReads };
    void SetMeetingHook(std::function<void(Meeting)> hook)
    {
        QMutexLocker lock(&m_WriteLock);
        m_Meeting = std::move(hook);
    }
    // The export folder of the day, empty when the project's folder name
    // could leave the stick.
    QString ExportFolder() const;
    // The number of the group's file of the day that its seconds are
    // appended to: the last full copy's.
    int ExportFileNumber(int group) const;
    qint64 RowCount(int group) const;

Q_SIGNALS:
    void signalHsChange(quint16 group);

private:
    // The sampling state of a group, touched by the timer thread only.
    struct GroupState
    {
        quint16 periodCounter = 0;
        bool edgeStarted = false;
        qint64 edgeStart = 0;
        bool lastTrigger = false;
        // DeliveryMark() at the group's last due second (a triggered
        // group's: the previous look that found its trigger answered), at
        // the last look at its trigger bit and at the last look that found
        // it answered
        quint64 itemsSeen = 0;
        quint64 triggerSeen = 0;
        quint64 triggerCame = 0;
        // the last due second stored no row: no device delivered its values
        bool starved = false;
    };

    bool ReadScaling(QDataStream& stream, StcHsParam& group);
    // The calling thread's connection name, and its close (no statement
    // of it may be left).
    QString ConnectionName() const;
    void CloseConnection() const;
    void OpenDatabase();
    // The write-ahead log and every group's table, made where missing.
    void MakeTables(QSqlDatabase& db);
    void CreateTable(QSqlDatabase& db, int group);
    void TakeItemsAsText(QSqlDatabase& db, int group);
    // Whether the group is due this pass of `seconds` seconds (a trigger
    // edge's state moves).
    bool Due(int group, int seconds);
    // Whether every item's device delivered its value since the group's
    // last due second, for a triggered group since its trigger's previous
    // answer (the panel's own registers always are); moves the group's
    // mark on.
    bool ItemsDelivered(int group);
    QString ItemText(const StcHsParam& group, int item) const;
    // Deletes the group's oldest row; the count follows.
    void DeleteOldest(QSqlDatabase& db, int group);
    // The stick's parts of the day's export file (export name, date,
    // file), empty when the export name could leave the stick.
    QStringList ExportParts(const QString& file) const;
    QString DayFileName(int group, int number) const;
    // Where the parts name a file on the stick.
    static QString StickPath(const QStringList& parts);
    bool OpenExportFile(QFile& file, const QStringList& parts, QIODevice::OpenMode mode) const;
    // Says once that the export file the parts name could not be opened.
    static void WarnNotOpened(const QStringList& parts);
    QString HeaderLine(int group) const;
    void Sync() const;
    // After a write the database refused: the rows wait, the oldest
    // dropped past RetryMinutes.
    void KeepForRetry(const QString& problem);
    void FullCopyEnded();
    // Begins the full copy's read of every table on `db` (when open) once
    // no pass is under way, and counts the copy.
    void BeginCopyRead(QSqlDatabase& db);
    // Whether the seconds' rows may be appended to the stick whose marker
    // is there: not to a stick put in since the last full copy began,
    // which that copy has yet to reach. Timer thread.
    bool StickCopied();
    void NoteStickGone(int fullCopies);

    QList<StcHsParam> m_Groups;
    QVector<GroupState> m_States;
    QVector<QVector<StcHsDataItem>> m_Buffers;
    bool m_Open = false;
    std::atomic<bool> m_Save{true};
    std::atomic<bool> m_CopyDue{false};
    // Per group: the groups' copies of a day need not be as many (a group
    // the project gained that day, files taken off the stick). Written by
    // the full copy while a sampling pass may still append.
    QVector<QAtomicInt> m_FileNumbers;
    // The full copies begun, and their number when the stick was last
    // seen gone (-1: never, a stick in since the start is m_CopyDue's).
    std::atomic<int> m_FullCopies{0};
    std::atomic<int> m_CopiesWhenGone{-1};
    // Held by each writer of the tables: a sampling pass, a clear.
    mutable QRecursiveMutex m_WriteLock;
    QVector<qint64> m_RowCounts;   // under m_WriteLock
    // Since when (steady ms) the writes fail; false while they succeed.
    // Under m_WriteLock.
    bool m_Failing = false;
    qint64 m_FailingSince = 0;
    // A pass or a clear found the file damaged: no connection opens on it
    // until the GUI thread has set it aside. Why, and whether the passes'
    // connection is closed on it, under m_WriteLock.
    std::atomic<bool> m_Damaged{false};
    QString m_Damage;
    bool m_PassesLetGo = false;
    QString m_ConnectionPrefix;
    mutable QMutex m_ConnectionLock;
    mutable QStringList m_Connections;
    mutable std::map<quint16, std::unique_ptr<KeptStatement>> m_NewestRows;
    std::function<QDateTime()> m_Clock;
    std::function<qint64()> m_Steady;
    std::function<int()> m_UsedPercent;
    std::function<void(Meeting)> m_Meeting;
    // The thread of the full copies, made at the first; its object runs them.
    QThread* m_CopyThread = nullptr;
    QObject* m_Copier = nullptr;
    bool m_Copying = false;     // GUI thread
    bool m_CopyAgain = false;   // GUI thread

    static quint16 s_EmptyNum;
};

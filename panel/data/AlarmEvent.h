#pragma once
// The alarm engine: the alarms of the AlarmParam file, checked on the
// 100 ms scan, the list of the active ones (newest first), and the history
// of raises and clears in the table HsAlarm of HsAlarm.db in the database
// folder, where the operator acknowledges open rows and deletes closed
// ones. The history keeps at most 10000 rows and gives up its oldest row
// for a new one while the disk is more than 94 % full. Rows left open when
// the panel went down are closed with the start time. Everything runs on
// the GUI thread.
#include "ActiveAlarms.h"
#include "AlarmData.h"
#include "AlarmExport.h"
#include "KeptStatement.h"

#include <QDataStream>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <functional>

class QSqlQuery;

class AlarmEvent : public ActiveAlarms
{
public:
    static constexpr int MaxWatchRegisters = AlarmData::MaxWatch;
    static constexpr int MaxHistoryRows = 10000;
    static constexpr int FullDiskPercent = 94;
    static constexpr quint16 AllAlarms = 0xFFFF;

    ~AlarmEvent() override;

    // Reads <project folder>/AlarmParam and opens the history; false when
    // the file cannot be opened, is damaged or lacks its end byte. A history
    // that does not open leaves the alarms unwatched without failing.
    bool Init();
    bool Init(QDataStream& stream);
    // Opens <database folder>/HsAlarm.db and closes the rows left open.
    void OpenDatabase();

    // One scan: true when an alarm was raised or cleared (by the scan, or
    // by emptying all the history since the last scan), or the project
    // language changed since the last scan.
    bool Refresh();
    // Acknowledges (true) the open rows, or deletes (false) the closed rows,
    // of the acknowledge list.
    bool UpdateAckAlarm(bool acknowledge);
    // Deletes the history of one alarm, or of all with AllAlarms (which also
    // clears every alarm; those still true come again at their next check).
    void EmptySql(quint16 number);
    // The history's copy on the USB stick: in full (true, when a stick was
    // plugged in) or the rows that changed.
    void SaveDataToUdisk(bool full);
    const AlarmExport& Export() const { return m_Export; }
    // True once after EmptySql deleted rows.
    bool ToEmpty();

    void SetAckAlarmList(const QList<int>& ids) { m_AckList = ids; }
    QList<int> GetAckAlarmList() const { return m_AckList; }
    void SetNeedUpHsTable(bool need) { m_NeedUpHsTable = need; }
    bool GetNeedUpHsTable() const { return m_NeedUpHsTable; }

    // Whether the project opens a pop-up window while alarms are active, and
    // which.
    bool HasAlarmDialog() const { return m_PopupOn; }
    qint16 AlarmDialog() const { return m_PopupWindow; }
    const QList<AlarmData>& Alarms() const { return m_Alarms; }
    // The numbers of the active alarms, the newest first.
    QList<quint16> GetAlarmIdList() const override { return m_Active; }
    // Whether the set of active alarms changed since a scrolling alarm bar
    // last looked: the scan's caller sets it, the first bar to see it clears it.
    bool GetAlarmChange() const { return m_AlarmChange; }
    void SetAlarmChange(bool changed) { m_AlarmChange = changed; }
    // The alarm of that number; null for a number the project has not.
    const AlarmData* Alarm(quint16 number) const
    {
        return number < m_Alarms.size() ? &m_Alarms.at(number) : nullptr;
    }
    QSqlDatabase GetAlarmDB() const { return m_Db; }
    // The history rows of the history alarm tables, newest raise first,
    // rows of one second too; run on GetAlarmDB(). Reading the rows leaves
    // the engine as it is.
    KeptStatement& NewestHistory() const { return m_NewestHistory; }
    bool Configured() const { return m_Configured; }

    // The disk use of the database folder in percent; tests give their own.
    // An empty function gives the folder's file system figure back.
    void SetUsedSpaceSource(std::function<int()> source) { m_UsedSpace = std::move(source); }
    // The share of the file system holding `path` that is in use, in
    // percent, as df gives it; -1 when it cannot be told.
    static int UsedPercent(const QString& path);

private:
    void Reset();
    int UsedSpacePercent() const;
    // False when the history could not take them (the caller rolls back).
    bool StoreRaises(const QList<quint16>& raised, quint32 now);
    bool StoreClears(const QList<quint16>& cleared, quint32 now);
    // Stores in one transaction; a history found damaged is started anew
    // (StartHistoryAnew) and the store made there (told so by its argument).
    bool Kept(const std::function<bool(bool anew)>& store, const QList<quint16>& pendingRaises,
              const QList<quint16>& cleared);
    // Acknowledges or deletes the rows of these ids in one batch.
    bool AckRows(bool acknowledge, const QList<int>& ids);
    void CreateTable();
    // Sets the damaged history aside, as at the start, and opens the
    // active alarms' rows in the new one, so that their ends and
    // acknowledgements have a row to land in: those active before this
    // scan (less the raises still to be stored) and those it cleared.
    bool StartHistoryAnew(const QSqlError& error, const QList<quint16>& pendingRaises,
                          const QList<quint16>& cleared);
    // Inserts an open row (unacknowledged, its watch values as they are)
    // for each of `alarms`, raised at raiseTime(alarm), in one batch, and
    // notes each alarm's row id.
    bool InsertOpenRows(QSqlQuery& query, const QList<quint16>& alarms,
                        const std::function<quint32(quint16)>& raiseTime);

    bool m_Configured = false;
    bool m_PopupOn = false;
    qint16 m_PopupWindow = -1;
    QList<AlarmData> m_Alarms;
    QList<quint16> m_Active;
    QList<int> m_AckList;
    bool m_AlarmChange = false;
    bool m_NeedUpHsTable = false;
    bool m_Emptied = false;
    // EmptySql(AllAlarms) ended active alarms since the last scan
    bool m_ClearedAll = false;
    int m_Language = 0;
    QSqlDatabase m_Db;
    // What a store met when it failed, for the damage check.
    QSqlError m_StoreError;
    mutable KeptStatement m_NewestHistory{
        QStringLiteral("select stime, etime, alarm as message, alarm, id, ackType, data0, data1, data2, data3, data4, "
                       "data5, data6, data7 from HsAlarm"),
        QStringLiteral("stime desc, id desc"), QStringLiteral("stime"), KeptStatement::Columns::Named};
    std::function<int()> m_UsedSpace;
    AlarmExport m_Export;
};

extern AlarmEvent g_AlarmEvent;

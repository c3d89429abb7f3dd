#include "AlarmEvent.h"

#include "DamagedDatabase.h"
#include "MissingTable.h"
#include "PanelClock.h"
#include "PanelLog.h"
#include "ParamFile.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "StreamValues.h"
#include "Utility.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>
#include <sys/statvfs.h>

AlarmEvent g_AlarmEvent;

namespace AlarmEventFile {

// Kind, scan time, register, two empty variants, colour, empty list, jump.
constexpr int MinRecordBytes = 1 + 2 + 6 + 2 * 5 + 11 + 4 + 4 + 4;
// One watch register: attribute, address and send code.
constexpr int WatchBytes = 6;
const char* const Connection = "HsAlarmcon";

bool ReadAlarm(QDataStream& stream, AlarmData& alarm)
{
    stream >> alarm.condition >> alarm.scanTime >> alarm.alarmRegister;
    StreamValues::ReadVariant(stream, alarm.firstValue);
    StreamValues::ReadVariant(stream, alarm.secondValue);
    stream >> StreamRead::Checked(alarm.textColour);
    StreamRead::ReadStringList(stream, alarm.messages);
    qint32 watches = 0;
    stream >> alarm.jump >> alarm.jumpKind >> alarm.jumpTarget >> watches;
    if (stream.status() != QDataStream::Ok || watches < 0
        || !StreamRead::CountFits(stream, quint64(watches), WatchBytes))
        return false;
    // A longer watch list is taken as none, but its entries are read all the
    // same: the next alarm starts after them.
    for (qint32 i = 0; i < watches; ++i) {
        StcRegTriple watch;
        stream >> watch;
        if (watches <= AlarmEvent::MaxWatchRegisters)
            alarm.watchRegisters.append(watch);
    }
    alarm.watchValues.fill(0.0, alarm.watchRegisters.size());
    return stream.status() == QDataStream::Ok;
}

} // namespace AlarmEventFile

AlarmEvent::~AlarmEvent()
{
    m_NewestHistory.Forget();
    m_Db.close();
}

void AlarmEvent::Reset()
{
    m_Configured = false;
    m_Alarms.clear();
    m_Active.clear();
    m_PopupOn = false;
    m_PopupWindow = -1;
    m_AlarmChange = false;
    m_Emptied = false;
    m_ClearedAll = false;
}

bool AlarmEvent::Init()
{
    Reset();
    if (!ParamFile::Read(QStringLiteral("AlarmParam"), [this](QDataStream& stream) { return Init(stream); }))
        return false;
    if (m_Configured)
        OpenDatabase();
    return true;
}

bool AlarmEvent::Init(QDataStream& stream)
{
    Reset();
    bool configured = false;
    quint16 count = 0;
    stream >> configured >> m_PopupOn >> m_PopupWindow >> count;
    if (stream.status() != QDataStream::Ok
        || !StreamRead::CountFits(stream, configured ? count : 0, AlarmEventFile::MinRecordBytes))
        return false;
    for (int i = 0; configured && i < count; ++i) {
        AlarmData alarm;
        if (!AlarmEventFile::ReadAlarm(stream, alarm))
            return false;
        m_Alarms.append(alarm);
    }
    if (!ParamFile::ReadEnd(stream))
        return false;
    m_Configured = configured && !m_Alarms.isEmpty();
    return true;
}

void AlarmEvent::OpenDatabase()
{
    const QString connection = QString::fromLatin1(AlarmEventFile::Connection);
    m_Db = QSqlDatabase::contains(connection) ? QSqlDatabase::database(connection, false)
                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    m_NewestHistory.Forget();
    m_Db.close();
    m_Db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsAlarm.db"));
    if (!m_Db.open()) {
        m_Configured = false;
        return;
    }
    DamagedDatabase::StartAnewIfDamaged(m_Db, PanelClock::Now());
    // The history lacks the rows raised until it was last started anew, at
    // this start or while the panel ran before it: the full copies keep
    // them from the stick's day file, after a restart too.
    const QDateTime anew = DamagedDatabase::LastSetAside(m_Db.databaseName());
    m_Export.HistoryStartedAnew(anew.isValid() ? quint32(anew.toSecsSinceEpoch()) : 0);
    CreateTable();
    QSqlQuery query(m_Db);
    // Every alarm starts cleared: a row left open when the panel went down
    // would never close, so it ends now.
    query.prepare(QStringLiteral("update HsAlarm set etime = ? where etime is NULL"));
    query.addBindValue(quint32(PanelClock::Second()));
    query.exec();
}

void AlarmEvent::CreateTable()
{
    QSqlQuery(m_Db).exec(QStringLiteral("create table if not exists HsAlarm(id INTEGER PRIMARY KEY autoincrement, "
                                        "stime INT8,etime INT8,alarm INT4 NOT NULL, ackType INT4, data0 TEXT, data1 "
                                        "TEXT, data2 TEXT, data3 TEXT, data4 TEXT, data5 TEXT, data6 TEXT, data7 "
                                        "TEXT)"));
}

bool AlarmEvent::Kept(const std::function<bool(bool anew)>& store, const QList<quint16>& pendingRaises,
                      const QList<quint16>& cleared)
{
    m_StoreError = QSqlError();
    m_Db.transaction();
    if (store(false) && m_Db.commit())
        return true;
    const QSqlError error = m_StoreError.isValid() ? m_StoreError : m_Db.lastError();
    m_Db.rollback();
    // Damage that arose while the panel runs, or a table that a full disk
    // kept from being made at the start, would lose every later raise and
    // clear with these.
    bool anew = false;
    if (MissingTable::Is(error))
        CreateTable();
    else if (DamagedDatabase::IsDamage(error) && StartHistoryAnew(error, pendingRaises, cleared))
        anew = true;
    else
        return false;
    m_Db.transaction();
    if (store(anew) && m_Db.commit())
        return true;
    m_Db.rollback();
    return false;
}

bool AlarmEvent::StartHistoryAnew(const QSqlError& error, const QList<quint16>& pendingRaises,
                                  const QList<quint16>& cleared)
{
    m_NewestHistory.Forget();
    if (DamagedDatabase::StartAnew(m_Db, error.text(), PanelClock::Now()).isEmpty())
        return false;
    m_Export.HistoryStartedAnew(quint32(PanelClock::Second()));
    CreateTable();
    QList<quint16> open = cleared;
    for (quint16 number : qAsConst(m_Active))
        if (!pendingRaises.contains(number) && !open.contains(number))
            open << number;
    if (open.isEmpty())
        return true;
    // the acknowledgements stayed in the damaged file: they are open again
    QSqlQuery query(m_Db);
    return InsertOpenRows(query, open, [this](quint16 number) { return m_Alarms.at(number).raiseTime; });
}

bool AlarmEvent::InsertOpenRows(QSqlQuery& query, const QList<quint16>& alarms,
                                const std::function<quint32(quint16)>& raiseTime)
{
    QVariantList stimes, numbers, acks;
    QVariantList data[AlarmData::MaxWatch];
    for (quint16 number : alarms) {
        stimes << raiseTime(number);
        numbers << number;
        acks << 0;
        for (int i = 0; i < AlarmData::MaxWatch; ++i)
            data[i] << m_Alarms.at(number).GetWatchValue(i);
    }
    // a statement that does not prepare keeps its own error (no table)
    if (!query.prepare(QStringLiteral("insert into HsAlarm(stime,etime,alarm,ackType,data0,data1,data2,data3,data4,"
                                      "data5,data6,data7) values(?,NULL,?,?,?,?,?,?,?,?,?,?)")))
        return false;
    query.addBindValue(stimes);
    query.addBindValue(numbers);
    query.addBindValue(acks);
    for (const QVariantList& values : data)
        query.addBindValue(values);
    if (!query.execBatch())
        return false;
    // the rows of one batch take the ids that follow each other
    const qint64 last = query.lastInsertId().toLongLong();
    for (int i = 0; i < alarms.size(); ++i)
        m_Alarms[alarms.at(i)].rowId = last - (alarms.size() - 1) + i;
    return true;
}

int AlarmEvent::UsedPercent(const QString& path)
{
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(path).constData(), &fs) != 0 || fs.f_blocks == 0)
        return -1;
    const double used = double(fs.f_blocks - fs.f_bfree);
    const double usable = used + double(fs.f_bavail);
    return usable > 0 ? int(used * 100.0 / usable + 0.5) : -1;
}

int AlarmEvent::UsedSpacePercent() const
{
    return m_UsedSpace ? m_UsedSpace() : UsedPercent(Utility::s_DataBasePath);
}

bool AlarmEvent::StoreRaises(const QList<quint16>& raised, quint32 now)
{
    QSqlQuery query(m_Db);
    int rows = 0;
    if (query.exec(QStringLiteral("select count(*) from HsAlarm")) && query.next())
        rows = query.value(0).toInt();
    const int after = rows + raised.size();
    int oldest = 0;
    if (after > MaxHistoryRows)
        oldest = after - MaxHistoryRows;
    else if (after < MaxHistoryRows && UsedSpacePercent() > FullDiskPercent)
        oldest = 1;
    if (oldest > 0) {
        const bool prepared =
            query.prepare(QStringLiteral("delete from HsAlarm where id in (select id from HsAlarm order by id limit ?)"));
        query.addBindValue(oldest);
        if (!prepared || !query.exec()) {
            m_StoreError = query.lastError();
            return false;
        }
    }
    if (InsertOpenRows(query, raised, [now](quint16) { return now; }))
        return true;
    m_StoreError = query.lastError();
    return false;
}

bool AlarmEvent::StoreClears(const QList<quint16>& cleared, quint32 now)
{
    QVariantList etimes, numbers, stimes;
    for (quint16 number : cleared) {
        etimes << now;
        numbers << number;
        stimes << m_Alarms.at(number).raiseTime;
    }
    QSqlQuery query(m_Db);
    if (!query.prepare(QStringLiteral("update HsAlarm set etime = ? where etime is NULL and alarm = ? and stime = ?"))) {
        m_StoreError = query.lastError();
        return false;
    }
    query.addBindValue(etimes);
    query.addBindValue(numbers);
    query.addBindValue(stimes);
    if (query.execBatch())
        return true;
    m_StoreError = query.lastError();
    return false;
}

bool AlarmEvent::Refresh()
{
    if (!m_Configured)
        return false;
    const quint32 now = quint32(PanelClock::Second());
    const bool toStick = g_PublicFnc.GetIsHisAlarmStorage();
    const bool stick = toStick && QFile::exists(Utility::s_UdiskFilePath);
    QList<quint16> raised;
    QList<quint16> cleared;
    for (int number = 0; number < m_Alarms.size(); ++number) {
        AlarmData& alarm = m_Alarms[number];
        if (!alarm.Check())
            continue;
        if (alarm.raised) {
            m_Active.prepend(quint16(number));
            alarm.raiseTime = now;
            raised << quint16(number);
            if (stick)
                m_Export.Raised(number, now, alarm.GetText());
        } else {
            m_Active.removeOne(quint16(number));
            cleared << quint16(number);
            m_Export.Cleared(number, alarm.raiseTime, now);
        }
    }
    bool changed = !raised.isEmpty() || !cleared.isEmpty();
    if (changed) {
        // Raises and clears are kept or rolled back each by itself: the
        // oldest rows deleted to make room go back with raises that the disk
        // could not take, and clears it took are kept all the same (their
        // alarms are never cleared again).
        bool stored = raised.isEmpty() || Kept([&](bool) { return StoreRaises(raised, now); }, raised, cleared);
        if (!stored)
            for (quint16 number : qAsConst(raised))
                m_Alarms[number].rowId = -1;
        stored = (cleared.isEmpty() || Kept([&](bool) { return StoreClears(cleared, now); }, {}, cleared)) && stored;
        if (!stored) {
            WarnOnce(lcData(), QStringLiteral("alarm history not stored (the disk is full or failing): raises or "
                                              "clears of this scan are shown but missing from the history"));
        }
        if (stick)
            SaveDataToUdisk(false);
        else if (toStick)
            m_Export.Clear();
    }
    if (m_ClearedAll) {
        m_ClearedAll = false;
        changed = true;
    }
    const int language = g_PublicFnc.GetLanguage();
    if (language != m_Language) {
        m_Language = language;
        changed = true;
    }
    return changed;
}

bool AlarmEvent::AckRows(bool acknowledge, const QList<int>& ids)
{
    QVariantList bound, ones;
    for (int id : ids) {
        bound << id;
        ones << 1;
    }
    QSqlQuery query(m_Db);
    if (acknowledge) {
        // only the rows of alarms still active are acknowledged
        query.prepare(QStringLiteral("update HsAlarm set ackType = ? where etime is NULL and  id = ?"));
        query.addBindValue(ones);
    } else {
        // only the rows of alarms that have cleared are deleted
        query.prepare(QStringLiteral("delete from HsAlarm where etime NOT NULL and  id = ? "));
    }
    query.addBindValue(bound);
    if (query.execBatch())
        return true;
    m_StoreError = query.lastError();
    return false;
}

bool AlarmEvent::UpdateAckAlarm(bool acknowledge)
{
    if (!m_Configured)
        return false;
    // The open rows listed are those of active alarms, which a history
    // started anew on damage holds again under ids of its own; the closed
    // rows listed stay behind in the damaged file.
    QList<quint16> listed;
    for (quint16 number : qAsConst(m_Active))
        if (m_Alarms.at(number).rowId >= 0 && m_AckList.contains(int(m_Alarms.at(number).rowId)))
            listed << number;
    return Kept(
        [&](bool anew) {
            if (!anew)
                return AckRows(acknowledge, m_AckList);
            if (!acknowledge)
                return true;
            QList<int> ids;
            for (quint16 number : qAsConst(listed))
                ids << int(m_Alarms.at(number).rowId);
            return AckRows(true, ids);
        },
        {}, {});
}

void AlarmEvent::EmptySql(quint16 number)
{
    if (!m_Db.isOpen())
        return;
    // A history found damaged is started anew, and emptied there: its rows
    // would stay otherwise, in a file whose damage the next raise or clear
    // need not meet.
    const auto empty = [this](const QString& statement, const QVariant& alarm) {
        Kept(
            [&](bool) {
                QSqlQuery query(m_Db);
                query.prepare(statement);
                if (alarm.isValid())
                    query.addBindValue(alarm);
                if (query.exec())
                    return true;
                m_StoreError = query.lastError();
                return false;
            },
            {}, {});
    };
    if (number == AllAlarms) {
        for (AlarmData& alarm : m_Alarms)
            alarm.raised = false;
        // The buzzer, the pop-up window and the alarm bar follow the active
        // list only after a scan that changed it: the next scan says so
        // even when no alarm comes back (its device silent, its check not
        // due, its condition gone meanwhile).
        m_ClearedAll = m_ClearedAll || !m_Active.isEmpty();
        m_Active.clear();
        // no alarm is active: a history started anew holds no row, and
        // the stick's copy keeps none of before either
        empty(QStringLiteral("delete from HsAlarm"), QVariant());
        m_Export.HistoryEmptied();
        m_Emptied = true;
    } else if (number < m_Alarms.size()) {
        empty(QStringLiteral("delete from HsAlarm where alarm = ?"), number);
        m_Emptied = true;
    }
}

bool AlarmEvent::ToEmpty()
{
    const bool emptied = m_Emptied;
    m_Emptied = false;
    return emptied;
}

void AlarmEvent::SaveDataToUdisk(bool full)
{
    m_Export.SaveDataToUdisk(full, g_PublicFnc.GetHisAlarmUDiskName(), PanelClock::Now(), m_Db, m_Alarms, m_Active);
}

#include "HsDataSpl.h"

#include "DamagedDatabase.h"
#include "DataAccess.h"
#include "HsDataSchema.h"
#include "MissingTable.h"
#include "PanelLog.h"
#include "ParamFile.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "LocalTimeText.h"
#include "StickFiles.h"
#include "StickRows.h"
#include "Utility.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>
#include <QDebug>
#include <cmath>

namespace HsDataSplFile {
// The fixed fields of a group, an empty item list and an empty text.
constexpr int MinRecordBytes = 3 + 2 + 6 + 1 + 4 + 4 + 6 + 4 + 4;
constexpr int TripleBytes = 6;
// Above this share of the database partition in use, every due group
// first makes room.
constexpr int FullPartitionPercent = 94;
constexpr int FloatClass = 4;
constexpr int BitClass = 6;
} // namespace HsDataSplFile

quint16 HsDataSpl::s_EmptyNum = HsDataSpl::NoClear;

HsDataSpl::HsDataSpl(QObject* parent)
    : QObject(parent)
    , m_ConnectionPrefix(QStringLiteral("HsDataCon-%1").arg(quintptr(this), 0, 16))
    , m_Clock([] { return QDateTime::currentDateTime(); })
    , m_Steady([] {
        static const QElapsedTimer steady = [] {
            QElapsedTimer started;
            started.start();
            return started;
        }();
        return steady.elapsed();
    })
    , m_UsedPercent([] { return PublicFnc::GetUsedCapacityPercentage(); })
{
}

HsDataSpl::~HsDataSpl()
{
    // a copy under way ends first: it reads through a connection of its own
    if (m_CopyThread) {
        m_CopyThread->quit();
        m_CopyThread->wait();
        delete m_Copier;
    }
    // no statement outlives the connection it runs on
    m_NewestRows.clear();
    QMutexLocker lock(&m_ConnectionLock);
    for (const QString& name : qAsConst(m_Connections))
        QSqlDatabase::removeDatabase(name);
}

bool HsDataSpl::Init()
{
    m_Groups.clear();
    m_Open = false;
    m_NewestRows.clear();
    if (!ParamFile::Read(QStringLiteral("HsParam"), [this](QDataStream& stream) { return Init(stream); }))
        return false;
    OpenDatabase();
    if (!m_Open)
        s_EmptyNum = NoClear;
    return true;
}

bool HsDataSpl::Init(QDataStream& stream)
{
    m_Groups.clear();
    bool enabled = false;
    qint32 count = 0;
    stream >> enabled >> count;
    if (stream.status() != QDataStream::Ok || count < 0
        || !StreamRead::CountFits(stream, quint64(count), HsDataSplFile::MinRecordBytes))
        return false;
    QList<StcHsParam> groups;
    for (qint32 i = 0; i < count; ++i) {
        StcHsParam group;
        stream >> group.stopWhenFull >> group.notify >> group.periodic >> group.interval >> group.trigger
            >> group.autoReset >> group.sampleCount >> group.notifyThreshold >> group.notifyBit;
        if (!ParamFile::ReadCounted(stream, group.items, HsDataSplFile::TripleBytes))
            return false;
        stream >> group.placeholders;
        if (stream.status() != QDataStream::Ok)
            return false;
        groups.append(group);
    }
    // every list below has one entry per group
    QList<qint32> conditions;
    if (!ParamFile::ReadCounted(stream, conditions, 4) || conditions.size() != groups.size())
        return false;
    qint32 scalingCount = 0;
    stream >> scalingCount;
    if (stream.status() != QDataStream::Ok || scalingCount != groups.size())
        return false;
    for (int i = 0; i < groups.size(); ++i) {
        groups[i].triggerCondition = conditions.at(i);
        if (!ReadScaling(stream, groups[i]))
            return false;
    }
    if (!ParamFile::ReadEnd(stream))
        return false;
    m_Groups = groups;
    m_States = QVector<GroupState>(groups.size());
    m_Buffers = QVector<QVector<StcHsDataItem>>(groups.size());
    m_RowCounts = QVector<qint64>(groups.size(), 0);
    m_FileNumbers = QVector<QAtomicInt>(groups.size());
    return true;
}

bool HsDataSpl::ReadScaling(QDataStream& stream, StcHsParam& group)
{
    // the gains and offsets are floats written in the stream's double form
    QList<float> gains, offsets;
    if (!ParamFile::ReadCounted(stream, group.fractionDigits, 1) || !ParamFile::ReadCounted(stream, group.scaling, 1)
        || !ParamFile::ReadCounted(stream, gains, 8) || !ParamFile::ReadCounted(stream, offsets, 8))
        return false;
    group.gains.clear();
    group.offsets.clear();
    for (float gain : gains)
        group.gains.append(gain);
    for (float offset : offsets)
        group.offsets.append(offset);
    return true;
}

// ---- The database ----

QString HsDataSpl::ConnectionName() const
{
    // each thread is numbered once, so that a thread made later at the
    // address of an ended one does not meet that one's connection
    static std::atomic<int> s_Threads{0};
    thread_local const int thread = ++s_Threads;
    return m_ConnectionPrefix + QStringLiteral("-%1").arg(thread);
}

void HsDataSpl::CloseConnection() const
{
    const QString name = ConnectionName();
    if (QSqlDatabase::contains(name))
        QSqlDatabase::database(name, false).close();
}

QSqlDatabase HsDataSpl::Database() const
{
    if (!m_Open)
        return QSqlDatabase();
    const QString name = ConnectionName();
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    {
        QMutexLocker lock(&m_ConnectionLock);
        m_Connections << name;
    }
    return HsDataSchema::Connection(name);
}

KeptStatement& HsDataSpl::NewestRows(quint16 group) const
{
    std::unique_ptr<KeptStatement>& kept = m_NewestRows[group];
    if (!kept)
        // Rows of one start time come as the start-time index holds them,
        // the newest row first; named, the order goes on from a row's key.
        kept = std::make_unique<KeptStatement>(
            QStringLiteral("select * from %1").arg(HsDataSchema::TableName(group)),
            QStringLiteral("stime desc, rowid desc"), QStringLiteral("stime"));
    return *kept;
}

void HsDataSpl::OpenDatabase()
{
    // a fresh emulator folder has no database folder yet
    QDir().mkpath(Utility::s_DataBasePath);
    m_Open = true;
    QSqlDatabase db = Database();
    if (!db.isOpen()) {
        m_Open = false;
        return;
    }
    DamagedDatabase::StartAnewIfDamaged(db, m_Clock());
    MakeTables(db);
}

void HsDataSpl::MakeTables(QSqlDatabase& db)
{
    // A table that shows a group keeps reading while the sampler writes:
    // with a write-ahead log neither waits for the other.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    for (int group = 0; group < m_Groups.size(); ++group)
        CreateTable(db, group);
}

void HsDataSpl::CreateTable(QSqlDatabase& db, int group)
{
    const QString table = HsDataSchema::TableName(group);
    const int items = m_Groups.at(group).items.size();
    QStringList wanted{QStringLiteral("stime"), QStringLiteral("etime")};
    for (int item = 0; item < items; ++item)
        wanted << HsDataSchema::ItemColumn(item);
    QSqlQuery query(db);
    QStringList present;
    bool numericItems = false;
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next()) {
        present << query.value(1).toString();
        if (present.size() > 2 && query.value(2).toString().compare(QLatin1String("TEXT"), Qt::CaseInsensitive) != 0)
            numericItems = true;
    }
    query.finish();
    if (present == wanted && numericItems)
        TakeItemsAsText(db, group);
    if (!present.isEmpty() && present != wanted) {
        // Left from an earlier project: every insert of this group would
        // fail. Its rows are kept under another name.
        QString aside = table + QLatin1Char('_') + m_Clock().toString(QStringLiteral("yyyyMMddhhmmss"));
        const QString stem = aside;
        QSqlQuery exists(db);
        exists.prepare(QStringLiteral("select count(*) from sqlite_master where name = ?"));
        for (int n = 2;; ++n) {
            exists.addBindValue(aside);
            if (!exists.exec() || !exists.next() || exists.value(0).toInt() == 0)
                break;
            aside = stem + QStringLiteral("_%1").arg(n);
        }
        exists.finish();
        query.exec(QStringLiteral("drop index if exists %1_stime").arg(table));
        if (query.exec(QStringLiteral("alter table %1 rename to %2").arg(table, aside)))
            qCWarning(lcData).noquote() << QStringLiteral("history table %1 had the columns %2 instead of %3: kept as "
                                                          "%4, a new %1 started")
                                               .arg(table, present.join(QLatin1Char(',')),
                                                    wanted.join(QLatin1Char(',')), aside);
        else
            qCWarning(lcData).noquote() << QStringLiteral("history table %1 has other columns than its group and "
                                                          "could not be set aside: its rows are not stored")
                                               .arg(table);
    }
    query.exec(HsDataSchema::CreateStatement(group, items));
    // the tables list their rows by start time, newest first
    query.exec(QStringLiteral("create index if not exists %1_stime on %1(stime)").arg(table));
    if (query.exec(QStringLiteral("select count(*) from %1").arg(table)) && query.next())
        m_RowCounts[group] = query.value(0).toLongLong();
}

void HsDataSpl::TakeItemsAsText(QSqlDatabase& db, int group)
{
    // A table made before the item columns were text columns turns the
    // texts of its rows into numbers (12.50 into 12.5): it is made again
    // with text columns and keeps its rows, in their order. Done once, in
    // one transaction: a failure (a full partition) leaves it as it was.
    const QString table = HsDataSchema::TableName(group);
    const QString made = table + QStringLiteral("_text");
    QSqlQuery query(db);
    const bool moved = db.transaction() && query.exec(QStringLiteral("drop table if exists %1").arg(made))
        && query.exec(HsDataSchema::CreateStatement(group, m_Groups.at(group).items.size())
                          .replace(QStringLiteral("exists %1(").arg(table), QStringLiteral("exists %1(").arg(made)))
        && query.exec(QStringLiteral("insert into %1 select * from %2 order by rowid").arg(made, table))
        && query.exec(QStringLiteral("drop table %1").arg(table))
        && query.exec(QStringLiteral("alter table %1 rename to %2").arg(made, table)) && db.commit();
    if (!moved) {
        const QString problem = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.rollback();
        qCWarning(lcData).noquote() << QStringLiteral("history table %1 keeps its numeric columns (%2): its values "
                                                      "may lose trailing zeros")
                                           .arg(table, problem);
    }
}

qint64 HsDataSpl::RowCount(int group) const
{
    QMutexLocker lock(&m_WriteLock);
    return group >= 0 && group < m_RowCounts.size() ? m_RowCounts.at(group) : 0;
}

void HsDataSpl::DeleteOldest(QSqlDatabase& db, int group)
{
    QSqlQuery query(db);
    // The first row written, not the first by start time (the start-time
    // index would give that one): after the clock is set back the rows of
    // the earlier times are the newest.
    if (query.exec(QStringLiteral("delete from %1 where rowid = (select min(rowid) from %1)").arg(HsDataSchema::TableName(group)))
        && query.numRowsAffected() > 0)
        m_RowCounts[group] = qMax<qint64>(0, m_RowCounts.at(group) - 1);
}

// ---- Sampling ----

bool HsDataSpl::Due(int index, int seconds)
{
    const StcHsParam& group = m_Groups.at(index);
    GroupState& state = m_States[index];
    if (group.periodic) {
        // A pass that stands for several seconds (the timer thread was held)
        // counts them, up to one interval, takes at most one row and keeps
        // the group's grid of seconds.
        const int interval = qMax<int>(1, group.interval);
        const int counted = state.periodCounter + qBound(1, seconds, interval);
        if (interval > counted) {
            state.periodCounter = quint16(counted);
            return false;
        }
        state.periodCounter = quint16(counted - interval);
        return true;
    }
    const StcRegTriple& t = group.trigger;
    // a trigger bit its device has not delivered since the last look
    // releases nothing and changes no state
    const quint64 mark = DeliveryMark();
    const bool delivered = DataDeliveredSince(t.address, t.attribute, state.triggerSeen);
    state.triggerSeen = mark;
    if (!delivered)
        return false;
    // The values a trigger releases must have come since its previous
    // answer, as fresh as the trigger itself: a block that fell silent long
    // ago holds no value of this second. (Since the previous answer rather
    // than the previous second: a poll round longer than a second still
    // brings every block in between.)
    state.itemsSeen = state.triggerCame;
    state.triggerCame = mark;
    const bool bit = DataRead<bool>(t.address, t.sendCode, t.attribute);
    switch (group.triggerCondition) {
    case 0:
    case 1: {
        // the auto-reset waits for the sample (Refresh): a request whose
        // values the device has not delivered stays set until they come
        return group.triggerCondition == 0 ? bit : !bit;
    }
    case 2:
        if (bit == state.lastTrigger)
            return false;
        state.lastTrigger = bit;
        return true;
    default:
        return false;
    }
}

bool HsDataSpl::ItemsDelivered(int index)
{
    const StcHsParam& group = m_Groups.at(index);
    GroupState& state = m_States[index];
    const quint64 mark = DeliveryMark();
    bool delivered = true;
    for (const StcRegTriple& item : group.items)
        delivered = delivered && DataDeliveredSince(item.address, item.attribute, state.itemsSeen);
    state.itemsSeen = mark;
    if (delivered == state.starved)
        qCInfo(lcData).noquote() << (delivered ? QStringLiteral("history group %1 stores rows again").arg(index)
                                               : QStringLiteral("history group %1 stores no rows: its device has "
                                                                "not delivered its values")
                                                     .arg(index));
    state.starved = !delivered;
    return delivered;
}

QString HsDataSpl::ItemText(const StcHsParam& group, int item) const
{
    const StcRegTriple& r = group.items.at(item);
    const int valueClass = RegAttr::ValueClass(r.attribute);
    double value = 0;
    switch (valueClass) {
    case 0:
        value = DataRead<quint16>(r.address, r.sendCode, r.attribute);
        break;
    case 1:
        value = DataRead<qint16>(r.address, r.sendCode, r.attribute);
        break;
    case 2:
        value = DataRead<quint32>(r.address, r.sendCode, r.attribute);
        break;
    case 3:
        value = DataRead<qint32>(r.address, r.sendCode, r.attribute);
        break;
    case HsDataSplFile::FloatClass:
        value = DataRead<float>(r.address, r.sendCode, r.attribute);
        break;
    case HsDataSplFile::BitClass:
        value = DataRead<bool>(r.address, r.sendCode, r.attribute) ? 1 : 0;
        break;
    default:
        // no other class reaches a history group: record the word as it is
        value = DataRead<quint16>(r.address, r.sendCode, r.attribute);
        break;
    }
    if (group.scaling.value(item))
        value = double(group.offsets.value(item)) + double(group.gains.value(item)) * value;
    return FormatValue(value, valueClass, group.fractionDigits.value(item));
}

QString HsDataSpl::FormatValue(double value, int valueClass, int decimals)
{
    decimals = qMax(0, decimals);
    if (valueClass == HsDataSplFile::FloatClass)
        return QString::number(value, 'f', decimals);
    // halves round up: 2.5 gives 3, -2.5 gives -2
    double rounded = std::floor(value + 0.5);
    if (!std::isfinite(rounded))
        rounded = 0;
    rounded = qBound(-9.0e18, rounded, 9.0e18);
    const qint64 n = qint64(rounded);
    QString digits = QString::number(n < 0 ? -n : n);
    if (decimals > 0) {
        const int length = digits.size() % 256;
        if (decimals < length)
            digits.insert(length - decimals, QLatin1Char('.'));
        else
            digits = QStringLiteral("0.") + QString(decimals - length, QLatin1Char('0')) + digits;
    }
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

void HsDataSpl::Refresh(int seconds)
{
    QMutexLocker lock(&m_WriteLock);
    // A damaged file waits to be set aside: the seconds are sampled and
    // kept meanwhile, and no connection of this thread opens on it again
    // (the one open when a clear found the damage is closed now).
    if (m_Damaged && !m_PassesLetGo) {
        CloseConnection();
        m_PassesLetGo = true;
    }
    QSqlDatabase db = m_Damaged ? QSqlDatabase() : Database();
    // A pass waits for another connection's transaction only briefly, so
    // that sampling keeps its second; what it could not write is kept and
    // written at the next pass.
    if (db.isOpen())
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(WriteWaitMs));
    // the partition is asked once a pass, and only when a group is due
    int usedPercent = -1;
    bool asked = false;
    for (int g = 0; g < m_Groups.size(); ++g) {
        if (!Due(g, seconds))
            continue;
        const StcHsParam& group = m_Groups.at(g);
        const bool edges = !group.periodic && group.triggerCondition == 2;
        if (!ItemsDelivered(g)) {
            // No row from values no device sent: the table shows a gap.
            // An interval of the trigger's edges still opens and closes.
            GroupState& state = m_States[g];
            if (edges) {
                state.edgeStarted = !state.edgeStarted;
                state.edgeStart = m_Clock().toMSecsSinceEpoch();
            }
            continue;
        }
        if (!group.periodic && group.autoReset
            && (group.triggerCondition == 0 || group.triggerCondition == 1))
            DataWrite<bool>(group.trigger.address, group.trigger.sendCode, group.trigger.attribute,
                            group.triggerCondition == 1);
        // the count before this sample
        const qint64 count = m_RowCounts.at(g);
        const bool full = count >= group.sampleCount;
        const qint64 now = m_Clock().toMSecsSinceEpoch();
        // The first change of a pair only opens the row's interval: no
        // sample falls due, so it neither tells the notification bit nor
        // makes room (a table at its limit would lose a row that no sample
        // replaces while the trigger rests).
        if (edges && !m_States[g].edgeStarted && !(full && group.stopWhenFull)) {
            m_States[g].edgeStarted = true;
            m_States[g].edgeStart = now;
            continue;
        }
        if (group.notify && count == group.notifyThreshold)
            DataWrite<bool>(group.notifyBit.address, group.notifyBit.sendCode, group.notifyBit.attribute, true);
        if (!db.isOpen()) {
            // nothing to make room in
        } else if (full && !group.stopWhenFull) {
            DeleteOldest(db, g);
        } else {
            if (!asked) {
                usedPercent = m_UsedPercent();
                asked = true;
            }
            if (usedPercent > HsDataSplFile::FullPartitionPercent)
                DeleteOldest(db, g);
        }
        if (full && group.stopWhenFull)
            continue;
        qint64 stime = now;
        if (edges) {
            m_States[g].edgeStarted = false;
            stime = m_States[g].edgeStart;
        }
        QStringList values;
        for (int item = 0; item < group.items.size(); ++item)
            values << ItemText(group, item);
        // A row of one sampling time starts and ends at that time, however
        // long the reading took.
        AddSampleBuff(quint16(g), stime, now, values);
    }
    if (m_Save)
        SampleBuffToDisk();
    if (db.isOpen())
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(HsDataSchema::BusyTimeoutMs));
}

void HsDataSpl::AddSampleBuff(quint16 group, qint64 stime, qint64 etime, const QStringList& values)
{
    if (group >= m_Buffers.size())
        return;
    QVector<StcHsDataItem>& buffer = m_Buffers[group];
    // rows that wait for a database that took none are kept for longer
    const int cap = m_Failing ? RetryRows : BufferRows;
    while (buffer.size() >= cap)
        buffer.removeFirst();
    buffer.append(StcHsDataItem{stime, etime, values, m_Steady()});
}

namespace HsDataSplWrite {
// The database was held by another connection (or this one's other
// statement): the rows are good and wait for the next pass.
bool Busy(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == 5 || code == 6;   // SQLITE_BUSY, SQLITE_LOCKED
}
} // namespace HsDataSplWrite

void HsDataSpl::SampleBuffToDisk()
{
    QMutexLocker lock(&m_WriteLock);
    if (m_Damaged) {
        KeepForRetry(m_Damage);
        return;
    }
    const bool copy = g_PublicFnc.GetIsHisDataStorage();
    QSqlDatabase db = Database();
    bool busy = !db.transaction();
    QString problem = busy ? db.lastError().text() : QString();
    // A damaged file takes no row of the second either; they wait for the
    // new file the GUI thread starts in its place.
    bool damaged = busy && DamagedDatabase::IsDamage(db.lastError());
    // A table a full disk kept the start from making: the second waits for
    // the tables, made once the pass is rolled back.
    bool missing = false;
    QVector<qint64> added(m_Groups.size(), 0);
    QVector<QStringList> lines(m_Groups.size());
    LocalTimeText times;
    for (int g = 0; g < m_Groups.size() && !busy; ++g) {
        const int items = m_Groups.at(g).items.size();
        QSqlQuery insert(db);
        if (m_Buffers.at(g).isEmpty())
            continue;
        if (!insert.prepare(HsDataSchema::InsertStatement(g, items))) {
            damaged = DamagedDatabase::IsDamage(insert.lastError());
            missing = MissingTable::Is(insert.lastError());
            busy = damaged || missing || HsDataSplWrite::Busy(insert.lastError());
            problem = insert.lastError().text();
            continue;
        }
        for (const StcHsDataItem& row : m_Buffers.at(g)) {
            insert.addBindValue(row.stime);
            insert.addBindValue(row.etime);
            for (int item = 0; item < items; ++item)
                insert.addBindValue(row.values.value(item));
            if (insert.exec()) {
                ++added[g];
            } else if (HsDataSplWrite::Busy(insert.lastError()) || DamagedDatabase::IsDamage(insert.lastError())) {
                // the whole second waits: no row of it is half written
                damaged = DamagedDatabase::IsDamage(insert.lastError());
                busy = true;
                problem = insert.lastError().text();
                break;
            }
            if (copy)
                lines[g] << QLatin1Char(' ')
                                + (QStringList{times.Text(row.stime), times.Text(row.etime)} + row.values)
                                      .join(QStringLiteral(", "))
                                + QLatin1Char('\n');
        }
    }
    if (!busy && m_Meeting)
        m_Meeting(Meeting::PassWritten);
    if (!busy && !db.commit()) {
        busy = true;
        problem = db.lastError().text();
        damaged = DamagedDatabase::IsDamage(db.lastError());
    }
    if (busy) {
        db.rollback();
        if (damaged) {
            m_Damage = problem;
            db.close();
            m_PassesLetGo = true;
            m_Damaged = true;
        }
        if (missing)
            MakeTables(db);
        KeepForRetry(problem);
        return;
    }
    if (m_Failing) {
        qCInfo(lcData).noquote() << QStringLiteral("history rows written again after %1 s in which the database "
                                                   "took none")
                                        .arg((m_Steady() - m_FailingSince) / 1000);
        m_Failing = false;
    }
    for (int g = 0; g < m_Groups.size(); ++g)
        m_RowCounts[g] += added.at(g);
    // The rows are signalled once they are committed, so that a table that
    // reads at the signal finds them.
    // The marker is looked at every second the copy is on, the start copy
    // due or not: a stick pulled meanwhile is seen gone.
    const bool stick = copy && StickCopied() && !m_CopyDue;
    for (int g = 0; g < m_Groups.size(); ++g) {
        emit signalHsChange(quint16(g));
        if (stick)
            SavaDataToUdisk(quint16(g), lines.at(g));
    }
    for (QVector<StcHsDataItem>& buffer : m_Buffers)
        buffer.clear();
}

bool HsDataSpl::StickCopied()
{
    // The copies are counted before the marker is looked at: a copy that
    // begins in between is one for the stick found, not for the one before.
    const int copies = m_FullCopies;
    if (!QFile::exists(Utility::s_UdiskFilePath)) {
        NoteStickGone(copies);
        return false;
    }
    // The stick came after the last look found none, and the host's full
    // copy of it has not begun: the seconds appended now would make a day
    // file of their own under the copy's name (or go into an older copy),
    // and that copy brings them anyway.
    return copies != m_CopiesWhenGone;
}

void HsDataSpl::NoteStickGone(int fullCopies)
{
    // the later of the host's notice and the pass's look holds
    int gone = m_CopiesWhenGone;
    while (gone < fullCopies && !m_CopiesWhenGone.compare_exchange_weak(gone, fullCopies)) {
    }
}

void HsDataSpl::KeepForRetry(const QString& problem)
{
    // Ages in steady time: a clock set forward meanwhile makes no row old.
    const qint64 now = m_Steady();
    if (!m_Failing) {
        m_Failing = true;
        m_FailingSince = now;
        qCWarning(lcData).noquote() << QStringLiteral("history rows could not be written (%1): kept and written at "
                                                      "the next second")
                                           .arg(problem);
    }
    // Bounded: a database that takes nothing for RetryMinutes loses the
    // oldest rows, and says so.
    const qint64 oldest = now - qint64(RetryMinutes) * 60 * 1000;
    int dropped = 0;
    for (QVector<StcHsDataItem>& buffer : m_Buffers) {
        int old = 0;
        while (old < buffer.size() && buffer.at(old).taken < oldest)
            ++old;
        buffer.remove(0, old);
        dropped += old;
    }
    if (dropped > 0)
        qCWarning(lcData).noquote() << QStringLiteral("%1 history rows older than %2 minutes could not be written "
                                                      "and were dropped")
                                           .arg(dropped)
                                           .arg(RetryMinutes);
}

void HsDataSpl::SetEmpty(quint16 request)
{
    s_EmptyNum = request;
}

void HsDataSpl::EmptySql()
{
    const quint16 request = s_EmptyNum;
    // A clear waits for the full copy: the copy's reading would hold off
    // the deletion, and the screen's thread with it.
    if (request == NoClear || m_Copying)
        return;
    s_EmptyNum = NoClear;
    QMutexLocker lock(&m_WriteLock);
    QSqlDatabase db = m_Damaged ? QSqlDatabase() : Database();
    const auto clear = [&](int group) {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("delete from %1").arg(HsDataSchema::TableName(group)))) {
            m_RowCounts[group] = 0;
        } else if (DamagedDatabase::IsDamage(query.lastError()) && !m_Damaged) {
            // The rows would stay, in a file no write may ever meet the
            // damage of: it is set aside as a pass's write would, and the
            // new one holds no row of before.
            m_Damage = query.lastError().text();
            m_PassesLetGo = false;
            m_Damaged = true;
        }
        emit signalHsChange(quint16(group));
    };
    if (request >= 1 && request <= m_Groups.size()) {
        clear(request - 1);
    } else if (request == ClearAll) {
        db.transaction();
        for (int group = 0; group < m_Groups.size(); ++group)
            clear(group);
        db.commit();
    }
}

void HsDataSpl::StartAnewIfDamaged()
{
    if (!m_Damaged || m_Copying)
        return;
    QMutexLocker lock(&m_WriteLock);
    // The passes closed theirs (at their next second, when a clear found
    // the damage) and a copy closes its own when it ends: this thread's is
    // the last open on the file.
    if (!m_PassesLetGo)
        return;
    m_PassesLetGo = false;
    m_NewestRows.clear();
    CloseConnection();
    DamagedDatabase::SetAside(HsDataSchema::DatabaseFile(), m_Damage, m_Clock());
    // a file that could not be set aside is tried again by the next pass
    m_Damaged = false;
    QSqlDatabase db = Database();
    if (db.isOpen()) {
        for (int group = 0; group < m_Groups.size(); ++group)
            m_RowCounts[group] = 0;
        MakeTables(db);
    }
    for (int group = 0; group < m_Groups.size(); ++group)
        emit signalHsChange(quint16(group));
}

void HsDataSpl::SetSaveHistoryData(bool on)
{
    m_Save = on;
}

void HsDataSpl::GetDataType(quint16 group, QVector<quint16>& attributes, const QVector<quint8>& items) const
{
    if (group >= m_Groups.size())
        return;
    attributes.clear();
    const QList<StcRegTriple>& triples = m_Groups.at(group).items;
    for (quint8 item : items) {
        if (item < triples.size())
            attributes.append(triples.at(item).attribute);
        else
            qDebug() << Q_FUNC_INFO << " : the index is out of range ";
    }
}

// ---- The stick ----

QString HsDataSpl::ExportFolder() const
{
    const QStringList parts = ExportParts(QString());
    if (parts.isEmpty())
        return QString();
    return StickPath(parts);
}

QStringList HsDataSpl::ExportParts(const QString& file) const
{
    const QString name = g_PublicFnc.GetHisDataUDiskName();
    // the folder must stay on the stick
    if (!StickFiles::IsPlainName(name)) {
        WarnOnce(lcData(), QStringLiteral("history data export folder \"%1\" would leave the USB stick: nothing "
                                        "exported")
                             .arg(name));
        return {};
    }
    QStringList parts{name, m_Clock().toString(QStringLiteral("yyyyMMdd"))};
    if (!file.isEmpty())
        parts << file;
    return parts;
}

QString HsDataSpl::DayFileName(int group, int number) const
{
    const QString day = m_Clock().toString(QStringLiteral("dd"));
    return number == 0 ? day + QStringLiteral("-%1.csv").arg(group)
                       : day + QStringLiteral("-%1-%2.csv").arg(group).arg(number);
}

int HsDataSpl::ExportFileNumber(int group) const
{
    return group >= 0 && group < m_FileNumbers.size() ? m_FileNumbers.at(group).loadRelaxed() : 0;
}

QString HsDataSpl::StickPath(const QStringList& parts)
{
    return Utility::SystemPath(QStringLiteral("/mnt/usb/")) + parts.join(QLatin1Char('/'));
}

bool HsDataSpl::OpenExportFile(QFile& file, const QStringList& parts, QIODevice::OpenMode mode) const
{
    // a link planted on the stick is never followed into a panel file
    if (StickFiles::Open(file, Utility::MountedStick(), parts, mode))
        return true;
    WarnNotOpened(parts);
    return false;
}

void HsDataSpl::WarnNotOpened(const QStringList& parts)
{
    WarnOnce(lcData(), QStringLiteral("history data export file %1 could not be opened (or is a link): not written")
                         .arg(parts.join(QLatin1Char('/'))));
}

QString HsDataSpl::HeaderLine(int group) const
{
    QStringList names{QStringLiteral("stime"), QStringLiteral("etime")};
    for (int item = 0; item < m_Groups.at(group).items.size(); ++item)
        names << HsDataSchema::ItemColumn(item);
    return names.join(QStringLiteral(", ")) + QLatin1Char('\n');
}

void HsDataSpl::Sync() const
{
    ProcessRunner::Instance()->Run(QStringLiteral("sync"), {});
}

void HsDataSpl::SavaDataToUdisk(quint16 group, const QStringList& lines)
{
    const QStringList parts = ExportParts(DayFileName(group, ExportFileNumber(group)));
    QFile file;
    if (!parts.isEmpty() && group < m_Groups.size() && m_Open
        && OpenExportFile(file, parts, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        // What a power cut left of the last second's lines goes first.
        StickFiles::DropHalfLine(file);
        // A file just made starts with its header. The second's lines go in
        // one write: a full stick takes all of them or none, and never
        // leaves half a line for the next second to follow.
        QByteArray bytes = file.size() == 0 ? gbk->fromUnicode(HeaderLine(group)) : QByteArray();
        for (const QString& line : lines)
            bytes += gbk->fromUnicode(line);
        const bool written = StickFiles::WriteWhole(file, bytes);
        if (!StickFiles::Finish(file, StickPath(parts)) || !written)
            WarnOnce(lcData(), QStringLiteral("history data export file %1 could not be written (the stick is full or "
                                              "was taken away): those seconds are missing from it")
                                   .arg(parts.join(QLatin1Char('/'))));
    }
    Sync();
}

void HsDataSpl::StartFullCopy()
{
    if (m_Copying) {
        m_CopyAgain = true;
        return;
    }
    if (!m_CopyThread) {
        m_CopyThread = new QThread(this);
        m_CopyThread->setObjectName(QStringLiteral("stick copy"));
        m_Copier = new QObject;
        m_Copier->moveToThread(m_CopyThread);
        m_CopyThread->start();
    }
    m_Copying = true;
    SetSaveHistoryData(false);
    QMetaObject::invokeMethod(
        m_Copier,
        [this] {
            SavaDataToUdisk();
            QMetaObject::invokeMethod(this, [this] { FullCopyEnded(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void HsDataSpl::FullCopyEnded()
{
    m_Copying = false;
    m_CopyDue = false;
    SetSaveHistoryData(true);
    if (m_CopyAgain) {
        m_CopyAgain = false;
        StartFullCopy();
    }
}

void HsDataSpl::BeginCopyRead(QSqlDatabase& db)
{
    // A pass that found saving still on and is under way commits its second
    // first: committed after the copy began to read, that second would be
    // in neither the copy nor the stick's file, since no second goes to a
    // stick whose copy is yet to come. The passes after it find saving off
    // and keep their rows until the copy has ended.
    if (!m_WriteLock.tryLock()) {
        if (m_Meeting)
            m_Meeting(Meeting::CopyWaits);
        m_WriteLock.lock();
    }
    ++m_FullCopies;
    // A read transaction sees the tables as its first read finds them: the
    // copy reads every table as it stands now.
    if (db.isOpen() && db.transaction())
        QSqlQuery(db).exec(QStringLiteral("select count(*) from sqlite_master"));
    m_WriteLock.unlock();
    if (m_Meeting)
        m_Meeting(Meeting::CopyReads);
}

void HsDataSpl::SavaDataToUdisk()
{
    const QString folder = m_Groups.isEmpty() ? QString() : ExportFolder();
    QSqlDatabase db = folder.isEmpty() ? QSqlDatabase() : Database();
    BeginCopyRead(db);
    if (!folder.isEmpty()) {
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        LocalTimeText times;
        for (int g = 0; g < m_Groups.size(); ++g) {
            int number = 0;
            while (StickFiles::Taken(folder + QLatin1Char('/') + DayFileName(g, number)))
                ++number;
            m_FileNumbers[g].storeRelaxed(number);
            const QStringList parts = ExportParts(DayFileName(g, number));
            // The copy gets its name once it is written: a power cut
            // meanwhile leaves no file that looks like a whole copy.
            StickFiles::WholeFile file;
            if (!m_Open || parts.isEmpty() || !file.Open(Utility::MountedStick(), parts)) {
                if (m_Open && !parts.isEmpty())
                    WarnNotOpened(parts);
                continue;
            }
            // a full stick ends the file after its last whole line
            StickRows rows(file.File());
            rows.Add(gbk->fromUnicode(HeaderLine(g)));
            const int items = m_Groups.at(g).items.size();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            bool read = query.exec(QStringLiteral("select * from %1").arg(HsDataSchema::TableName(g)));
            QStringList fields;
            while (read && query.next()) {
                fields.clear();
                fields << times.Text(query.value(0).toLongLong()) << times.Text(query.value(1).toLongLong());
                for (int item = 0; item < items; ++item)
                    fields << query.value(2 + item).toString();
                const QString line = QLatin1Char(' ') + fields.join(QStringLiteral(", ")) + QLatin1Char('\n');
                if (!rows.Add(gbk->fromUnicode(line)))
                    break;
            }
            // A row the database could not give ends the loop as the last
            // row does: what was read is no whole copy and must not stand
            // as one under the copy's name.
            read = read && !query.lastError().isValid();
            if (!read) {
                file.Discard();
                // the continuous copy goes on in the newest file there is
                m_FileNumbers[g].storeRelaxed(qMax(0, number - 1));
                qCWarning(lcData).noquote()
                    << QStringLiteral("history data copy %1 not made: the database %2 could not be read (%3); the "
                                      "stick keeps the files it had")
                           .arg(parts.join(QLatin1Char('/')), HsDataSchema::DatabaseFile(), query.lastError().text());
                continue;
            }
            const bool written = rows.Flush();
            if (!file.Replace() || !written)
                WarnOnce(lcData(), QStringLiteral("history data export file %1 could not be written in full (the stick "
                                                  "is full or was taken away)")
                                       .arg(parts.join(QLatin1Char('/'))));
        }
        // No connection stays open on the file between copies: a damaged
        // one can be set aside without waiting for the next copy.
        db.commit();
        db.close();
    }
    Sync();
}

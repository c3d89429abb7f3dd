#include "HsDataSpl.h"

#include "DataAccess.h"
#include "HsDataSchema.h"
#include "PanelLog.h"
#include "ParamFile.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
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
    , m_UsedPercent([] { return PublicFnc::GetUsedCapacityPercentage(); })
{
}

HsDataSpl::~HsDataSpl()
{
    QMutexLocker lock(&m_ConnectionLock);
    for (const QString& name : qAsConst(m_Connections))
        QSqlDatabase::removeDatabase(name);
}

bool HsDataSpl::Init()
{
    m_Groups.clear();
    m_Open = false;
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

QSqlDatabase HsDataSpl::Database() const
{
    if (!m_Open)
        return QSqlDatabase();
    // each thread is numbered once, so that a thread made later at the
    // address of an ended one does not meet that one's connection
    static std::atomic<int> s_Threads{0};
    thread_local const int thread = ++s_Threads;
    const QString name = m_ConnectionPrefix + QStringLiteral("-%1").arg(thread);
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    {
        QMutexLocker lock(&m_ConnectionLock);
        m_Connections << name;
    }
    return HsDataSchema::Connection(name);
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
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        present << query.value(1).toString();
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

qint64 HsDataSpl::RowCount(int group) const
{
    QMutexLocker lock(&m_WriteLock);
    return group >= 0 && group < m_RowCounts.size() ? m_RowCounts.at(group) : 0;
}

void HsDataSpl::DeleteOldest(QSqlDatabase& db, int group)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("delete from %1 where rowid = (select rowid from %1 limit 1)").arg(HsDataSchema::TableName(group)))
        && query.numRowsAffected() > 0)
        m_RowCounts[group] = qMax<qint64>(0, m_RowCounts.at(group) - 1);
}

// ---- Sampling ----

bool HsDataSpl::Due(int index)
{
    const StcHsParam& group = m_Groups.at(index);
    GroupState& state = m_States[index];
    if (group.periodic) {
        ++state.periodCounter;
        if (group.interval > state.periodCounter)
            return false;
        state.periodCounter = 0;
        return true;
    }
    const StcRegTriple& t = group.trigger;
    const bool bit = DataRead<bool>(t.address, t.sendCode, t.attribute);
    switch (group.triggerCondition) {
    case 0:
    case 1: {
        const bool fires = group.triggerCondition == 0 ? bit : !bit;
        if (fires && group.autoReset)
            DataWrite<bool>(t.address, t.sendCode, t.attribute, !bit);
        return fires;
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

void HsDataSpl::Refresh()
{
    QMutexLocker lock(&m_WriteLock);
    QSqlDatabase db = Database();
    // the partition is asked once a pass, and only when a group is due
    int usedPercent = -1;
    bool asked = false;
    for (int g = 0; g < m_Groups.size(); ++g) {
        if (!Due(g))
            continue;
        const StcHsParam& group = m_Groups.at(g);
        // the count before this sample
        const qint64 count = m_RowCounts.at(g);
        if (group.notify && count == group.notifyThreshold)
            DataWrite<bool>(group.notifyBit.address, group.notifyBit.sendCode, group.notifyBit.attribute, true);
        const bool full = count >= group.sampleCount;
        if (full && !group.stopWhenFull) {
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
        const qint64 now = m_Clock().toMSecsSinceEpoch();
        qint64 stime = now;
        if (!group.periodic && group.triggerCondition == 2) {
            GroupState& state = m_States[g];
            if (!state.edgeStarted) {
                state.edgeStarted = true;
                state.edgeStart = now;
                continue;
            }
            state.edgeStarted = false;
            stime = state.edgeStart;
        }
        QStringList values;
        for (int item = 0; item < group.items.size(); ++item)
            values << ItemText(group, item);
        AddSampleBuff(quint16(g), stime, m_Clock().toMSecsSinceEpoch(), values);
    }
    if (m_Save)
        SampleBuffToDisk();
}

void HsDataSpl::AddSampleBuff(quint16 group, qint64 stime, qint64 etime, const QStringList& values)
{
    if (group >= m_Buffers.size())
        return;
    QVector<StcHsDataItem>& buffer = m_Buffers[group];
    while (buffer.size() >= BufferRows)
        buffer.removeFirst();
    buffer.append(StcHsDataItem{stime, etime, values});
}

void HsDataSpl::SampleBuffToDisk()
{
    QMutexLocker lock(&m_WriteLock);
    const bool copy = g_PublicFnc.GetIsHisDataStorage();
    QSqlDatabase db = Database();
    db.transaction();
    QVector<qint64> added(m_Groups.size(), 0);
    QVector<QStringList> lines(m_Groups.size());
    for (int g = 0; g < m_Groups.size(); ++g) {
        const int items = m_Groups.at(g).items.size();
        QSqlQuery insert(db);
        if (m_Buffers.at(g).isEmpty() || !insert.prepare(HsDataSchema::InsertStatement(g, items)))
            continue;
        for (const StcHsDataItem& row : m_Buffers.at(g)) {
            insert.addBindValue(row.stime);
            insert.addBindValue(row.etime);
            for (int item = 0; item < items; ++item)
                insert.addBindValue(row.values.value(item));
            if (insert.exec())
                ++added[g];
            if (copy)
                lines[g] << QLatin1Char(' ')
                                + (QStringList{CsvTime(row.stime), CsvTime(row.etime)} + row.values)
                                      .join(QStringLiteral(", "))
                                + QLatin1Char('\n');
        }
    }
    // The rows are signalled once they are committed, so that a table that
    // reads at the signal finds them.
    if (db.commit()) {
        for (int g = 0; g < m_Groups.size(); ++g)
            m_RowCounts[g] += added.at(g);
    } else {
        db.rollback();
    }
    const bool stick = copy && QFile::exists(Utility::s_UdiskFilePath);
    for (int g = 0; g < m_Groups.size(); ++g) {
        emit signalHsChange(quint16(g));
        if (stick)
            SavaDataToUdisk(quint16(g), lines.at(g));
    }
    for (QVector<StcHsDataItem>& buffer : m_Buffers)
        buffer.clear();
}

void HsDataSpl::SetEmpty(quint16 request)
{
    s_EmptyNum = request;
}

void HsDataSpl::EmptySql()
{
    const quint16 request = s_EmptyNum;
    if (request == NoClear)
        return;
    s_EmptyNum = NoClear;
    QMutexLocker lock(&m_WriteLock);
    QSqlDatabase db = Database();
    const auto clear = [&](int group) {
        if (QSqlQuery(db).exec(QStringLiteral("delete from %1").arg(HsDataSchema::TableName(group))))
            m_RowCounts[group] = 0;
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
    const QString name = g_PublicFnc.GetHisDataUDiskName();
    // the folder must stay on the stick
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1String(".."))) {
        WarnOnce(lcData(), QStringLiteral("history data export folder \"%1\" would leave the USB stick: nothing "
                                        "exported")
                             .arg(name));
        return QString();
    }
    return Utility::SystemPath(QStringLiteral("/mnt/usb/")) + name + QLatin1Char('/')
        + m_Clock().toString(QStringLiteral("yyyyMMdd"));
}

QString HsDataSpl::DayFilePrefix() const
{
    return QLatin1Char('/') + m_Clock().toString(QStringLiteral("dd"));
}

QString HsDataSpl::HeaderLine(int group) const
{
    QStringList names{QStringLiteral("stime"), QStringLiteral("etime")};
    for (int item = 0; item < m_Groups.at(group).items.size(); ++item)
        names << HsDataSchema::ItemColumn(item);
    return names.join(QStringLiteral(", ")) + QLatin1Char('\n');
}

QString HsDataSpl::CsvTime(qint64 ms) const
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void HsDataSpl::Sync() const
{
    ProcessRunner::Instance()->Run(QStringLiteral("sync"), {});
}

void HsDataSpl::SavaDataToUdisk(quint16 group, const QStringList& lines)
{
    const QString folder = ExportFolder();
    if (!folder.isEmpty() && group < m_Groups.size() && m_Open) {
        QDir().mkpath(folder);
        const int number = m_FileNumber;
        const QString path = folder + DayFilePrefix()
            + (number == 0 ? QStringLiteral("-%1.csv").arg(group) : QStringLiteral("-%1-%2.csv").arg(group).arg(number));
        const bool existed = QFile::exists(path);
        QFile file(path);
        if (file.open(QIODevice::ReadWrite | QIODevice::Append)) {
            QTextCodec* gbk = QTextCodec::codecForName("GBK");
            if (!existed)
                file.write(gbk->fromUnicode(HeaderLine(group)));
            for (const QString& line : lines)
                file.write(gbk->fromUnicode(line));
            file.close();
        }
    }
    Sync();
}

void HsDataSpl::SavaDataToUdisk()
{
    const QString folder = m_Groups.isEmpty() ? QString() : ExportFolder();
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QSqlDatabase db = Database();
        for (int g = 0; g < m_Groups.size(); ++g) {
            int number = 0;
            QString path = folder + DayFilePrefix() + QStringLiteral("-%1.csv").arg(g);
            while (QFile::exists(path))
                path = folder + DayFilePrefix() + QStringLiteral("-%1-%2.csv").arg(g).arg(++number);
            m_FileNumber = number;
            QFile file(path);
            if (!m_Open || !file.open(QIODevice::WriteOnly)) {
                qDebug() << Q_FUNC_INFO << " : the database(or csv file) can not open. ";
                continue;
            }
            file.write(gbk->fromUnicode(HeaderLine(g)));
            const int items = m_Groups.at(g).items.size();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("select * from %1").arg(HsDataSchema::TableName(g)));
            while (query.next()) {
                QStringList fields{CsvTime(query.value(0).toLongLong()), CsvTime(query.value(1).toLongLong())};
                for (int item = 0; item < items; ++item)
                    fields << query.value(2 + item).toString();
                file.write(gbk->fromUnicode(QLatin1Char(' ') + fields.join(QStringLiteral(", ")) + QLatin1Char('\n')));
            }
            file.close();
        }
    }
    Sync();
}

// The alarm day file target runs the export's three uses of a file that is
// already on the stick, each on the input as the day's file:
//  - an alarm raised and appended (what a power cut left of the last row is
//    cut off first), then cleared and rewritten in place: the file must end
//    up as a start of the input followed by the cleared row;
//  - a full copy after the history was started anew, which keeps the file's
//    earlier rows ahead of the history's: the copy must start with its
//    header and hold the history's row.
// An input is taken when every export reported its rows written.
#include "StickFileTargets.h"

#include "AlarmData.h"
#include "AlarmExport.h"
#include "CommandRecorder.h"
#include "Utility.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdlib>

namespace {

const QString ExportName = QStringLiteral("fuzzalarms");
const QDateTime Day(QDate(2026, 3, 7), QTime(12, 0, 0));
const quint32 Raise = quint32(QDateTime(QDate(2026, 3, 7), QTime(8, 30, 5)).toSecsSinceEpoch());
const quint32 Clear = Raise + 65;
const QByteArray Header("start time, end time, alarm\n");

QString DayFile()
{
    return Utility::SystemPath(QStringLiteral("/mnt/usb/")) + ExportName + QStringLiteral("/20260307/07.csv");
}

void PutDayFile(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(DayFile()).path());
    QFile file(DayFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("the day's file could not be written");
}

QByteArray DayFileBytes()
{
    QFile file(DayFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Row(quint32 raise, quint32 clear, const QString& text)
{
    StcAlarmItemText row;
    row.raiseTime = raise;
    row.clearTime = clear;
    row.text = text;
    return AlarmExport::AlarmItemCsv(row).toLatin1();
}

// The alarm history of one ended alarm, raised after the history was
// started anew.
QSqlDatabase History()
{
    static const QSqlDatabase db = [] {
        QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz_alarm_history"));
        made.setDatabaseName(QStringLiteral(":memory:"));
        QSqlQuery query(made);
        if (!made.open()
            || !query.exec(QStringLiteral("create table HsAlarm(id INTEGER PRIMARY KEY autoincrement, stime INT8, "
                                          "etime INT8, alarm INT4 NOT NULL, ackType INT4, data0 TEXT, data1 TEXT, "
                                          "data2 TEXT, data3 TEXT, data4 TEXT, data5 TEXT, data6 TEXT, data7 TEXT)"))
            || !query.exec(QStringLiteral("insert into HsAlarm(stime,etime,alarm,ackType) values(%1,%2,0,0)")
                               .arg(Raise + 20)
                               .arg(Clear + 20)))
            qFatal("the alarm history could not be made");
        return made;
    }();
    return db;
}

const QList<AlarmData>& Alarms()
{
    static const QList<AlarmData> alarms = [] {
        AlarmData heat;
        heat.messages = QStringList{QStringLiteral("heat")};
        return QList<AlarmData>{heat};
    }();
    return alarms;
}

bool AppendAndClear(const QByteArray& bytes)
{
    PutDayFile(bytes);
    AlarmExport exporter;
    exporter.Raised(0, Raise + 1, QStringLiteral("after"));
    bool written = exporter.SaveDataToUdisk(false, ExportName, Day, QSqlDatabase(), {}, {});
    exporter.Cleared(0, Raise + 1, Clear);
    written = exporter.SaveDataToUdisk(false, ExportName, Day, QSqlDatabase(), {}, {}) && written;
    const QByteArray row = Row(Raise + 1, Clear, QStringLiteral("after"));
    const QByteArray after = DayFileBytes();
    if (written && (!after.endsWith(row) || !bytes.startsWith(after.left(after.size() - row.size()))))
        qFatal("the appended and cleared row is not the end of the stick's file after a start of what it held");
    return written;
}

bool CopyAfterAFreshStart(const QByteArray& bytes)
{
    PutDayFile(bytes);
    AlarmExport exporter;
    exporter.HistoryStartedAnew(Raise + 10);
    const bool written = exporter.SaveDataToUdisk(true, ExportName, Day, History(), Alarms(), {});
    const QByteArray copy = DayFileBytes();
    if (written && (!copy.startsWith(Header) || !copy.endsWith(Row(Raise + 20, Clear + 20, QStringLiteral("heat")))))
        qFatal("the full copy lost its header or the history's row");
    return written;
}

bool ReadAlarmDayFile(const QByteArray& bytes)
{
    // every export ends with the system's sync, which is never run here
    CommandRecorder commands;
    ProcessRunner::SetInstance(&commands);
    const bool taken = AppendAndClear(bytes) && CopyAfterAFreshStart(bytes);
    ProcessRunner::SetInstance(nullptr);
    QDir(Utility::SystemPath(QStringLiteral("/mnt/usb/")) + ExportName).removeRecursively();
    return taken;
}

QMap<QString, QByteArray> AlarmDayFileSeeds()
{
    const QByteArray rows = Header + Row(Raise, Clear, QStringLiteral("first"))
        + Row(Raise + 2, 0, QStringLiteral("two\nlines, quoted")) + Row(Raise + 30, Clear + 30, QStringLiteral("late"));
    return {{QStringLiteral("empty"), QByteArray()},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("half-a-row"), rows + Row(Raise + 3, 0, QStringLiteral("cut")).left(30)}};
}

} // namespace

QList<FuzzTarget> StickFileTargets::All()
{
    return {{QStringLiteral("stick_alarm_file"), &ReadAlarmDayFile, &AlarmDayFileSeeds}};
}

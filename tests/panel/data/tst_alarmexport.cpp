// The alarm history's copy on the USB stick (a folder of the test's own):
// the rows as bytes with their fixed-width times and quoted texts, a clear
// rewritten in place, the full export of a real SQLite history with a row
// whose alarm the project no longer has, a full or nearly full stick, and
// an export name that would leave the stick.
#include "AlarmExport.h"
#include "AlarmData.h"
#include "DamagedPages.h"
#include "FullStick.h"
#include "OpenWatch.h"
#include "PanelFiles.h"
#include "PanelPaths.h"
#include "Utility.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime Day = QDateTime(QDate(2026, 3, 7), QTime(12, 0, 0));
const quint32 Raise = quint32(QDateTime(QDate(2026, 3, 7), QTime(8, 30, 5)).toSecsSinceEpoch());
const quint32 Clear = Raise + 65;
const QString Blank20 = QString(20, ' ');
// The alarm history's table as the panel makes it.
const QString AlarmTable = QStringLiteral(
    "create table HsAlarm(id INTEGER PRIMARY KEY autoincrement, stime INT8,etime INT8,alarm INT4 NOT NULL, "
    "ackType INT4, data0 TEXT, data1 TEXT, data2 TEXT, data3 TEXT, data4 TEXT, data5 TEXT, data6 TEXT, data7 TEXT)");

// What a stick of little room held after two full copies of one day's
// history: the first of `before` rows, the second of all of them.
struct SmallStickCopy
{
    QString skipped;        // why no stick of little room could be made
    bool firstWritten = false;
    quint64 firstInode = 0; // the day's file after the first copy
    bool written = false;
    quint64 inode = 0;
    QByteArray bytes;
    QStringList names;      // the day's folder, hidden files too
};

bool WriteText(const char* path, const QByteArray& text)
{
    FILE* file = std::fopen(path, "w");
    if (!file)
        return false;
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), file) == size_t(text.size());
    return std::fclose(file) == 0 && written;
}

quint64 Inode(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

// In the child: mounts a tmpfs of stickBytes over the panel's stick, in a
// user and mount namespace of the child's own (seen by no other process and
// gone with it), and makes the two copies there.
SmallStickCopy CopyOnASmallStick(int stickBytes, int before, int rows, const AlarmData& alarm,
                                 const QString& dayFile)
{
    SmallStickCopy copy;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const QByteArray stick = QFile::encodeName(Utility::SystemPath("/mnt/usb"));
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        copy.skipped = QString("the kernel refuses a user and mount namespace: %1").arg(std::strerror(errno));
        return copy;
    }
    if (!WriteText("/proc/self/setgroups", "deny") || !WriteText("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
        || !WriteText("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", stick.constData(), "tmpfs", 0, QByteArray("size=" + QByteArray::number(stickBytes)).constData())
               != 0) {
        copy.skipped = QString("no tmpfs could be mounted in the namespace: %1").arg(std::strerror(errno));
        return copy;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "smallstick");
        db.setDatabaseName(":memory:");
        db.open();
        QSqlQuery query(db);
        query.exec("create table HsAlarm(stime INT8, etime INT8, alarm INT4, ackType INT4, data0 TEXT, data1 TEXT, "
                   "data2 TEXT, data3 TEXT, data4 TEXT, data5 TEXT, data6 TEXT, data7 TEXT)");
        AlarmExport exporter;
        const auto addRows = [&](int from, int to) {
            db.transaction();
            for (int i = from; i < to; ++i)
                query.exec(QString("insert into HsAlarm(stime,etime,alarm,ackType) values(%1,%2,0,0)")
                               .arg(Raise + quint32(i))
                               .arg(Clear + quint32(i)));
            db.commit();
        };
        addRows(0, before);
        if (before > 0) {
            copy.firstWritten = exporter.SaveDataToUdisk(true, "small", Day, db, {alarm}, {});
            copy.firstInode = Inode(dayFile);
        }
        addRows(before, rows);
        copy.written = exporter.SaveDataToUdisk(true, "small", Day, db, {alarm}, {});
    }
    QSqlDatabase::removeDatabase("smallstick");
    copy.inode = Inode(dayFile);
    copy.bytes = PanelFiles::FileBytes(dayFile);
    copy.names = QFileInfo(dayFile).dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    return copy;
}

// CopyOnASmallStick in a child process, whose report comes back by a pipe.
SmallStickCopy CopyInAChild(int stickBytes, int before, int rows, const AlarmData& alarm, const QString& dayFile)
{
    SmallStickCopy copy;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        copy.skipped = "no pipe";
        return copy;
    }
    // what the test printed is not printed again by the child
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        qInstallMessageHandler(nullptr);
        const SmallStickCopy made = CopyOnASmallStick(stickBytes, before, rows, alarm, dayFile);
        QByteArray report;
        QDataStream out(&report, QIODevice::WriteOnly);
        out << made.skipped << made.firstWritten << made.firstInode << made.written << made.inode << made.bytes
            << made.names;
        for (int at = 0; at < report.size();) {
            const ssize_t sent = ::write(pipeEnds[1], report.constData() + at, size_t(report.size() - at));
            if (sent <= 0)
                ::_exit(2);
            at += int(sent);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray report;
    char buffer[65536];
    ssize_t got = 0;
    while (child > 0 && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, int(got));
    ::close(pipeEnds[0]);
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        copy.skipped = "failed";
        copy.names = QStringList{QString("the child process ended with status %1").arg(status)};
        return copy;
    }
    QDataStream in(report);
    in >> copy.skipped >> copy.firstWritten >> copy.firstInode >> copy.written >> copy.inode >> copy.bytes
        >> copy.names;
    return copy;
}

} // namespace

class TestAlarmExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;

    QString DayFile(const QString& name) const
    {
        return Utility::SystemPath("/mnt/usb/") + name + "/20260307/07.csv";
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("V109");
        PanelPaths::Use(m_Root.path());
    }

    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Overheat" << "Overheat";
        QTest::newRow("comma") << "Pump 1, left" << "\"Pump 1, left\"";
        QTest::newRow("quote") << "say \"stop\"" << "\"say \"\"stop\"\"\"";
        QTest::newRow("line break") << "two\nlines" << "\"two\nlines\"";
    }
    void rows()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        StcAlarmItemText row;
        row.raiseTime = Raise;
        row.text = text;
        const QString open = AlarmExport::AlarmItemCsv(row);
        QCOMPARE(open, " " + QDateTime::fromSecsSinceEpoch(Raise).toString("yyyy-MM-dd hh:mm:ss") + "," + Blank20
                           + "," + field + "\n");
        row.clearTime = Clear;
        QCOMPARE(AlarmExport::AlarmItemCsv(row).size(), open.size());
        QCOMPARE(row.text, text);
    }

    // Raised rows are appended; a clear rewrites the same bytes in place and
    // leaves the rest of the file as it was; a written row with its clear
    // time leaves the buffer.
    void incrementalExport()
    {
        AlarmExport exporter;
        exporter.Raised(0, Raise, "first");
        exporter.Raised(1, Raise, "second, with a comma");
        QVERIFY(exporter.SaveDataToUdisk(false, "alarms", Day, QSqlDatabase(), {}, {}));
        const QString path = DayFile("alarms");
        const QByteArray before = PanelFiles::FileBytes(path);
        const QByteArray firstRow = AlarmExport::AlarmItemCsv(exporter.Buffer().at(0)).toLatin1();
        QVERIFY(before.startsWith(firstRow));
        QCOMPARE(exporter.Buffer().size(), 2);

        exporter.Cleared(0, Raise, Clear);
        QVERIFY(exporter.SaveDataToUdisk(false, "alarms", Day, QSqlDatabase(), {}, {}));
        const QByteArray after = PanelFiles::FileBytes(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(firstRow.size()), before.mid(firstRow.size()));
        QVERIFY(after.startsWith(firstRow.left(21)));
        QCOMPARE(after.mid(21, 20), (" " + QDateTime::fromSecsSinceEpoch(Clear).toString("yyyy-MM-dd hh:mm:ss")).toLatin1());
        QCOMPARE(exporter.Buffer().size(), 1);
        QCOMPARE(exporter.Buffer().first().alarm, 1);

        // past midnight the active row goes to the end of the new day's file
        exporter.Cleared(1, Raise, Clear);
        const QDateTime nextDay = Day.addDays(1);
        QVERIFY(exporter.SaveDataToUdisk(false, "alarms", nextDay, QSqlDatabase(), {}, {}));
        QCOMPARE(PanelFiles::FileBytes(path), after);
        QVERIFY(PanelFiles::FileBytes(Utility::SystemPath("/mnt/usb/") + "alarms/20260308/08.csv").endsWith("\"second, with a comma\"\n"));
        QVERIFY(exporter.Buffer().isEmpty());
    }

    // The full export writes the header and every history row; the rows of
    // active alarms stay in the buffer, and a row whose alarm the project
    // no longer has is written without a text.
    void fullExport()
    {
        const QString dbPath = m_Root.filePath("HsAlarm.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "exporttest");
            db.setDatabaseName(dbPath);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(AlarmTable));
            query.prepare("insert into HsAlarm(stime,etime,alarm,ackType,data0) values(?,?,?,0,?)");
            const QList<QVariantList> rows = {{Raise, Clear, 0, "42"}, {Raise, QVariant(QVariant::LongLong), 1, ""},
                                              {Raise, Clear, 7, ""}};
            for (const QVariantList& values : rows) {
                for (const QVariant& value : values)
                    query.addBindValue(value);
                QVERIFY(query.exec());
            }
            AlarmData heat;
            heat.messages = QStringList {"heat %(1)"};
            heat.watchRegisters = {StcRegTriple {}};
            AlarmData pump;
            pump.messages = QStringList {"pump"};
            AlarmExport exporter;
            QVERIFY(exporter.SaveDataToUdisk(true, "full", Day, db, {heat, pump}, {1}));
            QCOMPARE(exporter.Buffer().size(), 1);
            QCOMPARE(exporter.Buffer().first().alarm, 1);
            const QString time = " " + QDateTime::fromSecsSinceEpoch(Raise).toString("yyyy-MM-dd hh:mm:ss");
            const QString cleared = " " + QDateTime::fromSecsSinceEpoch(Clear).toString("yyyy-MM-dd hh:mm:ss");
            const QString expected = "start time, end time, alarm\n" + time + "," + cleared + ",heat 42\n" + time
                + "," + Blank20 + ",pump\n" + time + "," + cleared + ",\n";
            QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(DayFile("full"))), expected);
            QCOMPARE(exporter.Buffer().first().offset, qint64(QString("start time, end time, alarm\n").size()
                                                               + (time + "," + cleared + ",heat 42\n").size()));
        }
        QSqlDatabase::removeDatabase("exporttest");
    }

    // A full copy whose rows the history cannot give (a page of it written
    // over where the rows start, or where the newest are) is no copy: the
    // day's file stays as the copy before left it, no part file stays, the
    // rows kept for the active alarm's end stay, and the panel says so.
    void aCopyThatCannotReadItsRowsLeavesTheDaysFile_data()
    {
        QTest::addColumn<bool>("newestRows");
        QTest::newRow("where the rows start") << false;
        QTest::newRow("where the newest rows are") << true;
    }
    void aCopyThatCannotReadItsRowsLeavesTheDaysFile()
    {
        QFETCH(bool, newestRows);
        const QString dbPath = m_Root.filePath("damaged.db");
        QFile::remove(dbPath);
        const QString name = newestRows ? "damagednewest" : "damagedfirst";
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damagedtest");
            db.setDatabaseName(dbPath);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(AlarmTable));
            QVERIFY(db.transaction());
            query.prepare("insert into HsAlarm(stime,etime,alarm,ackType) values(?,?,0,0)");
            // enough rows for the history to take several pages
            for (int i = 0; i < 300; ++i) {
                query.addBindValue(Raise + quint32(i));
                query.addBindValue(Raise + quint32(i) + 1);
                QVERIFY(query.exec());
            }
            query.prepare("insert into HsAlarm(stime,etime,alarm,ackType) values(?,NULL,1,0)");
            query.addBindValue(Clear);
            QVERIFY(query.exec());
            QVERIFY(db.commit());
            AlarmData heat;
            heat.messages = QStringList{"heat"};
            AlarmData pump;
            pump.messages = QStringList{"pump"};
            AlarmExport exporter;
            QVERIFY(exporter.SaveDataToUdisk(true, name, Day, db, {heat, pump}, {1}));
            const QByteArray copied = PanelFiles::FileBytes(DayFile(name));
            QCOMPARE(copied.count('\n'), 302);
            QCOMPARE(exporter.Buffer().size(), 1);
            const qint64 offset = exporter.Buffer().first().offset;
            QVERIFY(DamagedPages::Damage(dbPath, "HsAlarm",
                                         newestRows ? DamagedPages::Page::NewestRows : DamagedPages::Page::First));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^alarm history copy .*" + name
                                                                  + ".*07.csv not made: the history could not be read "
                                                                    "\\(.*malformed.*\\); the stick keeps the file it had$"));
            QVERIFY(!exporter.SaveDataToUdisk(true, name, Day, db, {heat, pump}, {1}));
            QCOMPARE(PanelFiles::FileBytes(DayFile(name)), copied);
            QCOMPARE(QDir(QFileInfo(DayFile(name)).path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"07.csv"});
            QCOMPARE(exporter.Buffer().size(), 1);
            QCOMPARE(exporter.Buffer().first().offset, offset);
        }
        QSqlDatabase::removeDatabase("damagedtest");
    }

    // The stick holds a link where the day's file or folder would be, to a
    // panel file: neither the full nor the incremental export writes
    // through it, and the panel file keeps its bytes. The full copy, made
    // beside the day's file, takes the place of a link there.
    void aLinkOnTheStickIsNotFollowed_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("folderLink");
        QTest::addColumn<bool>("exported");
        QTest::newRow("incremental, the file a link") << false << false << false;
        QTest::newRow("full, the file a link") << true << false << true;
        QTest::newRow("incremental, the day folder a link") << false << true << false;
        QTest::newRow("full, the day folder a link") << true << true << false;
    }
    void aLinkOnTheStickIsNotFollowed()
    {
        QFETCH(bool, full);
        QFETCH(bool, folderLink);
        QFETCH(bool, exported);
        // a name of each case's own: every refusal is reported once
        const QString name = QString("linked%1%2").arg(full).arg(folderLink);
        const QString panel = m_Root.path() + "/panel";
        QDir(panel).removeRecursively();
                QVERIFY(QDir().mkpath(panel));
        const QString target = panel + "/07.csv";
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("panel file\n");
        }
        const QString day = QFileInfo(DayFile(name)).path();
        QVERIFY(QDir().mkpath(folderLink ? QFileInfo(day).path() : day));
        QVERIFY(folderLink ? QFile::link(panel, day) : QFile::link(target, DayFile(name)));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "linktest");
            db.setDatabaseName(":memory:");
            QVERIFY(db.open());
            QSqlQuery(db).exec("create table HsAlarm(stime INT, etime INT, alarm INT, ackType INT, data0, data1, "
                               "data2, data3, data4, data5, data6, data7)");
            AlarmExport exporter;
            exporter.Raised(0, Raise, "t");
            // a history started anew has the full copy read the day's file
            // first: the link is not followed for that read either
            exporter.HistoryStartedAnew(Raise + 1);
            const OpenWatch watch(target);
            QVERIFY(watch.IsSet());
            if (!exported)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be opened"));
            QCOMPARE(exporter.SaveDataToUdisk(full, name, Day, db, {}, {}), exported);
            QVERIFY2(!watch.Opened(), "the panel file was opened through the link");
        }
        QSqlDatabase::removeDatabase("linktest");
        QCOMPARE(PanelFiles::FileBytes(target), QByteArray("panel file\n"));
        QCOMPARE(QDir(panel).entryList(QDir::Files | QDir::Hidden), QStringList{"07.csv"});
        if (exported) {
            QVERIFY(!QFileInfo(DayFile(name)).isSymLink());
            QCOMPARE(PanelFiles::FileBytes(DayFile(name)), QByteArray("start time, end time, alarm\n"));
        }
    }

    // A day's file that cannot be opened at all (a folder at its name, the
    // day's folder a link) takes no full copy. The rows of the active
    // alarms wait all the same: the first export that opens the file
    // appends them, and a clear then rewrites its row in place.
    void anUnopenedFileKeepsTheActiveRows_data()
    {
        QTest::addColumn<bool>("folderLink");
        QTest::newRow("a folder at the file's name") << false;
        QTest::newRow("the day's folder a link") << true;
    }
    void anUnopenedFileKeepsTheActiveRows()
    {
        QFETCH(bool, folderLink);
        const QString name = folderLink ? "unopenedlink" : "unopenedfolder";
        const QString path = DayFile(name);
        const QString day = QFileInfo(path).path();
        const QString elsewhere = m_Root.path() + "/elsewhere-" + name;
        QVERIFY(QDir().mkpath(elsewhere));
        if (folderLink) {
            QVERIFY(QDir().mkpath(QFileInfo(day).path()));
            QVERIFY(QFile::link(elsewhere, day));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "unopened");
            db.setDatabaseName(":memory:");
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("create table HsAlarm(stime INT8, etime INT8, alarm INT4, ackType INT4, data0 TEXT, "
                               "data1 TEXT, data2 TEXT, data3 TEXT, data4 TEXT, data5 TEXT, data6 TEXT, data7 TEXT)"));
            QVERIFY(query.exec(QString("insert into HsAlarm(stime,etime,alarm,ackType) values(%1,%2,0,0)")
                                   .arg(Raise)
                                   .arg(Clear)));
            QVERIFY(query.exec(QString("insert into HsAlarm(stime,alarm,ackType) values(%1,1,0)").arg(Raise)));
            AlarmData heat;
            heat.messages = QStringList{"heat"};
            AlarmData pump;
            pump.messages = QStringList{"pump"};
            const QList<AlarmData> alarms{heat, pump};
            AlarmExport exporter;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be opened"));
            QVERIFY(!exporter.SaveDataToUdisk(true, name, Day, db, alarms, {1}));
            QVERIFY(!QFileInfo(path).isFile());

            // the stick's owner mends it
            QVERIFY(folderLink ? QFile::remove(day) : QDir(path).removeRecursively());
            QVERIFY(exporter.SaveDataToUdisk(false, name, Day, db, alarms, {1}));
            const QString time = " " + QDateTime::fromSecsSinceEpoch(Raise).toString("yyyy-MM-dd hh:mm:ss");
            QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(path)), time + "," + Blank20 + ",pump\n");
            exporter.Cleared(1, Raise, Clear);
            QVERIFY(exporter.SaveDataToUdisk(false, name, Day, db, alarms, {}));
            const QString cleared = " " + QDateTime::fromSecsSinceEpoch(Clear).toString("yyyy-MM-dd hh:mm:ss");
            QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(path)), time + "," + cleared + ",pump\n");
            QVERIFY(exporter.Buffer().isEmpty());
        }
        QSqlDatabase::removeDatabase("unopened");
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A stick that fills up takes whole rows only. The export that does
    // not fit says so and ends the file after its last whole row; the rows
    // left out are kept, and once the stick has room again the next
    // export appends them, each once: the file reads as if it had never
    // been full.
    void aFullStickKeepsTheRowsLeftOut_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("incremental") << false;
        QTest::newRow("full") << true;
    }
    void aFullStickKeepsTheRowsLeftOut()
    {
        QFETCH(bool, full);
        const QString name = full ? "fullstickall" : "fullstickrows";
        const QString header = full ? "start time, end time, alarm\n" : "";
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fullstick");
        db.setDatabaseName(":memory:");
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("create table HsAlarm(id INTEGER PRIMARY KEY autoincrement, stime INT8,etime INT8,alarm "
                           "INT4 NOT NULL, ackType INT4, data0 TEXT, data1 TEXT, data2 TEXT, data3 TEXT, data4 "
                           "TEXT, data5 TEXT, data6 TEXT, data7 TEXT)"));
        QList<AlarmData> alarms;
        AlarmExport exporter;
        QString rows;
        for (int alarm = 0; alarm < 3; ++alarm) {
            StcAlarmItemText row;
            row.raiseTime = Raise + quint32(alarm);
            row.text = QString("alarm %1").arg(alarm);
            rows += AlarmExport::AlarmItemCsv(row);
            AlarmData data;
            data.messages = QStringList{row.text};
            alarms << data;
            QVERIFY(query.exec(QString("insert into HsAlarm(stime,alarm,ackType) values(%1,%2,0)")
                                   .arg(row.raiseTime)
                                   .arg(alarm)));
            if (!full)
                exporter.Raised(alarm, row.raiseTime, row.text);
        }
        const int rowBytes = rows.size() / 3;
        {
            // room for the first row and half of the second
            FullStick stick(rlim_t(header.size() + rowBytes + rowBytes / 2));
            QVERIFY(stick.IsSet());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written in full"));
            QVERIFY(!exporter.SaveDataToUdisk(full, name, Day, db, alarms, {0, 1, 2}));
        }
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(DayFile(name))), header + rows.left(rowBytes));
        QCOMPARE(exporter.Buffer().size(), 3);
        QVERIFY(!exporter.Buffer().at(0).changed);
        QVERIFY(exporter.Buffer().at(1).changed && exporter.Buffer().at(2).changed);

        QVERIFY(exporter.SaveDataToUdisk(false, name, Day, db, alarms, {0, 1, 2}));
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(DayFile(name))), header + rows);
        // the rows written late are rewritten in place at their clear
        exporter.Cleared(2, Raise + 2, Clear);
        QVERIFY(exporter.SaveDataToUdisk(false, name, Day, db, alarms, {0, 1}));
        const QByteArray after = PanelFiles::FileBytes(DayFile(name));
        QCOMPARE(after.size(), header.size() + rows.size());
        QCOMPARE(after.mid(header.size() + 2 * rowBytes + 21, 20),
                 (" " + QDateTime::fromSecsSinceEpoch(Clear).toString("yyyy-MM-dd hh:mm:ss")).toLatin1());
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("fullstick");
    }

    // A stick of 64 KiB (a tmpfs) holds the day's file of an earlier full
    // copy, and the history has grown since. A copy that fits beside the
    // day's file replaces it whole; one that fits only in place (in the
    // room of the file it replaces) is made there, with every row, and is
    // not cut to the room left beside the file, which would hold fewer rows
    // than the stick had; with no day's file yet, a copy too large for the
    // stick ends after the last whole row it took.
    void aNearlyFullStickKeepsItsRows_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("kept");
        QTest::newRow("fits beside") << 100 << 300 << "renamed";
        QTest::newRow("fits in place only") << 400 << 500 << "in place";
        QTest::newRow("no day's file, too large") << 0 << 800 << "cut";
    }
    void aNearlyFullStickKeepsItsRows()
    {
        QFETCH(int, before);
        QFETCH(int, rows);
        QFETCH(QString, kept);
        constexpr int StickBytes = 64 * 1024;
        AlarmData alarm;
        // rows of 100 bytes: the room taken reads as a count of rows
        alarm.messages = QStringList{QString(57, QLatin1Char('x'))};
        const QByteArray header = "start time, end time, alarm\n";
        QByteArray all = header;
        for (int i = 0; i < rows; ++i) {
            StcAlarmItemText row;
            row.raiseTime = Raise + quint32(i);
            row.clearTime = Clear + quint32(i);
            row.text = alarm.messages.first();
            all += AlarmExport::AlarmItemCsv(row).toLatin1();
        }
        const int rowBytes = (all.size() - header.size()) / rows;
        QCOMPARE(rowBytes, 100);
        // the copy fits beside, in place only, or not at all, as the row says
        QCOMPARE(header.size() + before * rowBytes + all.size() <= StickBytes, kept == "renamed");
        QCOMPARE(all.size() <= StickBytes, kept != "cut");

        const QString dayFile = DayFile("small");
        QVERIFY(QDir().mkpath(Utility::SystemPath("/mnt/usb")));
        const SmallStickCopy copy = CopyInAChild(StickBytes, before, rows, alarm, dayFile);
        QVERIFY2(copy.skipped != "failed", qPrintable(copy.names.join(' ')));
        if (!copy.skipped.isEmpty())
            QSKIP(qPrintable(copy.skipped));
        QCOMPARE(copy.names, QStringList{"07.csv"});
        if (before > 0)
            QVERIFY(copy.firstWritten && copy.firstInode != 0);
        if (kept == "cut") {
            QVERIFY(!copy.written);
            QVERIFY2(copy.bytes.size() > StickBytes / 2, qPrintable(QString::number(copy.bytes.size())));
            QVERIFY(all.startsWith(copy.bytes));
            QCOMPARE((copy.bytes.size() - header.size()) % rowBytes, 0);
            return;
        }
        QCOMPARE(copy.bytes.size() / rowBytes, all.size() / rowBytes);
        QCOMPARE(copy.bytes, all);
        QVERIFY(copy.written);
        // renamed over the day's file, or written into it
        QCOMPARE(copy.inode == copy.firstInode, kept == "in place");
    }

    // A marker that outlasted its stick, with the panel's check of the
    // stick's mount on: the bare mount point is the panel's own storage and
    // takes no row; the rows wait for a stick, which then gets them.
    void aBareMountPointTakesNoRow()
    {
        const QString stick = Utility::SystemPath("/mnt/usb");
        QVERIFY(QDir().mkpath(stick));
        const auto restore = qScopeGuard([this] { PanelPaths::Use(m_Root.path()); });
        QProcessEnvironment env = PanelPaths::Environment(m_Root.path());
        env.insert("QNPANEL_STICK_MOUNT_CHECK", "1");
        Utility::InitPaths(env);
        AlarmExport exporter;
        exporter.Raised(0, Raise, "unmounted");
        QVERIFY(!exporter.SaveDataToUdisk(false, "bare", Day, QSqlDatabase(), {}, {}));
        QVERIFY(!QFileInfo::exists(stick + "/bare"));
        QCOMPARE(exporter.Buffer().size(), 1);
        QVERIFY(exporter.Buffer().first().changed);
        // the check off, as for a stick that is a plain folder
        PanelPaths::Use(m_Root.path());
        QVERIFY(exporter.SaveDataToUdisk(false, "bare", Day, QSqlDatabase(), {}, {}));
        StcAlarmItemText row;
        row.raiseTime = Raise;
        row.text = "unmounted";
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(DayFile("bare"))), AlarmExport::AlarmItemCsv(row));
    }

    // While the rows wait (the stick took none), an alarm rises and ends
    // twice within one second: each row is written with its own end.
    void aClearEndsTheOpenRowOnly()
    {
        AlarmExport exporter;
        exporter.Raised(0, Raise, "flicker");
        exporter.Cleared(0, Raise, Raise);
        exporter.Raised(0, Raise, "flicker");
        exporter.Cleared(0, Raise, Raise + 1);
        QVERIFY(exporter.SaveDataToUdisk(false, "twice", Day, QSqlDatabase(), {}, {}));
        StcAlarmItemText row;
        row.raiseTime = Raise;
        row.text = "flicker";
        row.clearTime = Raise;
        QString expected = AlarmExport::AlarmItemCsv(row);
        row.clearTime = Raise + 1;
        expected += AlarmExport::AlarmItemCsv(row);
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(DayFile("twice"))), expected);
        QVERIFY(exporter.Buffer().isEmpty());
    }

    // The day's file is deleted between two exports (its folder removed on
    // a computer, the file removed): the file made again holds the rows
    // written since, and a row that ends later goes to its end, neither
    // over another row nor past the end with a hole of zero bytes.
    void aFileMadeAgainTakesNoOldOffsets_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("the folder deleted") << true;
        QTest::newRow("the file deleted") << false;
    }
    void aFileMadeAgainTakesNoOldOffsets()
    {
        QFETCH(bool, folder);
        const QString name = folder ? "againfolder" : "againfile";
        AlarmExport exporter;
        exporter.Raised(0, Raise, "first, long text");
        QVERIFY(exporter.SaveDataToUdisk(false, name, Day, QSqlDatabase(), {}, {}));
        QVERIFY(folder ? QDir(Utility::SystemPath("/mnt/usb/") + name).removeRecursively()
                       : QFile::remove(DayFile(name)));
        exporter.Raised(1, Raise + 1, "second");
        QVERIFY(exporter.SaveDataToUdisk(false, name, Day, QSqlDatabase(), {}, {}));
        exporter.Cleared(0, Raise, Clear);
        QVERIFY(exporter.SaveDataToUdisk(false, name, Day, QSqlDatabase(), {}, {}));
        StcAlarmItemText second;
        second.raiseTime = Raise + 1;
        second.text = "second";
        StcAlarmItemText first;
        first.raiseTime = Raise;
        first.clearTime = Clear;
        first.text = "first, long text";
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(DayFile(name))),
                 AlarmExport::AlarmItemCsv(second) + AlarmExport::AlarmItemCsv(first));
    }

    // A power cut left half of the last row in the day's file: the rows
    // after it follow the last whole row. A text with a line break is
    // quoted over two lines, and a cut after its line break still leaves
    // half a row; a whole one stays.
    void aHalfRowLeftByAPowerCutIsDropped_data()
    {
        QTest::addColumn<QByteArray>("rows");   // whole, before the cut
        QTest::addColumn<QByteArray>("left");   // what the cut left after them
        const auto row = [](const char* text) {
            StcAlarmItemText r;
            r.raiseTime = Raise;
            r.text = QString::fromLatin1(text);
            return AlarmExport::AlarmItemCsv(r).toLatin1();
        };
        const QByteArray header = "start time, end time, alarm\n";
        const QByteArray rows = header + row("first") + row("two\nlines, quoted\n 2026-03-07 08:30:05") + row("last");
        const QByteArray broken = row("two\nlines");
        QTest::newRow("whole rows") << rows << QByteArray();
        QTest::newRow("half a row") << rows << row("before the cut").left(30);
        QTest::newRow("the times and part of the text") << rows << row("before the cut").left(45);
        QTest::newRow("after a quoted line break") << rows << broken.left(broken.indexOf('\n') + 1);
        QTest::newRow("inside the quoted second line") << rows << broken.left(broken.size() - 3);
        QTest::newRow("zero bytes") << rows << QByteArray(8, '\0');
        QTest::newRow("the header and half a row") << header << row("x").left(10);
        QTest::newRow("half the header") << QByteArray() << header.left(10);
    }
    void aHalfRowLeftByAPowerCutIsDropped()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QByteArray, left);
        QDir(QFileInfo(DayFile("cut")).path()).removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(DayFile("cut")).path()));
        {
            QFile file(DayFile("cut"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(rows + left);
        }
        AlarmExport exporter;
        exporter.Raised(1, Raise + 1, "after");
        QVERIFY(exporter.SaveDataToUdisk(false, "cut", Day, QSqlDatabase(), {}, {}));
        StcAlarmItemText after;
        after.raiseTime = Raise + 1;
        after.text = "after";
        QCOMPARE(PanelFiles::FileBytes(DayFile("cut")), rows + AlarmExport::AlarmItemCsv(after).toLatin1());
    }

    // A stick that takes no row (full) while an alarm rises and ends again
    // and again: the rows waiting for it are no more than the alarm
    // history holds, the newest kept and, among them, the active one; once
    // the stick has room they are written, oldest first.
    void aStickThatTakesNothingKeepsTheNewestRows()
    {
        const int rows = AlarmExport::MaxWaitingRows + 1500;
        AlarmExport exporter;
        exporter.Raised(1, Raise, "stays active");
        {
            FullStick stick(0);
            QVERIFY(stick.IsSet());
            for (int i = 0; i < rows; ++i) {
                exporter.Raised(0, Raise + quint32(i), "flicker");
                exporter.Cleared(0, Raise + quint32(i), Raise + quint32(i) + 1);
                if (i % 1000 == 999)
                    QVERIFY(!exporter.SaveDataToUdisk(false, "nevertaken", Day, QSqlDatabase(), {}, {}));
            }
        }
        QCOMPARE(exporter.Buffer().size(), AlarmExport::MaxWaitingRows);
        QCOMPARE(exporter.Buffer().first().alarm, 1);
        QCOMPARE(exporter.Buffer().at(1).raiseTime, Raise + quint32(rows - AlarmExport::MaxWaitingRows + 1));
        QCOMPARE(exporter.Buffer().last().raiseTime, Raise + quint32(rows - 1));

        QVERIFY(exporter.SaveDataToUdisk(false, "nevertaken", Day, QSqlDatabase(), {}, {}));
        const QList<QByteArray> lines = PanelFiles::FileBytes(DayFile("nevertaken")).split('\n');
        QCOMPARE(lines.size(), AlarmExport::MaxWaitingRows + 1);
        QVERIFY(lines.first().endsWith("stays active"));
        StcAlarmItemText newest;
        newest.raiseTime = Raise + quint32(rows - 1);
        newest.clearTime = newest.raiseTime + 1;
        newest.text = "flicker";
        QCOMPARE(lines.at(lines.size() - 2) + '\n', AlarmExport::AlarmItemCsv(newest).toLatin1());
        QCOMPARE(exporter.Buffer().size(), 1);
    }

    void exportNameMustStayOnTheStick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "a/b";
        QTest::newRow("parent") << "..";
        QTest::newRow("parent inside") << "x..y";
    }
    void exportNameMustStayOnTheStick()
    {
        QFETCH(QString, name);
        AlarmExport exporter;
        exporter.Raised(0, Raise, "t");
        QVERIFY(!exporter.SaveDataToUdisk(false, name, Day.addYears(1), QSqlDatabase(), {}, {}));
        QCOMPARE(AlarmExport::Folder(name, Day), QString());
        // no day folder was made anywhere
        QDirIterator folders(m_Root.path(), {"20270307"}, QDir::Dirs, QDirIterator::Subdirectories);
        QVERIFY(!folders.hasNext());
        QVERIFY(exporter.Buffer().first().changed);
    }
};

QTEST_MAIN(TestAlarmExport)
#include "tst_alarmexport.moc"

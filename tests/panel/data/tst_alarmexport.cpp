// The alarm history's copy on the USB stick (a folder of the test's own):
// the rows as bytes with their fixed-width times and quoted texts, a clear
// rewritten in place, the full export of a real SQLite history with a row
// whose alarm the project no longer has, and an export name that would
// leave the stick.
#include "AlarmExport.h"
#include "AlarmData.h"
#include "FullStick.h"
#include "PanelFiles.h"
#include "PanelPaths.h"
#include "Utility.h"

#include <QDir>
#include <QDirIterator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

const QDateTime Day = QDateTime(QDate(2026, 3, 7), QTime(12, 0, 0));
const quint32 Raise = quint32(QDateTime(QDate(2026, 3, 7), QTime(8, 30, 5)).toSecsSinceEpoch());
const quint32 Clear = Raise + 65;
const QString Blank20 = QString(20, ' ');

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
            QVERIFY(query.exec("create table HsAlarm(id INTEGER PRIMARY KEY autoincrement, stime INT8,etime INT8,alarm "
                               "INT4 NOT NULL, ackType INT4, data0 TEXT, data1 TEXT, data2 TEXT, data3 TEXT, data4 "
                               "TEXT, data5 TEXT, data6 TEXT, data7 TEXT)"));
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
            if (!exported)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be opened"));
            QCOMPARE(exporter.SaveDataToUdisk(full, name, Day, db, {}, {}), exported);
        }
        QSqlDatabase::removeDatabase("linktest");
        QCOMPARE(PanelFiles::FileBytes(target), QByteArray("panel file\n"));
        QCOMPARE(QDir(panel).entryList(QDir::Files | QDir::Hidden), QStringList{"07.csv"});
        if (exported) {
            QVERIFY(!QFileInfo(DayFile(name)).isSymLink());
            QCOMPARE(PanelFiles::FileBytes(DayFile(name)), QByteArray("start time, end time, alarm\n"));
        }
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

// Files on the USB stick under names from the project: the names that
// stay one path component, and a stick (a folder of the test's own) that
// holds links where the export's folders or file would be: the file the
// link points at stays as it was, whatever the open asks for.
#include "OpenWatch.h"
#include "PanelFiles.h"
#include "StickFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <climits>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using PanelFiles::FileBytes;

class TestStickFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("a name") << "alarms" << true;
        QTest::newRow("Chinese") << QString::fromUtf8("报警") << true;
        QTest::newRow("dots inside a name") << "v1.2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("this folder") << "." << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("parent inside") << "x..y" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("leading slash") << "/etc" << false;
        QTest::newRow("climbing out") << "../../../../outside/escaped" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << false;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(StickFiles::IsPlainName(name), plain);
    }

    // Where the export would write, the stick holds a link to a panel file
    // (or a FIFO); with each of the modes the exports use the open fails
    // and the panel file keeps its bytes. A FIFO someone holds open stands
    // for a device node (the open of which reaches its device): it is not
    // even opened, so its reader never sees a writer come. Without the plant
    // the same open makes the folders and the file.
    void plantedLinks_data()
    {
        QTest::addColumn<QString>("plant");   // "file", "folder", "date folder", "fifo", "held fifo", "none"
        QTest::addColumn<int>("mode");
        const int modes[] = {int(QIODevice::WriteOnly | QIODevice::Truncate),
                             int(QIODevice::ReadWrite | QIODevice::Append), int(QIODevice::ReadWrite)};
        const char* names[] = {"truncate", "append", "read-write"};
        for (int m = 0; m < 3; ++m) {
            for (const char* plant : {"file", "folder", "date folder", "fifo", "held fifo", "none"})
                QTest::addRow("%s, %s", plant, names[m]) << QString(plant) << modes[m];
        }
    }
    void plantedLinks()
    {
        QFETCH(QString, plant);
        QFETCH(int, mode);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString stick = root.path() + "/stick";
        const QString panel = root.path() + "/panel";
        QVERIFY(QDir().mkpath(stick) && QDir().mkpath(panel + "/20260307"));
        const QString target = panel + "/settings";
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("panel bytes\n");
        }
        QFile::copy(target, panel + "/20260307/07.csv");
        if (plant == "file") {
            QVERIFY(QDir().mkpath(stick + "/alarms/20260307"));
            QVERIFY(QFile::link(target, stick + "/alarms/20260307/07.csv"));
        } else if (plant == "folder") {
            QVERIFY(QFile::link(panel, stick + "/alarms"));
        } else if (plant == "date folder") {
            QVERIFY(QDir().mkpath(stick + "/alarms"));
            QVERIFY(QFile::link(panel + "/20260307", stick + "/alarms/20260307"));
        } else if (plant.endsWith("fifo")) {
            QVERIFY(QDir().mkpath(stick + "/alarms/20260307"));
            QCOMPARE(::mkfifo(QFile::encodeName(stick + "/alarms/20260307/07.csv").constData(), 0644), 0);
        }
        const int reader = plant == "held fifo"
            ? ::open(QFile::encodeName(stick + "/alarms/20260307/07.csv").constData(), O_RDONLY | O_NONBLOCK)
            : -1;
        QFile file;
        const bool opened =
            StickFiles::Open(file, stick, {"alarms", "20260307", "07.csv"}, QIODevice::OpenMode(mode));
        QCOMPARE(opened, plant == "none");
        if (plant == "held fifo") {
            QVERIFY(reader >= 0);
            pollfd held{reader, POLLIN, 0};
            QCOMPARE(::poll(&held, 1, 0), 0);   // a writer that came and went would hang it up
            ::close(reader);
        }
        if (opened) {
            QCOMPARE(file.write("row\n"), qint64(4));
            file.close();
            QCOMPARE(FileBytes(stick + "/alarms/20260307/07.csv"), QByteArray("row\n"));
        }
        QCOMPARE(FileBytes(target), QByteArray("panel bytes\n"));
        QCOMPARE(FileBytes(panel + "/20260307/07.csv"), QByteArray("panel bytes\n"));
        QVERIFY(!QFile::exists(panel + "/20260307/20260307"));
    }

    // The readers of a stick's files take only a plain file: a FIFO at the
    // name (standing for a device node, whose open already reaches the
    // device) is not even opened, through a link neither. A link to a file
    // is followed only for a name the user chose.
    void readersOpenOnlyPlainFiles_data()
    {
        QTest::addColumn<QString>("entry");   // "file", "link to file", "fifo", "link to fifo"
        QTest::addColumn<bool>("chosen");     // the reader of a chosen name, else of a stick's file
        QTest::addColumn<bool>("opened");
        for (bool chosen : {false, true}) {
            const char* reader = chosen ? "chosen" : "stick's";
            QTest::addRow("file, %s", reader) << "file" << chosen << true;
            QTest::addRow("link to file, %s", reader) << "link to file" << chosen << chosen;
            QTest::addRow("fifo, %s", reader) << "fifo" << chosen << false;
            QTest::addRow("link to fifo, %s", reader) << "link to fifo" << chosen << false;
        }
    }
    void readersOpenOnlyPlainFiles()
    {
        QFETCH(QString, entry);
        QFETCH(bool, chosen);
        QFETCH(bool, opened);
        QTemporaryDir stick;
        QVERIFY(stick.isValid());
        const QString file = stick.filePath("rows.csv");
        const QString fifo = stick.filePath("pipe.csv");
        {
            QFile rows(file);
            QVERIFY(rows.open(QIODevice::WriteOnly));
            QCOMPARE(rows.write("row\n"), qint64(4));
        }
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QString path = entry == "fifo" ? fifo : file;
        if (entry.startsWith("link")) {
            path = stick.filePath("link.csv");
            QVERIFY(QFile::link(entry.endsWith("fifo") ? fifo : file, path));
        }
        // every open of the FIFO, by whatever means, is seen
        const OpenWatch watch(fifo);
        QVERIFY(watch.IsSet());
        QFile read;
        QCOMPARE(chosen ? StickFiles::OpenChosenFile(read, path) : StickFiles::OpenPlainFile(read, path), opened);
        if (opened)
            QCOMPARE(read.readAll(), QByteArray("row\n"));
        QVERIFY2(!watch.Opened(), "the FIFO was opened");
    }

    // An append goes to the end and a truncation empties the file; a part
    // that is no plain name opens nothing and makes no folder.
    void modesAndNames()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.path() + "/f.csv";
        for (int i = 0; i < 2; ++i) {
            QFile file;
            QVERIFY(StickFiles::Open(file, root.path(), {"f.csv"}, QIODevice::ReadWrite | QIODevice::Append));
            file.write("a\n");
        }
        QCOMPARE(FileBytes(path), QByteArray("a\na\n"));
        {
            QFile file;
            QVERIFY(StickFiles::Open(file, root.path(), {"f.csv"}, QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("b\n");
        }
        QCOMPARE(FileBytes(path), QByteArray("b\n"));
        QFile file;
        QVERIFY(!StickFiles::Open(file, root.path(), {"..", "x", "f.csv"}, QIODevice::WriteOnly));
        QVERIFY(!StickFiles::Open(file, root.path(), {"sub", "a/b.csv"}, QIODevice::WriteOnly));
        QVERIFY(!StickFiles::Open(file, root.path(), {}, QIODevice::WriteOnly));
        QVERIFY(!QFile::exists(root.path() + "/sub"));
        QVERIFY(!StickFiles::Taken(root.path() + "/dangling"));
        QVERIFY(QFile::link(root.path() + "/nowhere", root.path() + "/dangling"));
        QVERIFY(StickFiles::Taken(root.path() + "/dangling"));
    }

    // What was written counts only while the file still stands where it
    // was opened: the stick's folder deleted, the file removed or put
    // aside and another made in its place meanwhile, the export did not
    // reach the stick.
    void finishedOnlyWhereOpened_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("finished");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("the folder deleted") << "folder" << false;
        QTest::newRow("the file removed") << "file" << false;
        QTest::newRow("another file in its place") << "replaced" << false;
    }
    void finishedOnlyWhereOpened()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, finished);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString stick = root.path() + "/stick";
        const QString path = stick + "/alarms/07.csv";
        QFile file;
        QVERIFY(StickFiles::Open(file, stick, {"alarms", "07.csv"}, QIODevice::WriteOnly | QIODevice::Unbuffered));
        QVERIFY(StickFiles::WriteWhole(file, "row\n"));
        if (meanwhile == "folder")
            QVERIFY(QDir(stick + "/alarms").removeRecursively());
        if (meanwhile == "file" || meanwhile == "replaced")
            QVERIFY(QFile::rename(path, stick + "/aside.csv"));
        if (meanwhile == "replaced") {
            QFile other(path);
            QVERIFY(other.open(QIODevice::WriteOnly));
        }
        QCOMPARE(StickFiles::Finish(file, path), finished);
        QVERIFY(!file.isOpen());
        if (finished)
            QCOMPARE(FileBytes(path), QByteArray("row\n"));
    }

    // A file written whole takes the place of the file of its name only at
    // its end, through no link: a link at the name is replaced and one at
    // the hidden name removed, their target left alone; a folder at the
    // name opens nothing. Going wrong meanwhile, it leaves the file of
    // that name as it was and removes only what it wrote itself.
    void wholeFiles_data()
    {
        QTest::addColumn<QString>("plant");       // "link", "hidden link", "folder", ""
        QTest::addColumn<QString>("meanwhile");   // "folder deleted", "another hidden file", ""
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("an older file") << "" << "" << true << true;
        QTest::newRow("a link at the name") << "link" << "" << true << true;
        QTest::newRow("a link at the hidden name") << "hidden link" << "" << true << true;
        QTest::newRow("a folder at the name") << "folder" << "" << false << false;
        QTest::newRow("the folder deleted") << "" << "folder deleted" << true << false;
        QTest::newRow("another file at the hidden name") << "" << "another hidden file" << true << false;
    }
    void wholeFiles()
    {
        QFETCH(QString, plant);
        QFETCH(QString, meanwhile);
        QFETCH(bool, opened);
        QFETCH(bool, replaced);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString stick = root.path() + "/stick";
        const QString folder = stick + "/recipes";
        const QString path = folder + "/r.csv";
        const QString hidden = folder + "/.r.csv.part";
        const QString target = root.path() + "/settings";
        QVERIFY(QDir().mkpath(folder));
        const auto put = [](const QString& at, const QByteArray& bytes) {
            QFile file(at);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(put(target, "panel bytes\n"));
        if (plant == "link")
            QVERIFY(QFile::link(target, path));
        else if (plant == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(put(path, "old\n"));
        if (plant == "hidden link")
            QVERIFY(QFile::link(target, hidden));
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        {
            StickFiles::WholeFile file;
            QCOMPARE(file.Open(stick, {"recipes", "r.csv"}), opened);
            if (opened) {
                QVERIFY(StickFiles::WriteWhole(file.File(), "new\n"));
                QVERIFY(QFile::exists(hidden) && !QFileInfo(hidden).isSymLink());
                if (meanwhile == "folder deleted")
                    QVERIFY(QDir(folder).removeRecursively());
                if (meanwhile == "another hidden file")
                    QVERIFY(QFile::remove(hidden) && put(hidden, "other\n"));
                QCOMPARE(file.Replace(), replaced);
            }
        }
        QCOMPARE(FileBytes(target), QByteArray("panel bytes\n"));
        const QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (replaced) {
            QCOMPARE(FileBytes(path), QByteArray("new\n"));
            QVERIFY(!QFileInfo(path).isSymLink());
            QCOMPARE(after, QStringList{"r.csv"});
        } else if (meanwhile == "another hidden file") {
            QCOMPARE(FileBytes(path), QByteArray("old\n"));
            QCOMPARE(FileBytes(hidden), QByteArray("other\n"));
        } else if (meanwhile.isEmpty()) {
            QCOMPARE(after, before);
        }
    }

    // A file of lines whose last write a power cut or a pulled stick left
    // half done loses that half line, and only that, before the next line
    // follows; whole lines stay as they are.
    void halfLineDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("whole lines") << QByteArray("a, 1\nb, 2\n") << QByteArray("a, 1\nb, 2\n");
        QTest::newRow("a half line") << QByteArray("a, 1\nb, 2\n 2026-03-") << QByteArray("a, 1\nb, 2\n");
        QTest::newRow("zero bytes a power cut left") << QByteArray("a, 1\n\0\0\0\0") << QByteArray("a, 1\n");
        QTest::newRow("only a half line") << QByteArray("stime, et") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void halfLineDropped()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, kept);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.path() + "/stick/07-0.csv";
        QVERIFY(QDir().mkpath(root.path() + "/stick"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QFile file;
        QVERIFY(StickFiles::Open(file, root.path() + "/stick", {"07-0.csv"},
                                 QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered));
        QVERIFY(StickFiles::DropHalfLine(file));
        QVERIFY(StickFiles::WriteWhole(file, "c, 3\n"));
        QVERIFY(StickFiles::Finish(file, path));
        QCOMPARE(FileBytes(path), kept + "c, 3\n");
    }

    // A stick whose reads fail (going bad, or taken away) shows no half
    // line: its file of whole lines is not cut for what could not be read.
    void anUnreadableEndCutsNothing()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString path = root.path() + "/07-0.csv";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a, 1\nb, 2\n");
        }
        // every read of this descriptor fails in the system
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        QFile file;
        QVERIFY(file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle));
        QVERIFY(!StickFiles::DropHalfLine(file));
        file.close();
        QCOMPARE(FileBytes(path), QByteArray("a, 1\nb, 2\n"));
    }
};

QTEST_GUILESS_MAIN(TestStickFiles)
#include "tst_stickfiles.moc"

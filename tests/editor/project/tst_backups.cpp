// Automatic backups: the tick rule, the shared XML index and its lock file,
// the backups of the open project, and the recovery dialog's listing,
// restore and clean-up with other processes alive.
#include "BackupDlg.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "HMI.h"
#include "MainWindow.h"
#include "ProcessRunner.h"
#include "QNProject.h"
#include "SeriableBackupInfo.h"
#include "TestAppDir.h"
#include "TestRoot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using TickChanges = QList<QPair<int, int>>;  // (tick, change kind marked before it)
// QtTest data columns need a registered metatype. The alias also keeps the comma of QPair<int,
// int> out of macro arguments, where the preprocessor would split the type in two.
Q_DECLARE_METATYPE(TickChanges)

namespace {

// Installs itself as the process-wide runner for as long as it lives, so a start requested by the
// dialog is recorded and no program is launched. The destructor sets the instance to null and does
// not put an earlier runner back, so keep one at a time.
class RecordingRunner : public ProcessRunner
{
public:
    RecordingRunner() { SetInstance(this); }
    ~RecordingRunner() override { SetInstance(nullptr); }
    bool StartDetached(const QString& program, const QStringList& arguments, const QString&) override
    {
        // The third argument is left out of the record. Returning true makes the caller see a
        // successful start.
        started.append({program, arguments});
        return true;
    }
    QList<QPair<QString, QStringList>> started;
};

// A failed QVERIFY in here returns from this helper alone. The calling test is marked as failed
// but carries on with its next line.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The date is fixed so that expected texts can be written out: "Wed Mar 4 05:06:07 2026" in the
// index and "2026-03-04 05:06:07" in the dialog's list.
StcBackupNode Node(qint64 pid, const QString& project, const QString& backup)
{
    StcBackupNode node;
    node.pid = pid;
    node.date = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    node.projectname = project;
    node.backupname = backup;
    return node;
}

// The pid of a process that has ended.
qint64 DeadPid()
{
    QProcess p;
    p.start("true", QStringList());
    p.waitForFinished(5000);
    // QProcess reports pid 0 once the child has finished and been collected; 999999 is returned in
    // that case.
    return p.processId() ? p.processId() : 999999;
}

} // namespace

// QtTest runs init() and cleanup() around each test function and each of its data rows, so every
// row starts with fresh folders, a fresh fake UI and no registered backup. Child processes are
// collected in two lists because those started by QProcess and those made by fork() must be reaped
// in different ways.
class TestBackups : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    // The singleton outlives the single tests, which is why init() resets its current entry by
    // hand.
    SeriableBackupInfo* m_Info = SeriableBackupInfo::Instance();
    QList<QProcess*> m_Children;

    qint64 ownPid() const { return QCoreApplication::applicationPid(); }

    // A child process running another program (sleep).
    qint64 StartSleeper()
    {
        auto* p = new QProcess(this);
        p->start("sleep", {"5"});
        // The pid is valid only once the child has started, so wait before reading it below.
        p->waitForStarted(5000);
        m_Children << p;
        return p->processId();
    }
    // A child process running this test's own program: another "editor".
    qint64 StartOwnProgram()
    {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // main() looks for this variable and then just sleeps. The child therefore runs the same
        // executable as this test, which is what sets it apart from the sleep program of
        // StartSleeper().
        env.insert("QN_BACKUP_TEST_SLEEPER", "1");
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), QStringList());
        p->waitForStarted(5000);
        m_Children << p;
        return p->processId();
    }

    // A child of this test's own program that has ended but whose exit
    // status nobody has collected yet, as an editor killed under a launcher
    // that has not waited for it; 0 when none could be made.
    qint64 StartKilledOwnProgram()
    {
        // The child ends at once with _exit(), which skips exit handlers and the flushing of
        // buffers copied from the parent. Until somebody calls waitpid(), the kernel keeps it as a
        // zombie that still owns its pid.
        const pid_t pid = fork();
        if (pid == 0)
            _exit(0);
        if (pid < 0)
            return 0;
        // Noted before the polling starts, so that cleanup() collects the child even if the loop
        // below times out.
        m_Unreaped << pid;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            // In /proc/<pid>/stat the state letter follows the command name in parentheses, as in
            // "123 (name) Z 1 ...". Searching for ") Z " therefore finds a zombie, and a child
            // still on its way out is looked at again 10 ms later.
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z "))
                return pid;
            QThread::msleep(10);
        }
        return 0;
    }
    // Pids from fork() that cleanup() must pass to waitpid(). Collecting one earlier would remove
    // the zombie that the listing test needs.
    QList<pid_t> m_Unreaped;

    void WriteIndex(const QMap<int, StcBackupNode>& map) { QCOMPARE(m_Info->SaveInfo(map), 0); }
    // The result code of LoadInfo() is dropped, so a failed load shows up only through the content
    // of the map.
    QMap<int, StcBackupNode> Index()
    {
        QMap<int, StcBackupNode> map;
        m_Info->LoadInfo(map);
        return map;
    }

private Q_SLOTS:
    void init()
    {
        // The folders come first, since the index, the lock file and the backups that the tests
        // work with are files on disk.
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        // Changes are tracked twice, once for saving and once for backups, and both sets are
        // static. Marks left by an earlier row would shift the ticks expected in tickRule().
        QNProject::ClearModified();
        QNProject::ClearBackupModified();
        g_BackupEnabled = true;
        g_CurPrjPath.clear();
        m_Info->current.reset();
    }

    void cleanup()
    {
        // Closing the project releases its entry and deletes its backup files, so it has to run
        // while the application folders still exist.
        QNProject::ClearProject();
        for (QProcess* p : m_Children) {
            p->kill();
            // Waiting after kill() lets QProcess collect the child before the object is deleted.
            p->waitForFinished(2000);
            delete p;
        }
        m_Children.clear();
        // These children have already called _exit() or are about to, so the blocking waitpid()
        // returns promptly.
        for (pid_t pid : m_Unreaped)
            waitpid(pid, nullptr, 0);
        m_Unreaped.clear();
        m_Ui.reset();
        m_App.reset();
    }

    // Each row gives the two limits in ticks, the changes to mark, the number of ticks to run and
    // the ticks on which a backup must succeed. Ticks count from 1, and a change listed for a tick
    // is marked just before that tick runs.
    void tickRule_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("frameTime");
        QTest::addColumn<int>("configTime");
        QTest::addColumn<TickChanges>("changes");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("firstBackupFails");
        QTest::addColumn<QList<int>>("backups");  // ticks whose backup succeeded
        QTest::newRow("disabled: the first tick stops the timer")
            << false << 0 << 0 << TickChanges{{1, 0}} << 3 << false << QList<int>{};
        QTest::newRow("no change: nothing due") << true << 0 << 0 << TickChanges{} << 5 << false << QList<int>{};
        // With both limits at 0 a change is backed up on the very tick it is marked for: ticks 1
        // and 4. The empty ticks 2, 3, 5 and 6 must stay without a backup.
        QTest::newRow("0 and 0: first tick after any change")
            << true << 0 << 0 << TickChanges{{1, 5}, {4, 0}} << 6 << false << QList<int>{1, 4};
        // One change of kind 0 waits for the longer limit: marked before tick 1, backed up on tick
        // 60. The ten further ticks show that no second backup follows.
        QTest::newRow("single frame change: FrameTime")
            << true << 60 << 10 << TickChanges{{1, 0}} << 70 << false << QList<int>{60};
        // The second change of kind 0 switches to the shorter limit without restarting the count.
        // The backup comes on tick 10, not ten ticks after the change at tick 3.
        QTest::newRow("second frame change: ConfigTime")
            << true << 60 << 10 << TickChanges{{1, 0}, {3, 0}} << 70 << false << QList<int>{10};
        // Kind 4 does not get the longer wait of a single kind 0 change, so the limit of 10
        // applies from the start.
        QTest::newRow("other change alone: ConfigTime")
            << true << 60 << 10 << TickChanges{{1, 4}} << 70 << false << QList<int>{10};
        // The lone kind 0 change would wait until tick 60. When kind 1 joins it at tick 20 the
        // limit drops to 10, which has already passed, so the backup is due on that same tick.
        QTest::newRow("further change after ConfigTime passed: at once")
            << true << 60 << 10 << TickChanges{{1, 0}, {20, 1}} << 70 << false << QList<int>{20};
        // The attempt on tick 1 fails and leaves the change pending; the one on tick 2 succeeds,
        // and ticks 3 and 4 have nothing left to do.
        QTest::newRow("failed backup: retried next tick")
            << true << 0 << 0 << TickChanges{{1, 2}} << 4 << true << QList<int>{2};
    }
    void tickRule()
    {
        QFETCH(bool, enabled);
        QFETCH(int, frameTime);
        QFETCH(int, configTime);
        QFETCH(TickChanges, changes);
        QFETCH(int, ticks);
        QFETCH(bool, firstBackupFails);
        QFETCH(QList<int>, backups);
        g_BackupEnabled = enabled;
        g_BackupFrameTime = frameTime;
        g_BackupConfigTime = configTime;
        // Carries the count from one BackupTick() call to the next, so it must live outside the
        // loop.
        QNProject::BackupTickState state;
        QList<int> done;
        int attempts = 0;
        for (int tick = 1; tick <= ticks; ++tick) {
            for (const auto& change : changes)
                if (change.first == tick)
                    QNProject::SetModified(change.second, true);
            // The callback stands for the backup itself and clears no marks. A row that expects
            // one backup thus also shows that BackupTick() drops the pending state after a success
            // and keeps it after a failure.
            const bool goOn = QNProject::BackupTick(state, [&] {
                ++attempts;
                if (firstBackupFails && attempts == 1)
                    return false;
                done << tick;
                return true;
            });
            // The return value tells the timer whether to go on. It depends on the enabled switch
            // and not on whether a backup was due or failed.
            QCOMPARE(goOn, enabled);
            if (!goOn)
                break;
        }
        QCOMPARE(done, backups);
        // With backups disabled, ticking must not even create the index file.
        if (!enabled)
            QVERIFY(!QFile::exists(SeriableBackupInfo::IndexPath()));
    }

    void indexForm()
    {
        QMap<int, StcBackupNode> map;
        // Inserted before id 0 although it must be written after it: QMap iterates by ascending
        // key. The name mixes non-ASCII text with characters that XML has to escape.
        map.insert(3, Node(4242, "/p/工程 &<1>.tq", "HMI13_20260304-050607.bak"));
        map.insert(0, Node(17, QString(), "HMI10_20260304-050607.bak"));
        // A two-digit day and an afternoon hour complement the one-digit day of Node(): the form
        // is "Dec 17 13:05:09" and "Mar 4", with no padding of the day.
        map[0].date = QDateTime(QDate(2026, 12, 17), QTime(13, 5, 9));
        WriteIndex(map);
        // The file is compared in full, including the indentation, the DOCTYPE and the start and
        // end tags of an empty project name. A change of any of these in the writer fails here.
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<!DOCTYPE SeriableBackupInfo>\n"
                                    "<SeriableBackupInfo>\n"
                                    "    <Node id=\"0\">\n"
                                    "        <pid>17</pid>\n"
                                    "        <date>Thu Dec 17 13:05:09 2026</date>\n"
                                    "        <projectname></projectname>\n"
                                    "        <backupname>HMI10_20260304-050607.bak</backupname>\n"
                                    "    </Node>\n"
                                    "    <Node id=\"3\">\n"
                                    "        <pid>4242</pid>\n"
                                    "        <date>Wed Mar 4 05:06:07 2026</date>\n"
                                    "        <projectname>/p/工程 &amp;&lt;1&gt;.tq</projectname>\n"
                                    "        <backupname>HMI13_20260304-050607.bak</backupname>\n"
                                    "    </Node>\n"
                                    "</SeriableBackupInfo>\n";
        QCOMPARE(QString::fromUtf8(FileBytes(SeriableBackupInfo::IndexPath())), QString::fromUtf8(expected));
        // Reading the file back must undo the escaping and parse the date text, so writer and
        // reader are held to the same form.
        const QMap<int, StcBackupNode> back = Index();
        QCOMPARE(back.keys(), (QList<int>{0, 3}));
        QCOMPARE(back[3].pid, qint64(4242));
        QCOMPARE(back[3].projectname, QString("/p/工程 &<1>.tq"));
        QCOMPARE(back[0].date, map[0].date);
    }

    void indexReader_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("backups");
        const QByteArray head = "<?xml version=\"1.0\"?><!DOCTYPE SeriableBackupInfo><SeriableBackupInfo>";
        QTest::newRow("later Node of one id wins")
            << head + "<Node id=\"1\"><backupname>a</backupname></Node><Node id=\"1\"><backupname>b</backupname></Node>"
                      "</SeriableBackupInfo>"
            << QList<int>{1} << QStringList{"b"};
        // The bad id must not turn into 0, as a plain toInt() would make it, nor stop the reader
        // before the valid Node that follows.
        QTest::newRow("id that is no number: no entry")
            << head + "<Node id=\"x\"><backupname>a</backupname></Node><Node id=\"2\"><backupname>c</backupname></Node>"
                      "</SeriableBackupInfo>"
            << QList<int>{2} << QStringList{"c"};
        // The backupname inside the unknown element must not be taken for the Node's own. The
        // reader has to skip the whole subtree and then go on with its siblings.
        QTest::newRow("unknown child skipped")
            << head + "<Node id=\"5\"><extra><backupname>no</backupname></extra><backupname>d</backupname>"
                      "<pid>77</pid></Node></SeriableBackupInfo>"
            << QList<int>{5} << QStringList{"d"};
        // A root without any Node is a valid index: the load still returns 0 and gives an empty
        // map.
        QTest::newRow("empty index") << head + "</SeriableBackupInfo>" << QList<int>{} << QStringList{};
    }
    void indexReader()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, backups);
        WriteAll(SeriableBackupInfo::IndexPath(), xml);
        QMap<int, StcBackupNode> map;
        map.insert(99, StcBackupNode());  // emptied first
        QCOMPARE(m_Info->LoadInfo(map), 0);
        QCOMPARE(map.keys(), ids);
        QStringList names;
        // QMap iterates by ascending id, so the names line up with the ids column.
        for (const StcBackupNode& node : map)
            names << node.backupname;
        QCOMPARE(names, backups);
    }

    void registrationFailsAtOnceWhileAnotherHoldsTheLock()
    {
        // Registration takes the start of the backup name from the open HMI; with this root it is
        // "HMI10_".
        g_HMI = NewSettledRoot();
        // Two QLockFile objects on one path exclude each other even within one process, so no
        // second process is needed here.
        QLockFile other(SeriableBackupInfo::LockPath());
        QVERIFY(other.tryLock(0));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!m_Info->AddNode("/p/a.tq"));
        // Registration gives up instead of waiting, unlike the operations tested in
        // indexOperationsWaitForTheLock(). The failed attempt must also leave no current entry
        // behind.
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!m_Info->current);
        other.unlock();
        QVERIFY(m_Info->AddNode("/p/a.tq"));
        // The first entry of an empty index gets id 0.
        QCOMPARE(m_Info->current->id, 0);
        QVERIFY(m_Info->current->node.backupname.startsWith("HMI10_"));
        QVERIFY(m_Info->current->node.backupname.endsWith(".bak"));
        QCOMPARE(Index().value(0).pid, ownPid());

        // a lock left by a process that has ended is broken
        m_Info->Release();
        // QLockFile stores the pid, the application name and the host name, one per line. The host
        // has to be this machine, because a pid can be checked for life only locally.
        WriteAll(SeriableBackupInfo::LockPath(), QByteArray::number(DeadPid()) + "\nQNTouch\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QVERIFY(m_Info->AddNode("/p/a.tq"));
    }

    void indexOperationsWaitForTheLock_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("removal") << 0;
        QTest::newRow("recovery's list") << 1;
        QTest::newRow("recovery's restore") << 2;
        QTest::newRow("recovery's clean-up") << 3;
    }
    // The holder adds entry 1 while it has the lock, and each case checks a result that depends on
    // that entry. An operation that read the index too early fails on the content, not only on the
    // time measured at the end.
    void indexOperationsWaitForTheLock()
    {
        QFETCH(int, operation);
        const QString backup = g_BackupDir + "/HMI10_x.bak";
        WriteAll(backup, "backup");
        const qint64 dead = DeadPid();
        WriteIndex({{0, Node(dead, "/p/a.tq", "HMI10_x.bak")}});

        // another holder keeps the lock for a while and changes the index meanwhile
        QSemaphore held;
        // The QLockFile is a local of the thread function, so the lock is released when the
        // function returns, after the changed index has been written.
        QThread* holder = QThread::create([&] {
            QLockFile lock(SeriableBackupInfo::LockPath());
            lock.lock();
            held.release();
            QThread::msleep(400);
            QMap<int, StcBackupNode> map;
            m_Info->LoadInfo(map);
            map.insert(1, Node(dead, "/p/b.tq", "HMI11_y.bak"));
            m_Info->SaveInfo(map);
        });
        holder->start();
        // Without this the operation could take the lock before the holder does, and there would
        // be no wait to measure.
        held.acquire();
        QElapsedTimer clock;
        clock.start();
        switch (operation) {
        case 0:
            m_Info->RemoveNode(0);
            // Entry 1 survives only if the removal loaded the index after the holder saved it.
            QCOMPARE(Index().keys(), QList<int>{1});
            QVERIFY(!QFile::exists(backup));
            break;
        case 1: {
            // The constructor fills the list, so creating the dialog is enough to need the lock.
            // Both entries have a dead pid and are listed.
            BackupDlg dlg(m_Info, MainWindow::GetInstance());
            QCOMPARE(dlg.ListCount(), 2);
            break;
        }
        case 2:
            WriteAll(g_BackupDir + "/HMI11_y.bak", "b");
            // Entry 1 does not exist until the holder has written it; a restore that did not wait
            // would return 1, no such entry.
            QCOMPARE(m_Info->RecoverNode(1, m_App->FilePath("r.tq"), true), 0);
            break;
        case 3:
            m_Info->RemoveDeadBackups();
            QVERIFY(Index().isEmpty());
            break;
        }
        // The holder sleeps 400 ms. The limit of 300 leaves room for the time between its signal
        // and the start of the clock.
        QVERIFY2(clock.elapsed() >= 300, "the index was used while another held its lock");
        // A QThread must not be destroyed while it runs, and its function uses locals of this
        // test.
        holder->wait();
        delete holder;
    }

    void backupsOfTheOpenProject()
    {
        g_HMI = NewSettledRoot();
        g_PrjOpened = true;
        g_CurPrjPath = "/p/a.tq";
        QVERIFY(QNProject::BackupPrj());
        QVERIFY(m_Info->current);
        const QString name = m_Info->current->node.backupname;
        const QString backup = g_BackupDir + "/" + name;
        // The name is built from the HMI part, the date and the time down to the second, as in
        // HMI10_20260304-050607.bak.
        QVERIFY(QRegularExpression("^HMI10_\\d{8}-\\d{6}\\.bak$").match(name).hasMatch());
        // a project file: Base64 text of a zip
        QVERIFY(!FileBytes(backup).isEmpty());
        // Five Base64 characters carry 30 bits: the three bytes "PK\3" and the upper six bits of
        // the byte 4.
        QVERIFY(FileBytes(backup).startsWith("UEsDB"));  // "PK\3\4"
        QCOMPARE(Index().value(0).projectname, QString("/p/a.tq"));
        // The backup is written to another file but must not make that file the current project.
        QVERIFY(g_CurPrjPath == "/p/a.tq");

        // the next backup overwrites the same file and leaves no copy
        QNProject::SetModified(4, true);
        QVERIFY(QNProject::BackupPrj());
        QCOMPARE(m_Info->current->node.backupname, name);
        QVERIFY(!QFile::exists(backup + ".copy"));
        QVERIFY(!QNProject::AnyBackupModified());
        QString changes;
        QVERIFY(QNProject::GetChangeText(changes));  // a backup is no save
        QNProject::ClearModified();

        // saved under another path: a new entry, the old one and its files go
        g_CurPrjPath = "/p/b.tq";
        QFile::remove(backup);
        // A known content tells the files apart: if the new entry gets the same name, only the
        // bytes show that the old backup was replaced.
        WriteAll(backup, "old backup");
        QVERIFY(QNProject::BackupPrj());
        QCOMPARE(Index().size(), 1);
        QCOMPARE(Index().first().projectname, QString("/p/b.tq"));
        // (within one second the new name may equal the old one; its content is new)
        QCOMPARE(QDir(g_BackupDir).entryList({"*.bak*"}), QStringList{m_Info->current->node.backupname});
        QVERIFY(FileBytes(g_BackupDir + "/" + m_Info->current->node.backupname).startsWith("UEsDB"));

        // an index rewritten by another instance: a new registration
        WriteIndex({});
        QVERIFY(QNProject::BackupPrj());
        QCOMPARE(Index().size(), 1);

        // closing the project releases the entry and deletes its files
        const QString last = g_BackupDir + "/" + m_Info->current->node.backupname;
        QNProject::ClearProject();
        QVERIFY(!m_Info->current);
        QVERIFY(Index().isEmpty());
        QVERIFY(!QFile::exists(last));
        QVERIFY(!QNProject::BackupPrj());  // no project
    }

    // The results of RecoverNode() are 0 for restored, 1 for no such entry, 2 for no backup file
    // and 3 for an existing target that may not be overwritten.
    void restore_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("backupFile");
        QTest::addColumn<bool>("copyFile");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("restored") << true << true << true << false << true << 0 << QByteArray("main");
        // The .copy file is a fallback. The row above has both files and expects "main", so the
        // copy counts only when the backup itself is missing.
        QTest::newRow("only the copy left") << true << false << true << false << true << 0 << QByteArray("copy");
        QTest::newRow("no such entry") << false << true << true << false << true << 1 << QByteArray();
        QTest::newRow("no backup file") << true << false << false << false << true << 2 << QByteArray();
        // A refused restore must leave the target as it was, hence "old".
        QTest::newRow("target exists, no overwrite") << true << true << false << true << false << 3 << QByteArray("old");
        QTest::newRow("target overwritten") << true << true << false << true << true << 0 << QByteArray("main");
    }
    void restore()
    {
        QFETCH(bool, listed);
        QFETCH(bool, backupFile);
        QFETCH(bool, copyFile);
        QFETCH(bool, targetExists);
        QFETCH(bool, overwrite);
        QFETCH(int, result);
        QFETCH(QByteArray, target);
        // The restore below always asks for id 2. An unlisted row stores the same node under id 3,
        // so its backup files exist but its id does not.
        WriteIndex({{listed ? 2 : 3, Node(DeadPid(), "/p/a.tq", "HMI12_z.bak")}});
        if (backupFile)
            WriteAll(g_BackupDir + "/HMI12_z.bak", "main");
        if (copyFile)
            WriteAll(g_BackupDir + "/HMI12_z.bak.copy", "copy");
        const QString path = m_App->FilePath("restored.tq");
        if (targetExists)
            WriteAll(path, "old");
        QCOMPARE(m_Info->RecoverNode(2, path, overwrite), result);
        // An empty expected value means that the failed restore left no content at the target
        // path.
        QCOMPARE(FileBytes(path), target);
    }

    void backupNamesNeverLeaveTheBackupFolder()
    {
        const QString outside = m_App->FilePath("victim.txt");
        WriteAll(outside, "keep");
        WriteIndex({{0, Node(DeadPid(), "/p/a.tq", "../victim.txt")}});
        // A name that leads out of the folder gives the same result as a missing backup, although
        // the file it points to exists.
        QCOMPARE(m_Info->RecoverNode(0, m_App->FilePath("r.tq"), true), 2);
        // Removing an entry also deletes its files, so the same name has to be refused here as
        // well.
        m_Info->RemoveNode(0);
        QCOMPARE(FileBytes(outside), QByteArray("keep"));
    }

    void listing_data()
    {
        QTest::addColumn<bool>("otherEditor");
        QTest::addColumn<bool>("killedEditor");
        QTest::newRow("no other editor runs") << false << false;
        QTest::newRow("another editor runs") << true << false;
        QTest::newRow("an editor killed, not yet collected") << false << true;
    }
    void listing()
    {
        QFETCH(bool, otherEditor);
        QFETCH(bool, killedEditor);
        QMap<int, StcBackupNode> map;
        // The entry of this very process belongs to a running editor, so it must not be offered
        // for recovery.
        map.insert(0, Node(ownPid(), "/p/own.tq", "own.bak"));
        // Being alive is not enough to hide an entry: the pid may have been reused, so the program
        // behind it counts too.
        map.insert(1, Node(StartSleeper(), "/p/sleeper.tq", "sleeper.bak"));  // another program has the pid
        map.insert(2, Node(DeadPid(), "/p/dead.tq", "dead.bak"));
        if (otherEditor)
            map.insert(3, Node(StartOwnProgram(), "/p/editor.tq", "editor.bak"));
        if (killedEditor) {
            // A zombie still has a pid but no longer runs, so its entry must be listed and must
            // not count as another editor.
            const qint64 killed = StartKilledOwnProgram();
            QVERIFY2(killed != 0, "no ended child process could be made");
            map.insert(4, Node(killed, "/p/killed.tq", "killed.bak"));
        }
        WriteIndex(map);
        WriteAll(g_BackupDir + "/sleeper.bak", "x");
        // The list shows the modification time of the backup file when there is one. The other
        // entries have no file and fall back to the date in the index, so the two dates are chosen
        // to differ.
        QFile file(g_BackupDir + "/sleeper.bak");
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime));
        file.close();

        BackupDlg dlg(m_Info, MainWindow::GetInstance());
        auto* list = dlg.findChild<QListWidget*>("listBackup");
        // The sleeper and the dead process are listed in every row. A running editor adds nothing,
        // the killed one adds a third item.
        QCOMPARE(list->count(), killedEditor ? 3 : 2);
        if (killedEditor)
            QCOMPARE(list->item(2)->text(), QString(" 2026-03-04 05:06:07,  /p/killed.tq"));
        QCOMPARE(list->item(0)->text(), QString(" 2025-01-02 03:04:05,  /p/sleeper.tq"));
        // The item carries the index id, which differs from its row: row 0 is id 1 here.
        QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), 1);
        QCOMPARE(list->item(1)->text(), QString(" 2026-03-04 05:06:07,  /p/dead.tq"));
        QCOMPARE(list->item(1)->data(Qt::UserRole).toInt(), 2);
        const QString label = dlg.findChild<QLabel*>("lbRecover")->text();
        QCOMPARE(label.startsWith("之前的工程可能存在异常关闭。关闭当前所有的QNtouch软件"), otherEditor);
        QCOMPARE(label.startsWith("上一次工程未能正常关闭"), !otherEditor);
        // The dialog is never shown, so isVisible() would be false in every row; isHidden() tells
        // whether the button was hidden explicitly.
        QCOMPARE(dlg.findChild<QPushButton*>("btnRecover")->isHidden(), otherEditor);
        QCOMPARE(dlg.windowTitle(), QString("工程文件恢复"));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));

        // Close: clean up only while no other editor runs
        dlg.findChild<QPushButton*>("btnClose")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.IsCleanUp(), !otherEditor);
    }

    void recoverButtonRestoresAndStartsAnEditor()
    {
        RecordingRunner runner;
        const qint64 dead = DeadPid();
        // The ids 4 and 6 differ from the rows 0 and 1, so a mix-up of row and id would restore
        // the wrong entry.
        WriteIndex({{4, Node(dead, "/p/a.tq", "a.bak")}, {6, Node(dead, "/p/b.tq", "b.bak")}});
        WriteAll(g_BackupDir + "/a.bak", "A");
        WriteAll(g_BackupDir + "/b.bak", "B");
        BackupDlg dlg(m_Info, MainWindow::GetInstance());
        auto* list = dlg.findChild<QListWidget*>("listBackup");
        const QString target = m_App->FilePath("restored.tq");
        m_Ui->fileName = target;

        // no selection: nothing happens
        dlg.findChild<QPushButton*>("btnRecover")->click();
        QCOMPARE(list->count(), 2);
        QVERIFY(runner.started.isEmpty());

        // the file dialog starts on the desktop, or at home without one
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(m_App->FilePath("home")));
        // The desktop folder can be redirected by a file in the configuration folder. Both
        // variables point into the test folder so that the settings of the real user have no
        // effect.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_App->FilePath("home/.config")));
        QDir().mkpath(m_App->FilePath("home"));
        QStringList started;
        for (bool desktop : {false, true}) {
            if (desktop)
                QDir().mkpath(m_App->FilePath("home/Desktop"));
            // An empty file name is a cancelled file dialog, so both passes record the start
            // folder but restore nothing. The list must still hold two items afterwards.
            m_Ui->fileName.clear();
            list->setCurrentRow(1);
            dlg.findChild<QPushButton*>("btnRecover")->click();
            started << m_Ui->saveChooser.dir;
        }
        // Put back before the comparisons, since a failing QCOMPARE returns at once and would
        // leave the changed environment to later tests.
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(started, (QStringList{m_App->FilePath("home"), m_App->FilePath("home/Desktop")}));
        QCOMPARE(m_Ui->saveChooser.caption, QString("保存工程"));
        QCOMPARE(m_Ui->saveChooser.filter, QString("file(*.tq)"));
        QCOMPARE(list->count(), 2);

        m_Ui->fileName = target;
        list->setCurrentRow(1);
        dlg.findChild<QPushButton*>("btnRecover")->click();
        // Row 1 is id 6, whose backup holds "B".
        QCOMPARE(FileBytes(target), QByteArray("B"));
        QCOMPARE(runner.started.size(), 1);
        QCOMPARE(runner.started.first().second, (QStringList{target, "SkipBackupRecover"}));
        QVERIFY(runner.started.first().first.endsWith("/QNTouch") || runner.started.first().first.endsWith("/QNTouch.exe"));
        // A successful restore takes its entry out of the index and deletes its backup, while
        // entry 4 stays.
        QCOMPARE(Index().keys(), QList<int>{4});
        QVERIFY(!QFile::exists(g_BackupDir + "/b.bak"));
        QCOMPARE(list->count(), 1);
        // One item is left to recover, so the dialog does not ask for the clean-up yet.
        QVERIFY(!dlg.IsCleanUp());

        // a failed restore says why; the item stays
        QFile::remove(g_BackupDir + "/a.bak");
        list->setCurrentRow(0);
        const QString itemText = list->item(0)->text();
        dlg.findChild<QPushButton*>("btnRecover")->click();
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().text, itemText + " : 恢复失败。没有找到备份文件");
        QCOMPARE(list->count(), 1);

        // restoring the last entry ends the dialog with the clean-up
        WriteAll(g_BackupDir + "/a.bak", "A");
        // The failed attempt kept the item and its selection, so a second click is enough once the
        // backup is back.
        dlg.findChild<QPushButton*>("btnRecover")->click();
        QCOMPARE(list->count(), 0);
        QVERIFY(dlg.IsCleanUp());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void recoveryCleanUpSparesRunningEditors()
    {
        // Started before the sleeper, so it is the first of m_Children and the sleeper the last.
        const qint64 editor = StartOwnProgram();
        WriteIndex({{0, Node(StartSleeper(), "/p/a.tq", "a.bak")},
                    {1, Node(editor, "/p/b.tq", "b.bak")},
                    {2, Node(DeadPid(), "/p/c.tq", "c.bak")}});
        // The set covers backups, their copies and a file that no index entry names.
        for (const char* name : {"a.bak", "a.bak.copy", "b.bak", "b.bak.copy", "c.bak", "stray.txt"})
            WriteAll(g_BackupDir + "/" + name, "x");

        // the dialog is closed; the editor that runs keeps its entry and files
        int shown = 0;
        // Runs in place of the modal loop, which would otherwise block the test until a user
        // closes the dialog.
        m_Ui->onExec = [&shown](QDialog* dlg) {
            ++shown;
            dlg->findChild<QPushButton*>("btnClose")->click();
            return dlg->result();
        };
        // another editor runs: nothing is removed
        QNProject::RecoverBackup();
        QCOMPARE(shown, 1);
        QCOMPARE(Index().keys(), (QList<int>{0, 1, 2}));

        // it has ended: the clean-up removes everything but the index and its lock
        m_Children.last()->kill();  // the sleeper
        m_Children.first()->kill();
        // Waiting makes sure that both processes are gone and collected before the second recovery
        // looks at their pids.
        for (QProcess* p : m_Children)
            p->waitForFinished(2000);
        QNProject::RecoverBackup();
        QCOMPARE(shown, 2);
        QVERIFY(Index().isEmpty());
        // Even stray.txt is gone: the clean-up goes by the folder's content, not just by the files
        // named in the index.
        QCOMPARE(QDir(g_BackupDir).entryList(QDir::Files), QStringList{"BackupInfo.data"});
    }

    // The clean-up after the last entry was restored empties the backup
    // folder; a project the user restored into that folder is kept, also
    // when the folder was reached through a link.
    void aProjectRestoredIntoTheBackupFolderIsKept_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("the folder") << false;
        QTest::newRow("a link to it") << true;
    }
    void aProjectRestoredIntoTheBackupFolderIsKept()
    {
        QFETCH(bool, throughLink);
        RecordingRunner runner;
        WriteIndex({{0, Node(DeadPid(), "/p/a.tq", "a.bak")}});
        WriteAll(g_BackupDir + "/a.bak", "A");
        WriteAll(g_BackupDir + "/stray.txt", "x");
        // The link stands outside the backup folder, so a plain comparison of path texts would not
        // see that the target lies inside it.
        const QString link = m_App->FilePath("backups");
        QFile::remove(link);
        QVERIFY(!throughLink || QFile::link(g_BackupDir, link));
        const QString target = g_BackupDir + "/saved.tq";
        m_Ui->fileName = throughLink ? link + "/saved.tq" : target;
        m_Ui->onExec = [](QDialog* dlg) {
            dlg->findChild<QListWidget*>("listBackup")->setCurrentRow(0);
            // Restoring the only entry ends the dialog with the clean-up, which RecoverBackup()
            // then carries out on the folder holding the new project.
            dlg->findChild<QPushButton*>("btnRecover")->click();
            return dlg->result();
        };
        QNProject::RecoverBackup();
        QCOMPARE(runner.started.size(), 1);
        // Read through the real folder in both rows, which shows that the link led to the same
        // file.
        QCOMPARE(FileBytes(target), QByteArray("A"));
        QVERIFY(Index().isEmpty());
        QCOMPARE(QDir(g_BackupDir).entryList(QDir::Files), (QStringList{"BackupInfo.data", "saved.tq"}));
    }

    void recoveryWithNothingToListShowsNothing()
    {
        int shown = 0;
        m_Ui->onExec = [&shown](QDialog*) { return ++shown; };
        QNProject::RecoverBackup();  // no index yet
        // The only entry belongs to this running process. It is not listed, so the dialog must not
        // be executed for an empty list.
        WriteIndex({{0, Node(ownPid(), "/p/own.tq", "own.bak")}});
        QNProject::RecoverBackup();
        QCOMPARE(shown, 0);
        // An existing index must be left alone, not replaced by an empty one.
        m_Info->CreateIndexIfMissing();
        QCOMPARE(Index().size(), 1);
    }
};

int main(int argc, char** argv)
{
    // Started by the test as another instance of this program.
    if (qEnvironmentVariableIsSet("QN_BACKUP_TEST_SLEEPER")) {
        // Reached before QApplication is created, so the child needs no display. The time limit
        // ends it even if the test dies without killing it.
        std::this_thread::sleep_for(std::chrono::seconds(5));
        return 0;
    }
    // Must exist before the test object and the widgets that the tests create.
    QApplication app(argc, argv);
    TestBackups test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backups.moc"

// QNPanelReceiver as a program, the way the editor's end-to-end tests and a
// panel start it: its command line, a download over TCP from the test as
// the editor's server while it keeps a runtime (a small shell child)
// running and restarts it around the install, and its end on SIGTERM.
#include "EditorScript.h"
#include "GroupProcess.h"
#include "OwnProgram.h"
#include "PanelPaths.h"
#include "ProcessRunner.h"
#include "PtyPair.h"
#include "ReceiverOptions.h"
#include "RuntimeSupervisor.h"
#include "TestDefinitions.h"
#include "TransferLog.h"

#include <QProcess>
#include <QSerialPort>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace EditorScript;

namespace {

bool Alive(qint64 pid)
{
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Alive and not a zombie waiting for its parent: an orphan's parent may be
// slow to reap it.
bool Running(qint64 pid)
{
    const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int end = stat.lastIndexOf(')');
    return end > 0 && stat.size() > end + 2 && stat.at(end + 2) != 'Z';
}

// The processes of a process group that still run (not zombies).
QList<qint64> RunningInGroup(qint64 group)
{
    QList<qint64> members;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // after the name: state, parent, group
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(0) != "Z" && fields.at(2).toLongLong() == group)
            members << pid;
    }
    return members;
}

// Starts programs as the real runner does, and once the caller is back in
// the event loop (the supervisor has taken the start in, its clock with it)
// writes "go.<process id>" in the folder: a runtime that waits for that
// file runs its own time wholly within what the supervisor measures, however
// long a busy machine held the supervisor before it saw the start.
class ReleasingRunner : public ProcessRunner
{
public:
    explicit ReleasingRunner(const QString& folder)
        : m_Folder(folder)
    {
    }
    bool Start(QProcess& process, const QString& program, const QStringList& arguments, int waitMs) override
    {
        if (!ProcessRunner::Start(process, program, arguments, waitMs))
            return false;
        const QString go = m_Folder + QStringLiteral("/go.") + QString::number(process.processId());
        QTimer::singleShot(0, [go] { WriteFile(go, QByteArray()); });
        return true;
    }

private:
    const QString m_Folder;
};

QList<qint64> Pids(const QString& file)
{
    QList<qint64> pids;
    for (const QByteArray& line : ReadFile(file).split('\n')) {
        if (!line.isEmpty())
            pids << line.toLongLong();
    }
    return pids;
}

// Starts the receiver (through the test emulator for another processor)
// under strace, which holds the receiver for `delayMs` right after each
// rename that names `path`, so that the test can cut the receiver off
// there. False when strace cannot trace here (missing, or not allowed).
bool StartHeldAfterRename(QProcess& process, const QString& path, int delayMs, const QStringList& arguments)
{
    if (QProcess::execute(QStringLiteral("strace"), {"-qq", "-o", "/dev/null", "true"}) != 0)
        return false;
    const QString renames = QStringLiteral("rename,renameat,renameat2");
    QStringList command{"-f", "-qq", "-o", "/dev/null", "-P", path, "-e", "trace=" + renames, "-e",
                        QStringLiteral("inject=%1:delay_exit=%2").arg(renames).arg(qint64(delayMs) * 1000)};
    command << OwnProgram::Command(QNPANEL_RECEIVER, arguments);
    process.start(QStringLiteral("strace"), command);
    return process.waitForStarted(5000);
}

// What the open descriptors of a process lead to, by number ("socket:[123]",
// "/dev/pts/4"), as readlink tells them.
QMap<int, QString> DescriptorTargets(qint64 pid)
{
    QMap<int, QString> targets;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::System)) {
        char target[512];
        const ssize_t length =
            ::readlink(QFile::encodeName(folder + QLatin1Char('/') + entry).constData(), target, sizeof target);
        if (length > 0)
            targets.insert(entry.toInt(), QString::fromLocal8Bit(target, int(length)));
    }
    return targets;
}

// The runtime's record: "fd N -> target" lines, each run ended by "end".
QList<QMap<int, QString>> RecordedRuns(const QString& file)
{
    QList<QMap<int, QString>> runs{{}};
    for (const QByteArray& line : ReadFile(file).split('\n')) {
        if (line == "end") {
            runs.append(QMap<int, QString>());
            continue;
        }
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 4 && parts.at(0) == "fd")
            runs.last().insert(parts.at(1).toInt(), QString::fromLocal8Bit(parts.at(3)));
    }
    runs.removeLast();
    return runs;
}

// The process strace started: the receiver, or the emulator that runs it.
pid_t TracedChild(qint64 strace)
{
    const QByteArray children = ReadFile(QStringLiteral("/proc/%1/task/%1/children").arg(strace)).trimmed();
    return pid_t(children.split(' ').first().toLongLong());
}

} // namespace

class TestReceiverProgram : public QObject
{
    Q_OBJECT

private slots:
private slots:
    // Two receivers started on one serial line: the one that opened it
    // serves alone (the editor gets one answer, not two), the other says
    // once why it serves nothing, and takes the line over when the first
    // one ends.
    void twoReceiversOnOneLine()
    {
        PtyPair line;
        if (!line.Start())
            QSKIP("socat is not installed");
        QTemporaryDir dir;
        GroupProcess receivers[2];
        QByteArray output[2];
        auto said = [&](int n, const QByteArray& what) {
            return QTest::qWaitFor([&] {
                output[n] += receivers[n].readAll();
                return output[n].contains(what);
            }, 10000);
        };
        for (int n = 0; n < 2; ++n) {
            QProcessEnvironment env = PanelPaths::Environment(dir.filePath(QString::number(n)));
            env.insert("QNPANEL_DEV_TTYGS0", line.Second());
            receivers[n].setProcessEnvironment(env);
            receivers[n].setProcessChannelMode(QProcess::MergedChannels);
            OwnProgram::Start(receivers[n], QNPANEL_RECEIVER, {"--serial"});
            QVERIFY(receivers[n].waitForStarted(5000));
            QVERIFY2(said(n, n == 0 ? "serial link open" : "cannot be opened"), output[n].constData());
        }
        QSerialPort port(line.First());
        QVERIFY(port.open(QIODevice::ReadWrite));
        Editor editor(&port);
        editor.Send("CheckVersion");
        QCOMPARE(editor.Reply(), QByteArray("QN07000-V109"));
        QVERIFY(editor.Silent(300));
        QTest::qWait(1500);   // it tried again meanwhile
        output[1] += receivers[1].readAll();
        QCOMPARE(output[1].count("cannot be opened"), 1);
        receivers[0].terminate();
        QVERIFY(receivers[0].waitForFinished(5000));
        QVERIFY2(said(1, "serial link open"), output[1].constData());
        editor.Send("CheckVersion");
        QCOMPARE(editor.Reply(), QByteArray("QN07000-V109"));
        receivers[1].terminate();
        QVERIFY(receivers[1].waitForFinished(5000));
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");   // empty: accepted
        QTest::addColumn<QString>("link");    // server:port serial drive
        QTest::addColumn<QStringList>("runtime");
        QTest::addColumn<QString>("identity");
        QTest::newRow("server, default port")
            << QStringList{"--server", "127.0.0.1"} << QString() << "127.0.0.1:1103 0 " << QStringList()
            << "QN07000-V109 V109,V100,V109";
        QTest::newRow("every link and a runtime with options like the receiver's")
            << QStringList{"--port", "2000", "--serial", "--drive", "/mnt/d", "--server", "h", "--model", "QN10100",
                           "--driver-version", "V105", "--runtime", "QNPanel", "QN10100", "--port", "7"}
            << QString() << "h:2000 1 /mnt/d" << QStringList{"QNPanel", "QN10100", "--port", "7"}
            << "QN10100-V109 V109,V100,V105";
        QTest::newRow("no link") << QStringList{"--port", "2000"} << "no link: give --server, --serial or --drive"
                                 << QString() << QStringList() << QString();
        QTest::newRow("port out of range") << QStringList{"--server", "h", "--port", "65536"}
                                           << "--port needs a number from 1 to 65535" << QString() << QStringList()
                                           << QString();
        QTest::newRow("missing value") << QStringList{"--serial", "--drive"} << "--drive needs a value" << QString()
                                       << QStringList() << QString();
        QTest::newRow("runtime without program") << QStringList{"--serial", "--runtime"}
                                                 << "--runtime needs a program" << QString() << QStringList()
                                                 << QString();
        QTest::newRow("idle time-out not a number")
            << QStringList{"--serial", "--idle-timeout", "soon"} << "--idle-timeout needs a number of milliseconds"
            << QString() << QStringList() << QString();
        QTest::newRow("unknown option") << QStringList{"--serial", "--reboot"} << "unknown option --reboot"
                                        << QString() << QStringList() << QString();
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QFETCH(QString, link);
        QFETCH(QStringList, runtime);
        QFETCH(QString, identity);
        ReceiverOptions options;
        QString problem;
        QCOMPARE(ReceiverOptions::Parse(arguments, QProcessEnvironment(), &options, &problem), error.isEmpty());
        QCOMPARE(problem, error);
        if (!error.isEmpty())
            return;
        QCOMPARE(QString("%1:%2 %3 %4").arg(options.server).arg(options.port).arg(options.serial).arg(options.drive),
                 link);
        QCOMPARE(options.runtimeProgram.isEmpty() ? QStringList() : QStringList(options.runtimeProgram) + options.runtimeArguments,
                 runtime);
        QCOMPARE(options.identity.ModelAndVersion() + ' ' + options.identity.Versions(), identity.toUtf8());
    }

    // --key-file names the download key's file; it needs one.
    void keyFileOption()
    {
        ReceiverOptions options;
        QString problem;
        QVERIFY(ReceiverOptions::Parse({"--serial", "--key-file", "/etc/panel.key"}, QProcessEnvironment(), &options,
                                       &problem));
        QCOMPARE(options.keyFile, QString("/etc/panel.key"));
        QVERIFY(!ReceiverOptions::Parse({"--serial", "--key-file"}, QProcessEnvironment(), &options, &problem));
        QCOMPARE(problem, QString("--key-file needs a value"));
        QVERIFY(ReceiverOptions::Usage().contains("--key-file"));
    }

    void startReportsTheKey_data()
    {
        QTest::addColumn<QByteArray>("key");   // null: no key file
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<bool>("othersWarned");
        QTest::newRow("no key") << QByteArray() << 0 << "no download key is set" << false;
        QTest::newRow("key for its owner") << QByteArray("k") << 0600 << "downloads are checked with the download key"
                                           << false;
        QTest::newRow("key readable by all") << QByteArray("k") << 0644
                                             << "downloads are checked with the download key" << true;
    }

    // At start the receiver says whether downloads are checked, and warns
    // of a key file that others than its owner can read; never the key.
    void startReportsTheKey()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, mode);
        QFETCH(QString, logged);
        QFETCH(bool, othersWarned);
        QTemporaryDir dir;
        QStringList arguments{"--drive", dir.filePath("drive")};
        if (!key.isNull()) {
            const QString file = dir.filePath("panel.key");
            WriteFile(file, "secret-" + key);
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
            arguments << "--key-file" << file;
        }
        GroupProcess receiver;
        receiver.setProcessEnvironment(PanelPaths::Environment(dir.path()));
        OwnProgram::Start(receiver, QNPANEL_RECEIVER, arguments);
        QVERIFY(receiver.waitForStarted(5000));
        QString log;
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromLocal8Bit(receiver.readAllStandardError())).contains(logged), 5000);
        ::kill(pid_t(receiver.processId()), SIGTERM);
        QVERIFY(receiver.waitForFinished(5000));
        log += QString::fromLocal8Bit(receiver.readAllStandardError());
        QCOMPARE(log.contains("can be read or written by others than its owner"), othersWarned);
        QVERIFY(!log.contains("secret-"));
    }

    // The environment names the identity when the command line does not.
    void identityFromEnvironment()
    {
        QProcessEnvironment env;
        env.insert("QNPANEL_MODEL", "QN10200");
        env.insert("QNPANEL_SYSTEM_VERSION", "V101");
        ReceiverOptions options;
        QString problem;
        QVERIFY(ReceiverOptions::Parse({"--serial", "--gui-version", "V108"}, env, &options, &problem));
        QCOMPARE(options.identity.ModelAndVersion(), QByteArray("QN10200-V108"));
        QCOMPARE(options.identity.Versions(), QByteArray("V108,V101,V109"));
        QCOMPARE(options.identity.VersionFileName(), QString("VersionText-V108-V101-V109"));
    }

    void supervisor_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("runtime that ends on SIGTERM") << "exec sleep 30";
        QTest::newRow("runtime that ignores SIGTERM") << "trap '' TERM; exec sleep 30";
    }

    // Stopped either way, then started anew; the new runtime is not hit by
    // what stopped the old one.
    void supervisor()
    {
        QFETCH(QString, script);
        RuntimeSupervisor runtime("sh", {"-c", script});
        runtime.SetStopWait(300);
        QVERIFY(runtime.Start());
        const qint64 first = runtime.ProcessId();
        QTest::qWait(100);   // the shell has set up its signals
        bool stopped = false;
        runtime.Stop([&stopped] { stopped = true; });
        QTRY_VERIFY_WITH_TIMEOUT(stopped, 3000);
        QVERIFY(!runtime.IsRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!Alive(first), 1000);
        QVERIFY(runtime.Start());
        QVERIFY(runtime.ProcessId() != first);
        QTest::qWait(700);
        QVERIFY(runtime.IsRunning());
    }

    void runtimeThatEndsIsStartedAgain_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("logged");
        QTest::newRow("crash") << "kill -SEGV $$" << "runtime ended by itself: signal 11 (Segmentation fault)";
        QTest::newRow("exit") << "exit 3" << "runtime ended by itself: exit code 3";
        QTest::newRow("abort after a while") << "sleep 0.2; kill -ABRT $$" << "runtime ended by itself: signal 6 (Aborted)";
    }

    // A runtime that ends by itself is logged with its exit code or signal
    // and started again, each time after twice the wait before, up to the
    // bound; a start from outside (an install) begins the waits anew, and
    // a stop cancels a restart that is due.
    void runtimeThatEndsIsStartedAgain()
    {
        QFETCH(QString, end);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        const QString pids = dir.filePath("pids");
        TransferLog log;
        RuntimeSupervisor runtime("sh", {"-c", "echo $$ >> " + pids + "; " + end});
        runtime.SetRestartWaits(100, 400, 60000);
        QVERIFY(runtime.Start());
        QTRY_VERIFY_WITH_TIMEOUT(Pids(pids).size() >= 5, 10000);
        QCOMPARE(log.RestartWaits().mid(0, 4), (QList<int>{100, 200, 400, 400}));
        QVERIFY2(log.Lines().contains(logged), qPrintable(log.Lines().join('\n')));
        const QList<qint64> started = Pids(pids);
        QCOMPARE(QSet<qint64>(started.begin(), started.end()).size(), started.size());

        QTRY_VERIFY_WITH_TIMEOUT(runtime.RestartWait() == 400, 5000);
        const int before = log.RestartWaits().size();
        QVERIFY(runtime.Start());
        QTRY_VERIFY_WITH_TIMEOUT(log.RestartWaits().size() > before, 5000);
        QCOMPARE(log.RestartWaits().at(before), 100);

        bool stopped = false;
        QTRY_VERIFY_WITH_TIMEOUT(runtime.RestartWait() > 0, 5000);
        runtime.Stop([&stopped] { stopped = true; });
        QTRY_VERIFY_WITH_TIMEOUT(stopped, 3000);
        const int count = Pids(pids).size();
        QTest::qWait(600);
        QCOMPARE(Pids(pids).size(), count);
        QCOMPARE(runtime.RestartWait(), 0);
    }

    // A runtime that waits long enough between its ends is started again
    // after the first wait each time. Its run is counted from when the
    // supervisor saw it start: the runtime sleeps only once it is told so
    // (seen under qemu at load: the supervisor took a 0.3 s run for a short one).
    void runtimeThatRanLongEnoughIsStartedAgainAtOnce()
    {
        QTemporaryDir dir;
        const QString pids = dir.filePath("pids");
        TransferLog log;
        ReleasingRunner runner(dir.path());
        ProcessRunner::SetInstance(&runner);
        const auto restore = qScopeGuard([] { ProcessRunner::SetInstance(nullptr); });
        const QString go = dir.filePath("go.$$");
        RuntimeSupervisor runtime("sh", {"-c", "echo $$ >> " + pids + "; until [ -e " + go
                                                   + " ]; do sleep 0.01; done; sleep 0.3; exit 1"});
        runtime.SetRestartWaits(50, 400, 200);
        QVERIFY(runtime.Start());
        QTRY_VERIFY_WITH_TIMEOUT(Pids(pids).size() >= 4, 10000);
        QCOMPARE(log.RestartWaits().mid(0, 3), (QList<int>{50, 50, 50}));
    }

    void wrongCommandLine()
    {
        GroupProcess receiver;
        OwnProgram::Start(receiver, QNPANEL_RECEIVER, {"--port", "1103"});
        QVERIFY(receiver.waitForFinished(10000));
        QCOMPARE(receiver.exitCode(), 2);
        QVERIFY(receiver.readAllStandardError().contains("usage: QNPanelReceiver"));
    }

    void sigtermEndsTheReceiverWithinASecond_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("idle") << "idle";
        QTest::newRow("a pipe on the panel drive") << "pipe";
        QTest::newRow("in the middle of a download") << "download";
        QTest::newRow("a runtime that ignores SIGTERM") << "runtime";
    }

    // However the receiver stands, SIGTERM ends it, and the runtime it
    // keeps, within a second (here two, for a busy machine).
    void sigtermEndsTheReceiverWithinASecond()
    {
        QFETCH(QString, state);
        QTemporaryDir dir;
        const QString drive = dir.filePath("drive");
        QDir().mkpath(drive);
        if (state == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(drive + "/RotateAngle").constData(), 0644), 0);
            WriteFile(drive + "/download", QByteArray());
        }
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QStringList arguments{"--drive", drive, "--server", "127.0.0.1", "--port", QString::number(server.serverPort())};
        const QString pids = dir.filePath("pids");
        if (state == "runtime")
            arguments << "--runtime" << "sh" << "-c" << "echo $$ >> " + pids + "; trap '' TERM; while :; do sleep 1; done";
        GroupProcess receiver;
        QProcessEnvironment env = PanelPaths::Environment(dir.path());
        env.insert("QNPANEL_COMMAND_LOG", dir.filePath("commands"));
        receiver.setProcessEnvironment(env);
        receiver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        OwnProgram::Start(receiver, QNPANEL_RECEIVER, arguments);
        QVERIFY(receiver.waitForStarted(5000));
        QVERIFY(server.waitForNewConnection(5000));
        QScopedPointer<QTcpSocket> socket(server.nextPendingConnection());
        Editor editor(socket.data());
        editor.Send("CheckVersion");
        QCOMPARE(editor.Reply(), QByteArray("QN07000-V109"));   // it serves: the drive did not hold it
        if (state == "download") {
            editor.Send("download");
            QCOMPARE(editor.Reply(), QByteArray("start"));
            editor.Send("1000");
            QCOMPARE(editor.Reply(), QByteArray("ready"));
            editor.Write(QByteArray(10, 'x'));
        }
        if (state == "runtime")
            QTRY_COMPARE_WITH_TIMEOUT(Pids(pids).size(), 1, 5000);
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(receiver.processId()), SIGTERM);
        QVERIFY(receiver.waitForFinished(2000));
        qInfo("ended %lld ms after SIGTERM", clock.elapsed());
        QCOMPARE(receiver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(receiver.exitCode(), 0);
        if (state == "runtime")
            QTRY_VERIFY_WITH_TIMEOUT(!Alive(Pids(pids).first()), 1000);
    }

    // The receiver ended in the middle of an install or a reception (a kill,
    // a power cut) leaves folders and files behind. When it starts again,
    // before the runtime, the runtime folder that was moved away comes back
    // when no new one was moved in, and nothing half made stays to grow
    // with each cut.
    void leftoversOfACutOffReceiverGo_data()
    {
        using Files = QMap<QString, QByteArray>;
        QTest::addColumn<Files>("before");
        QTest::addColumn<Files>("after");
        // the files kept from the last install, and more
        const auto kept = [](const Files& more) {
            Files files{{"update/UpldPrj", "kept copy"}, {"update/Q07000PLZ112", "kept package"}};
            files.insert(more);
            return files;
        };
        QTest::newRow("between moving the old runtime away and the new one in")
            << kept({{"RunTime.old/frame_0", "old"}, {"RunTime.new/frame_0", "new"}})
            << kept({{"RunTime/frame_0", "old"}});
        QTest::newRow("after the new runtime moved in")
            << kept({{"RunTime/frame_0", "new"}, {"RunTime.old/frame_0", "old"}}) << kept({{"RunTime/frame_0", "new"}});
        QTest::newRow("while unpacking")
            << kept({{"RunTime/frame_0", "old"}, {"RunTime.new/fra", "n"}, {"version/version_QNTouch", "V110"},
                     {"version/version_QNTouch.Ab12Cd", "V111"}})
            << kept({{"RunTime/frame_0", "old"}, {"version/version_QNTouch", "V110"}});
        QTest::newRow("while receiving a download and base software")
            << kept({{"RunTime/frame_0", "old"},
                     {"update.receiving/RotateAngle", "0"},
                     {"update/.receiving-Ab12Cd", "half of a base software"},
                     {"update/.receiving-Xy34Zw", "half of another"},
                     {"update/.receiving-drive", "half from the drive"}})
            << kept({{"RunTime/frame_0", "old"}});
    }
    void leftoversOfACutOffReceiverGo()
    {
        using Files = QMap<QString, QByteArray>;
        QFETCH(Files, before);
        QFETCH(Files, after);
        QTemporaryDir dir;
        const QString hmi = dir.filePath("hmi");
        for (auto it = before.begin(); it != before.end(); ++it)
            WriteFile(hmi + "/" + it.key(), it.value());
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString pids = dir.filePath("pids");
        GroupProcess receiver;
        receiver.setProcessEnvironment(PanelPaths::Environment(dir.path()));
        receiver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // the runtime records what it finds when it starts
        OwnProgram::Start(receiver, QNPANEL_RECEIVER,
                          {"--server", "127.0.0.1", "--port", QString::number(server.serverPort()), "--runtime", "sh",
                           "-c", "cat " + hmi + "/RunTime/frame_0 >> " + pids + "; exec sleep 30"});
        QVERIFY(receiver.waitForStarted(5000));
        QVERIFY(server.waitForNewConnection(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!ReadFile(pids).isEmpty(), 5000);
        QCOMPARE(ReadFile(pids), after.value("RunTime/frame_0"));
        QCOMPARE(Tree(hmi), after);
        ::kill(pid_t(receiver.processId()), SIGTERM);
        QVERIFY(receiver.waitForFinished(10000));
    }

    // The receiver cut off (killed, or the power cut) right after a step of
    // an install that bans uploads: once it is back it never hands out the
    // banned project's copy. It refuses, or hands out the copy it had.
    void aCutInstallNeverLiftsAnUploadBan_data()
    {
        QTest::addColumn<QString>("held");   // the rename (from this path) after which the cut comes
        QTest::newRow("after the runtime folder is swapped in") << "RunTime.new";
        QTest::newRow("after the project copy is kept") << "update.receiving/UpldPrj";
    }
    void aCutInstallNeverLiftsAnUploadBan()
    {
        QFETCH(QString, held);
        QTemporaryDir dir;
        const QString hmi = dir.filePath("hmi");
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QStringList arguments{"--server", "127.0.0.1", "--port", QString::number(server.serverPort())};
        const QProcessEnvironment env = PanelPaths::Environment(dir.path());
        const QList<Entry> entries = RuntimeEntries(ShellLibrary());
        QList<QPair<QByteArray, QByteArray>> free = Download(Zip(entries));
        free[5].second = "the copy that may be uploaded";
        const QList<QPair<QByteArray, QByteArray>> banned = Download(Zip(entries));
        const auto serve = [&](QProcess& receiver) {
            receiver.setProcessEnvironment(env);
            receiver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            OwnProgram::Start(receiver, QNPANEL_RECEIVER, arguments);
            return receiver.waitForStarted(5000) && server.waitForNewConnection(10000);
        };
        {
            GroupProcess receiver;
            QVERIFY(serve(receiver));
            QScopedPointer<QTcpSocket> socket(server.nextPendingConnection());
            QCOMPARE(Editor(socket.data()).RunDownload(free), FinishedDownload());
            ::kill(pid_t(receiver.processId()), SIGTERM);
            QVERIFY(receiver.waitForFinished(10000));
        }
        {
            GroupProcess traced;
            traced.setProcessEnvironment(env);
            traced.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            if (!StartHeldAfterRename(traced, hmi + "/" + held, 60000, arguments))
                QSKIP("strace cannot hold the receiver here");
            QVERIFY(server.waitForNewConnection(10000));
            QScopedPointer<QTcpSocket> socket(server.nextPendingConnection());
            Editor editor(socket.data());
            for (int i = 0; i + 1 < banned.size(); ++i)
                QCOMPARE(editor.SendFile(i == 0 ? "download-0" : "download", banned.at(i).second).last(),
                         QByteArray("finish"));
            editor.Send("download");
            QCOMPARE(editor.Reply(), QByteArray("start"));
            editor.Send(QByteArray::number(banned.last().second.size()));
            QCOMPARE(editor.Reply(), QByteArray("ready"));
            editor.Write(banned.last().second);
            // the install stands held right after the step
            const auto cutHere = [&] {
                if (held == "RunTime.new")
                    return QFileInfo::exists(hmi + "/RunTime.old") && !QFileInfo::exists(hmi + "/RunTime.new");
                return ReadFile(hmi + "/update/UpldPrj") == banned.at(5).second;
            };
            QTRY_VERIFY_WITH_TIMEOUT(cutHere(), 20000);
            const pid_t child = TracedChild(traced.processId());
            QCOMPARE(::kill(child, SIGKILL), 0);
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(child))
                                         || ReadFile(QStringLiteral("/proc/%1/cmdline").arg(child)).isEmpty(),
                                     10000);
            // strace does not always see the end of a process it holds
            if (traced.state() != QProcess::NotRunning) {
                traced.kill();
                traced.waitForFinished(10000);
            }
            QCOMPARE(traced.state(), QProcess::NotRunning);
        }
        GroupProcess receiver;
        QVERIFY(serve(receiver));
        QScopedPointer<QTcpSocket> socket(server.nextPendingConnection());
        QByteArray refusal;
        const QByteArray copy = Editor(socket.data()).Fetch("upload", &refusal);
        QVERIFY2(copy != banned.at(5).second, "the banned project's copy was handed out");
        QVERIFY2(refusal == "prohibit" || copy == free.at(5).second, refusal.constData());
        ::kill(pid_t(receiver.processId()), SIGTERM);
        QVERIFY(receiver.waitForFinished(10000));
    }

    // A test that fails returns past its own clean-up, leaving its receiver
    // object behind at any point: serving, stopped by the test, or killed
    // by it already. The object's end stops the receiver and the runtime
    // it serves.
    void aTestEndedEarlyLeavesNoRuntime_data()
    {
        QTest::addColumn<int>("signal");   // sent to the receiver before the end; 0: none
        QTest::newRow("serving") << 0;
        QTest::newRow("stopped") << int(SIGSTOP);
        QTest::newRow("killed") << int(SIGKILL);
    }

    void aTestEndedEarlyLeavesNoRuntime()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString pids = dir.filePath("pids");
        qint64 runtime = 0;
        {
            GroupProcess receiver;
            receiver.setProcessEnvironment(PanelPaths::Environment(dir.path()));
            OwnProgram::Start(receiver, QNPANEL_RECEIVER,
                              {"--server", "127.0.0.1", "--port", QString::number(server.serverPort()), "--runtime",
                               "sh", "-c", "echo $$ >> " + pids + "; exec sleep 60"});
            QVERIFY(receiver.waitForStarted(5000));
            QTRY_VERIFY_WITH_TIMEOUT(!Pids(pids).isEmpty(), 10000);
            runtime = Pids(pids).first();
            if (signal != 0)
                QCOMPARE(::kill(pid_t(receiver.processId()), signal), 0);
            if (signal == SIGKILL)
                QVERIFY(receiver.waitForFinished(5000));
        }
        const bool ended = QTest::qWaitFor([&] { return !Running(runtime); }, 5000);
        if (!ended)
            ::kill(pid_t(runtime), SIGKILL);   // this test leaves none behind either
        QVERIFY2(ended, "the runtime runs on after its receiver's test ended");
    }

    // The group's number stays the test's until the object's end, also once
    // its child has ended: a number freed earlier may come round to a
    // stranger's group, which the end would kill. What keeps it holds none
    // of the test's files open: a pipe the test closes reports its end.
    void theGroupIsOursUntilItsEnd_data()
    {
        QTest::addColumn<bool>("killed");   // the test kills the child; else it ends by itself
        QTest::newRow("ended by itself") << false;
        QTest::newRow("killed") << true;
    }

    void theGroupIsOursUntilItsEnd()
    {
        QFETCH(bool, killed);
        int ends[2] = {-1, -1};
        QCOMPARE(::pipe(ends), 0);   // inherited by the child, as files without close-on-exec are
        const auto closeEnds = qScopeGuard([&ends] {
            for (int fd : ends) {
                if (fd >= 0)
                    ::close(fd);
            }
        });
        qint64 group = 0;
        {
            GroupProcess child;
            connect(&child, &QProcess::started, this, [&] { group = child.processId(); });
            child.start(QStringLiteral("sh"), {QStringLiteral("-c"), killed ? QStringLiteral("exec sleep 60")
                                                                            : QStringLiteral("exit 0")});
            QVERIFY(child.waitForStarted(5000));
            if (killed)
                child.kill();
            QVERIFY(child.waitForFinished(5000));
            QVERIFY(group > 0);
            QVERIFY2(!RunningInGroup(group).isEmpty(), "the group ended with its child: its number is free");
            ::close(ends[1]);
            ends[1] = -1;
            char byte = 0;
            QCOMPARE(::fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
            QVERIFY2(::read(ends[0], &byte, 1) == 0, "a process of the group keeps the test's pipe open");
        }
        QTRY_VERIFY_WITH_TIMEOUT(RunningInGroup(group).isEmpty(), 5000);
    }

    // A runtime that crashes at once is started again and again, the
    // receiver logs each end, answers the editor meanwhile and installs
    // the next download, after which it starts the new runtime.
    void crashingRuntimeIsStartedAgainWhileTheReceiverServes()
    {
        QTemporaryDir dir;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString pids = dir.filePath("pids");
        GroupProcess receiver;
        receiver.setProcessEnvironment(PanelPaths::Environment(dir.path()));
        OwnProgram::Start(receiver, QNPANEL_RECEIVER,
                          {"--server", "127.0.0.1", "--port", QString::number(server.serverPort()), "--runtime",
                           "sh", "-c", "echo $$ >> " + pids + "; kill -SEGV $$"});
        QVERIFY(receiver.waitForStarted(5000));
        QVERIFY(server.waitForNewConnection(10000));
        QScopedPointer<QTcpSocket> socket(server.nextPendingConnection());
        Editor editor(socket.data());
        QTRY_VERIFY_WITH_TIMEOUT(Pids(pids).size() >= 2, 5000);   // started again after a second
        editor.Send("CheckVersion");
        QCOMPARE(editor.Reply(), QByteArray("QN07000-V109"));
        QTRY_VERIFY_WITH_TIMEOUT(Pids(pids).size() >= 3, 5000);   // and after two more
        const QList<Entry> entries = RuntimeEntries(ShellLibrary());
        const int before = Pids(pids).size();
        QCOMPARE(editor.RunDownload(Download(Zip(entries))), FinishedDownload());
        QCOMPARE(Tree(dir.filePath("hmi/RunTime")), Expected(entries));
        // the install starts it at once
        QTRY_VERIFY_WITH_TIMEOUT(Pids(pids).size() > before, 1000);
        ::kill(pid_t(receiver.processId()), SIGTERM);
        QVERIFY(receiver.waitForFinished(10000));
        QCOMPARE(receiver.exitCode(), 0);
        const QString log = QString::fromLocal8Bit(receiver.readAllStandardError());
        QVERIFY2(log.count("runtime ended by itself: signal 11 (Segmentation fault)") >= 3, qPrintable(log));
        QVERIFY2(log.contains("runtime starts again in 1000 ms"), qPrintable(log));
        QVERIFY2(log.contains("runtime starts again in 2000 ms"), qPrintable(log));
    }

    // The runtime is running before the download, is stopped for the
    // install and runs again (a new process) when "finish" comes.
    void downloadRestartsTheRuntime()
    {
        QTemporaryDir dir;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString pids = dir.filePath("pids");
        const QString commands = dir.filePath("commands");
        GroupProcess receiver;
        QProcessEnvironment env = PanelPaths::Environment(dir.path());
        env.insert("QNPANEL_COMMAND_LOG", commands);
        receiver.setProcessEnvironment(env);
        receiver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        OwnProgram::Start(receiver, QNPANEL_RECEIVER,
                       {"--server", "127.0.0.1", "--port", QString::number(server.serverPort()), "--runtime", "sh",
                        "-c", "echo $$ >> " + pids + "; exec sleep 30"});
        QVERIFY(receiver.waitForStarted(5000));

        // The receiver keeps trying until the editor listens: a first
        // connection is dropped by the editor and the receiver comes back.
        QVERIFY(server.waitForNewConnection(5000));
        delete server.nextPendingConnection();
        QVERIFY(server.waitForNewConnection(5000));
        QScopedPointer<QTcpSocket> socket(server.nextPendingConnection());
        Editor editor(socket.data());

        QTRY_COMPARE_WITH_TIMEOUT(Pids(pids).size(), 1, 5000);
        const qint64 first = Pids(pids).first();
        QVERIFY(Alive(first));

        const QList<Entry> entries = RuntimeEntries(ShellLibrary());
        QCOMPARE(editor.RunDownload(Download(Zip(entries))), FinishedDownload());
        QCOMPARE(Tree(dir.filePath("hmi/RunTime")), Expected(entries));
        QTRY_COMPARE_WITH_TIMEOUT(Pids(pids).size(), 2, 3000);   // the new shell has written its number
        const qint64 second = Pids(pids).last();
        QVERIFY(!Alive(first));
        QVERIFY(Alive(second));

        // Calibration goes to the command log only.
        editor.Send("ts_calibrate-0");
        QTRY_COMPARE_WITH_TIMEOUT(ReadFile(commands), QByteArray("ts_calibrate -r 0 &\n"), 3000);

        ::kill(pid_t(receiver.processId()), SIGTERM);
        QVERIFY(receiver.waitForFinished(10000));
        QCOMPARE(receiver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(receiver.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!Alive(second), 3000);
    }

    // The runtime gets its three standard channels from the receiver and
    // nothing else: not the serial line, whose bytes it would take from
    // the receiver, nor the editor's connection or the receiver's own
    // descriptors, which it would keep open after the receiver ended.
    // The runtime records its descriptors and crashes, so that the one
    // started again after the links are up shows what it was given.
    void theRuntimeGetsNoneOfTheReceiversDescriptors()
    {
        PtyPair line;
        if (!line.Start())
            QSKIP("socat is not installed");
        QTemporaryDir dir;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString record = dir.filePath("descriptors");
        const QString runtime = QStringLiteral("for n in $(ls /proc/$$/fd); do echo \"fd $n -> $(readlink "
                                               "/proc/$$/fd/$n)\" >> %1; done; echo end >> %1; kill -SEGV $$")
                                    .arg(record);
        GroupProcess receiver;
        QProcessEnvironment env = PanelPaths::Environment(dir.path());
        env.insert("QNPANEL_DEV_TTYGS0", line.Second());
        receiver.setProcessEnvironment(env);
        receiver.setProcessChannelMode(QProcess::MergedChannels);
        OwnProgram::Start(receiver, QNPANEL_RECEIVER,
                          {"--serial", "--server", "127.0.0.1", "--port", QString::number(server.serverPort()),
                           "--runtime", "sh", "-c", runtime});
        QVERIFY(receiver.waitForStarted(5000));
        QVERIFY(server.waitForNewConnection(10000));
        QScopedPointer<QTcpSocket> editor(server.nextPendingConnection());
        QByteArray output;
        QVERIFY2(QTest::qWaitFor([&] {
                     output += receiver.readAll();
                     return output.contains("serial link open");
                 }, 10000),
                 output.constData());
        const int before = RecordedRuns(record).size();
        QTRY_VERIFY_WITH_TIMEOUT(RecordedRuns(record).size() > before, 10000);
        const QMap<int, QString> given = RecordedRuns(record).last();
        const QMap<int, QString> held = DescriptorTargets(receiver.processId());
        // the line is open while the runtime starts
        QVERIFY2(held.values().contains(QFileInfo(line.Second()).canonicalFilePath()),
                 qPrintable(QStringList(held.values()).join(' ')));
        // What the test itself holds reached the receiver from it, as from
        // whatever started the test.
        const QList<QString> test = DescriptorTargets(QCoreApplication::applicationPid()).values();
        QStringList passed;
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            if (it.key() > 2 && held.values().contains(it.value()) && !test.contains(it.value()))
                passed << QStringLiteral("%1 -> %2").arg(it.key()).arg(it.value());
        QVERIFY2(passed.isEmpty(), qPrintable(passed.join(QStringLiteral(", "))));
        receiver.terminate();
        QVERIFY(receiver.waitForFinished(10000));
    }

    // A receiver that was killed leaves its runtime running with the
    // panel's claim (a lock file as the runtime keeps it, here held by
    // flock). The receiver started next ends that runtime and runs its
    // own; else each of its runtimes ended at its start, and a download
    // left the old runtime showing the project it replaced.
    void aRuntimeLeftByAKilledReceiverIsEnded_data()
    {
        QTest::addColumn<bool>("ignoresTerm");   // the runtime left running does not end on SIGTERM
        QTest::newRow("ends on SIGTERM") << false;
        QTest::newRow("ignores SIGTERM") << true;
    }

    void aRuntimeLeftByAKilledReceiverIsEnded()
    {
        QFETCH(bool, ignoresTerm);
        if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
            QSKIP("flock is not installed");
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("db")));
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString pids = dir.filePath("pids");
        const QString claim = dir.filePath("db/QNPanel.lock");
        // The runtime: flock holds the claim and names itself in it, as a
        // runtime's lock does; a second one ends at once while it is held.
        const QString runtime = QStringLiteral("echo $$ >> %1; %2 exec flock -n -o %3 sh -c "
                                               "'printf \"%s\\nQNPanel\\n%s\\n\" $PPID \"$(hostname)\" > %3; "
                                               "exec sleep 60'")
                                    .arg(pids, ignoresTerm ? QStringLiteral("trap '' TERM;") : QString(), claim);
        const QStringList arguments{"--server", "127.0.0.1", "--port", QString::number(server.serverPort()),
                                    "--runtime", "sh", "-c", runtime};
        GroupProcess killed;
        killed.setProcessEnvironment(PanelPaths::Environment(dir.path()));
        OwnProgram::Start(killed, QNPANEL_RECEIVER, arguments);
        QVERIFY(killed.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(Pids(pids).size() == 1
                                     && ReadFile(claim).startsWith(QByteArray::number(Pids(pids).first())),
                                 10000);
        const qint64 left = Pids(pids).first();
        // the receiver alone, as the kernel's out-of-memory killer ends it
        QCOMPARE(::kill(pid_t(killed.processId()), SIGKILL), 0);
        QVERIFY(killed.waitForFinished(5000));
        QVERIFY(Running(left));

        GroupProcess receiver;
        receiver.setProcessEnvironment(PanelPaths::Environment(dir.path()));
        OwnProgram::Start(receiver, QNPANEL_RECEIVER, arguments);
        QVERIFY(receiver.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!Running(left), 20000);
        // its own runtime holds the claim and runs on
        QTRY_VERIFY_WITH_TIMEOUT(Pids(pids).size() >= 2
                                     && ReadFile(claim).startsWith(QByteArray::number(Pids(pids).last())),
                                 10000);
        const qint64 own = Pids(pids).last();
        QTest::qWait(1500);
        QVERIFY(Running(own));
        QCOMPARE(Pids(pids).last(), own);
        ::kill(pid_t(receiver.processId()), SIGTERM);
        QVERIFY(receiver.waitForFinished(10000));
        const QString log = QString::fromLocal8Bit(receiver.readAllStandardError());
        QVERIFY2(log.contains(QStringLiteral("a runtime that no receiver keeps runs, process %1").arg(left)),
                 qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(TestReceiverProgram)
#include "tst_receiverprogram.moc"

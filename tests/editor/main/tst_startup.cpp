// Start-up settings, command line, help viewer, the busy guard, the main
// window's start-up and close handling, and each editor's own work folder
// (checked with real editor processes: this test program started again as
// a child runs the editor's start-up and holds its work folder).
#include "AppPaths.h"
#include "CommandLineArguments.h"
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HelpLauncher.h"
#include "MainWindow.h"
#include "ProjectBusyGuard.h"
#include "QNProject.h"
#include "SeriableBackupInfo.h"
#include "ProcessRunner.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestHome.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// The presence of this environment variable turns the test program into a child editor:
// ChildEditor sets it before starting the same executable, and main looks for it before it builds
// the test object. Its value is never read.
const char* const ChildModeVariable = "QN_STARTUP_TEST_CHILD";

// The child editor: start-up, then report the work folder, leave a mark in
// it and hold it until told to quit (or its input closes).
int RunChildEditor()
{
    // The exit codes tell the failures apart: 2 for a failed start-up, 3 for a work folder that
    // cannot be written. ChildEditor::Quit accepts 0 alone.
    if (!StartUp::InitGlobals())
        return 2;
    // InitGlobals has to come first, since it settles g_WorkDir. The mark holds this process's id,
    // so the parent can tell which editor owns the folder now and not merely that some mark is
    // there.
    QFile mark(g_WorkDir + "/alive");
    if (!mark.open(QIODevice::WriteOnly))
        return 3;
    mark.write(QByteArray::number(QCoreApplication::applicationPid()));
    // Closed before the path is printed: once the parent has read the line, the mark is complete
    // in the folder.
    mark.close();
    std::printf("%s\n", qPrintable(g_WorkDir));
    // Standard output is a pipe here and therefore buffered. Without the flush the path would stay
    // in this process while it blocks on its input, and the parent would wait out its 20 seconds.
    std::fflush(stdout);
    char line[64];
    // fgets returns null when the input closes, so a child whose parent has gone also leaves the
    // loop and gives its folder back.
    while (std::fgets(line, sizeof line, stdin)) {
        if (QByteArray(line).trimmed() == "quit")
            break;
    }
    QNProject::ReleaseWorkDir();
    return 0;
}

// One child editor process.
class ChildEditor
{
public:
    // Children given the same appDir compete for the same set of work folders, which is what the
    // tests with several editors rely on. Environment and channel mode must be set before start(),
    // which is when QProcess applies them.
    explicit ChildEditor(const QString& appDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(ChildModeVariable, "1");
        env.insert("QNTOUCH_APP_DIR", appDir);
        env.insert("QNTOUCH_INSTALL_DIR", appDir);
        process.setProcessEnvironment(env);
        // Error output goes straight to the test's own, which leaves the piped standard output to
        // the work folder line that WorkDir() reads.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), QStringList());
    }
    // A test that fails halfway returns early and leaves its children running; they are killed
    // here and waited for, so that no QProcess is destroyed with a live process.
    ~ChildEditor()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // The work folder the child reported, "" when it reported none in time.
    QString WorkDir()
    {
        // The line is read once and kept, so later calls return at once. qWaitFor keeps the event
        // loop running, which QProcess needs to take in the child's output. After a time-out
        // m_WorkDir stays empty and the next call waits again.
        if (m_WorkDir.isEmpty() && QTest::qWaitFor([&] { return process.canReadLine(); }, 20000))
            m_WorkDir = QString::fromLocal8Bit(process.readLine()).trimmed();
        return m_WorkDir;
    }
    bool Quit()
    {
        // The text is only queued here; waitForFinished passes it on while it waits. The newline
        // matters, because the child reads whole lines.
        process.write("quit\n");
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }
    // Ends like a crash: no clean-up at all.
    void Crash()
    {
        // The child gets no chance to reach ReleaseWorkDir, so its folder and mark stay behind.
        // Waiting for the end also reaps the process, after which its id no longer counts as
        // running.
        process.kill();
        process.waitForFinished(5000);
    }

    QProcess process;

private:
    QString m_WorkDir;
};

// Tells that a mark is there, not that its editor still runs: a crashed child's mark passes too.
// Whose mark it is has to be read from its content.
bool IsAliveMark(const QString& workDir)
{
    return QFileInfo(workDir + "/alive").isFile();
}

// Replaces the content of an existing file. The folder must exist already, as nothing is created
// on the way to it.
void WriteTextFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}
} // namespace

// The cases share one process and with it the editor's globals and the single MainWindow. A case
// therefore sets the globals it depends on, and puts back what would disturb the cases after it.
class TestStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls this after each test function and after each row of a data-driven one, also
    // when the case has failed.
    void cleanup();

    void configSettings_data();
    void configSettings();
    void commonTools_data();
    void commonTools();
    void settingsWrittenBack();

    void parseCommandLine_data();
    void parseCommandLine();
    void commandLineNamesTheFileTyped_data();
    void commandLineNamesTheFileTyped();

    void helpTopics_data();
    void helpTopics();
    void helpViewerReplacedByNextRequest();
    void missingHelpViewerIsReported_data();
    void missingHelpViewerIsReported();

    void busyGuardBlocksMainWindowOnly();
    void escapeAndPositionFields();

    void startUpSequence_data();
    void startUpSequence();
    void closeSequence_data();
    void closeSequence();

    void workFolderTakenExclusively();
    void editorsStartedTogetherOwnTheirWorkFolders();

private:
    // Start-up makes the documents folder: never the real one.
    TestHome m_Home;
    QTemporaryDir m_Files;  // command-line fixture files
};

void TestStartUp::initTestCase()
{
    QVERIFY(m_Files.isValid());
    // The names cover the suffix rules: a plain project, one in capitals, one with ".tq" in the
    // middle but another ending, and a foreign suffix. The content is never looked at by these
    // cases.
    for (const char* name : {"a.tq", "B.TQ", "c.tq.bak", "d.txt"})
        WriteTextFile(m_Files.filePath(name), "x");
    QVERIFY(QDir(m_Files.path()).mkdir("folder"));
}

void TestStartUp::cleanup()
{
    // A case that stops at a failed check can leave its viewer process running; it is ended here.
    HelpLauncher::Close();
    g_StartUpPrjPath.clear();
    // later cases compare the Chinese source texts
    QCoreApplication::removeTranslator(g_QtTranslator);
    QCoreApplication::removeTranslator(g_AppTranslator);
    g_CurLang = "Chinese";
}

// ---- Config.ini and Tools.ini ----

void TestStartUp::configSettings_data()
{
    QTest::addColumn<QByteArray>("config");  // null: the installed Config.ini
    QTest::addColumn<bool>("backupEnabled");
    QTest::addColumn<int>("frameTime");
    QTest::addColumn<int>("configTime");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lastPath");
    QTest::addColumn<QString>("helpFile");

    QTest::newRow("installed defaults") << QByteArray() << true << 300 << 600 << "Chinese" << "" << "QNTouchHelp.chm";
    QTest::newRow("empty file") << QByteArray("") << false << 0 << 0 << "" << "" << "QNTouchHelp.chm";
    // Only Enable=1 switches the backup on. 2 is not taken as "true", so backupEnabled is false
    // while the two times are still read.
    QTest::newRow("enable 2 is off")
        << QByteArray("[Backup]\nEnable=2\nFrameTime=60\nConfigTime=120\n[Lang]\nCurLang=English\n"
                      "[BakPath]\nLastPath=/home/u/prj\n")
        << false << 60 << 120 << "English" << "/home/u/prj" << "QNTouchHelp_En.chm";
    // The language text is kept as written, but the match with "English" minds the case, so
    // "english" leads to the Chinese help file. The two times are missing here and read as 0.
    QTest::newRow("english in lower case is Chinese")
        << QByteArray("[Backup]\nEnable=1\n[Lang]\nCurLang=english\n") << true << 0 << 0 << "english" << ""
        << "QNTouchHelp.chm";
}

void TestStartUp::configSettings()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, backupEnabled);
    QFETCH(int, frameTime);
    QFETCH(int, configTime);
    QFETCH(QString, language);
    QFETCH(QString, lastPath);
    QFETCH(QString, helpFile);

    TestAppDir app;
    // Null and empty differ: QByteArray() leaves the Config.ini that TestAppDir brings, with its
    // 300 and 600, while QByteArray("") replaces it with an empty file, and the settings fall to
    // 0, off and "".
    if (!config.isNull())
        app.WriteFile("Config.ini", config);
    QVERIFY(StartUp::InitGlobals());
    QCOMPARE(g_BackupEnabled, backupEnabled);
    QCOMPARE(g_BackupFrameTime, frameTime);
    QCOMPARE(g_BackupConfigTime, configTime);
    QCOMPARE(g_CurLang, language);
    QCOMPARE(g_LastPrjPath, lastPath);
    // The help file follows from the language chosen here, so g_HelpFile can be compared only
    // after this call.
    StartUp::InstallTranslators(g_CurLang);
    QCOMPARE(g_HelpFile, AppPaths::InstallDir() + "/" + helpFile);
    QCOMPARE(g_PanelModels.size(), 3);
    QCOMPARE(g_PanelModels.at(2), QStringList({"QN10100", "1024", "600", "10"}));
}

void TestStartUp::commonTools_data()
{
    QTest::addColumn<QByteArray>("tools");  // null: no Tools.ini
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("no file") << QByteArray() << QList<int>();
    // Total decides the length, not the keys found: with Total=3 and no Tool2 the list is 5, 0, 7.
    // The gap is kept as 0, so Tool3 stays in third place.
    QTest::newRow("second key missing") << QByteArray("[Tool]\nTotal=3\nTool1=5\nTool3=7\n") << QList<int>{5, 0, 7};
    QTest::newRow("negative total") << QByteArray("[Tool]\nTotal=-2\nTool1=5\n") << QList<int>();
    // A total out of range gives an empty list and is not cut down to a limit: even the existing
    // Tool1=5 is dropped.
    QTest::newRow("absurd total") << QByteArray("[Tool]\nTotal=2000000000\nTool1=5\n") << QList<int>();
}

void TestStartUp::commonTools()
{
    QFETCH(QByteArray, tools);
    QFETCH(QList<int>, expected);
    TestAppDir app;
    if (!tools.isNull())
        app.WriteFile("Tools.ini", tools);
    QVERIFY(StartUp::InitGlobals());
    QCOMPARE(g_CommonTools, expected);
    // List and count are two separate globals that have to agree; code that changes one must
    // change the other.
    QCOMPARE(g_CommonToolCount, expected.size());
}

void TestStartUp::settingsWrittenBack()
{
    TestAppDir app;
    // Starts with four tools so that saving two has to lower Total from 4 to 2. A Total left at 4
    // would bring the old third and fourth tools back at the next start.
    app.WriteFile("Tools.ini", "[Tool]\nTotal=4\nTool1=1\nTool2=2\nTool3=3\nTool4=4\n");
    QVERIFY(StartUp::InitGlobals());
    // Changes the globals directly, as the running editor would have them, with the count kept in
    // step with the list.
    g_CurLang = "English";
    g_CommonTools = {12, 3};
    g_CommonToolCount = 2;
    StartUp::SaveSettings();

    QSettings tools(app.FilePath("Tools.ini"), QSettings::IniFormat);
    QCOMPARE(tools.value("Tool/Total").toString(), QString("2"));
    QCOMPARE(tools.value("Tool/Tool1").toString(), QString("12"));
    QCOMPARE(tools.value("Tool/Tool2").toString(), QString("3"));
    QSettings config(app.FilePath("Config.ini"), QSettings::IniFormat);
    QCOMPARE(config.value("Lang/CurLang").toString(), QString("English"));
    QCOMPARE(config.value("Backup/FrameTime").toInt(), 300);  // the rest of the file stays

    // read back by the next start
    QVERIFY(StartUp::InitGlobals());
    QCOMPARE(g_CommonTools, QList<int>({12, 3}));
    QCOMPARE(g_CurLang, QString("English"));
}

// ---- Command line ----

void TestStartUp::parseCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");  // the program path first
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("messages");

    // The boxes show the Chinese source texts, since cleanup() leaves no translator installed. %1
    // is the argument as typed, not a full path.
    const QString missing = QStringLiteral("%1\n工程文件不存在，打开失败！");
    const QString format = QStringLiteral("不是支持的文件格式，打开失败！");
    QTest::newRow("no arguments") << QStringList{"QNTouch"} << "" << QStringList();
    // a.tq exists in the current folder, yet it is not opened, because the first entry counts as
    // the program path.
    QTest::newRow("program path never examined") << QStringList{"a.tq"} << "" << QStringList();
    QTest::newRow("only the switch") << QStringList{"QNTouch", "SkipBackupRecover"} << "" << QStringList();
    // The switch is matched with its case, so this spelling is taken for a file name. It has no
    // project suffix either, but the message is the one for a missing file: existence is checked
    // before the format.
    QTest::newRow("switch in other case")
        << QStringList{"QNTouch", "skipbackuprecover"} << "" << QStringList{missing.arg("skipbackuprecover")};
    QTest::newRow("suffix in capitals") << QStringList{"QNTouch", "B.TQ"} << "B.TQ" << QStringList();
    QTest::newRow("tq.bak is not a project") << QStringList{"QNTouch", "c.tq.bak"} << "" << QStringList{format};
    // A folder exists, so it passes the first check and is refused for its format.
    QTest::newRow("folder") << QStringList{"QNTouch", "folder"} << "" << QStringList{format};
    QTest::newRow("first of two projects") << QStringList{"QNTouch", "a.tq", "B.TQ"} << "a.tq" << QStringList();
    // A bad argument does not end the search: missing.tq is reported, the switch is skipped
    // without a message, and a.tq is still found.
    QTest::newRow("missing file before a project")
        << QStringList{"QNTouch", "missing.tq", "SkipBackupRecover", "a.tq"} << "a.tq"
        << QStringList{missing.arg("missing.tq")};
    // d.txt gives one format message, then a.tq ends the search. The missing name and the second
    // d.txt behind it add nothing, so one message is expected and not three.
    QTest::newRow("nothing looked at after the project")
        << QStringList{"QNTouch", "d.txt", "a.tq", "missing", "d.txt"} << "a.tq" << QStringList{format};
}

void TestStartUp::parseCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    QFETCH(QStringList, messages);

    // The current folder belongs to the whole process. It is put back before the checks, because a
    // failed QCOMPARE returns at once and would leave the later cases in the fixture folder.
    const QString oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_Files.path()));  // relative names are taken from here
    FakeUiService ui;
    // A stale path must not survive: the rows that expect "" pass only when the parser clears or
    // overwrites this value.
    g_StartUpPrjPath = "left over";
    Utility::ParseCommandLine(arguments);
    QDir::setCurrent(oldCurrent);

    QCOMPARE(g_StartUpPrjPath, path);
    QStringList shown;
    for (const FakeUiService::Shown& message : ui.messages) {
        QCOMPARE(message.icon, QMessageBox::Critical);
        QCOMPARE(message.title, QString("错误"));
        shown << message.text;
    }
    QCOMPARE(shown, messages);
}

// The bytes the shell hands over for a project path (its file name's own
// bytes) name that file: found, and opened at start-up.
void TestStartUp::commandLineNamesTheFileTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces") << "my project.tq";
    QTest::newRow("Chinese characters") << QStringLiteral("工程 目录/我的工程.tq");
}

void TestStartUp::commandLineNamesTheFileTyped()
{
    QFETCH(QString, name);
    const QString path = m_Files.filePath(name);
    // The second row has a sub-folder in its name, which must exist before the file can be
    // written.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    WriteTextFile(path, "x");
    // encodeName gives the bytes the file system uses for the name, the same a shell would pass.
    // Both byte arrays must outlive argv, which points into their buffers.
    QByteArray program("QNTouch"), typed = QFile::encodeName(path);
    char* argv[] = {program.data(), typed.data()};

    const QStringList arguments = CommandLineArguments::FromArgv(2, argv);
    // The extra parentheses are needed: braces do not protect a comma from the QCOMPARE macro,
    // which would otherwise see three arguments.
    QCOMPARE(arguments, (QStringList{"QNTouch", path}));
    FakeUiService ui;
    Utility::ParseCommandLine(arguments);
    QCOMPARE(g_StartUpPrjPath, path);
    QVERIFY(ui.messages.isEmpty());
}

// ---- Help viewer ----

namespace {
// Records the programs the editor starts instead of starting them.
class RecordingRunner : public ProcessRunner
{
public:
    // The runner is in force for as long as the object lives, so a local variable covers the calls
    // that follow it. The destructor sets null and not an earlier runner, so two of them must not
    // overlap.
    RecordingRunner() { SetInstance(this); }
    ~RecordingRunner() override { SetInstance(nullptr); }
    // Returns true without touching the QProcess: the caller takes the start for a success, though
    // no process exists.
    bool Start(QProcess&, const QString& program, const QStringList& arguments, int) override
    {
        programs << program;
        // Added in step with programs, so the same index in both lists belongs to one start.
        argumentLists << arguments;
        return true;
    }
    QStringList programs;
    QList<QStringList> argumentLists;
};

// Config.ini with the given help viewer ("" leaves the key out).
void UseHelpViewer(const TestAppDir& app, const QString& viewer)
{
    const QByteArray text = viewer.isEmpty() ? QByteArray() : "[Help]\nViewer=" + viewer.toUtf8() + "\n";
    // The old object goes before the file is written again: a QSettings writes its unsaved changes
    // when destroyed, which could otherwise land on top of the new text when a case calls this
    // twice.
    delete g_ConfigIni;
    g_ConfigIni = new QSettings(app.WriteFile("Config.ini", text), QSettings::IniFormat);
}
} // namespace

void TestStartUp::helpTopics_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("viewer");  // Config.ini "Help/Viewer"
    QTest::addColumn<QString>("topic");   // "" : the Help menu command
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");  // after the installed folder

    // The argument has the form "help file::/page". The menu command opens Catalog.htm, and
    // without a viewer in the settings the program is hh.exe.
    QTest::newRow("menu, Chinese") << "Chinese" << "" << "" << "hh.exe" << "/QNTouchHelp.chm::/Catalog.htm";
    QTest::newRow("menu, English") << "English" << "" << "" << "hh.exe" << "/QNTouchHelp_En.chm::/Catalog.htm";
    QTest::newRow("menu, english in lower case")
        << "english" << "" << "" << "hh.exe" << "/QNTouchHelp.chm::/Catalog.htm";
    QTest::newRow("dialog topic, own viewer")
        << "English" << "/opt/help/viewer" << "BitButton.htm" << "/opt/help/viewer"
        << "/QNTouchHelp_En.chm::/BitButton.htm";
}

void TestStartUp::helpTopics()
{
    QFETCH(QString, language);
    QFETCH(QString, viewer);
    QFETCH(QString, topic);
    QFETCH(QString, program);
    QFETCH(QString, argument);

    TestAppDir app;
    UseHelpViewer(app, viewer);
    StartUp::InstallTranslators(language);
    RecordingRunner runner;
    // An empty topic goes through the main window's menu slot, the others straight to the
    // launcher; both have to end in the same kind of start.
    if (topic.isEmpty())
        MainWindow::GetInstance()->on_actHelp_triggered();
    else
        QVERIFY(HelpLauncher::ShowTopic(topic));
    QCOMPARE(runner.programs, QStringList{program});
    // value(0) yields an empty list when nothing was started, so the comparison fails cleanly
    // instead of reading past the end.
    QCOMPARE(runner.argumentLists.value(0), QStringList{AppPaths::InstallDir() + argument});
}

void TestStartUp::helpViewerReplacedByNextRequest()
{
    TestAppDir app;
    const QString log = app.FilePath("viewer.log");
    const QString script = app.WriteFile("viewer.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + log.toUtf8()
                                                          + "'\nexec sleep 30\n");
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    UseHelpViewer(app, script);
    StartUp::InstallTranslators("Chinese");

    // The log does not exist until the first viewer has written to it, which counts as no lines.
    // Skipping empty parts drops the piece after the last newline.
    auto logLines = [&] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    };
    QVERIFY(HelpLauncher::ShowTopic("Catalog.htm"));
    // Taken now, because the next request puts another process behind g_HelpProcess.
    const qint64 first = g_HelpProcess->processId();
    // Waits until the first viewer has logged its page. If the second request came sooner, it
    // could end the script before it wrote, and the log would never reach two lines.
    QTRY_COMPARE_WITH_TIMEOUT(logLines().size(), 1, 10000);
    QVERIFY(HelpLauncher::ShowTopic("Alarm.htm"));
    QVERIFY(g_HelpProcess->processId() != first);
    // The entry in /proc goes away only when the process has ended and been waited for, so this
    // also rules out a viewer left as a zombie.
    QVERIFY(!QFileInfo::exists(QString("/proc/%1").arg(first)));  // the first viewer was closed
    QTRY_COMPARE_WITH_TIMEOUT(logLines().size(), 2, 10000);
    QCOMPARE(logLines(), QStringList({g_HelpFile + "::/Catalog.htm", g_HelpFile + "::/Alarm.htm"}));

    // a viewer that cannot start is reported (missingHelpViewerIsReported)
    FakeUiService ui;
    UseHelpViewer(app, app.FilePath("no-such-viewer"));
    QVERIFY(!HelpLauncher::ShowTopic("Catalog.htm"));
    QCOMPARE(ui.messages.size(), 1);
}

void TestStartUp::missingHelpViewerIsReported_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("viewer");   // Config.ini "Help/Viewer" ("" the default)
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");     // %1 the viewer, %2 Config.ini's path

    QTest::newRow("default viewer, Chinese")
        << "Chinese" << "" << "错误"
        << "无法启动帮助查看程序“%1”。\n请在 %2 的“Help/Viewer”设置中填写已安装的帮助查看程序。";
    QTest::newRow("own viewer, English")
        << "English" << "no-such-viewer" << "Error"
        << "The help viewer \"%1\" could not be started.\nEnter an installed help viewer program in the setting "
           "\"Help/Viewer\" of %2.";
}

// The Help menu with a viewer that is not installed (the default one on
// Linux): a box names the program and the setting, nothing hangs.
void TestStartUp::missingHelpViewerIsReported()
{
    QFETCH(QString, language);
    QFETCH(QString, viewer);
    QFETCH(QString, title);
    QFETCH(QString, text);

    TestAppDir app;
    // The viewer's name is placed inside the fresh application folder, where no such file was
    // written, so the start fails whatever is installed on the machine.
    const QString program = viewer.isEmpty() ? QStringLiteral("hh.exe") : app.FilePath(viewer);
    UseHelpViewer(app, viewer.isEmpty() ? QString() : program);
    StartUp::InstallTranslators(language);
    FakeUiService ui;
    // Triggers the action itself and not the slot, so the connection between the menu entry and
    // its slot is covered as well.
    MainWindow::GetInstance()->findChild<QAction*>("actHelp")->trigger();
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(ui.messages.first().title, title);
    QCOMPARE(ui.messages.first().text, text.arg(program, g_ConfigIni->fileName()));
}

// ---- Busy guard, keys and the position fields ----

void TestStartUp::busyGuardBlocksMainWindowOnly()
{
    MainWindow* window = MainWindow::GetInstance();
    window->show();
    // Mouse and key events are meant to arrive as they do in use, so the window has to be on
    // screen before they are sent.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* bar = window->addToolBar("busy test");
    QAction* command = bar->addAction("command");
    QSignalSpy triggered(command, &QAction::triggered);
    QWidget* button = bar->widgetForAction(command);
    // Any value but 0 would do: Escape sets the kind to 0, so a 5 that stays shows that the key
    // was held back.
    DrawTool::s_CurShapeKind = 5;
    {
        ProjectBusyGuard save;
        {
            // The inner guard ends before the checks. The editor must still be busy then, so the
            // end of a nested guard may not lift the outer one.
            ProjectBusyGuard nested;
        }
        QVERIFY(ProjectBusyGuard::IsBusy());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(triggered.size(), 0);
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(DrawTool::s_CurShapeKind, 5);
        // close() returns false when the window refuses the close event, and the window has to
        // stay visible too.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());

        // what the save itself asks still takes input
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        dialog.show();
        QTest::keyClicks(edit, "12");
        QCOMPARE(edit->text(), QString("12"));
    }
    QVERIFY(!ProjectBusyGuard::IsBusy());
    // The same click and key as before, now with effect: this proves that the guard held them
    // back, and not a button or window that could not take input.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(triggered.size(), 1);
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(DrawTool::s_CurShapeKind, 0);
    // Takes the extra tool bar and its action out of the window, which later cases go on using.
    delete bar;
}

void TestStartUp::escapeAndPositionFields()
{
    MainWindow* window = MainWindow::GetInstance();
    DrawTool::s_CurShapeKind = 12;
    QTest::keyClick(window, Qt::Key_A);
    QCOMPARE(DrawTool::s_CurShapeKind, 12);
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(DrawTool::s_CurShapeKind, 0);

    const QList<QLineEdit*> fields = {window->leftEdit, window->topEdit, window->widthEdit, window->heightEdit};
    // "abc" is no number and is recorded as 0, which gives 10, 0, 30.5, 40 below.
    const QStringList texts = {"10", "abc", "30.5", "40"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(fields[i]);
        fields[i]->setEnabled(true);
        fields[i]->setText(texts[i]);
    }
    // Old values that differ from the field texts in all four places, so the press has to replace
    // the whole list.
    window->posSizeBeforeEdit = {1, 2, 3, 4};
    // A press in one field records all four, in the order left, top, width, height, whichever
    // field was pressed.
    QTest::mousePress(window->widthEdit, Qt::LeftButton);
    QCOMPARE(window->posSizeBeforeEdit, QList<double>({10, 0, 30.5, 40}));

    window->posSizeBeforeEdit.clear();
    // A disabled field must not start an edit, so the list emptied above has to stay empty.
    window->topEdit->setEnabled(false);
    QTest::mousePress(window->topEdit, Qt::LeftButton);
    QVERIFY(window->posSizeBeforeEdit.isEmpty());
    for (QLineEdit* field : fields)
        field->setEnabled(false);
}

// ---- Start-up sequence and closing ----

void TestStartUp::startUpSequence_data()
{
    QTest::addColumn<bool>("skip");
    QTest::addColumn<QString>("startPath");
    QTest::addColumn<bool>("leftBackup");  // a backup of an editor that has ended

    QTest::newRow("nothing to recover") << false << "" << false;
    QTest::newRow("recovery offered") << false << "" << true;
    QTest::newRow("SkipBackupRecover") << true << "" << true;
    QTest::newRow("project file gone") << false << "gone.tq" << false;
}

void TestStartUp::startUpSequence()
{
    QFETCH(bool, skip);
    QFETCH(QString, startPath);
    QFETCH(bool, leftBackup);

    TestAppDir app;
    QVERIFY(StartUp::InitGlobals());
    if (leftBackup) {
        QProcess ended;
        ended.start("true", QStringList());
        QVERIFY(ended.waitForFinished(5000));
        StcBackupNode node;
        node.pid = ended.processId();
        node.date = QDateTime::currentDateTime();
        node.projectname = app.FilePath("p.tq");
        node.backupname = "p_backup.tq";
        app.WriteFile("Backup/p_backup.tq", "x");
        QCOMPARE(SeriableBackupInfo::Instance()->SaveInfo({{1, node}}), 0);
    }
    FakeUiService ui;
    MainWindow* window = MainWindow::GetInstance();
    // Title and message flag get values that StartUp must change, so the checks below cannot pass
    // on what an earlier case left.
    window->setWindowTitle("before");
    // gone.tq is never created. StartUp is expected to go on without a project and without a
    // message box.
    g_StartUpPrjPath = startPath.isEmpty() ? QString() : app.FilePath(startPath);
    g_ShowMessageOn = false;

    window->StartUp(skip);

    // Without the switch StartUp leaves an index file even when there was nothing to recover. In
    // the row with the switch the file is there because the test saved it beforehand.
    QCOMPARE(QFileInfo::exists(SeriableBackupInfo::IndexPath()), !skip || leftBackup);
    // Only the second row expects a dialog: a backup is there and the switch is not set. With the
    // switch the same backup is passed over.
    QCOMPARE(ui.execed.size(), !skip && leftBackup ? 1 : 0);  // the recovery dialog
    QVERIFY(!g_PrjOpened);
    QVERIFY(g_CurPrjPath.isEmpty());
    QVERIFY(!window->windowTitle().contains("before"));
    QVERIFY(g_ShowMessageOn);
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(window->timerUpdateGUI->isActive());
    QCOMPARE(window->timerUpdateGUI->interval(), 200);
    QVERIFY(window->timerBackup->isActive());
    QCOMPARE(window->timerBackup->interval(), 1000);
    // The window outlives this case, and running timers would go on firing in the ones that
    // follow.
    window->timerUpdateGUI->stop();
    window->timerBackup->stop();
}

void TestStartUp::closeSequence_data()
{
    QTest::addColumn<bool>("projectOpen");
    QTest::addColumn<int>("answer");  // to the save question
    QTest::addColumn<bool>("closed");

    // Without a project no question is asked, so this answer is never used; the message count of 0
    // confirms it.
    QTest::newRow("no project") << false << int(QMessageBox::NoButton) << true;
    QTest::newRow("save question cancelled") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("not saved") << true << int(QMessageBox::No) << true;
}

void TestStartUp::closeSequence()
{
    QFETCH(bool, projectOpen);
    QFETCH(int, answer);
    QFETCH(bool, closed);

    TestAppDir app;
    QVERIFY(StartUp::InitGlobals());
    MainWindow* window = MainWindow::GetInstance();
    window->show();
    FakeUiService ui;
    ui.answers << QMessageBox::StandardButton(answer);
    g_CurLang = "English";
    g_CommonTools = {7};
    g_CommonToolCount = 1;
    // Registers a backup for this editor. Closing has to clear the current entry, while a
    // cancelled close must keep it.
    QVERIFY(SeriableBackupInfo::Instance()->AddNode(app.FilePath("p.tq")));
    if (projectOpen) {
        // The save question needs an open project with unsaved changes, so root, flag and modified
        // mark are set together.
        g_HMI = NewSettledRoot();
        g_PrjOpened = true;
        QNProject::SetModified(0, true);
    }
    WriteTextFile(g_WorkDir + "/kept", "x");

    // close() returns whether the window accepted. Cancel refuses, so project, work folder and
    // backup entry must all still be there; No accepts, and all three go.
    QCOMPARE(window->close(), closed);

    // the settings are written whatever the answer
    QCOMPARE(QSettings(app.FilePath("Config.ini"), QSettings::IniFormat).value("Lang/CurLang").toString(),
             QString("English"));
    QCOMPARE(QSettings(app.FilePath("Tools.ini"), QSettings::IniFormat).value("Tool/Tool1").toInt(), 7);
    QCOMPARE(ui.messages.size(), projectOpen ? 1 : 0);
    QCOMPARE(g_PrjOpened, !closed);
    QCOMPARE(QFileInfo::exists(g_WorkDir), !closed);
    QCOMPARE(SeriableBackupInfo::Instance()->current.isNull(), closed);

    // A cancelled close leaves the project open. The modified mark is cleared and the project
    // dropped here, so that every row ends without a root object.
    if (!closed) {
        QVERIFY(window->isVisible());
        QNProject::ClearModified();
        QNProject::ClearProject();
    }
    QVERIFY(!g_HMI);
    // An accepted close has deleted the work folder; it is made again for the cases that follow.
    QNProject::MakeWorkDirs();
}

// ---- Work folders ----

void TestStartUp::workFolderTakenExclusively()
{
    TestAppDir app;
    const QString tmp = app.FilePath("tmp");
    // a left-over of an editor that ended without cleaning up, no lock held
    app.WriteFile("tmp/tmp_0/Save/old", "x");
    // a folder that a running editor holds
    app.WriteFile("tmp/tmp_1/Save/live", "x");
    // The lock file lies beside the folder and not in it, so emptying or deleting the folder
    // leaves the lock alone. tryLock(0) answers at once instead of waiting.
    QLockFile running(tmp + "/tmp_1.lock");
    QVERIFY(running.tryLock(0));
    // other sub-folders do not shift anything
    QVERIFY(QDir().mkpath(tmp + "/Lan"));

    QVERIFY(QNProject::InitFolders(app.Path()));
    // The lowest number whose lock is free is taken: tmp_0 has a folder but no holder, so it is
    // reused, and its old content is removed first.
    QCOMPARE(g_WorkDir, tmp + "/tmp_0");
    QVERIFY(!QFileInfo::exists(tmp + "/tmp_0/Save/old"));
    QVERIFY(QFileInfo::exists(tmp + "/tmp_1/Save/live"));

    // taken again, the running editor's folder is passed over
    QLockFile other(tmp + "/tmp_0.lock");
    // The order matters: while this editor still holds tmp_0, the other lock cannot be taken. Once
    // it is, 0 and 1 are both held, and the next search ends at tmp_2.
    QNProject::ReleaseWorkDir();
    QVERIFY(other.tryLock(0));
    QVERIFY(QNProject::InitFolders(app.Path()));
    QCOMPARE(g_WorkDir, tmp + "/tmp_2");
    QVERIFY(QFileInfo::exists(tmp + "/tmp_1/Save/live"));

    // closing a project removes the folder but keeps it this editor's
    QNProject::RemoveWorkDir();
    QVERIFY(!QFileInfo::exists(g_WorkDir));
    QLockFile probe(tmp + "/tmp_2.lock");
    // The lock is refused although it is held by this same process: a second QLockFile on the same
    // path does not share it. That lets the test check the hold without another editor.
    QVERIFY(!probe.tryLock(0));
    QNProject::MakeWorkDirs();
    QVERIFY(QFileInfo(g_WorkDir).isDir());

    QNProject::ReleaseWorkDir();
    QVERIFY(!QFileInfo::exists(g_WorkDir));
    // Releasing gives up both, the folder and its lock, while RemoveWorkDir above gave up the
    // folder alone.
    QVERIFY(probe.tryLock(0));
}

void TestStartUp::editorsStartedTogetherOwnTheirWorkFolders()
{
    TestAppDir app;
    const int count = 4;
    std::vector<std::unique_ptr<ChildEditor>> editors;
    // All children are started before the first is waited for, so that their start-ups overlap and
    // really compete for the folders.
    for (int i = 0; i < count; ++i)
        editors.push_back(std::make_unique<ChildEditor>(app.Path()));
    QStringList dirs;
    for (auto& editor : editors) {
        const QString dir = editor->WorkDir();
        QVERIFY2(!dir.isEmpty(), "a child editor did not report its work folder");
        dirs << dir;
    }
    // A set drops duplicates, so its size reaches 4 only when no two editors reported the same
    // folder.
    QCOMPARE(QSet<QString>(dirs.begin(), dirs.end()).size(), count);
    for (const QString& dir : dirs)
        QVERIFY(IsAliveMark(dir));

    // the first one ends normally: its folder goes, nobody else's
    QVERIFY(editors[0]->Quit());
    QVERIFY(!QFileInfo::exists(dirs[0]));
    for (int i = 1; i < count; ++i)
        QVERIFY(IsAliveMark(dirs[i]));

    // the second one crashes: its folder stays behind until an editor takes
    // it over; a later editor takes a free folder and leaves live ones alone
    editors[1]->Crash();
    QVERIFY(IsAliveMark(dirs[1]));
    // Two folders are free now, the one given back and the one left by the crash. The first
    // newcomer may take either, so a second is started to make sure that the crashed editor's
    // folder is used again.
    ChildEditor later(app.Path());
    const QString laterDir = later.WorkDir();
    QVERIFY(!laterDir.isEmpty());
    QVERIFY(!dirs.mid(2).contains(laterDir));
    ChildEditor another(app.Path());
    const QString anotherDir = another.WorkDir();
    QVERIFY(!anotherDir.isEmpty());
    QVERIFY(anotherDir != laterDir);
    QVERIFY(!dirs.mid(2).contains(anotherDir));
    // the crashed editor's folder was taken over and emptied of its marks
    QVERIFY(QStringList({laterDir, anotherDir}).contains(dirs[1]));
    for (int i = 2; i < count; ++i)
        QVERIFY(QFile(dirs[i] + "/alive").open(QIODevice::ReadOnly));
    for (const QString& dir : {laterDir, anotherDir}) {
        QFile mark(dir + "/alive");
        QVERIFY(mark.open(QIODevice::ReadOnly));
        // The mark must hold the new owner's process id. In the folder taken over, the crashed
        // editor's id would show that its mark had survived.
        QCOMPARE(mark.readAll(), dir == laterDir ? QByteArray::number(later.process.processId())
                                                 : QByteArray::number(another.process.processId()));
    }

    for (int i = 2; i < count; ++i)
        QVERIFY(editors[i]->Quit());
    QVERIFY(later.Quit());
    QVERIFY(another.Quit());
    // Lists folders only, so lock files do not count. After the normal end of all remaining
    // editors no work folder may be left, the crashed one's included.
    QCOMPARE(QDir(app.FilePath("tmp")).entryList({"tmp_*"}, QDir::Dirs), QStringList());
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Must come before the tests: a child that ran them would start children of its own. The
    // application object is already there, as the editor's start-up runs inside it.
    if (qEnvironmentVariableIsSet(ChildModeVariable))
        return RunChildEditor();
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStartUp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"

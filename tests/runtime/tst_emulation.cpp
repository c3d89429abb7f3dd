// Offline emulation as the user starts it: the Emulate command builds the
// project, unpacks the build for the emulator and starts QNPanel with the
// emulator's command line in the editor's application folder; that command
// line, run for real, brings up the built project, which polls the Modbus
// device of the project. A failed build or a package without a runtime
// folder starts nothing and says why. Online emulation asks for the
// computer's serial ports first and passes them on; cancelled there, it
// starts nothing.
#include "EditorGlobals.h"
#include "ElfFile.h"
#include "EmulatorLaunch.h"
#include "EndToEndProject.h"
#include "FakeUiService.h"
#include "CommConnect.h"
#include "FolderFiles.h"
#include "HConnect.h"
#include "HMI.h"
#include "MainWindow.h"
#include "ModbusPeer.h"
#include "OnlineEmulSetDlg.h"
#include "PanelProcess.h"
#include "ProcessRunner.h"
#include "ProjectShell.h"
#include "ProjectZip.h"
#include "TestAppDir.h"
#include "TestRoot.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Records detached starts (the emulator) and runs everything else (the
// build's compilers) for real.
class StartRecorder : public ProcessRunner
{
public:
    StartRecorder() { SetInstance(this); }
    ~StartRecorder() override { SetInstance(nullptr); }
    bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingDir) override
    {
        starts << Started{program, arguments, workingDir};
        return true;
    }
    struct Started
    {
        QString program;
        QStringList arguments;
        QString workingDir;
    };
    QList<Started> starts;
};

} // namespace

class TestEmulation : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    QScopedPointer<StartRecorder> m_Runner;
    HMI* m_Root = nullptr;
    bool m_Saved = true;

    void Emulate()
    {
        QVERIFY(QMetaObject::invokeMethod(MainWindow::GetInstance(), "on_actOfflineEmulation_triggered"));
    }

private Q_SLOTS:
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        m_Runner.reset(new StartRecorder);
        MainWindow::GetInstance();
        m_Saved = true;
        ProjectShell::savePrj = [this] { return m_Saved; };
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
    }

    void cleanup()
    {
        g_PrjOpened = false;
        CloseTestRoot(m_Root);
        ProjectShell::savePrj = nullptr;
        m_Runner.reset();
        m_Ui.reset();
        m_App.reset();
    }

    void emulatesTheBuiltProject()
    {
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        EndToEndProject().Make(m_Root, EndToEndProject::Tcp, device.Port());
        Emulate();
        QVERIFY2(m_Ui->messages.isEmpty(), qPrintable(m_Ui->MessageTexts().join('\n')));
        QCOMPARE(m_Runner->starts.size(), 1);
        const StartRecorder::Started started = m_Runner->starts.first();
        QCOMPARE(started.program, m_App->Path() + "/QNPanel");
        QCOMPARE(started.arguments, (QStringList{"false", "", "", "", "800*480", "Chinese"}));
        QCOMPARE(started.workingDir, m_App->Path());

        // what the emulator finds in its folder
        const QString runTime = m_App->Path() + "/RunTime";
        QVERIFY(QFile::exists(runTime + "/ParamNewV109/frame_0"));
        QCOMPARE(ElfFile::Machine(runTime + "/libMacro.so"), ElfFile::X86_64);
        QCOMPARE(FileBytes(m_App->Path() + "/version/version_QNTouch"), FileBytes(runTime + "/version"));

        PanelProcess panel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "qnpanel.*.debug=true;qt.qpa.*=false");
        env.insert("QNPANEL_COMMAND_LOG", m_App->Path() + "/commands.log");
        QVERIFY(panel.Start(started.arguments, env, started.workingDir));
        QVERIFY2(panel.WaitFor("frame 0 shown"), qPrintable(panel.Report()));
        QCOMPARE(panel.Count("error page"), 0);
        // the bit button's coil is polled
        QVERIFY2(QTest::qWaitFor([&] { return device.Requests() > 3; }, 10000), qPrintable(panel.Report()));
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report()));
    }

    // Emulating again while the emulator shows the last build: the new
    // emulator ends the old one and shows the new build, rather than ending
    // itself and leaving the old window up on a folder unpacked anew.
    void anEmulationStartedAgainReplacesTheRunningEmulator()
    {
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        EndToEndProject().Make(m_Root, EndToEndProject::Tcp, device.Port());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "qnpanel.*.debug=true;qt.qpa.*=false");
        env.insert("QNPANEL_COMMAND_LOG", m_App->Path() + "/commands.log");

        Emulate();
        QCOMPARE(m_Runner->starts.size(), 1);
        PanelProcess first;
        QVERIFY(first.Start(m_Runner->starts.last().arguments, env, m_Runner->starts.last().workingDir));
        QVERIFY2(first.WaitFor("frame 0 shown"), qPrintable(first.Report()));

        Emulate();
        QCOMPARE(m_Runner->starts.size(), 2);
        PanelProcess second;
        QVERIFY(second.Start(m_Runner->starts.last().arguments, env, m_Runner->starts.last().workingDir));
        QVERIFY2(second.WaitFor("frame 0 shown", 40000), qPrintable(second.Report() + first.Report()));
        QTRY_VERIFY_WITH_TIMEOUT(!first.Running(), 20000);
        QCOMPARE(second.Count("already runs"), 0);
        QVERIFY2(second.Terminate(), qPrintable(second.Report()));
    }

    void onlineEmulation_data()
    {
        QTest::addColumn<bool>("run");
        QTest::addColumn<QStringList>("arguments");  // empty: nothing starts
        QTest::newRow("run") << true
                             << QStringList{"true", "/dev/ttyUSB1", "/dev/ttyS0", "以太网口", "800*480", "Chinese"};
        QTest::newRow("cancelled") << false << QStringList();
    }

    void onlineEmulation()
    {
        QFETCH(bool, run);
        QFETCH(QStringList, arguments);
        OnlineEmulSetDlg::pcSerialPorts = [] { return QStringList{"/dev/ttyS0", "/dev/ttyUSB1"}; };
        EndToEndProject().Make(m_Root, EndToEndProject::Tcp, 502);
        m_Root->commConnect->connects[1]->enabled = true;
        m_Root->commConnect->connects[2]->enabled = true;
        QStringList offered;
        m_Ui->onExec = [&](QDialog* dialog) {
            auto* com1 = dialog->findChild<QComboBox*>("cbCOM1Name");
            auto* com2 = dialog->findChild<QComboBox*>("cbCOM2Name");
            offered << com1->currentText() << com2->currentText();
            com1->setCurrentIndex(1);
            com2->setCurrentIndex(0);
            dialog->findChild<QPushButton*>(run ? "btnRun" : "btnExit")->click();
            return dialog->result();
        };
        QVERIFY(QMetaObject::invokeMethod(MainWindow::GetInstance(), "on_actOnlineEmulation_triggered"));
        OnlineEmulSetDlg::pcSerialPorts = nullptr;
        QCOMPARE(m_Ui->execed.size(), 1);
        QCOMPARE(offered, (QStringList{"/dev/ttyS0", "/dev/ttyUSB1"}));
        QVERIFY2(m_Ui->messages.isEmpty(), qPrintable(m_Ui->MessageTexts().join('\n')));
        QCOMPARE(m_Runner->starts.size(), arguments.isEmpty() ? 0 : 1);
        if (!arguments.isEmpty()) {
            QCOMPARE(m_Runner->starts.first().program, m_App->Path() + "/QNPanel");
            QCOMPARE(m_Runner->starts.first().arguments, arguments);
            QCOMPARE(m_Runner->starts.first().workingDir, m_App->Path());
        }
        // the unpacked project stays for the next start either way
        QVERIFY(QFile::exists(m_App->Path() + "/RunTime/ParamNewV109/frame_0"));
        QCOMPARE(ElfFile::Machine(m_App->Path() + "/RunTime/libMacro.so"), ElfFile::X86_64);
    }

    void aFailedBuildStartsNothing()
    {
        m_Saved = false;
        Emulate();
        QVERIFY(QMetaObject::invokeMethod(MainWindow::GetInstance(), "on_actOnlineEmulation_triggered"));
        QCOMPARE(m_Ui->MessageTexts(), (QStringList{"编译失败，不能启动仿真程序！", "编译失败，不能启动仿真程序！"}));
        QVERIFY(m_Ui->execed.isEmpty());
        QVERIFY(m_Runner->starts.isEmpty());
    }

    // The last emulator folder goes even when the new package brings none.
    void aPackageWithoutRuntimeFolderIsRefused()
    {
        QTemporaryDir made;
        QVERIFY(QDir().mkpath(made.filePath("Make/Other")));
        const QString package = made.filePath("package.zip");
        QVERIFY(ProjectZip::CompressDir(package, made.filePath("Make")));
        const QString old = m_App->WriteFile("RunTime/ParamNewV109/frame_0", "old");
        QVERIFY(!EmulatorLaunch::PrepareFolder(package, m_App->Path(), QString()));
        QVERIFY(!QFile::exists(old));
    }
};

QTEST_MAIN(TestEmulation)
#include "tst_emulation.moc"

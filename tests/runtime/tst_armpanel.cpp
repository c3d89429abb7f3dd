// QNPanelReceiver and QNPanel built for the panel's processor (armhf), run
// under qemu as they run on a panel. The editor builds a user's first project
// (a bit button on coil 0 of a Modbus TCP device on loopback) with a timer
// macro that counts holding register 101 up, and its own download code sends
// the build to the ARM receiver, which installs it and starts the ARM runtime
// on it again. That runtime shows the start frame, polls the device, runs
// the project's macro library as the build made it for the panel (the
// register counts up), and a press on the bit button, through the runtime's
// touch pipe, sets the coil.
#include "DownLoadDlg.h"
#include "EditorGlobals.h"
#include "ElfFile.h"
#include "EndToEndProject.h"
#include "FakeUiService.h"
#include "HMI.h"
#include "MacroData.h"
#include "MainWindow.h"
#include "ModbusPeer.h"
#include "PanelProcess.h"
#include "QNProject.h"
#include "StcMacro.h"
#include "StcMacroVar.h"
#include "TestAppDir.h"
#include "TestDefinitions.h"
#include "TestRoot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>
#include <sys/stat.h>

namespace {

// Under qemu every step of the panel takes several times as long as on the PC.
constexpr int ArmWaitMs = 60000;

// The centre of the project's bit button, at (40, 40), 120 x 60.
const QPoint BitButtonCentre(100, 70);

// A global timer macro, every 5 ticks: Beat (holding register 101 of the
// device on connection 3, read and written) = Beat + 1.
StcMacro BeatMacro()
{
    StcMacroVar beat;
    beat.name = QStringLiteral("Beat");
    beat.dataType = 0;
    beat.addr.wordFlag = true;
    beat.addr.connection = 3;
    beat.addr.regName = QStringLiteral("MW");
    beat.addr.addrText = QStringLiteral("101");
    beat.access = 2;
    StcMacro macro;
    macro.kind = StcMacro::Timer;
    macro.number = 2;
    macro.name = QStringLiteral("Beat");
    macro.interval = 5;
    macro.vars = {beat};
    macro.source = QStringList{"//Address Variable Define", "unsigned short Beat = 0;", "", "void macro()",
                               "{\t//Please Don't change the default code!", "\t//Add macro code here",
                               "Beat = Beat + 1;", "}\t//end of macro"}
                       .join('\n');
    return macro;
}

QString LogOf(QWidget* dialog)
{
    return dialog->findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText();
}

} // namespace

class TestArmPanel : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    QScopedPointer<QTemporaryDir> m_Panel;
    HMI* m_Root = nullptr;

    QProcessEnvironment PanelEnvironment() const
    {
        QProcessEnvironment env = PanelProcess::Environment(m_Panel->path());
        env.insert("QNPANEL_TOUCH_INPUT", TouchPipe());
        return env;
    }

    QString TouchPipe() const { return m_Panel->filePath("touches"); }

    void Touch(const QByteArray& kind, QPoint at)
    {
        QVERIFY2(PanelProcess::Touch(TouchPipe(), kind, at, ArmWaitMs), "the runtime does not read its touch pipe");
    }

private Q_SLOTS:
    void init()
    {
        if (!QN_ARM_TOOLS)
            QSKIP("the ARM cross compiler or qemu-arm-static is not installed");
        QVERIFY2(QFile::exists(QNPANEL_ARM) && QFile::exists(QNPANEL_RECEIVER_ARM),
                 "the ARM panel programs are not built: scripts/build-panel-arm.sh builds them");
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        m_Panel.reset(new QTemporaryDir);
        QCOMPARE(::mkfifo(QFile::encodeName(TouchPipe()).constData(), 0600), 0);
        MainWindow::GetInstance();
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        // saved for real: the panel keeps a copy of the saved project
        g_CurPrjPath = m_App->FilePath("Line.tq");
    }

    void cleanup()
    {
        g_PrjOpened = false;
        if (m_Root)
            CloseTestRoot(m_Root);
        m_Root = nullptr;
        QNProject::ClearProject();
        m_Panel.reset();
        m_Ui.reset();
        m_App.reset();
    }

    void aDownloadRunsOnThePanel()
    {
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        QVERIFY(device.Set("co", 0, {0}));
        EndToEndProject().Make(m_Root, EndToEndProject::Tcp, device.Port());
        m_Root->macroData->timerMacros = {BeatMacro()};
        QCOMPARE(QNProject::BuildPrj(), 0);
        QCOMPARE(ElfFile::Machine(g_MakeDir + "/RunTime/libMacro.so"), ElfFile::Arm);

        // the receiver starts the runtime at once, before any project is there
        const quint16 port = PanelProcess::FreePort();
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QN_ARM_RUN,
                                      {QNPANEL_RECEIVER_ARM, "--server", "127.0.0.1", "--port", QString::number(port),
                                       "--runtime", QN_ARM_RUN, QNPANEL_ARM, "QN07000"},
                                      PanelEnvironment()));
        QVERIFY2(receiver.WaitFor("error page", ArmWaitMs), qPrintable(receiver.Report()));
        const int beforeDownload = receiver.Report().size();
        {
            DownLoadDlg dialog;
            dialog.findChild<QRadioButton*>("rdoBtnNet")->click();
            dialog.findChild<QLineEdit*>("lineEditPort")->setText(QString::number(port));
            dialog.findChild<QPushButton*>("BtnDownloadListen")->click();
            QVERIFY2(QTest::qWaitFor([&] { return LogOf(&dialog).contains("127.0.0.1"); }, ArmWaitMs),
                     qPrintable(receiver.Report()));
            dialog.findChild<QPushButton*>("BtnDownload")->click();
            QVERIFY(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 3 * ArmWaitMs));
            QVERIFY2(LogOf(&dialog).contains("下载完成!"), qPrintable(LogOf(&dialog) + receiver.Report()));
            dialog.close();
        }
        QCOMPARE(ElfFile::Machine(m_Panel->filePath("hmi/RunTime/libMacro.so")), ElfFile::Arm);

        // the runtime started again on the installed project
        QVERIFY2(receiver.WaitFor("frame 0 shown", ArmWaitMs, beforeDownload), qPrintable(receiver.Report()));
        QCOMPARE(receiver.Report().mid(beforeDownload).count("error page"), 0);
        QVERIFY2(QTest::qWaitFor([&] { return device.Requests() > 3; }, ArmWaitMs), qPrintable(receiver.Report()));
        // the macro library runs
        QVERIFY2(QTest::qWaitFor([&] { return device.Get("hr", 101, 1).value(0) >= 2; }, ArmWaitMs),
                 qPrintable(receiver.Report()));

        QCOMPARE(device.Get("co", 0, 1).value(0, 0xFFFF), quint16(0));
        Touch("press", BitButtonCentre);
        QVERIFY2(receiver.WaitFor("touch press", ArmWaitMs, beforeDownload), qPrintable(receiver.Report()));
        QTest::qWait(100);
        Touch("release", BitButtonCentre);
        QVERIFY2(QTest::qWaitFor([&] { return device.Get("co", 0, 1).value(0) == 1; }, ArmWaitMs),
                 qPrintable(receiver.Report()));
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }
};

QTEST_MAIN(TestArmPanel)
#include "tst_armpanel.moc"

// A built project goes to a panel and comes back, through the editor's own
// Download and Upload dialogs and the panel's receiver QNPanelReceiver run as
// a program: over TCP on 127.0.0.1 and over a pseudo-terminal pair standing
// in for the panel's USB serial gadget. The panel's installed runtime folder
// must hold exactly what the build made for it (with the macro library built
// for this computer, where the runtime runs), the runtime the receiver
// serves must run the project and poll its Modbus device, and the project
// fetched back must open in the editor as the one that was sent.
#include "DownLoadDlg.h"
#include "DownloadKey.h"
#include "EditorGlobals.h"
#include "EndToEndProject.h"
#include "FakeUiService.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIParam.h"
#include "LanUpLoad.h"
#include "MainWindow.h"
#include "ModbusPeer.h"
#include "PacedLine.h"
#include "PanelDrive.h"
#include "PanelProcess.h"
#include "PtyPair.h"
#include "QNProject.h"
#include "RunTimePackage.h"
#include "SerialSettling.h"
#include "StartUp.h"
#include "TcpRelay.h"
#include "TestAppDir.h"
#include "TestDefinitions.h"
#include "TestRoot.h"
#include "ZipEntries.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCodec>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <csignal>

namespace {

// Every file below `folder`, hidden ones too, by its path relative to it.
QMap<QString, QByteArray> FilesWithHidden(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(root.relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

template <class T>
T* Child(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

QString LogOf(QWidget* dialog, const char* pane)
{
    return Child<QTextEdit>(dialog, pane)->toPlainText();
}

// Where a transfer stood when a wait for it ran out: every dialog's log and
// what the panel side reported, for the failure to name beside the wait.
QString Seen(std::initializer_list<QWidget*> dialogs, PanelProcess* panel = nullptr)
{
    QStringList seen;
    for (QWidget* dialog : dialogs) {
        const char* pane = qobject_cast<LanUpLoad*>(dialog) ? "editInfor" : "textEdit";
        seen << QStringLiteral("%1 %2 says: %3")
                    .arg(QString::fromLatin1(dialog->metaObject()->className()))
                    .arg(seen.size() + 1)
                    .arg(LogOf(dialog, pane));
    }
    if (panel)
        seen << QStringLiteral("the panel side reports: ") + panel->Report();
    return seen.join(QStringLiteral("\n---\n"));
}

} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    QScopedPointer<QTemporaryDir> m_Panel;
    HMI* m_Root = nullptr;

    // The receiver's environment, passed on to the runtime it starts: the
    // panel's folders below the test's, outside programs only recorded.
    QProcessEnvironment PanelEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "qnpanel.*.debug=true;qt.qpa.*=false");
        env.insert("HMI_DIR", m_Panel->path());
        env.insert("HMI_DATABASE_DIR", m_Panel->filePath("db"));
        env.insert("HMI_PARAM_DIR", m_Panel->filePath("param"));
        env.insert("HMI_SHELL_DIR", m_Panel->filePath("shell"));
        env.insert("QNPANEL_ROOT", m_Panel->filePath("root"));
        env.insert("QNPANEL_COMMAND_LOG", m_Panel->filePath("commands.log"));
        return env;
    }

    void BuildProject(quint16 devicePort)
    {
        EndToEndProject().Make(m_Root, EndToEndProject::Tcp, devicePort);
        QCOMPARE(QNProject::BuildPrj(), 0);
    }

    // The runtime folder the panel should hold: the build's package for the
    // panel's version, unpacked, with the macro library of this computer
    // under the name the runtime loads.
    QMap<QString, QByteArray> Expected() const
    {
        const QString package = m_App->FilePath("expected.zip");
        if (!RunTimePackage::MakeForVersion(g_MakeDir, package, "V109"))
            return {};
        QMap<QString, QByteArray> expected;
        const QMap<QString, QByteArray> entries = ZipEntries(package);
        for (auto it = entries.begin(); it != entries.end(); ++it)
            expected.insert(it.key().mid(QStringLiteral("RunTime/").size()), it.value());
        if (expected.contains("libMacroPC.so"))
            expected.insert("libMacro.so", expected.take("libMacroPC.so"));
        return expected;
    }

    // The dialog set to Ethernet, its server listening at port.
    static void ListenOn(DownLoadDlg& dialog, quint16 port)
    {
        Child<QRadioButton>(&dialog, "rdoBtnNet")->click();
        Child<QLineEdit>(&dialog, "lineEditPort")->setText(QString::number(port));
        Child<QPushButton>(&dialog, "BtnDownloadListen")->click();
    }

    // Runs a download in the dialog, already set to its link, and waits for
    // its end; what went wrong, empty when it went through.
    static QString TryDownload(DownLoadDlg& dialog)
    {
        Child<QPushButton>(&dialog, "BtnDownload")->click();
        if (!QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 60000))
            return Seen({&dialog});
        const QString log = LogOf(&dialog, "textEdit");
        return log.contains("下载完成!") ? QString() : log;
    }

    void Download(DownLoadDlg& dialog)
    {
        const QString failure = TryDownload(dialog);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The download after a failed one goes through and installs the project
    // whole, leaving nothing behind; its failure shows the failed one's log
    // (failedLog) beside the receiver's. The receiver times its own waits
    // for the editor: one that it finds held up past its short idle time-out
    // (a busy machine left it without a core) drops the download and says
    // so, and the download is made once more. Any other failure stands.
    void DownloadWhole(DownLoadDlg& dialog, PanelProcess& receiver, const QString& failedLog)
    {
        const int before = receiver.Report().size();
        QString failure = TryDownload(dialog);
        if (!failure.isEmpty() && receiver.Report().mid(before).contains("the receiver was held up past")) {
            qInfo("%s", qPrintable("made again: the receiver was held up\n" + failure));
            QVERIFY2(receiver.WaitFor("the link is quiet again", 4 * PanelIdleMs, before), qPrintable(receiver.Report()));
            failure = TryDownload(dialog);
        }
        if (!failure.isEmpty())
            qInfo("%s", qPrintable(failedLog + "\n---\n" + receiver.Report()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        CheckInstalled(receiver);
        QCOMPARE(Leftovers(), QStringList());
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    void CheckInstalled(PanelProcess& receiver)
    {
        const QMap<QString, QByteArray> expected = Expected();
        QVERIFY(expected.contains("ParamNewV109/frame_0"));
        const QMap<QString, QByteArray> installed = FilesWithHidden(m_Panel->filePath("RunTime"));
        QCOMPARE(installed.keys(), expected.keys());
        QVERIFY2(installed == expected, qPrintable(receiver.Report()));
    }

    // Bytes that do not compress in the build's runtime folder, different
    // for each seed: the package takes a while on a slow link, and two
    // builds are told apart by what the panel holds.
    void AddBulk(quint32 seed, int bytes)
    {
        QRandomGenerator random(seed);
        QByteArray bulk(bytes, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bulk.data()), bulk.size() / 4);
        QFile file(g_MakeDir + "/RunTime/CustomPiclib/bulk.bin");
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bulk), qint64(bulk.size()));
    }

    // The one base-software file of the editor's "underly" folder: `bytes`
    // that do not compress, different for each seed.
    static QByteArray PutFirmware(quint32 seed, int bytes)
    {
        QByteArray firmware(bytes, Qt::Uninitialized);
        QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(firmware.data()), firmware.size() / 4);
        QFile file(g_AppDir + "/underly/QNPanel-base-V110.bin");
        if (!QDir().mkpath(g_AppDir + "/underly") || !file.open(QIODevice::WriteOnly)
            || file.write(firmware) != firmware.size())
            return QByteArray();
        return firmware;
    }

    // Runs one of the Upload dialog's functions as a user does (its
    // selector, then its button) and waits until the dialog is idle again.
    static bool RunFunction(LanUpLoad& dialog, const char* selector, const char* button, int timeoutMs)
    {
        auto* idle = Child<QToolButton>(&dialog, "btnSelectCalibra");
        Child<QToolButton>(&dialog, selector)->click();
        Child<QPushButton>(&dialog, button)->click();
        return QTest::qWaitFor([&] { return idle->isEnabled(); }, timeoutMs);
    }

    static QStringList VersionFields(LanUpLoad& dialog)
    {
        return {Child<QLineEdit>(&dialog, "editHMIVersion")->text(), Child<QLineEdit>(&dialog, "editSysVersion")->text(),
                Child<QLineEdit>(&dialog, "editDriveVesion")->text()};
    }

    // Whether the panel starts the touch calibration for this orientation
    // within a while.
    bool CalibrationStarted(char orientation) const
    {
        return QTest::qWaitFor(
            [&] {
                QFile commands(m_Panel->filePath("commands.log"));
                return commands.open(QIODevice::ReadOnly)
                    && commands.readAll().contains(QByteArray("ts_calibrate -r ") + orientation);
            },
            10000);
    }

    // The panel drive as the main window records it: a folder of the test's.
    QString AttachDrive() const
    {
        const QString drive = m_App->FilePath("drive");
        QDir().mkpath(drive);
        QSettings ini(g_AppDir + "/ConnectDevice.ini", QSettings::IniFormat);
        ini.setValue("Connect/DevicePath", drive);
        ini.setValue("Connect/DeviceNum", 70);
        return drive;
    }

    // The panel's idle time-out in the tests on a paced serial line, below
    // the editor's shortened time-outs.
    static constexpr int PanelIdleMs = 2500;

    // Starts the receiver on the panel's end of the line (a UART's and its
    // driver's buffers: 4 KiB each way) and a download in the dialog at the
    // editor's end, and returns once the package is partly there.
    void StartInTheMiddleOfTheFile(PacedLine& line, PanelProcess& receiver, DownLoadDlg& dialog, int transferMs)
    {
        QVERIFY(line.Start());
        qputenv("QNTOUCH_PANEL_PORT", line.NearEnd().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.FarEnd());
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--serial", "--idle-timeout", QString::number(PanelIdleMs)},
                                      env));
        dialog.SetTimeouts(4000, transferMs, PanelIdleMs);
        QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
        Child<QPushButton>(&dialog, "BtnDownload")->click();
        const QString partial = m_Panel->filePath("update.receiving/Q07000PLZ112");
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(partial).size() > 0; }, 30000),
                 qPrintable(LogOf(&dialog, "textEdit") + receiver.Report()));
    }

    // What a download leaves beside the installed runtime folder and the
    // kept files once it has ended, whichever way: nothing.
    QStringList Leftovers() const
    {
        QStringList left;
        for (const QString& name : {"update.receiving", "RunTime.new", "RunTime.old"}) {
            if (QFileInfo::exists(m_Panel->filePath(name)))
                left << name;
        }
        const QStringList kept{"RotateAngle", "time", "version", "Q07000PLZ112_hash", "Q07000PLZ112", "UpldPrj",
                               "ScreenType"};
        for (const QString& name : QDir(m_Panel->filePath("update")).entryList(QDir::AllEntries | QDir::Hidden
                                                                                | QDir::System | QDir::NoDotAndDotDot)) {
            if (!kept.contains(name))
                left << "update/" + name;
        }
        return left;
    }

private Q_SLOTS:
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Ui.reset(new FakeUiService);
        m_Panel.reset(new QTemporaryDir);
        MainWindow::GetInstance();
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        // saved for real: the panel keeps a copy of the saved project
        g_CurPrjPath = m_App->FilePath("Line.tq");
        // a pty name comes again: no test waits for what another left owing
        SerialSettling::ForgetAll();
    }

    void cleanup()
    {
        g_PrjOpened = false;
        CloseTestRoot(m_Root);
        QNProject::ClearProject();
        qunsetenv("QNTOUCH_PANEL_PORT");
        m_Panel.reset();
        m_Ui.reset();
        m_App.reset();
    }

    // The receiver serves QNPanel on this computer: after the download the
    // runtime runs the installed project, which polls its Modbus device.
    void overEthernetAndBack()
    {
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(), qPrintable(device.Log()));
        BuildProject(device.Port());
        const quint16 port = PanelProcess::FreePort();
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER,
                                      {"--server", "127.0.0.1", "--port", QString::number(port), "--runtime",
                                       QNPANEL_PROGRAM, "QN07000"},
                                      PanelEnvironment()));
        {
            DownLoadDlg dialog;
            ListenOn(dialog, port);
            QVERIFY2(QTest::qWaitFor([&] { return LogOf(&dialog, "textEdit").contains("127.0.0.1"); }, 10000),
                     qPrintable(receiver.Report()));
            Download(dialog);
            if (QTest::currentTestFailed())
                return;
            // the package the panel keeps is the one sent, whose digest it checked
            QCOMPARE(FilesWithHidden(m_Panel->filePath("update")).value("Q07000PLZ112"),
                     FilesWithHidden(g_LanDir).value("Q07000PLZ112"));
            dialog.close();
        }
        CheckInstalled(receiver);
        // the runtime started again on the installed project runs it
        const int installed = receiver.Report().indexOf("download installed");
        QVERIFY2(installed >= 0, qPrintable(receiver.Report()));
        QVERIFY2(receiver.WaitFor("frame 0 shown", 10000, installed), qPrintable(receiver.Report()));
        QVERIFY2(QTest::qWaitFor([&] { return device.Requests() > 3; }, 10000), qPrintable(receiver.Report()));
        QCOMPARE(receiver.Report().mid(installed).count("error page"), 0);

        // Upload: the project stored on the panel opens as the open project.
        const QString name = g_HMI->hmiParam->name;
        const int frames = g_HMI->editForm->frameList.size();
        CloseTestRoot(m_Root);
        QNProject::ClearProject();
        QVERIFY(!g_HMI);
        LanUpLoad upload;
        Child<QRadioButton>(&upload, "rdoBtnNet")->click();
        Child<QLineEdit>(&upload, "lineEditPort")->setText(QString::number(port));
        Child<QPushButton>(&upload, "btnListening")->click();
        // the receiver comes back to the server at the same port
        QVERIFY2(QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("127.0.0.1"); }, 10000),
                 qPrintable(receiver.Report()));
        Child<QPushButton>(&upload, "btnUpload")->click();
        QVERIFY2(QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("上传成功！"); }, 30000),
                 qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        QVERIFY(g_HMI);
        QCOMPARE(g_HMI->hmiParam->name, name);
        QCOMPARE(g_HMI->editForm->frameList.size(), frames);
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    // A download cut off in the middle of the package by the panel's side:
    // the editor says it failed and becomes usable again, the panel keeps
    // the project it had, whole, and the next download goes through and
    // leaves nothing behind.
    void interruptedDownload_data()
    {
        QTest::addColumn<QString>("how");
        // MiB of bulk: the link's buffers take about 3 MiB of the package
        // while the receiver does not read, so a larger one stays in part
        // with the editor
        QTest::addColumn<int>("bulk");
        QTest::newRow("receiver stopped in the middle of the package") << "stop" << 10;
        QTest::newRow("receiver stopped with the whole package sent") << "stop" << 2;
        QTest::newRow("receiver killed and started again") << "kill" << 10;
        QTest::newRow("link cut") << "cut" << 10;
        QTest::newRow("cable pulled and put back") << "pull" << 10;
    }
    void interruptedDownload()
    {
        QFETCH(QString, how);
        QFETCH(int, bulk);
        BuildProject(502);
        AddBulk(1, bulk * 1024 * 1024);
        DownLoadDlg dialog;
        // short, but not so short that a busy machine runs into them
        dialog.SetTimeouts(4000, 6000);
        const quint16 port = PanelProcess::FreePort();
        ListenOn(dialog, port);
        // about 6 MB/s: the package takes two seconds
        TcpRelay relay(port, 64 * 1024);
        QVERIFY(relay.Listen());
        const QStringList arguments{"--server", "127.0.0.1", "--port", QString::number(relay.Port())};
        auto receiver = std::make_unique<PanelProcess>();
        QVERIFY(receiver->StartProgram(QNPANEL_RECEIVER, arguments, PanelEnvironment()));
        auto* download = Child<QPushButton>(&dialog, "BtnDownload");
        QVERIFY2(QTest::qWaitFor([&] { return download->isEnabled(); }, 10000), qPrintable(receiver->Report()));
        Download(dialog);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> old = FilesWithHidden(m_Panel->filePath("RunTime"));

        AddBulk(2, bulk * 1024 * 1024);
        download->click();
        const QString partial = m_Panel->filePath("update.receiving/Q07000PLZ112");
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(partial).size() > 0; }, 20000),
                 qPrintable(LogOf(&dialog, "textEdit") + receiver->Report()));
        if (how == "stop")
            QVERIFY(receiver->Signal(SIGSTOP));
        else if (how == "kill")
            QVERIFY(receiver->Kill());
        else if (how == "pull")
            QVERIFY(relay.Pull(true));
        else
            relay.Cut();
        QVERIFY2(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 20000),
                 qPrintable(Seen({&dialog}, receiver.get())));
        const QString failed = LogOf(&dialog, "textEdit");
        QVERIFY2(!failed.contains("下载完成!"), qPrintable(failed));
        QCOMPARE(Child<QProgressBar>(&dialog, "progressBar")->value(), 100);
        QVERIFY(Child<QPushButton>(&dialog, "BtnClose")->isEnabled());
        QVERIFY(FilesWithHidden(m_Panel->filePath("RunTime")) == old);
        if (how == "stop") {
            QTest::qWait(2000);
            QVERIFY(receiver->Signal(SIGCONT));
        } else if (how == "kill") {
            receiver = std::make_unique<PanelProcess>();
            QVERIFY(receiver->StartProgram(QNPANEL_RECEIVER, arguments, PanelEnvironment()));
        } else if (how == "pull") {
            // What the editor's system still sends of the given-up package
            // reaches the receiver first, then the editor's close.
            QVERIFY(relay.Pull(false));
        }
        QVERIFY2(QTest::qWaitFor([&] { return download->isEnabled(); }, 20000),
                 qPrintable(LogOf(&dialog, "textEdit") + receiver->Report()));
        // the panel connected again: the failure is still there to read
        QVERIFY2(LogOf(&dialog, "textEdit").startsWith(failed), qPrintable(LogOf(&dialog, "textEdit")));
        download->click();
        QVERIFY2(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 60000),
                 qPrintable(Seen({&dialog}, receiver.get())));
        QVERIFY2(LogOf(&dialog, "textEdit").contains("下载完成!"),
                 qPrintable(failed + "\n---\n" + LogOf(&dialog, "textEdit") + receiver->Report()));
        CheckInstalled(*receiver);
        QCOMPARE(Leftovers(), QStringList());
        dialog.close();
        QVERIFY2(receiver->Terminate(), qPrintable(receiver->Report()));
    }

    // The panel stopped (held up, or SIGSTOP) in the middle of a download
    // over the USB serial link, which the editor cannot reset, and resumed
    // once the editor had given up: the bytes still on the line, the
    // abandoned file and what the editor sent meanwhile are the panel's to
    // drop, and the download after the panel came back goes through. The
    // line carries bytes at the gadget's 230400 baud.
    void stoppedPanelOnTheSerialLine_data()
    {
        QTest::addColumn<bool>("triedWhileStopped");
        QTest::newRow("resumed after the editor gave up") << false;
        QTest::newRow("tried again while it was stopped") << true;
    }
    void stoppedPanelOnTheSerialLine()
    {
        QFETCH(bool, triedWhileStopped);
        BuildProject(502);
        AddBulk(4, 160 * 1024);
        PacedLine line(230400, 4096);
        PanelProcess receiver;
        DownLoadDlg dialog;
        StartInTheMiddleOfTheFile(line, receiver, dialog, 5000);
        if (QTest::currentTestFailed())
            return;
        auto* download = Child<QPushButton>(&dialog, "BtnDownload");
        QVERIFY(receiver.Signal(SIGSTOP));
        // A machine that held the editor up past the panel's idle time-out
        // had the panel give the download up before it was stopped: not
        // the case this test makes.
        if (receiver.Report().contains("partial download dropped"))
            QSKIP(qPrintable("the panel gave the download up before it was stopped\n" + receiver.Report()));
        QElapsedTimer stopped;
        stopped.start();
        QVERIFY2(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 20000),
                 qPrintable(Seen({&dialog}, &receiver)));
        const QString failed = LogOf(&dialog, "textEdit") + QString(" [failed %1 ms after the stop]").arg(stopped.elapsed());
        QVERIFY2(!failed.contains("下载完成!"), qPrintable(failed));
        if (triedWhileStopped) {
            download->click();
            QVERIFY2(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 20000),
                     qPrintable(Seen({&dialog}, &receiver)));
            QVERIFY2(LogOf(&dialog, "textEdit").contains("请求超时，请重试!"), qPrintable(LogOf(&dialog, "textEdit")));
        }
        const int resumed = receiver.Report().size();
        QVERIFY(receiver.Signal(SIGCONT));
        // The user tries again once the panel is back and has let go of what
        // the line held of the abandoned download, which takes it well
        // under its idle time-out: it need not wait for that to pass. A
        // busy machine can take the panel longer to find the line quiet,
        // and a try sent before then goes with the stale bytes.
        receiver.WaitFor("the link is quiet again", 4 * PanelIdleMs, resumed);
        DownloadWhole(dialog, receiver, failed);
    }

    // The editor's bytes held up in the middle of a file over the USB
    // serial link (the editor slow, or the line), longer than the panel's
    // idle time-out: the panel drops the download, and the rest of the
    // file, which comes once the editor goes on, is let pass as the bytes
    // of a dropped transfer: none of it is read as requests. The editor
    // says the download failed, and the next one goes through.
    void heldEditorOnTheSerialLine()
    {
        BuildProject(502);
        AddBulk(5, 100 * 1024);
        PacedLine line(230400, 4096);
        PanelProcess receiver;
        DownLoadDlg dialog;
        // the editor waits for the line past the hold below
        StartInTheMiddleOfTheFile(line, receiver, dialog, 8000);
        if (QTest::currentTestFailed())
            return;
        line.HoldNearEnd(true);
        const int held = receiver.Report().size();
        QVERIFY2(receiver.WaitFor("partial download dropped", PanelIdleMs * 3, held), qPrintable(receiver.Report()));
        line.HoldNearEnd(false);
        QVERIFY2(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 40000),
                 qPrintable(Seen({&dialog}, &receiver)));
        const QString failed = LogOf(&dialog, "textEdit");
        QVERIFY2(!failed.contains("下载完成!"), qPrintable(failed));
        QVERIFY2(failed.contains("请求超时，请重试!"), qPrintable(failed));
        const QString afterDrop = receiver.Report().mid(held);
        for (const char* misread : {"ignored:", "link dropped", "download started", "transfer refused"})
            QVERIFY2(!afterDrop.contains(misread), qPrintable(misread + afterDrop));
        QVERIFY2(afterDrop.contains("bytes of the dropped transfer are thrown away"), qPrintable(afterDrop));
        DownloadWhole(dialog, receiver, failed);
    }

    // The panel stopped in the middle of sending the stored project over
    // the USB serial link, and resumed once the editor's Upload dialog had
    // given up: the rest of the project still comes, and the upload tried
    // again right away first waits, throwing it away, until the panel has
    // let go and the line is quiet; then it brings the project whole.
    void stoppedPanelInTheMiddleOfAnUpload()
    {
        BuildProject(502);
        // the stored copy, with bytes that do not compress: longer on the
        // line than its buffers hold
        QByteArray bulk(240 * 1024, Qt::Uninitialized);
        QRandomGenerator(6).fillRange(reinterpret_cast<quint32*>(bulk.data()), bulk.size() / 4);
        QFile extra(g_SaveDir + "/bulk.bin");
        QVERIFY(extra.open(QIODevice::WriteOnly));
        QCOMPARE(extra.write(bulk), qint64(bulk.size()));
        extra.close();
        const QString stored = m_Panel->filePath("update/UpldPrj");
        QVERIFY(QDir().mkpath(QFileInfo(stored).path()));
        QVERIFY(QNProject::SaveUploadCopy(stored));
        QVERIFY(QFileInfo(stored).size() > bulk.size());
        const QString name = g_HMI->hmiParam->name;
        CloseTestRoot(m_Root);
        QNProject::ClearProject();
        PacedLine line(230400, 4096);
        QVERIFY(line.Start());
        qputenv("QNTOUCH_PANEL_PORT", line.NearEnd().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.FarEnd());
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--serial", "--idle-timeout", QString::number(PanelIdleMs)},
                                      env));
        LanUpLoad upload;
        upload.SetTimeouts(4000, 3000, 200, PanelIdleMs);
        QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
        auto* button = Child<QPushButton>(&upload, "btnUpload");
        auto* close = Child<QPushButton>(&upload, "btnClose");
        button->click();
        QVERIFY2(QTest::qWaitFor([&] { return line.BytesToNear() > 20000; }, 20000),
                 qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        QVERIFY(receiver.Signal(SIGSTOP));
        QVERIFY2(QTest::qWaitFor([&] { return close->isEnabled(); }, 20000),
                 qPrintable(Seen({&upload}, &receiver)));
        const QString failed = LogOf(&upload, "editInfor");
        QVERIFY2(failed.contains("请求超时, 请重试") && !failed.contains("上传成功！"), qPrintable(failed));
        QVERIFY(!g_HMI);
        QVERIFY(receiver.Signal(SIGCONT));
        button->click();
        QVERIFY2(QTest::qWaitFor([&] { return close->isEnabled(); }, 60000),
                 qPrintable(Seen({&upload}, &receiver)));
        const QString log = LogOf(&upload, "editInfor");
        QVERIFY2(log.contains("上传成功！"), qPrintable(failed + "\n---\n" + log + receiver.Report()));
        QVERIFY2(log.contains("触摸屏可能仍在处理中断的操作"), qPrintable(log));
        QVERIFY(g_HMI);
        QCOMPARE(g_HMI->hmiParam->name, name);
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    // Two editors send to one panel at once, one over Ethernet and one over
    // the USB serial link: the panel takes one download at a time, the
    // other editor is told that the panel is busy installing, and the
    // project installed is whole; the turned-away one goes through after.
    void twoEditorsAtOnce()
    {
        BuildProject(502);
        AddBulk(3, 2 * 1024 * 1024);
        PtyPair line;
        QVERIFY2(line.Start(), "socat did not start");
        qputenv("QNTOUCH_PANEL_PORT", line.First().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.Second());
        const quint16 port = PanelProcess::FreePort();
        DownLoadDlg overNet;
        ListenOn(overNet, port);
        // the Ethernet link slower, so that the two overlap
        TcpRelay relay(port, 16 * 1024);
        QVERIFY(relay.Listen());
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER,
                                      {"--serial", "--server", "127.0.0.1", "--port", QString::number(relay.Port())},
                                      env));
        // the second editor's transfer files are its own, as each editor's are
        const QString firstEditorFiles = g_LanDir;
        g_LanDir = m_App->FilePath("second editor/Lan");
        DownLoadDlg overSerial;
        g_LanDir = firstEditorFiles;
        auto* netButton = Child<QPushButton>(&overNet, "BtnDownload");
        QVERIFY2(QTest::qWaitFor([&] { return netButton->isEnabled(); }, 10000), qPrintable(receiver.Report()));
        QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
        netButton->click();
        QVERIFY2(receiver.WaitFor("download started", 20000), qPrintable(receiver.Report()));
        Child<QPushButton>(&overSerial, "BtnDownload")->click();
        QVERIFY2(QTest::qWaitFor([&] { return !overNet.IsBusy() && !overSerial.IsBusy(); }, 60000),
                 qPrintable(Seen({&overNet, &overSerial}, &receiver)));
        QVERIFY2(LogOf(&overNet, "textEdit").contains("下载完成!"), qPrintable(LogOf(&overNet, "textEdit")));
        const QString turnedAway = LogOf(&overSerial, "textEdit");
        QVERIFY2(turnedAway.contains("触摸屏解压重启中, 请勿重复下载!"), qPrintable(turnedAway));
        QVERIFY(!turnedAway.contains("下载完成!"));
        CheckInstalled(receiver);
        Download(overSerial);
        CheckInstalled(receiver);
        QCOMPARE(Leftovers(), QStringList());
        overNet.close();
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    // Two editors at one panel over the one USB serial line: while one
    // downloads, the other's download and upload find the line taken and
    // say so, and the running download goes through untouched.
    void twoEditorsOnOneSerialLine()
    {
        BuildProject(502);
        AddBulk(8, 8 * 1024 * 1024);
        PtyPair line;
        QVERIFY2(line.Start(), "socat did not start");
        qputenv("QNTOUCH_PANEL_PORT", line.First().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.Second());
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--serial"}, env));
        QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
        DownLoadDlg first;
        const QString firstEditorFiles = g_LanDir;
        g_LanDir = m_App->FilePath("second editor/Lan");
        DownLoadDlg second;
        LanUpLoad upload;
        g_LanDir = firstEditorFiles;
        // the package takes a while to go: the others try meanwhile
        Child<QPushButton>(&first, "BtnDownload")->click();
        QVERIFY2(receiver.WaitFor("download started", 20000), qPrintable(receiver.Report()));
        Child<QPushButton>(&second, "BtnDownload")->click();
        QVERIFY2(QTest::qWaitFor([&] { return !second.IsBusy(); }, 10000),
                 qPrintable(Seen({&first, &second, &upload}, &receiver)));
        QCOMPARE(LogOf(&second, "textEdit"), QString("串口打开失败"));
        Child<QPushButton>(&upload, "btnUpload")->click();
        QVERIFY2(QTest::qWaitFor([&] { return Child<QPushButton>(&upload, "btnClose")->isEnabled(); }, 10000),
                 qPrintable(Seen({&first, &second, &upload}, &receiver)));
        QCOMPARE(LogOf(&upload, "editInfor"), QString("串口打开失败"));
        QVERIFY2(QTest::qWaitFor([&] { return !first.IsBusy(); }, 60000),
                 qPrintable(Seen({&first, &second, &upload}, &receiver)));
        QVERIFY2(LogOf(&first, "textEdit").contains("下载完成!"), qPrintable(LogOf(&first, "textEdit")));
        CheckInstalled(receiver);
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    void overTheUsbSerialLink()
    {
        BuildProject(502);
        PtyPair line;
        QVERIFY2(line.Start(), "socat did not start");
        qputenv("QNTOUCH_PANEL_PORT", line.First().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.Second());
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--serial"}, env));
        DownLoadDlg dialog;
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnUSB")->isChecked());
        // a download before the receiver opened its end of the line would
        // go unanswered
        QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
        Download(dialog);
        if (QTest::currentTestFailed())
            return;
        CheckInstalled(receiver);
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    // The Upload dialog's functions on a real panel, one after the other as
    // a user runs them, over Ethernet and over the USB serial link: an
    // upload from a panel that holds no project is told so, the three
    // version texts the panel reports show in their fields
    // (and over serial, from a panel new enough, its operation log comes
    // along once it keeps one), the one base-software file lands whole in the panel's update
    // folder under the name the dialog gives it, and the calibration starts
    // for the open project's orientation.
    void panelFunctionsOverEachLink_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("Ethernet") << false;
        QTest::newRow("USB serial") << true;
    }
    void panelFunctionsOverEachLink()
    {
        QFETCH(bool, serial);
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_GUI_VERSION", "V109");
        env.insert("QNPANEL_SYSTEM_VERSION", "V203");
        env.insert("QNPANEL_DRIVER_VERSION", "V110");
        const QByteArray firmware = PutFirmware(12, 300 * 1024);
        QVERIFY(!firmware.isEmpty());
        g_HMI->hmiParam->orientation = 1;

        PtyPair line;
        PanelProcess receiver;
        LanUpLoad upload;
        const quint16 port = PanelProcess::FreePort();
        if (serial) {
            QVERIFY2(line.Start(), "socat did not start");
            qputenv("QNTOUCH_PANEL_PORT", line.First().toLocal8Bit());
            env.insert("QNPANEL_DEV_TTYGS0", line.Second());
            QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--serial"}, env));
            QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
        } else {
            QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--server", "127.0.0.1", "--port", QString::number(port)},
                                          env));
            Child<QRadioButton>(&upload, "rdoBtnNet")->click();
            Child<QLineEdit>(&upload, "lineEditPort")->setText(QString::number(port));
            Child<QPushButton>(&upload, "btnListening")->click();
            QVERIFY2(QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("127.0.0.1"); }, 10000),
                     qPrintable(receiver.Report()));
        }
        const auto run = [&](const char* selector, const char* button) {
            return RunFunction(upload, selector, button, 20000);
        };

        // a panel that holds no project says so, and the dialog is usable
        QVERIFY2(run("btnSelectUpPrj", "btnUpload"), qPrintable(Seen({&upload}, &receiver)));
        QVERIFY2(LogOf(&upload, "editInfor").contains("无工程可上传！"),
                 qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        QVERIFY(Child<QPushButton>(&upload, "btnListening")->isEnabled());
        QVERIFY(Child<QPushButton>(&upload, "btnUpload")->isEnabled());

        // a panel that keeps no log yet: the version read says only that it succeeded
        QVERIFY2(run("btnSelectVersion", "btnGetVersion"), qPrintable(Seen({&upload}, &receiver)));
        QCOMPARE(VersionFields(upload), QStringList({"V109", "V203", "V110"}));
        QCOMPARE(LogOf(&upload, "editInfor").split('\n').last(), QString("读取版本成功!"));
        QVERIFY(!QFileInfo::exists(g_AppDir + "/OperationLog"));

        QByteArray log(70 * 1024, Qt::Uninitialized);
        QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(log.data()), log.size() / 4);
        QVERIFY(QDir().mkpath(m_Panel->filePath("db")));
        QFile panelLog(m_Panel->filePath("db/HsLog.db"));
        QVERIFY(panelLog.open(QIODevice::WriteOnly));
        QCOMPARE(panelLog.write(log), qint64(log.size()));
        panelLog.close();
        Child<QLineEdit>(&upload, "editHMIVersion")->clear();
        QVERIFY2(run("btnSelectVersion", "btnGetVersion"), qPrintable(Seen({&upload}, &receiver)));
        QCOMPARE(VersionFields(upload), QStringList({"V109", "V203", "V110"}));
        QVERIFY2(LogOf(&upload, "editInfor").contains("读取版本成功!"), qPrintable(LogOf(&upload, "editInfor")));
        if (serial)
            QVERIFY2(FilesWithHidden(g_AppDir).value("OperationLog") == log,
                     qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        else
            QVERIFY(!QFileInfo::exists(g_AppDir + "/OperationLog"));

        QVERIFY2(run("btnSelectUpHMI", "btnUpdateHMI"), qPrintable(Seen({&upload}, &receiver)));
        const QString stored = m_Panel->filePath("update/V110.bin");
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(stored).size() == firmware.size(); }, 10000),
                 qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        QCOMPARE(FilesWithHidden(m_Panel->filePath("update")).value("V110.bin"), firmware);

        QVERIFY2(run("btnSelectCalibra", "btnCalibration"), qPrintable(Seen({&upload}, &receiver)));
        QVERIFY2(CalibrationStarted('1'), qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        if (!serial) {
            // The connect button drops the panel; opened again, the panel
            // comes back to it and is served as before.
            auto* listen = Child<QPushButton>(&upload, "btnListening");
            listen->click();
            QVERIFY2(QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("触摸屏已断开连接"); }, 5000),
                     qPrintable(Seen({&upload}, &receiver)));
            QCOMPARE(LogOf(&upload, "editInfor").split('\n'), QStringList({"关闭连接", "触摸屏已断开连接"}));
            listen->click();
            QVERIFY2(QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("127.0.0.1"); }, 15000),
                     qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
            Child<QLineEdit>(&upload, "editHMIVersion")->clear();
            QVERIFY2(run("btnSelectVersion", "btnGetVersion"), qPrintable(Seen({&upload}, &receiver)));
            QCOMPARE(Child<QLineEdit>(&upload, "editHMIVersion")->text(), QString("V109"));
        }
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    // The Upload dialog's functions on a real panel that shows up as a USB
    // drive, one after the other: the project copy the panel keeps opens as
    // the project, the versions come from the panel's answer file, the one
    // base-software file lands whole in the panel's update folder, the
    // calibration starts for the uploaded project's orientation, and at the
    // end the drive holds nothing of the exchanges: each side has taken away
    // what the other left for it.
    void panelFunctionsOverThePanelDrive()
    {
        const QString drive = AttachDrive();
        QVERIFY(QFileInfo(drive).isDir());
        // the copy a download left on the panel: this project, vertical
        g_HMI->editForm->NewFrame(1, "F1");
        g_HMI->hmiParam->orientation = 1;
        const QString name = g_HMI->hmiParam->name;
        QVERIFY(QNProject::SavePrj(g_CurPrjPath, false));
        QVERIFY(QDir().mkpath(m_Panel->filePath("update")));
        QVERIFY(QNProject::SaveUploadCopy(m_Panel->filePath("update/UpldPrj")));
        CloseTestRoot(m_Root);
        QNProject::ClearProject();
        const QByteArray firmware = PutFirmware(14, 300 * 1024);
        QVERIFY(!firmware.isEmpty());

        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_GUI_VERSION", "V109");
        env.insert("QNPANEL_SYSTEM_VERSION", "V203");
        env.insert("QNPANEL_DRIVER_VERSION", "V110");
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--drive", drive}, env));
        LanUpLoad upload;
        QVERIFY(Child<QRadioButton>(&upload, "rdoBtnUSB")->isChecked());
        // the upload waits for the panel's copy to stand still on the drive
        const auto run = [&](const char* selector, const char* button) {
            return RunFunction(upload, selector, button, 40000);
        };

        QVERIFY2(run("btnSelectUpPrj", "btnUpload"), qPrintable(Seen({&upload}, &receiver)));
        QVERIFY2(LogOf(&upload, "editInfor").contains("上传成功！"),
                 qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        QVERIFY(g_HMI);
        QCOMPARE(g_HMI->hmiParam->name, name);
        QVERIFY(g_CurPrjPath.isEmpty());

        QVERIFY2(run("btnSelectVersion", "btnGetVersion"), qPrintable(Seen({&upload}, &receiver)));
        QVERIFY2(LogOf(&upload, "editInfor").contains("读取版本成功!"),
                 qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        QCOMPARE(VersionFields(upload), QStringList({"V109", "V203", "V110"}));
        // the drive's version read fetches no log
        QVERIFY(!QFileInfo::exists(g_AppDir + "/OperationLog"));

        QVERIFY2(run("btnSelectUpHMI", "btnUpdateHMI"), qPrintable(Seen({&upload}, &receiver)));
        QVERIFY2(LogOf(&upload, "editInfor").contains("指令发送完毕，请等待触摸屏更新"),
                 qPrintable(LogOf(&upload, "editInfor")));
        const QString stored = m_Panel->filePath("update/QNPanel-base-V110.bin");
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(stored).size() == firmware.size(); }, 10000),
                 qPrintable(receiver.Report()));
        QVERIFY(FilesWithHidden(m_Panel->filePath("update")).value("QNPanel-base-V110.bin") == firmware);

        QVERIFY2(run("btnSelectCalibra", "btnCalibration"), qPrintable(Seen({&upload}, &receiver)));
        QVERIFY2(CalibrationStarted('1'), qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        const QDir root(drive);
        const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QVERIFY2(QTest::qWaitFor([&] { return root.isEmpty(everything); }, 10000),
                 qPrintable(root.entryList(everything).join(' ') + receiver.Report()));
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    // The editor renames each request file into place on the panel drive
    // (PanelDrive::WriteFile, what the Upload dialog writes its requests
    // with) while the panel looks at the drive, which it does at every
    // change of the folder, so often just then: every request is taken as
    // the request it is and answered, none refused and removed as something
    // that is no regular file.
    void requestsRenamedIntoPlaceWhileThePanelLooks()
    {
        const QString drive = AttachDrive();
        QVERIFY(PanelDrive::IsPresent());
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--drive", drive}, PanelEnvironment()));
        QVERIFY2(receiver.WaitFor("receiver for", 10000), qPrintable(receiver.Report()));
        const QString request = PanelDrive::FilePath("GetVersion");
        QDir root(drive);
        for (int i = 0; i < 2000; ++i) {
            QString reason;
            QVERIFY2(PanelDrive::WriteFile(request, {}, reason), qPrintable(reason));
            QElapsedTimer waited;
            waited.start();
            while (QFileInfo::exists(request) && waited.elapsed() < 5000)
                QThread::usleep(200);
            // the answer stands before the request goes
            const QStringList answers = root.entryList({"VersionText*"}, QDir::Files);
            if (QFileInfo::exists(request) || answers.size() != 1) {
                receiver.WaitFor("no regular file", 1000);
                QFAIL(qPrintable(QString("request %1: %2\n").arg(i).arg(answers.join(' ')) + receiver.Report()));
            }
            QVERIFY(root.remove(answers.first()));
        }
        QVERIFY2(!receiver.Report().contains("no regular file"), qPrintable(receiver.Report()));
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    // The panel dies in the middle of a base-software update, over Ethernet
    // (through a relay that gives the link a network's pace) and over the
    // USB serial link (a line at the gadget's speed): the operation ends,
    // with the connection or at the editor's time-out, nothing half sent
    // stands under the file's name on the panel, and the panel started
    // again, on the same listening dialog or the same line, gets the file
    // whole.
    void panelLostInTheMiddleOfAnUpdate_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("kib");
        QTest::newRow("Ethernet") << false << 4096;
        // a serial line carries about 22 KiB a second
        QTest::newRow("USB serial") << true << 256;
    }
    void panelLostInTheMiddleOfAnUpdate()
    {
        QFETCH(bool, serial);
        QFETCH(int, kib);
        const QByteArray firmware = PutFirmware(13, kib * 1024);
        QVERIFY(!firmware.isEmpty());
        LanUpLoad upload;
        const quint16 port = PanelProcess::FreePort();
        QStringList arguments;
        QProcessEnvironment env = PanelEnvironment();
        // about 0.8 MB a second
        TcpRelay relay(port, 8 * 1024);
        PacedLine line(230400, 4096);
        if (serial) {
            QVERIFY(line.Start());
            qputenv("QNTOUCH_PANEL_PORT", line.NearEnd().toLocal8Bit());
            env.insert("QNPANEL_DEV_TTYGS0", line.FarEnd());
            arguments = QStringList{"--serial", "--idle-timeout", QString::number(PanelIdleMs)};
            upload.SetTimeouts(4000, 4000, 200, PanelIdleMs);
        } else {
            Child<QRadioButton>(&upload, "rdoBtnNet")->click();
            Child<QLineEdit>(&upload, "lineEditPort")->setText(QString::number(port));
            Child<QPushButton>(&upload, "btnListening")->click();
            QVERIFY(relay.Listen());
            arguments = QStringList{"--server", "127.0.0.1", "--port", QString::number(relay.Port())};
        }
        // the panel ready for the dialog: connected, or its end of the line open
        const auto ready = [&](PanelProcess& panel) {
            return serial ? panel.WaitFor("serial link open", 20000)
                          : QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("127.0.0.1"); },
                                            15000);
        };
        auto* idle = Child<QToolButton>(&upload, "btnSelectCalibra");
        Child<QToolButton>(&upload, "btnSelectUpHMI")->click();
        const QString updates = m_Panel->filePath("update");
        const QString stored = updates + "/V110.bin";
        {
            PanelProcess receiver;
            QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, arguments, env));
            QVERIFY2(ready(receiver), qPrintable(receiver.Report()));
            Child<QPushButton>(&upload, "btnUpdateHMI")->click();
            // the data goes out (the panel keeps what comes in an unnamed
            // file until it is whole)
            QVERIFY2(QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("正在传输文件"); }, 10000),
                     qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
            QTest::qWait(300);
            QVERIFY2(!receiver.Report().contains("base software stored"), qPrintable(receiver.Report()));
            QVERIFY(receiver.Kill());
            QVERIFY2(QTest::qWaitFor([&] { return idle->isEnabled(); }, 15000), qPrintable(LogOf(&upload, "editInfor")));
            // Over the serial link the time-out's message is the last word:
            // the rest of the file is not waited for, so no port error follows.
            if (serial)
                QCOMPARE(LogOf(&upload, "editInfor").split('\n'),
                         QStringList({"正在进行更新底层，请稍候...", "正在传输文件...", "请求超时, 请重试"}));
            else
                QVERIFY2(LogOf(&upload, "editInfor").contains("触摸屏已断开连接"),
                         qPrintable(LogOf(&upload, "editInfor")));
            QVERIFY(!QFileInfo::exists(stored));
        }
        // The panel starts again on an empty line: the editor dropped what
        // its port had still to send, but what a pseudo-terminal pair had
        // already taken from it is still on its way, and on a busy machine
        // the relay carries it slower than the editor's wait before its
        // next request; the new panel would take it for that request.
        if (serial)
            QVERIFY2(line.EmptyToFar(100, 30000), qPrintable(QString::number(line.BytesToFar())));
        PanelProcess again;
        QVERIFY(again.StartProgram(QNPANEL_RECEIVER, arguments, env));
        QVERIFY2(ready(again), qPrintable(LogOf(&upload, "editInfor") + again.Report()));
        Child<QPushButton>(&upload, "btnUpdateHMI")->click();
        QVERIFY2(QTest::qWaitFor([&] { return idle->isEnabled(); }, 60000),
                 qPrintable(Seen({&upload}, &again)));
        QVERIFY2(LogOf(&upload, "editInfor").contains("文件传输完成,请等待触摸屏更新底层"),
                 qPrintable(LogOf(&upload, "editInfor") + again.Report()));
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(stored).size() == firmware.size(); }, 10000),
                 qPrintable(LogOf(&upload, "editInfor") + again.Report()));
        QVERIFY(FilesWithHidden(updates).value("V110.bin") == firmware);
        // the part the first panel kept has gone
        QCOMPARE(QDir(updates).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"V110.bin"});
        QVERIFY2(again.Terminate(), qPrintable(again.Report()));
    }

    // A project with Chinese in its name, its file's name and the names of
    // its runtime files goes to a panel whose programs run in the plain C
    // locale, over the USB serial link, and comes back: the files land
    // under the names the runtime opens them by, the project opens with its
    // name.
    void chineseNamesEndToEnd()
    {
        g_CurPrjPath = m_App->FilePath("灌装线工程.tq");
        BuildProject(502);
        g_HMI->hmiParam->name = QStringLiteral("灌装线");
        QCOMPARE(QNProject::BuildPrj(), 0);
        const QString picture = g_MakeDir + "/RunTime/CustomPiclib/图片一.bin";
        QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("picture bytes");
        file.close();
        PtyPair line;
        QVERIFY2(line.Start(), "socat did not start");
        qputenv("QNTOUCH_PANEL_PORT", line.First().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.Second());
        env.insert("LANG", "C");
        env.insert("LC_ALL", "C");
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--serial"}, env));
        {
            DownLoadDlg dialog;
            QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
            Download(dialog);
            if (QTest::currentTestFailed())
                return;
        }
        // QNPanel converts file names with GBK whatever its locale: the
        // installed files are looked up the way it looks them up.
        const QMap<QString, QByteArray> expected = Expected();
        {
            QTextCodec* own = QTextCodec::codecForLocale();
            QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));
            const auto restore = qScopeGuard([own] { QTextCodec::setCodecForLocale(own); });
            QFile installed(m_Panel->filePath("RunTime/CustomPiclib/图片一.bin"));
            QVERIFY2(installed.open(QIODevice::ReadOnly),
                     qPrintable(QStringList(FilesWithHidden(m_Panel->filePath("RunTime")).keys()).join('\n')));
            QCOMPARE(installed.readAll(), QByteArray("picture bytes"));
            QVERIFY2(FilesWithHidden(m_Panel->filePath("RunTime")) == expected, qPrintable(receiver.Report()));
        }
        CloseTestRoot(m_Root);
        QNProject::ClearProject();
        LanUpLoad upload;
        Child<QPushButton>(&upload, "btnUpload")->click();
        QVERIFY2(QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("上传成功！"); }, 30000),
                 qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        QVERIFY(g_HMI);
        QCOMPARE(g_HMI->hmiParam->name, QStringLiteral("灌装线"));
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    void projectLargerThanThePanelHolds_data()
    {
        QTest::addColumn<bool>("compresses");
        QTest::newRow("the package does not fit") << false;
        QTest::newRow("the unpacked project does not fit") << true;
    }

    // The panel's storage takes files of at most 4 MiB (the receiver's file
    // size limit), and a project larger than that comes: the receiver fails
    // the download cleanly and says so, the project it had stays installed
    // whole and runs, nothing is left behind, and the editor shows the
    // failure.
    void projectLargerThanThePanelHolds()
    {
        QFETCH(bool, compresses);
        BuildProject(502);
        PtyPair line;
        QVERIFY2(line.Start(), "socat did not start");
        qputenv("QNTOUCH_PANEL_PORT", line.First().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.Second());
        PanelProcess receiver;
        // a write past the limit fails (EFBIG) instead of ending the program
        QVERIFY(receiver.StartProgram("sh",
                                      {"-c", "trap '' XFSZ; exec prlimit --fsize=4194304 \"$0\" --serial --runtime \"$1\" QN07000",
                                       QNPANEL_RECEIVER, QNPANEL_PROGRAM},
                                      env));
        DownLoadDlg dialog;
        QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
        Download(dialog);
        if (QTest::currentTestFailed()) {
            qInfo("%s", qPrintable(receiver.Report()));
            return;
        }
        const QMap<QString, QByteArray> old = FilesWithHidden(m_Panel->filePath("RunTime"));
        QVERIFY(old.contains("ParamNewV109/frame_0"));

        if (compresses) {
            QFile bulk(g_MakeDir + "/RunTime/CustomPiclib/bulk.bin");
            QVERIFY(QDir().mkpath(QFileInfo(bulk).path()));
            QVERIFY(bulk.open(QIODevice::WriteOnly));
            QCOMPARE(bulk.write(QByteArray(6 * 1024 * 1024, '\0')), qint64(6 * 1024 * 1024));
        } else {
            AddBulk(7, 6 * 1024 * 1024);
        }
        const int from = receiver.Report().size();
        Child<QPushButton>(&dialog, "BtnDownload")->click();
        QVERIFY2(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 60000),
                 qPrintable(Seen({&dialog}, &receiver)));
        // each download starts the log anew
        const QString shown = LogOf(&dialog, "textEdit");
        QVERIFY2(!shown.contains("下载完成!"), qPrintable(shown));
        QVERIFY2(shown.contains("下载错误, 请重试!"), qPrintable(shown + receiver.Report().mid(from)));
        const QString report = receiver.Report().mid(from);
        QVERIFY2(report.contains(compresses ? "download not installed" : "cannot store the file"), qPrintable(report));
        QVERIFY(FilesWithHidden(m_Panel->filePath("RunTime")) == old);
        QCOMPARE(Leftovers(), QStringList());
        // the runtime, stopped for an install, runs the old project again
        if (compresses)
            QVERIFY2(receiver.WaitFor("frame 0 shown", 15000, from), qPrintable(receiver.Report().mid(from)));
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    // A project made and sent with the editor in English goes to the panel
    // and runs there, and comes back into the editor in Chinese: it opens
    // as the one that was sent.
    void projectMadeInTheEnglishInterface()
    {
        const QString language = g_CurLang;
        auto restore = qScopeGuard([language] {
            g_CurLang = language;
            StartUp::InstallTranslators(language);
        });
        g_CurLang = QStringLiteral("English");
        StartUp::InstallTranslators(g_CurLang);
        CloseTestRoot(m_Root);
        QNProject::ClearProject();
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        g_CurPrjPath = m_App->FilePath("Line.tq");
        BuildProject(502);
        PtyPair line;
        QVERIFY2(line.Start(), "socat did not start");
        qputenv("QNTOUCH_PANEL_PORT", line.First().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.Second());
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, {"--serial", "--runtime", QNPANEL_PROGRAM, "QN07000"}, env));
        {
            DownLoadDlg dialog;
            QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
            Child<QPushButton>(&dialog, "BtnDownload")->click();
            QVERIFY2(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 60000),
                     qPrintable(Seen({&dialog}, &receiver)));
            QVERIFY2(LogOf(&dialog, "textEdit").contains("Download completed!"),
                     qPrintable(LogOf(&dialog, "textEdit") + receiver.Report()));
        }
        CheckInstalled(receiver);
        // the panel holds the project as made in English: its settings name the language
        const QByteArray english("\0E\0n\0g\0l\0i\0s\0h", 14);
        QVERIFY(FilesWithHidden(m_Panel->filePath("RunTime")).value("ParamNewV109/Parameter").contains(english));
        const int installed = receiver.Report().indexOf("download installed");
        QVERIFY2(receiver.WaitFor("frame 0 shown", 15000, installed), qPrintable(receiver.Report()));

        const QString name = g_HMI->hmiParam->name;
        const int frames = g_HMI->editForm->frameList.size();
        g_CurLang = QStringLiteral("Chinese");
        StartUp::InstallTranslators(g_CurLang);
        CloseTestRoot(m_Root);
        QNProject::ClearProject();
        LanUpLoad upload;
        Child<QPushButton>(&upload, "btnUpload")->click();
        QVERIFY2(QTest::qWaitFor([&] { return LogOf(&upload, "editInfor").contains("上传成功！"); }, 30000),
                 qPrintable(LogOf(&upload, "editInfor") + receiver.Report()));
        QVERIFY(g_HMI);
        QCOMPARE(g_HMI->hmiParam->name, name);
        QCOMPARE(g_HMI->editForm->frameList.size(), frames);
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
    }

    void downloadKey_data()
    {
        QTest::addColumn<QByteArray>("editorKey");   // empty: none
        QTest::addColumn<QByteArray>("panelKey");    // empty: none
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the same key") << QByteArray("line 4 key") << QByteArray("line 4 key\n") << true << "下载完成!";
        QTest::newRow("another key") << QByteArray("line 4 key") << QByteArray("line 5 key") << false
                                     << "触摸屏拒绝了下载：下载密钥与触摸屏的不符，触摸屏上的工程未改变。";
        QTest::newRow("no key anywhere") << QByteArray() << QByteArray() << true
                                         << "触摸屏未设置下载密钥：下载未经认证，能连到触摸屏的任何人都可以向它安装工程。";
    }

    // The editor's download and the receiver program agree on the code:
    // under the same key the project installs, under another key it does
    // not and the editor says why, and without keys the editor warns.
    void downloadKey()
    {
        QFETCH(QByteArray, editorKey);
        QFETCH(QByteArray, panelKey);
        QFETCH(bool, installed);
        QFETCH(QString, shown);
        BuildProject(502);
        QString error;
        QVERIFY(DownloadKey::Save(editorKey, error));
        PtyPair line;
        QVERIFY2(line.Start(), "socat did not start");
        qputenv("QNTOUCH_PANEL_PORT", line.First().toLocal8Bit());
        QProcessEnvironment env = PanelEnvironment();
        env.insert("QNPANEL_DEV_TTYGS0", line.Second());
        QStringList arguments{"--serial"};
        if (!panelKey.isEmpty()) {
            const QString keyFile = m_Panel->filePath("keys/download.key");
            QDir().mkpath(QFileInfo(keyFile).path());
            QFile file(keyFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(panelKey);
            file.close();
            arguments << "--key-file" << keyFile;
        }
        PanelProcess receiver;
        QVERIFY(receiver.StartProgram(QNPANEL_RECEIVER, arguments, env));
        DownLoadDlg dialog;
        QVERIFY2(receiver.WaitFor("serial link open", 20000), qPrintable(receiver.Report()));
        Child<QPushButton>(&dialog, "BtnDownload")->click();
        QVERIFY2(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 60000),
                 qPrintable(Seen({&dialog}, &receiver)));
        const QString log = LogOf(&dialog, "textEdit");
        QVERIFY2(log.contains(shown), qPrintable(log + receiver.Report()));
        QCOMPARE(log.contains("下载完成!"), installed);
        if (installed)
            CheckInstalled(receiver);
        else
            QVERIFY(!QFileInfo::exists(m_Panel->filePath("RunTime")));
        QVERIFY(!receiver.Report().contains(QString::fromUtf8(editorKey.isEmpty() ? "\x01" : editorKey)));
        QVERIFY2(receiver.Terminate(), qPrintable(receiver.Report()));
        QVERIFY(DownloadKey::Save(QByteArray(), error));
    }
};

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"

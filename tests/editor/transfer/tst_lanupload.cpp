// The upload dialog driven as a user drives it, against a panel scripted
// from docs/transfer-protocol.md: over TCP on 127.0.0.1, over a socat pty
// pair standing in for the USB serial gadget, and over a temporary folder
// standing in for the panel's drive.
#include "DialogTestKit.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "HMI.h"
#include "HMIParam.h"
#include "LanUpLoad.h"
#include "MainWindow.h"
#include "OutputRows.h"
#include "PtyPair.h"
#include "QNProject.h"
#include "SerialSettling.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TransferProtocol.h"
#include "UploadExchange.h"
#include "Utility.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <sys/ioctl.h>

namespace {

// Where the panel answers, the dialog waits for it as long as for a user's
// panel: a busy machine does not hold a scripted panel up that long. Only
// the cases that test a time-out make the dialog's waits short.
constexpr int ShortMs = 1500;
constexpr int PollMs = 20;
// How long a case waits for an operation to end: past the dialog's waits
// for the answers of a version read (versions, model, log size, log).
constexpr int EndMs = 4 * TransferProtocol::QueryTimeoutMs;
// How long a case waits for the panel to have received what was sent.
constexpr int ArriveMs = 10000;

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The bytes that came to a serial port: those it read and those the line
// holds for it, which only its next read takes.
qint64 WaitingBytes(const QSerialPort& port)
{
    int unread = 0;
    if (::ioctl(port.handle(), FIONREAD, &unread) != 0)
        unread = 0;
    return port.bytesAvailable() + unread;
}

// A text as it goes on the wire: its characters alone.
QByteArray Text(const QByteArray& text)
{
    return text;
}

// A panel on the Ethernet link: it connects, answers the handshake like a
// QN07000 and then answers each message of the editor (a text, which is
// what comes until the editor is silent, or the data announced by a size it
// answered "ready") with the next scripted reply, a short one (a text rather
// than data) written in pieces of `piece` bytes when piece > 0.
class NetPanel : public QObject
{
public:
    // How long the panel, when it lives in the window's thread, holds the
    // window up after its first answer has left.
    int holdMs = 0;

    // In the window's thread, the panel answers only when the window has
    // time for it; in a thread of its own, it answers at once however long a
    // busy machine holds the window, as a real panel does.
    NetPanel(quint16 port, const QList<QByteArray>& replies, int piece, bool ownThread = false)
        : m_Socket(this)
        , m_Quiet(this)
        , m_Replies(replies)
        , m_Piece(piece)
    {
        connect(&m_Socket, &QTcpSocket::readyRead, this, &NetPanel::OnRead);
        m_Quiet.setSingleShot(true);
        m_Quiet.setInterval(20);
        connect(&m_Quiet, &QTimer::timeout, this, &NetPanel::OnQuiet);
        if (ownThread) {
            m_Thread.start();
            moveToThread(&m_Thread);
        }
        QMetaObject::invokeMethod(this, [this, port] { m_Socket.connectToHost(QHostAddress::LocalHost, port); });
    }

    ~NetPanel() override
    {
        if (!m_Thread.isRunning())
            return;
        // the socket and timer end in the thread that serves them
        QThread* const window = QThread::currentThread();
        QMetaObject::invokeMethod(
            this,
            [this, window] {
                m_Quiet.stop();
                m_Socket.abort();
                moveToThread(window);
            },
            Qt::BlockingQueuedConnection);
        m_Thread.quit();
        m_Thread.wait();
    }

    // every byte after the handshake
    QByteArray Received() const
    {
        QMutexLocker lock(&m_ReceivedLock);
        return m_Received;
    }

private:
    void OnRead()
    {
        const QByteArray in = m_Socket.readAll();
        if (m_Shaken) {
            QMutexLocker lock(&m_ReceivedLock);
            m_Received += in;
        }
        m_Pending += in;
        if (m_DataLeft > 0 && !m_Pending.isEmpty()) {
            const int n = int(qMin<qint64>(m_DataLeft, m_Pending.size()));
            m_Pending.remove(0, n);
            m_DataLeft -= n;
            if (m_DataLeft == 0)
                Answer(QString());
        }
        if (m_DataLeft == 0 && !m_Pending.isEmpty())
            m_Quiet.start();
    }

    void OnQuiet()
    {
        if (m_DataLeft > 0 || m_Pending.isEmpty())
            return;
        const QString text = QString::fromUtf8(m_Pending);
        m_Pending.clear();
        if (!m_Shaken) {
            m_Shaken = true;
            Write(Text("QN07000-V109"));
            return;
        }
        Answer(text);
    }

    void Answer(const QString& text)
    {
        const QByteArray reply = m_Index < m_Replies.size() ? m_Replies.at(m_Index) : QByteArray();
        ++m_Index;
        bool digits = false;
        const qint64 size = text.toLongLong(&digits);
        if (digits && reply == Text("ready"))
            m_DataLeft = size;
        Write(reply);
        if (m_Index == 1 && holdMs > 0) {
            m_Socket.flush();
            QThread::msleep(ulong(holdMs));
        }
    }

    void Write(const QByteArray& bytes)
    {
        if (m_Piece <= 0 || bytes.size() > ScriptedPtyPeer::ShortReply) {
            m_Socket.write(bytes);
            return;
        }
        for (int at = 0, n = 0; at < bytes.size(); at += m_Piece, ++n) {
            const QByteArray piece = bytes.mid(at, m_Piece);
            QTimer::singleShot(3 * n, this, [this, piece] {
                m_Socket.write(piece);
                m_Socket.flush();
            });
        }
    }

    QThread m_Thread;   // destroyed last: joined in the destructor
    QTcpSocket m_Socket;
    QTimer m_Quiet;
    mutable QMutex m_ReceivedLock;
    QByteArray m_Received;
    QList<QByteArray> m_Replies;
    int m_Piece;
    int m_Index = 0;
    bool m_Shaken = false;
    QByteArray m_Pending;
    qint64 m_DataLeft = 0;
};

// A project archive whose one entry would land outside the project folder.
QByteArray CraftedUpload(const QString& dir)
{
    const QString path = dir + "/crafted.zip";
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return {};
    QuaZipFile file(&zip);
    file.open(QIODevice::WriteOnly, QuaZipNewInfo("../x"));
    file.write("outside");
    file.close();
    zip.close();
    return FileBytes(path).toBase64();
}

} // namespace

class TestLanUpLoad : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    QPointer<LanUpLoad> m_Dlg;
    QScopedPointer<PtyPair> m_Pty;
    QScopedPointer<ScriptedPtyPeer> m_PtyPanel;
    QScopedPointer<NetPanel> m_NetPanel;
    QByteArray m_Project;   // a saved project file

    template<typename T>
    T* W(const char* name) const
    {
        return Child<T>(m_Dlg.data(), name);
    }

    QStringList Info() const
    {
        const QString text = W<QTextEdit>("editInfor")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split('\n');
    }

    bool Idle() const { return W<QToolButton>("btnSelectCalibra")->isEnabled(); }

    LanUpLoad* Open()
    {
        m_Dlg = new LanUpLoad;
        m_Dlg->SetTimeouts(TransferProtocol::QueryTimeoutMs, TransferProtocol::TransferTimeoutMs, PollMs);
        return m_Dlg;
    }

    // The case tests a time-out: the dialog waits little for a pause in a
    // file, and queryMs for an answer.
    void WaitShort(int queryMs = ShortMs, int panelIdleMs = TransferProtocol::PanelIdleTimeoutMs)
    {
        m_Dlg->SetTimeouts(queryMs, ShortMs, PollMs, panelIdleMs);
    }

    QString DriveDir() const { return m_App->FilePath("drive"); }

    // The panel drive as the main window records it.
    void AttachDrive(bool attached)
    {
        QDir().mkpath(DriveDir());
        QSettings ini(g_AppDir + "/ConnectDevice.ini", QSettings::IniFormat);
        ini.setValue("Connect/DevicePath", attached ? DriveDir() : QString());
        ini.setValue("Connect/DeviceNum", 70);
    }

    // A panel on the chosen link answering with these replies; the dialog
    // shows the function of `selector` and, over Ethernet, is connected.
    // The pty's panel has a thread of its own; the Ethernet one has with
    // `panelThread`, where an answer must beat a short time-out.
    void Connect(bool serial, const QList<QByteArray>& replies, int piece = 0, bool panelThread = false)
    {
        if (serial) {
            m_Pty.reset(new PtyPair);
            QVERIFY2(m_Pty->Start(), "socat did not start");
            qputenv("QNTOUCH_PANEL_PORT", m_Pty->First().toLocal8Bit());
            m_PtyPanel.reset(new ScriptedPtyPeer(m_Pty->Second(), replies, 20, piece));
            m_PtyPanel->start();
            return;
        }
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        W<QRadioButton>("rdoBtnNet")->click();
        W<QLineEdit>("lineEditPort")->setText(QString::number(port));
        W<QPushButton>("btnListening")->click();
        QCOMPARE(W<QPushButton>("btnListening")->text(), QString("关闭连接"));
        m_NetPanel.reset(new NetPanel(port, replies, piece, panelThread));
        QTRY_VERIFY_WITH_TIMEOUT(Info().join('|').contains("触摸屏连接成功, IP地址为127.0.0.1"), ArriveMs);
    }

    // What the panel received on its link, every byte.
    QByteArray PanelReceived() const
    {
        if (m_NetPanel)
            return m_NetPanel->Received();
        QByteArray all;
        if (m_PtyPanel) {
            for (const QByteArray& frame : m_PtyPanel->Received())
                all += frame;
        }
        return all;
    }

    void Press(const char* selector, const char* button)
    {
        W<QToolButton>(selector)->click();
        W<QPushButton>(button)->click();
    }

    void WaitIdle(int ms = EndMs) { QTRY_VERIFY_WITH_TIMEOUT(Idle(), ms); }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        g_ShowMessageOn = true;
        MainWindow::GetInstance();
        m_Ui.reset(new FakeUiService);
        // a saved project to be stored on the panel
        g_HMI = NewSettledRoot();
        g_HMI->editForm->NewFrame(1, "F1");
        const QString saved = m_App->FilePath("saved.tq");
        QVERIFY(QNProject::SavePrj(saved, false));
        m_Project = FileBytes(saved);
        QVERIFY(!m_Project.isEmpty());
        QNProject::ClearProject();
        m_Ui.reset();
    }

    void init()
    {
        m_Ui.reset(new FakeUiService);
        qunsetenv("QNTOUCH_PANEL_PORT");
        // a pty name comes again: no test waits for what another left owing
        SerialSettling::ForgetAll();
        AttachDrive(false);
        QDir(g_AppDir + "/underly").removeRecursively();
        QFile::remove(g_AppDir + "/OperationLog");
        QDir(DriveDir()).removeRecursively();
        QDir().mkpath(DriveDir());
        Utility::ClearMessages();
        Open();
    }

    void cleanup()
    {
        m_NetPanel.reset();
        delete m_Dlg;
        m_PtyPanel.reset();
        m_Pty.reset();
        QNProject::ClearProject();
        QNProject::ClearModified();
        m_Ui.reset();
        qunsetenv("QNTOUCH_PANEL_PORT");
    }

    // ---- The form ----

    void functionSelectorsLayOutTheDialog_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("buttonsY");
        QTest::newRow("upload") << "btnSelectUpPrj" << "上传" << "btnUpload" << 310;
        QTest::newRow("versions") << "btnSelectVersion" << "获取版本" << "btnGetVersion" << 350;
        QTest::newRow("base software") << "btnSelectUpHMI" << "更新底层" << "btnUpdateHMI" << 310;
        QTest::newRow("calibration") << "btnSelectCalibra" << "屏幕校准" << "btnCalibration" << 310;
    }
    void functionSelectorsLayOutTheDialog()
    {
        QFETCH(QString, selector);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(int, buttonsY);
        // the dialog opens on the upload over USB
        QCOMPARE(m_Dlg->windowTitle(), QString("上传"));
        QVERIFY(W<QToolButton>("btnSelectUpPrj")->isChecked());
        QVERIFY(W<QRadioButton>("rdoBtnUSB")->isChecked());
        QVERIFY(m_Dlg->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(W<QLineEdit>("lineEditPort")->text(), QString("1103"));

        Child<QToolButton>(m_Dlg.data(), selector)->click();
        QCOMPARE(m_Dlg->windowTitle(), title);
        const QStringList operations{"btnUpload", "btnGetVersion", "btnUpdateHMI", "btnCalibration"};
        for (const QString& name : operations)
            QCOMPARE(Child<QPushButton>(m_Dlg.data(), name)->isVisibleTo(m_Dlg), name == button);
        const bool versions = button == "btnGetVersion";
        for (const char* name : {"editHMIVersion", "editSysVersion", "editDriveVesion"})
            QCOMPARE(W<QLineEdit>(name)->isVisibleTo(m_Dlg), versions);
        QCOMPARE(W<QPushButton>("btnClose")->pos(), QPoint(460, buttonsY));
        QCOMPARE(W<QPushButton>("btnListening")->pos(), QPoint(330, buttonsY));
        QVERIFY(W<QPushButton>("btnClose")->isVisibleTo(m_Dlg));
        QVERIFY(!W<QPushButton>("btnListening")->isVisibleTo(m_Dlg));
    }

    void ethernetWaitsForAPanelToUpload()
    {
        W<QRadioButton>("rdoBtnNet")->click();
        QVERIFY(W<QPushButton>("btnListening")->isVisibleTo(m_Dlg));
        QVERIFY(W<QLineEdit>("lineEditPort")->isVisibleTo(m_Dlg));
        QVERIFY(!W<QPushButton>("btnUpload")->isEnabled());
        W<QRadioButton>("rdoBtnUSB")->click();
        QVERIFY(W<QPushButton>("btnUpload")->isEnabled());
        QVERIFY(!W<QPushButton>("btnListening")->isVisibleTo(m_Dlg));
    }

    // ---- Ethernet and USB serial ----

    void streamOperations_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("info");
        QTest::addColumn<QStringList>("versions");

        using L = QList<QByteArray>;
        const QStringList none;
        for (const bool serial : {false, true}) {
            const QByteArray link = serial ? "serial: " : "Ethernet: ";
            const auto row = [&](const char* name) -> QTestData& { return QTest::newRow((link + name).constData()); };
            // a QN10200 keeps no log: the serial read ends at the model check
            const L versionReplies = serial ? L{Text("V109,V100,V110"), Text("QN10200-V109")}
                                            : L{Text("V109,V100,V110")};
            const QByteArray versionSent =
                serial ? Text("GetVersion") + Text("CheckVersion") : Text("GetVersion") + Text("version_ok");
            const QStringList readPrefix = serial ? QStringList{"发送获取版本命令"} : QStringList();
            row("three versions") << serial << "btnSelectVersion" << "btnGetVersion" << versionReplies
                                  << versionSent << readPrefix + QStringList{"读取版本成功!"}
                                  << QStringList{"V109", "V100", "V110"};
            row("empty middle version")
                << serial << "btnSelectVersion" << "btnGetVersion"
                << (serial ? L{Text("V109,,V110"), Text("QN10200-V109")} : L{Text("V109,,V110")}) << versionSent
                << readPrefix + QStringList{"读取版本成功!"} << QStringList{"V109", "", "V110"};
            row("two versions") << serial << "btnSelectVersion" << "btnGetVersion" << L{Text("V109,V100")}
                                << Text("GetVersion")
                                << readPrefix + QStringList{serial ? "获取版本信息失败" : "读取版本失败!"}
                                << QStringList{"", "", ""};

            const QString refused = serial ? "数据传输错误，请重试!" : "上传错误，请重试!";
            const QStringList uploadPrefix = serial ? QStringList{"发送上传指令"} : QStringList{"上传组态工程"};
            row("upload refused") << serial << "btnSelectUpPrj" << "btnUpload" << L{Text("prohibit")}
                                  << Text("upload") << uploadPrefix + QStringList{"此工程禁止上传！"} << none;
            row("nothing to upload") << serial << "btnSelectUpPrj" << "btnUpload" << L{Text("empty")}
                                     << Text("upload") << uploadPrefix + QStringList{"无工程可上传！"} << none;
            row("panel failed") << serial << "btnSelectUpPrj" << "btnUpload" << L{Text("error")} << Text("upload")
                                << uploadPrefix + QStringList{refused} << none;
            row("size 0") << serial << "btnSelectUpPrj" << "btnUpload" << L{Text("0")} << Text("upload")
                          << uploadPrefix + QStringList{refused} << none;
            row("size not a number") << serial << "btnSelectUpPrj" << "btnUpload" << L{Text("12a")}
                                     << Text("upload") << uploadPrefix + QStringList{"上传错误，请重试!"} << none;
            row("size beyond the bound") << serial << "btnSelectUpPrj" << "btnUpload"
                                         << L{Text(QByteArray::number(UploadExchange::MaxReceiveSize + 1))}
                                         << Text("upload") << uploadPrefix + QStringList{"上传错误，请重试!"}
                                         << none;
            row("silence mid-data") << serial << "btnSelectUpPrj" << "btnUpload" << L{Text("10"), "abcd"}
                                    << Text("upload") + Text("ready")
                                    << uploadPrefix + QStringList{"准备接收上传文件", "请求超时, 请重试"} << none;
            // A project reception's size may be followed by a stray "close":
            // the framing makes the data that follows data, whatever it reads.
            row("data that reads close") << serial << "btnSelectUpPrj" << "btnUpload"
                                         << L{Text("5"), "close", QByteArray()}
                                         << Text("upload") + Text("ready") + Text("finish")
                                         << uploadPrefix + QStringList{"准备接收上传文件", "打开上传文件失败！", "上传失败！"}
                                         << none;

            const int vertical = serial ? 1 : 0;
            const QByteArray calibrate = "ts_calibrate-" + QByteArray::number(vertical);
            row("calibration") << serial << "btnSelectCalibra" << "btnCalibration" << L{} << Text(calibrate)
                               << (serial ? QStringList{"发送校准命令", "指令发送完毕,请等待触摸屏校准"}
                                          : QStringList{"校准指令发送完成....."})
                               << none;
        }
    }
    void streamOperations()
    {
        QFETCH(bool, serial);
        QFETCH(QString, selector);
        QFETCH(QString, button);
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, info);
        QFETCH(QStringList, versions);
        // the serial calibration row runs on a vertical project, the Ethernet one without a project
        HMI* root = nullptr;
        if (button == "btnCalibration" && serial) {
            root = OpenSettledRoot();
            root->hmiParam->orientation = 1;
        }
        // a file cut off ends by the wait for its next piece
        if (info.contains("请求超时, 请重试"))
            WaitShort(TransferProtocol::QueryTimeoutMs);
        Connect(serial, replies);
        if (QTest::currentTestFailed())
            return;
        Child<QToolButton>(m_Dlg.data(), selector)->click();
        Child<QPushButton>(m_Dlg.data(), button)->click();
        WaitIdle();
        QTRY_COMPARE_WITH_TIMEOUT(PanelReceived(), sent, ArriveMs);
        QStringList shown = Info();
        if (!serial)
            shown.removeAll("触摸屏已断开连接");
        QCOMPARE(shown, info);
        if (!versions.isEmpty()) {
            QCOMPARE(W<QLineEdit>("editHMIVersion")->text(), versions.at(0));
            QCOMPARE(W<QLineEdit>("editSysVersion")->text(), versions.at(1));
            QCOMPARE(W<QLineEdit>("editDriveVesion")->text(), versions.at(2));
        }
        // the dialog is idle again: the link choice and closing work
        QVERIFY(W<QRadioButton>("rdoBtnNet")->isEnabled());
        QVERIFY(W<QPushButton>("btnClose")->isEnabled());
        QVERIFY(m_Ui->messages.isEmpty());
        QVERIFY(!QFile::exists(g_LanDir + "/UpldPrj"));
        if (root)
            CloseTestRoot(root);
    }

    void uploadOpensTheProject_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("piece");
        QTest::newRow("Ethernet, whole") << false << 0;
        QTest::newRow("Ethernet, byte by byte") << false << 1;
        QTest::newRow("serial, whole") << true << 0;
        QTest::newRow("serial, byte by byte") << true << 1;
    }
    void uploadOpensTheProject()
    {
        QFETCH(bool, serial);
        QFETCH(int, piece);
        Connect(serial, {Text(QByteArray::number(m_Project.size())), m_Project}, piece);
        if (QTest::currentTestFailed())
            return;
        g_CurPrjPath = "/somewhere/else.tq";
        const QStringList recent = {"/p/a.tq"};
        g_RecentPrjList = recent;
        Press("btnSelectUpPrj", "btnUpload");
        WaitIdle();
        QVERIFY2(Info().contains("上传成功！"), qPrintable(Info().join('|') + OutputTexts().join('|')));
        // the received file is a temporary copy, removed at once: not listed
        QCOMPARE(g_RecentPrjList, recent);
        QVERIFY(g_HMI);
        QCOMPARE(g_HMI->hmiParam->name, QString("HMI1"));
        QVERIFY(g_CurPrjPath.isEmpty());
        // no file named in the title: the received one is gone
        QCOMPARE(MainWindow::GetInstance()->windowTitle(), QCoreApplication::applicationName());
        QVERIFY(QNProject::IsBackupModified(2));
        QTRY_COMPARE_WITH_TIMEOUT(PanelReceived(), Text("upload") + Text("ready") + Text("finish"), ArriveMs);
        QVERIFY(!QFile::exists(g_LanDir + "/UpldPrj"));
    }

    void uploadWithAnEntryOutsideTheFolderIsRefused()
    {
        const QByteArray crafted = CraftedUpload(m_App->Path());
        QVERIFY(!crafted.isEmpty());
        Connect(false, {Text(QByteArray::number(crafted.size())), crafted});
        Press("btnSelectUpPrj", "btnUpload");
        WaitIdle();
        QVERIFY(Info().contains("打开上传文件失败！"));
        QVERIFY(Info().contains("上传失败！"));
        QVERIFY(OutputTexts().contains("打开上传文件失败！"));
        QVERIFY(!QFileInfo::exists(QFileInfo(g_SaveDir).absolutePath() + "/x"));
        QVERIFY(!QFileInfo::exists(g_LanDir + "/x"));
        QVERIFY(!g_HMI);
    }

    void updateSendsTheOneFirmwareFile_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("Ethernet") << false;
        QTest::newRow("serial") << true;
    }
    void updateSendsTheOneFirmwareFile()
    {
        QFETCH(bool, serial);
        QByteArray firmware;
        for (int i = 0; i < 20000; ++i)
            firmware += char(i * 7);
        WriteAll(g_AppDir + "/underly/A-B-C", firmware);
        Connect(serial, {Text("start"), Text("ready"), Text("finish")});
        if (QTest::currentTestFailed())
            return;
        Press("btnSelectUpHMI", "btnUpdateHMI");
        WaitIdle();
        QVERIFY2(Info().contains("文件传输完成,请等待触摸屏更新底层"), qPrintable(Info().join('|')));
        QCOMPARE(PanelReceived(), Text("update_HMI-C") + Text("20000") + firmware);
    }

    void updateWithoutOneFirmwareFileSendsNothing_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("info");
        for (const bool serial : {false, true}) {
            const QByteArray link = serial ? "serial: " : "Ethernet: ";
            // over the serial link the pane says it too
            const QStringList info = serial ? QStringList{"未找到可更新的底层程序!"} : QStringList();
            QTest::newRow((link + "none").constData()) << serial << QStringList() << info;
            QTest::newRow((link + "two").constData()) << serial << QStringList{"a-V1", "b-V2"} << info;
        }
    }
    void updateWithoutOneFirmwareFileSendsNothing()
    {
        QFETCH(bool, serial);
        QFETCH(QStringList, files);
        QFETCH(QStringList, info);
        QDir().mkpath(g_AppDir + "/underly");
        for (const QString& name : files)
            WriteAll(g_AppDir + "/underly/" + name, "fw");
        Connect(serial, {Text("start")});
        if (QTest::currentTestFailed())
            return;
        Press("btnSelectUpHMI", "btnUpdateHMI");
        WaitIdle();
        QCOMPARE(m_Ui->MessageTexts(), QStringList{"未找到可更新的底层程序!"});
        QCOMPARE(Info(), info);
        QTest::qWait(100);
        QCOMPARE(PanelReceived(), QByteArray());
    }

    void ethernetVersionReadWithoutAnswerTimesOut()
    {
        Connect(false, {});
        WaitShort();
        Press("btnSelectVersion", "btnGetVersion");
        QVERIFY(!Idle());
        WaitIdle();
        QCOMPARE(m_Ui->MessageTexts(), QStringList{"局域网传输超时！"});
    }

    // A window held up past the time-out (a busy machine) takes the answer
    // that came in time: its time-out comes before the answer is read, and
    // the silence that ends the answer after it.
    void answerThatCameWhileTheWindowWasHeldUp_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("Ethernet") << false;
        QTest::newRow("serial") << true;
    }
    void answerThatCameWhileTheWindowWasHeldUp()
    {
        QFETCH(bool, serial);
        // long enough that the panel answers in time on any machine
        constexpr int HeldQueryMs = 3000;
        const QByteArray versions = Text("V109,V100,V110");
        if (serial) {
            m_Pty.reset(new PtyPair);
            QVERIFY2(m_Pty->Start(), "socat did not start");
            qputenv("QNTOUCH_PANEL_PORT", m_Pty->First().toLocal8Bit());
            // the test's thread is the window's and plays the panel's first answer
            PtyPeer panel(m_Pty->Second());
            QVERIFY(panel.IsOpen());
            m_Dlg->SetTimeouts(HeldQueryMs, HeldQueryMs, PollMs);
            Press("btnSelectVersion", "btnGetVersion");
            QElapsedTimer asked;
            asked.start();
            QByteArray request;
            QTRY_COMPARE_WITH_TIMEOUT(request += panel.Read(0, 20), Text("GetVersion"), HeldQueryMs);
            QVERIFY(panel.Write(versions));
            m_PtyPanel.reset(new ScriptedPtyPeer(m_Pty->Second(), {Text("QN10200-V109")}));
            m_PtyPanel->start();
            // The window is held until the answer waits at its port and the
            // time-out has run out, both: socat hands the answer on in its
            // own time, which a busy machine can make longer than any hold.
            auto* port = m_Dlg->findChild<QSerialPort*>();
            QVERIFY(port);
            QDeadlineTimer limit(ArriveMs);
            while (WaitingBytes(*port) < versions.size() || asked.elapsed() <= HeldQueryMs + 300) {
                QVERIFY2(!limit.hasExpired(), "the panel's answer never reached the window's port");
                QThread::msleep(10);
            }
            // the model query that follows waits as long as for a user's panel
            m_Dlg->SetTimeouts(TransferProtocol::QueryTimeoutMs, TransferProtocol::TransferTimeoutMs, PollMs);
        } else {
            Connect(false, {versions});
            m_NetPanel->holdMs = HeldQueryMs + 300;
            m_Dlg->SetTimeouts(HeldQueryMs, HeldQueryMs, PollMs);
            Press("btnSelectVersion", "btnGetVersion");
        }
        WaitIdle();
        const QStringList read{"读取版本成功!"};
        QCOMPARE(Info(), serial ? QStringList{"发送获取版本命令"} + read : read);
        QCOMPARE(W<QLineEdit>("editDriveVesion")->text(), QString("V110"));
        QVERIFY(m_Ui->messages.isEmpty());
    }

    // A refusal ends the wait: no time-out box follows it.
    void ethernetRefusalStopsTheWait_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("held");
        QTest::newRow("versions, error") << "btnSelectVersion" << "btnGetVersion" << Text("error") << "上传错误，请重试!"
                                         << false;
        QTest::newRow("versions, 0") << "btnSelectVersion" << "btnGetVersion" << Text("0") << "上传错误，请重试!" << false;
        QTest::newRow("update, prohibit") << "btnSelectUpHMI" << "btnUpdateHMI" << Text("prohibit")
                                          << "此工程禁止上传！" << false;
        QTest::newRow("update, empty") << "btnSelectUpHMI" << "btnUpdateHMI" << Text("empty") << "无工程可上传！"
                                       << false;
        // a busy machine holds the window past the wait as the request is sent
        QTest::newRow("versions, window held") << "btnSelectVersion" << "btnGetVersion" << Text("error")
                                               << "上传错误，请重试!" << true;
    }
    void ethernetRefusalStopsTheWait()
    {
        QFETCH(QString, selector);
        QFETCH(QString, button);
        QFETCH(QByteArray, reply);
        QFETCH(QString, line);
        QFETCH(bool, held);
        WriteAll(g_AppDir + "/underly/fw", "firmware");
        // the refusal must come within the short wait, however long a busy
        // machine holds the window
        Connect(false, {reply}, 0, true);
        WaitShort();
        Child<QToolButton>(m_Dlg.data(), selector)->click();
        if (held)
            QTimer::singleShot(0, [] { QThread::msleep(ShortMs + 300); });
        Child<QPushButton>(m_Dlg.data(), button)->click();
        WaitIdle();
        QCOMPARE(Info(), QStringList{line});
        QTest::qWait(ShortMs + 500);
        QVERIFY(m_Ui->messages.isEmpty());
        QVERIFY(W<QPushButton>("btnListening")->isEnabled());
    }

    // A panel that goes away ends the operation at once, long before its time-out.
    void panelLeavingEndsTheOperation_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("Ethernet") << false;
        QTest::newRow("serial") << true;
    }
    void panelLeavingEndsTheOperation()
    {
        QFETCH(bool, serial);
        m_Dlg->SetTimeouts(60000, 60000, PollMs);
        Connect(serial, {Text("100"), "part of it"});
        if (QTest::currentTestFailed())
            return;
        Press("btnSelectUpPrj", "btnUpload");
        QTRY_VERIFY(Info().contains("准备接收上传文件"));
        QVERIFY(!Idle());
        if (serial) {
            m_PtyPanel.reset();
            m_Pty.reset();
        } else {
            m_NetPanel.reset();
        }
        WaitIdle(5000);
        QVERIFY(!QFile::exists(g_LanDir + "/UpldPrj"));
        // the serial port reports the hang-up by its error's name
        if (serial)
            QVERIFY2(Info().last().endsWith("Error"), qPrintable(Info().join('|')));
        else
            QCOMPARE(Info().last(), QString("触摸屏已断开连接"));
    }

    void theMainWindowOpensTheDialogWithoutAProject()
    {
        QAction* upload = MainWindow::GetInstance()->findChild<QAction*>("actUpload");
        QVERIFY(upload);
        QVERIFY(!g_HMI);
        upload->trigger();
        QCOMPARE(m_Ui->execed.size(), 1);
        QPointer<LanUpLoad> opened = qobject_cast<LanUpLoad*>(m_Ui->execed.first());
        QVERIFY(opened);
        QCOMPARE(opened->parentWidget(), MainWindow::GetInstance());
        delete opened;
    }

    void serialLogFollowsTheModelAndDriver_data()
    {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("log");
        // whether the panel has a log to send (else it answers "empty")
        QTest::addColumn<bool>("kept");
        QTest::newRow("QN07000 V109") << QByteArray("V109") << QByteArray("QN07000-V109") << false << true;
        QTest::newRow("QN07000 V110") << QByteArray("V110") << QByteArray("QN07000-V110") << true << true;
        QTest::newRow("QN07000 V2") << QByteArray("V2") << QByteArray("QN07000-V2") << true << true;
        QTest::newRow("QN10100 V104") << QByteArray("V104") << QByteArray("QN10100-V104") << false << true;
        QTest::newRow("QN10100 V105") << QByteArray("V105") << QByteArray("QN10100-V105") << true << true;
        QTest::newRow("QN10200 V999") << QByteArray("V999") << QByteArray("QN10200-V999") << false << true;
        // a version read that succeeded says nothing of a project to upload
        QTest::newRow("QN07000 V110 without a log yet")
            << QByteArray("V110") << QByteArray("QN07000-V110") << true << false;
    }
    void serialLogFollowsTheModelAndDriver()
    {
        QFETCH(QByteArray, driver);
        QFETCH(QByteArray, model);
        QFETCH(bool, log);
        QFETCH(bool, kept);
        const QByteArray content("line 1\nline 2\0binary", 20);
        WriteAll(g_AppDir + "/OperationLog", "an older log");
        const QList<QByteArray> logReplies = kept ? QList<QByteArray>{Text("20"), content}
                                                  : QList<QByteArray>{Text("empty")};
        Connect(true, QList<QByteArray>{Text("V109,V100," + driver), Text(model)} + logReplies);
        if (QTest::currentTestFailed())
            return;
        Press("btnSelectVersion", "btnGetVersion");
        WaitIdle();
        QCOMPARE(Info(), (QStringList{"发送获取版本命令", "读取版本成功!"}));
        QByteArray sent = Text("GetVersion") + Text("CheckVersion");
        if (log)
            sent += Text("UploadLog") + (kept ? Text("ready") + Text("finish") : QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(PanelReceived(), sent, ArriveMs);
        QCOMPARE(FileBytes(g_AppDir + "/OperationLog"), log && kept ? content : QByteArray("an older log"));
    }

    void serialAfterAnUnansweredOperation_data()
    {
        QTest::addColumn<QByteArray>("firstSelector");
        QTest::addColumn<QByteArray>("firstButton");
        QTest::addColumn<QByteArray>("firstRequest");
        QTest::addColumn<bool>("upload");   // the second operation: an upload, else a version read
        QTest::newRow("an upload, then a version read")
            << QByteArray("btnSelectUpPrj") << QByteArray("btnUpload") << QByteArray("upload") << false;
        QTest::newRow("a version read, then an upload")
            << QByteArray("btnSelectVersion") << QByteArray("btnGetVersion") << QByteArray("GetVersion") << true;
    }

    // The serial link cannot be reset: an operation after one the panel did
    // not answer first waits, silent, for the panel to let go of it, and
    // says so; a late "finish" of an abandoned exchange that comes before
    // its answer is no part of it.
    void serialAfterAnUnansweredOperation()
    {
        QFETCH(QByteArray, firstSelector);
        QFETCH(QByteArray, firstButton);
        QFETCH(QByteArray, firstRequest);
        QFETCH(bool, upload);
        const QList<QByteArray> second = upload
            ? QList<QByteArray>{Text("finish") + Text(QByteArray::number(m_Project.size())), m_Project}
            : QList<QByteArray>{Text("finish") + Text("V109,V100,V109"), Text("QN07000-V109")};
        Connect(true, QList<QByteArray>{QByteArray()} + second);
        if (QTest::currentTestFailed())
            return;
        WaitShort(ShortMs, 100);
        Press(firstSelector, firstButton);
        WaitIdle();
        QVERIFY2(Info().contains("请求超时, 请重试"), qPrintable(Info().join('|')));
        // the panel answers the next operation
        m_Dlg->SetTimeouts(TransferProtocol::QueryTimeoutMs, TransferProtocol::TransferTimeoutMs, PollMs, 100);
        if (upload)
            Press("btnSelectUpPrj", "btnUpload");
        else
            Press("btnSelectVersion", "btnGetVersion");
        QVERIFY2(Info().value(0).startsWith("触摸屏可能仍在处理中断的操作, 等待"), qPrintable(Info().join('|')));
        WaitIdle();
        const QByteArray sent = firstRequest
            + (upload ? Text("upload") + Text("ready") + Text("finish") : Text("GetVersion") + Text("CheckVersion"));
        QTRY_COMPARE_WITH_TIMEOUT(PanelReceived(), sent, ArriveMs);
        if (upload) {
            QVERIFY2(Info().contains("上传成功！"), qPrintable(Info().join('|')));
        } else {
            QVERIFY2(Info().contains("读取版本成功!"), qPrintable(Info().join('|')));
            QCOMPARE(W<QLineEdit>("editHMIVersion")->text(), QString("V109"));
        }
    }

    void serialLogCutShortKeepsTheOldLog()
    {
        WriteAll(g_AppDir + "/OperationLog", "an older log");
        WaitShort(TransferProtocol::QueryTimeoutMs);
        Connect(true, {Text("V109,V100,V110"), Text("QN07000-V110"), Text("20"), "only part"});
        if (QTest::currentTestFailed())
            return;
        Press("btnSelectVersion", "btnGetVersion");
        WaitIdle();
        QCOMPARE(Info().last(), QString("请求超时, 请重试"));
        QCOMPARE(FileBytes(g_AppDir + "/OperationLog"), QByteArray("an older log"));
    }

    void noUsbPanelLeavesTheDialogIdle_data()
    {
        QTest::addColumn<QByteArray>("port");
        QTest::addColumn<QString>("line");
        QTest::newRow("no gadget, no drive") << QByteArray() << "未找到连接的触摸屏";
        QTest::newRow("a gadget port that does not open") << QByteArray("/nonexistent/ttyGS0") << "串口打开失败";
    }
    void noUsbPanelLeavesTheDialogIdle()
    {
        QFETCH(QByteArray, port);
        QFETCH(QString, line);
        if (!port.isEmpty())
            qputenv("QNTOUCH_PANEL_PORT", port);
        Press("btnSelectVersion", "btnGetVersion");
        QVERIFY(Idle());
        QCOMPARE(Info(), QStringList{line});
        QVERIFY(W<QPushButton>("btnGetVersion")->isEnabled());
    }

    void serialIsPreferredToTheDrive()
    {
        AttachDrive(true);
        Connect(true, {});
        if (QTest::currentTestFailed())
            return;
        Press("btnSelectCalibra", "btnCalibration");
        WaitIdle();
        QTRY_COMPARE_WITH_TIMEOUT(PanelReceived(), Text("ts_calibrate-0"), ArriveMs);
        QVERIFY(!QFile::exists(DriveDir() + "/ts_calibrate"));
    }

    // ---- Panel drive ----

    void driveVersionFile_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("three versions") << QStringList{"VersionText-V109-V100-V110"}
                                        << QStringList{"V109", "V100", "V110"} << "读取版本成功!" << QStringList();
        QTest::newRow("two versions") << QStringList{"VersionText-V109-V100"} << QStringList{"", "", ""}
                                      << "读取版本失败" << QStringList();
        QTest::newRow("two answers: the first by name")
            << QStringList{"VersionText-V2-S2-D2", "VersionText-V1-S1-D1"} << QStringList{"V1", "S1", "D1"}
            << "读取版本成功!" << QStringList{"VersionText-V2-S2-D2"};
    }
    void driveVersionFile()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, versions);
        QFETCH(QString, line);
        QFETCH(QStringList, left);
        AttachDrive(true);
        Press("btnSelectVersion", "btnGetVersion");
        QVERIFY(!Idle());
        QTRY_VERIFY(QFile::exists(DriveDir() + "/GetVersion"));
        for (const QString& name : answers)
            WriteAll(DriveDir() + "/" + name, {});
        WaitIdle();
        QCOMPARE(Info(), QStringList{line});
        QCOMPARE(W<QLineEdit>("editHMIVersion")->text(), versions.at(0));
        QCOMPARE(W<QLineEdit>("editSysVersion")->text(), versions.at(1));
        QCOMPARE(W<QLineEdit>("editDriveVesion")->text(), versions.at(2));
        QCOMPARE(QDir(DriveDir()).entryList({"VersionText*"}, QDir::Files), left);
    }

    void driveVersionWithoutAnswerTimesOut()
    {
        WaitShort();
        AttachDrive(true);
        Press("btnSelectVersion", "btnGetVersion");
        WaitIdle();
        QCOMPARE(Info(), QStringList{"读取版本失败: 上传超时!"});
    }

    void driveUpload_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("info");
        QTest::newRow("project") << "UpldPrj" << QStringList{"上传组态工程", "正在连接触摸屏......", "准备接收上传文件", "上传成功！"};
        QTest::newRow("refused") << "prohibit" << QStringList{"上传组态工程", "正在连接触摸屏......", "准备接收上传文件", "此工程禁止上传！"};
        QTest::newRow("no answer") << "" << QStringList{"上传组态工程", "正在连接触摸屏......", "准备接收上传文件", "上传失败：上传超时！"};
        // a project of this computer, named by a link on the drive, is not read
        QTest::newRow("link off the drive") << "link"
                                            << QStringList{"上传组态工程", "正在连接触摸屏......", "准备接收上传文件",
                                                           "打开上传文件失败！", "上传失败！"};
    }
    void driveUpload()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, info);
        if (answer.isEmpty())
            WaitShort();
        AttachDrive(true);
        Press("btnSelectUpPrj", "btnUpload");
        QTRY_VERIFY(QFile::exists(DriveDir() + "/upload"));
        if (answer == "UpldPrj") {
            // the panel writes its copy in two steps: the half is never opened
            WriteAll(DriveDir() + "/UpldPrj", m_Project.left(m_Project.size() / 2));
            QTest::qWait(PollMs / 2);
            QFile more(DriveDir() + "/UpldPrj");
            QVERIFY(more.open(QIODevice::Append));
            more.write(m_Project.mid(m_Project.size() / 2));
            more.close();
        } else if (answer == "link") {
            WriteAll(m_App->FilePath("elsewhere.tq"), m_Project);
            QVERIFY(QFile::link(m_App->FilePath("elsewhere.tq"), DriveDir() + "/UpldPrj"));
        } else if (!answer.isEmpty()) {
            WriteAll(DriveDir() + "/" + answer, {});
        }
        WaitIdle();
        QCOMPARE(Info(), info);
        QVERIFY(!QFile::exists(DriveDir() + "/UpldPrj"));
        QVERIFY(!QFile::exists(DriveDir() + "/prohibit"));
        if (answer == "UpldPrj") {
            QVERIFY(g_HMI);
            QVERIFY(g_CurPrjPath.isEmpty());
            QVERIFY(QNProject::IsBackupModified(2));
        }
        if (answer == "link") {
            QVERIFY(!g_HMI);
            QVERIFY(!QFileInfo(DriveDir() + "/UpldPrj").isSymLink());
            QCOMPARE(FileBytes(m_App->FilePath("elsewhere.tq")), m_Project);
        }
    }

    void driveUpdateReplacesAStaleCopy()
    {
        AttachDrive(true);
        WriteAll(g_AppDir + "/underly/fw-V7", "the new firmware");
        WriteAll(DriveDir() + "/fw-V7", "a stale copy that is longer");
        Press("btnSelectUpHMI", "btnUpdateHMI");
        WaitIdle();
        QCOMPARE(Info(), (QStringList{"正在进行更新底层，请稍候...", "指令发送完毕，请等待触摸屏更新"}));
        QCOMPARE(FileBytes(DriveDir() + "/fw-V7"), QByteArray("the new firmware"));
        QVERIFY(QFile::exists(DriveDir() + "/update_HMI"));
    }

    void driveCalibration_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no project") << -1 << QByteArray("0");
        QTest::newRow("vertical project") << 1 << QByteArray("1");
    }
    void driveCalibration()
    {
        QFETCH(int, orientation);
        QFETCH(QByteArray, content);
        HMI* root = nullptr;
        if (orientation >= 0) {
            root = OpenSettledRoot();
            root->hmiParam->orientation = quint8(orientation);
        }
        AttachDrive(true);
        Press("btnSelectCalibra", "btnCalibration");
        WaitIdle();
        QCOMPARE(FileBytes(DriveDir() + "/ts_calibrate"), content);
        QCOMPARE(Info(), (QStringList{"进行屏幕校准", "发送校准命令", "指令发送完毕,请等待触摸屏校准"}));
        if (root)
            CloseTestRoot(root);
    }

    // A request file is made anew on the drive: a link under its name is
    // replaced, and the file outside the drive it points to stays.
    void driveRequestsAreNotWrittenThroughLinks_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("upload") << "btnSelectUpPrj" << "btnUpload" << "upload" << QByteArray();
        QTest::newRow("versions") << "btnSelectVersion" << "btnGetVersion" << "GetVersion" << QByteArray();
        QTest::newRow("calibration") << "btnSelectCalibra" << "btnCalibration" << "ts_calibrate" << QByteArray("0");
        QTest::newRow("base software") << "btnSelectUpHMI" << "btnUpdateHMI" << "update_HMI" << QByteArray();
    }
    void driveRequestsAreNotWrittenThroughLinks()
    {
        QFETCH(QString, selector);
        QFETCH(QString, button);
        QFETCH(QString, request);
        QFETCH(QByteArray, content);
        // the panel never answers
        WaitShort();
        AttachDrive(true);
        WriteAll(g_AppDir + "/underly/fw-V7", "the new firmware");
        const QString outside = m_App->FilePath("outside-the-drive");
        WriteAll(outside, "a file of the user's");
        QVERIFY(QFile::link(outside, DriveDir() + "/" + request));
        Press(qPrintable(selector), qPrintable(button));
        QTRY_VERIFY(!QFileInfo(DriveDir() + "/" + request).isSymLink());
        QCOMPARE(FileBytes(DriveDir() + "/" + request), content);
        QCOMPARE(FileBytes(outside), QByteArray("a file of the user's"));
        WaitIdle();
    }

    // ---- Connection and closing ----

    void connectButtonOpensAndClosesTheServer()
    {
        Connect(false, {});
        W<QPushButton>("btnListening")->click();
        QCOMPARE(W<QPushButton>("btnListening")->text(), QString("开启连接"));
        QTRY_COMPARE(Info(), (QStringList{"关闭连接", "触摸屏已断开连接"}));
        QVERIFY(!W<QPushButton>("btnUpload")->isEnabled());
        // without a server an upload says so at once
        W<QRadioButton>("rdoBtnNet")->click();
        Press("btnSelectVersion", "btnGetVersion");
        QVERIFY(Idle());
        QCOMPARE(m_Ui->MessageTexts(), QStringList{"服务器已关闭,请重新开启连接"});
    }

    void listeningOnATakenPortShowsTheError()
    {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::Any));
        W<QRadioButton>("rdoBtnNet")->click();
        W<QLineEdit>("lineEditPort")->setText(QString::number(taken.serverPort()));
        W<QPushButton>("btnListening")->click();
        QCOMPARE(W<QPushButton>("btnListening")->text(), QString("开启连接"));
        QCOMPARE(Info().size(), 2);
        QCOMPARE(Info().first(), QString("等待触摸屏连接..."));
    }

    void closingIsRefusedWhileBusyAndRemovesTheTransferFolder_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape key") << true;
    }

    void closingIsRefusedWhileBusyAndRemovesTheTransferFolder()
    {
        QFETCH(bool, escape);
        // Escape is the dialog's reject(), which closes without a close event
        // unless the dialog routes it through one.
        const auto tryClose = [this, escape] {
            if (escape)
                QTest::keyClick(m_Dlg, Qt::Key_Escape);
            else
                m_Dlg->close();
        };
        m_Dlg->show();
        WaitShort();
        AttachDrive(true);
        Press("btnSelectVersion", "btnGetVersion");
        QVERIFY(!Idle());
        QVERIFY(!W<QRadioButton>("rdoBtnNet")->isEnabled());
        tryClose();
        QVERIFY(m_Dlg->isVisible());
        WaitIdle();
        QVERIFY(!m_Dlg.isNull());

        WriteAll(g_LanDir + "/UpldPrj", "left over");
        tryClose();
        QTRY_VERIFY(m_Dlg.isNull());
        QVERIFY(!QFileInfo::exists(g_LanDir));
    }
};

QTEST_MAIN(TestLanUpLoad)
#include "tst_lanupload.moc"

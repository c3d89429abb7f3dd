// The download dialog driven as a user drives it, against a panel scripted
// here from the transfer protocol's description, over TCP on 127.0.0.1 and
// over a socat pseudo-terminal pair standing in for the USB serial gadget:
// the files a panel gets, the checks that refuse a download, the time-outs
// and failures that end one, and the panel drive's files.
#include "CoreWait.h"
#include "DialogTestKit.h"
#include "DownLoadDlg.h"
#include "DownloadExchange.h"
#include "DownloadFiles.h"
#include "DownloadKey.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "LanUpLoad.h"
#include "MacroPlaceVersions.h"
#include "MachineSlip.h"
#include "MainWindow.h"
#include "ProjectShell.h"
#include "PtyPair.h"
#include "RelayDelay.h"
#include "SerialSettling.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TransferProtocol.h"
#include "ZipEntries.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <utility>

namespace {

// A file of that size whose bytes are never read (a sparse file).
void WriteSized(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.resize(size);
}

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

quint16 FreePort()
{
    QTcpServer server;
    server.listen(QHostAddress::Any, 0);
    return server.serverPort();
}

bool IsSize(const QString& text)
{
    static const QRegularExpression digits("^[0-9]+$");
    return digits.match(text).hasMatch();
}

// A panel as the transfer protocol describes it, on one end of a link: a
// command is what comes until the editor is silent (it waits for the
// answer), the data of a file follows its size once "ready" was answered,
// and replies are written as they stand. It answers by its script and keeps
// what it received.
class ScriptedPanel : public QObject
{
public:
    explicit ScriptedPanel(QIODevice* device) : m_Device(device)
    {
        connect(device, &QIODevice::readyRead, this, &ScriptedPanel::OnReadyRead);
        m_Quiet.setSingleShot(true);
        m_Quiet.setInterval(20);
        connect(&m_Quiet, &QTimer::timeout, this, &ScriptedPanel::OnQuiet);
    }

    // the script
    QString versionReply = "QN07000-V109";
    QString versionsReply = "V109,V100,V109";
    QString silentTo;        // a text it leaves unanswered; "data" for a file's data
    // >= 0: silentTo is answered once, that late, and what comes meanwhile
    // only after it, as a panel busy with it does
    int lateMs = -1;
    int errorAtFile = -1;    // the file whose data it answers with "error"
    bool inPieces = false;   // each reply a byte at a time
    // Its download key: null, none ("unauthenticated" to a code); else a
    // code is taken ("ready", "unauthorized" when none came) and the last
    // file is answered "unauthorized" unless the code is the HMAC-SHA256
    // under the key of the files' digest list (a line per file by name:
    // SHA-256 in hexadecimal, two spaces, the name).
    QByteArray key;
    bool knowsCodes = true;  // false: a panel from before codes, silent to one
    QByteArray code;         // the code it was sent
    // Once it has answered this text, it holds the window up this long (it
    // lives in the window's thread), its answer on its way.
    QString holdAfter;
    int holdMs = 0;
    // Called as it takes each text, before it answers it: how many texts it
    // has taken, this one included.
    std::function<void(int taken)> taking;

    // what it received: the texts, "data" for each file's data
    QStringList received;
    QList<QByteArray> files;

    // Bytes of its own, unasked (the rest of an exchange given up earlier).
    void Write(const QByteArray& bytes) { m_Device->write(bytes); }

    // The texts with each size as "size".
    QString Pattern() const
    {
        QStringList words;
        for (const QString& text : received)
            words << (IsSize(text) ? QStringLiteral("size") : text.startsWith("hmac-") && text.size() > 5 ? "hmac-code" : text);
        return words.join(' ');
    }

private:
    void OnReadyRead()
    {
        m_Buffer += m_Device->readAll();
        if (m_DataLeft > 0 && !m_Buffer.isEmpty()) {
            const int n = int(qMin<qint64>(m_DataLeft, m_Buffer.size()));
            m_Data += m_Buffer.left(n);
            m_Buffer.remove(0, n);
            m_DataLeft -= n;
            if (m_DataLeft == 0)
                FileReceived();
        }
        if (m_DataLeft == 0 && !m_Buffer.isEmpty())
            m_Quiet.start();
    }

    // A command that has no answer ("stop") may have the next one right
    // behind it: the editor's commands are told apart by their words.
    void OnQuiet()
    {
        if (m_DataLeft > 0 || m_Buffer.isEmpty())
            return;
        QString text = QString::fromUtf8(m_Buffer);
        m_Buffer.clear();
        static const QStringList words{"CheckVersion", "GetVersion", "download-0", "stop"};
        for (bool more = true; more && !text.isEmpty();) {
            more = false;
            for (const QString& word : words) {
                if (text.startsWith(word) && text.size() > word.size()) {
                    OnText(word);
                    text.remove(0, word.size());
                    more = true;
                    break;
                }
            }
        }
        OnText(text);
    }

    void OnText(const QString& text)
    {
        received << text;
        if (taking)
            taking(int(received.size()));
        if (m_Busy) {
            m_Queued << text;
            return;
        }
        if (text == silentTo) {
            if (lateMs >= 0) {
                // once: the next exchanges are answered
                silentTo.clear();
                m_Busy = true;
                QTimer::singleShot(lateMs, this, [this, text] {
                    m_Busy = false;
                    Answer(text);
                    const QStringList queued = std::exchange(m_Queued, {});
                    for (const QString& next : queued)
                        Answer(next);
                });
            }
            return;
        }
        Answer(text);
        if (text == holdAfter && holdMs > 0) {
            holdAfter.clear();
            if (auto* socket = qobject_cast<QAbstractSocket*>(m_Device))
                socket->flush();
            else if (auto* port = qobject_cast<QSerialPort*>(m_Device))
                port->flush();
            QThread::msleep(ulong(holdMs));
        }
    }

    void Answer(const QString& text)
    {
        if (text.startsWith("hmac-")) {
            code = text.mid(5).toLatin1();
            if (!knowsCodes)
                return;
            Reply(key.isNull() ? "unauthenticated" : code.isEmpty() ? "unauthorized" : "ready");
        } else if (text == "CheckVersion") {
            Reply(versionReply);
        } else if (text == "GetVersion") {
            Reply(versionsReply);
        } else if (text == "download" || text == "download-0") {
            Reply("start");
        } else if (IsSize(text)) {
            m_Data.clear();
            m_DataLeft = text.toLongLong();
            Reply("ready");
            if (m_DataLeft == 0)
                FileReceived();
        }
    }

    void FileReceived()
    {
        received << "data";
        files << m_Data;
        if (silentTo == "data")
            return;
        if (files.size() - 1 == errorAtFile)
            Reply("error");
        else if (files.size() == 7 && !key.isNull() && code != CodeUnder(key))
            Reply("unauthorized");
        else
            Reply("finish");
    }

public:
    QByteArray CodeUnder(const QByteArray& key) const
    {
        QMap<QByteArray, QByteArray> byName;
        for (int i = 0; i < files.size(); ++i)
            byName.insert(QByteArrayList{"RotateAngle", "time", "version", "Q07000PLZ112_hash", "Q07000PLZ112",
                                         "UpldPrj", "ScreenType"}.at(i),
                          files.at(i));
        QByteArray list;
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            list += QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex() + "  " + it.key() + "\n";
        return QMessageAuthenticationCode::hash(list, key, QCryptographicHash::Sha256).toHex();
    }

private:

    void Reply(const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        if (!inPieces) {
            m_Device->write(bytes);
            return;
        }
        for (int i = 0; i < bytes.size(); ++i) {
            QPointer<QIODevice> device(m_Device);
            const QByteArray byte = bytes.mid(i, 1);
            QTimer::singleShot(3 * i, this, [device, byte] {
                if (device)
                    device->write(byte);
            });
        }
    }

    QIODevice* m_Device;
    bool m_Busy = false;     // answering silentTo late
    QStringList m_Queued;    // what came meanwhile
    QTimer m_Quiet;
    QByteArray m_Buffer;
    QByteArray m_Data;
    qint64 m_DataLeft = 0;
};

const QString FileNames[7] = {"RotateAngle", "time", "version", "Q07000PLZ112_hash", "Q07000PLZ112", "UpldPrj",
                              "ScreenType"};

// What the panel receives in a whole download, `first` asking for the first
// file; `code` is "hmac-" alone from an editor without a key.
QString WholeDownload(const QString& first = "download", const QString& code = "hmac-")
{
    QStringList words{"CheckVersion", "GetVersion", code};
    for (int i = 0; i < 7; ++i)
        words << (i == 0 ? first : QStringLiteral("download")) << "size" << "data";
    words << "stop";
    return words.join(' ');
}

} // namespace

class TestDownLoadDlg : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;
    QPointer<DownLoadDlg> m_Dlg;
    // the panel's end of the link
    QScopedPointer<PtyPair> m_Pty;
    QScopedPointer<QIODevice> m_PanelEnd;
    QScopedPointer<ScriptedPanel> m_Panel;
    QString m_Drive;

    template<typename T>
    T* W(const char* name) const
    {
        return Child<T>(m_Dlg.data(), name);
    }

    QStringList Log() const { return W<QTextEdit>("textEdit")->toPlainText().split('\n'); }
    int Progress() const { return W<QProgressBar>("progressBar")->value(); }

    // The build output: runtime files, pictures, fonts, boot pictures and
    // the parameter folders of three panel versions.
    void MakeBuildOutput()
    {
        QDir(g_MakeDir).removeRecursively();
        const QString runTime = g_MakeDir + "/RunTime";
        WriteFileBytes(runTime + "/ComData", "com");
        WriteFileBytes(runTime + "/SysPiclib/a.png", "png");
        WriteFileBytes(runTime + "/FontLib/f", "font");
        WriteFileBytes(runTime + "/Logo/l", "logo");
        for (const QString version : {"V102", "V108", "V109"})
            WriteFileBytes(runTime + "/ParamNew" + version + "/Parameter", "p" + version.toLatin1());
        WriteFileBytes(g_MakeDir + "/Q07000PLZ112", "the build's own package");
    }

    // Where the panel answers, the dialog waits for it as long as for a
    // user's panel: a busy machine does not hold the scripted panel up that
    // long. The cases that test a time-out make the waits short.
    DownLoadDlg* Open()
    {
        m_Dlg = new DownLoadDlg;
        m_Dlg->SetTimeouts(TransferProtocol::QueryTimeoutMs, TransferProtocol::TransferTimeoutMs);
        return m_Dlg;
    }

    void ChooseEthernet() { W<QRadioButton>("rdoBtnNet")->click(); }

    // A scripted panel on the chosen link ("tcp" or "serial"), connected;
    // "" or what went wrong.
    QString Attach(const QString& link)
    {
        if (link == "serial") {
            m_Pty.reset(new PtyPair);
            if (!m_Pty->Start(15000))
                return "socat made no pty pair";
            qputenv("QNTOUCH_PANEL_PORT", m_Pty->First().toLocal8Bit());
            auto* port = new QSerialPort(m_Pty->Second());
            m_PanelEnd.reset(port);
            if (!port->open(QIODevice::ReadWrite))
                return port->errorString();
            m_Panel.reset(new ScriptedPanel(port));
            return QString();
        }
        ChooseEthernet();
        const quint16 port = FreePort();
        W<QLineEdit>("lineEditPort")->setText(QString::number(port));
        W<QPushButton>("BtnDownloadListen")->click();
        auto* socket = new QTcpSocket;
        m_PanelEnd.reset(socket);
        m_Panel.reset(new ScriptedPanel(socket));
        socket->connectToHost(QHostAddress::LocalHost, port);
        if (!QTest::qWaitFor([this] { return W<QPushButton>("BtnDownload")->isEnabled(); }, 5000))
            return "the panel did not connect: " + Log().join(' ');
        m_Panel->received.clear();   // the server's own handshake
        return QString();
    }

    // How long a download may take at most before the test takes the
    // dialog for hung. It returns once the dialog is idle: a busy machine
    // may stretch each of the two dozen steps of a whole download over the
    // serial line without any of them nearing the dialog's own wait.
    static constexpr int DownloadBoundMs = 60000;

    // Presses Download and waits until the dialog is idle again; `pressed`
    // runs as soon as the press has opened the dialog's link.
    bool Download(int waitMs = DownloadBoundMs, const std::function<void()>& pressed = {})
    {
        W<QPushButton>("BtnDownload")->click();
        if (pressed)
            pressed();
        return QTest::qWaitFor([this] { return !m_Dlg->IsBusy(); }, waitMs);
    }

    QString TransferFile(const QString& name) const { return g_LanDir + "/" + name; }

    void SetProject(const QString& model, bool externalPictures = false)
    {
        m_Root->hmiParam->model = model;
        m_Root->hmiConfig->hmiStart.externalPictures = externalPictures;
    }

    void SetDrive(int deviceNum)
    {
        QSettings ini(g_AppDir + "/ConnectDevice.ini", QSettings::IniFormat);
        ini.setValue("Connect/DevicePath", m_Drive);
        ini.setValue("Connect/DeviceNum", deviceNum);
    }

    // The short time-outs the exchange tests give the dialog's wait for an
    // answer the panel leaves out, and how long the test's thread (the
    // dialog's and the scripted panel's) or socat may wait for a core within
    // one of them, or socat leave bytes unread: a step needs the panel's
    // 20 ms of quiet and, for a text answer, the dialog's silence after it,
    // twice where a silence timer that came late is watched again.
    static constexpr int QueryMs = 800;
    static constexpr int TransferMs = 1600;
    static constexpr int PanelIdleMs = 400;
    static constexpr qint64 CoreWaitToleranceNs =
        (QueryMs - 20 - 2 * TransferProtocol::TextSilenceMs) * 1'000'000LL;

    // One run of downloadEnds: what went wrong, empty when nothing; the
    // serial line's socat is watched in wait and in relay.
    QString DownloadEnds(const QString& link, const QString& silentTo, int errorAtFile, bool inPieces,
                         const QString& firstReply, const QString& received, const QString& message,
                         CoreWait* wait, QScopedPointer<RelayDelay>* relay)
    {
        const auto waitFor = [](const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); };
        // Every answer the panel gives is awaited as long as a user's panel's:
        // a busy machine can hold one up past a short wait in ways no core
        // wait or relay count shows (the kernel's work between a terminal's
        // sides). Only the wait for the answer it leaves out is short, set
        // as it takes the text before, so that the next request gets it.
        const auto waitLong = [this] {
            m_Dlg->SetTimeouts(TransferProtocol::QueryTimeoutMs, TransferProtocol::TransferTimeoutMs, PanelIdleMs);
        };
        const auto waitShort = [this] { m_Dlg->SetTimeouts(QueryMs, TransferMs, PanelIdleMs); };
        const int silentAt = silentTo.isEmpty() ? -1 : int(received.split(' ').indexOf(silentTo));
        Open();
        if (silentAt == 0)
            waitShort();
        else
            waitLong();
        const QString attached = Attach(link);
        if (!attached.isEmpty())
            return attached;
        if (silentAt > 0) {
            m_Panel->taking = [silentAt, waitShort](int taken) {
                if (taken == silentAt)
                    waitShort();
            };
        }
        if (link == "serial") {
            wait->Watch(m_Pty->ProcessId());
            relay->reset(new RelayDelay(m_Pty->ProcessId()));
            (*relay)->Watch(m_PanelEnd.data());
        }
        // the dialog's port exists once the download has opened it
        const auto watchDialogsEnd = [this, relay] {
            if (*relay)
                (*relay)->Watch(m_Dlg->findChild<QSerialPort*>());
        };
        m_Panel->silentTo = silentTo;
        m_Panel->errorAtFile = errorAtFile;
        m_Panel->inPieces = inPieces;
        m_Panel->versionReply = firstReply;
        if (!Download(DownloadBoundMs, watchDialogsEnd))
            return "the download did not end: " + Log().join('\n');
        // A panel that still owed an answer may be in the middle of a file or
        // answer late: over TCP the dialog ends its connection, so that its
        // receiver starts afresh on the next one.
        const bool unsettled = message == "请求超时，请重试!" || firstReply.size() > 255;
        const QStringList ending =
            link == "tcp" && unsettled ? QStringList{message, "触摸屏已断开连接"} : QStringList{message};
        if (!waitFor([&] { return Log().mid(Log().size() - ending.size()) == ending; }))
            return "the log does not end with " + ending.join('\n') + ":\n" + Log().join('\n');
        if (message != "等待触摸屏重启..." && Log().contains("下载完成!"))
            return "a download that ended early is reported done:\n" + Log().join('\n');
        // the "stop" after a time-out reaches the panel; nothing follows it
        QTest::qWait(100);
        if (!waitFor([&] { return m_Panel->Pattern() == received; }))
            return "the panel received " + m_Panel->Pattern() + ", not " + received;
        if (Progress() != 100)
            return QString("the progress is %1").arg(Progress());
        if (link == "serial") {
            // The serial link cannot be reset: after a panel that owed an
            // answer the next download first waits, silent, for the panel to
            // let go of the abandoned exchange and the line to be quiet, and
            // says so. Then it goes through.
            m_Panel->silentTo.clear();
            m_Panel->errorAtFile = -1;
            m_Panel->inPieces = false;
            m_Panel->versionReply = "QN07000-V109";
            m_Panel->received.clear();
            m_Panel->taking = {};
            waitLong();
            // what the panel still sends meanwhile, longer than any answer,
            // is thrown away unread
            if (unsettled)
                QTimer::singleShot(300, m_Panel.data(), [this] { m_Panel->Write(QByteArray(1000, 'z')); });
            if (!Download(DownloadBoundMs, watchDialogsEnd))
                return "the next download did not end: " + Log().join('\n');
            if (!Log().contains("等待触摸屏重启..."))
                return "the next download failed:\n" + Log().join('\n') + "\nthe panel received: " + m_Panel->Pattern();
            if (Log().first().startsWith("触摸屏可能仍在接收中断的下载, 等待") != unsettled)
                return QString("the next download %1:\n").arg(unsettled ? "did not wait" : "waited") + Log().join('\n');
            if (!waitFor([&] { return m_Panel->Pattern() == WholeDownload(); }))
                return "the panel received " + m_Panel->Pattern() + " in the next download";
        }
        // idle: it can be closed
        if (!m_Dlg->close() || !waitFor([this] { return m_Dlg.isNull(); }))
            return "the idle dialog did not close";
        return QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    void init()
    {
        m_Ui.reset(new FakeUiService);
        m_Root = OpenSettledRoot();
        SetProject("QN07000");
        MakeBuildOutput();
        WriteFileBytes(g_SaveDir + "/PrjInfo.vmt", "info");
        g_CurPrjPath = m_App->WriteFile("Line.tq", "the saved project");
        m_Drive = m_App->FilePath("drive");
        QDir(m_Drive).removeRecursively();
        QFile::remove(g_AppDir + "/ConnectDevice.ini");
        qunsetenv("QNTOUCH_PANEL_PORT");
        // a pty name comes again: no test waits for what another left owing
        SerialSettling::ForgetAll();
    }

    void cleanup()
    {
        delete m_Dlg;
        m_Panel.reset();
        m_PanelEnd.reset();
        m_Pty.reset();
        qunsetenv("QNTOUCH_PANEL_PORT");
        QDir(g_LanDir).removeRecursively();
        m_Ui.reset();
        CloseTestRoot(m_Root);
    }

    // ---- the files ----

    void filesForOnePanel_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("rotate");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("horizontal, V108") << 0 << "V108" << "0"
                                          << QStringList{"RunTime/ComData", "RunTime/FontLib/f", "RunTime/Logo/l",
                                                         "RunTime/ParamNewV108/Parameter", "RunTime/SysPiclib/a.png"};
        QTest::newRow("vertical, V102 files beside the runtime files")
            << 1 << "V102" << "90"
            << QStringList{"RunTime/ComData", "RunTime/FontLib/f", "RunTime/Logo/l", "RunTime/Parameter",
                           "RunTime/SysPiclib/a.png"};
    }
    void filesForOnePanel()
    {
        QFETCH(int, orientation);
        QFETCH(QString, version);
        QFETCH(QString, rotate);
        QFETCH(QStringList, entries);
        m_Root->hmiParam->orientation = quint8(orientation);
        SetProject("QN10100");
        const QString folder = m_App->FilePath("files");
        WriteFileBytes(folder + "/stale", "from an earlier download");
        DownloadFiles files(folder, g_MakeDir);
        QList<qint64> packed;
        QString error;
        QVERIFY(files.PackRunTime(version, [&packed](qint64 done, qint64) { packed << done; }, error));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(files.MakeDownloadFiles(false, error));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        QStringList names;
        for (int i = 0; i < 7; ++i)
            names << QFileInfo(files.FilePath(i)).fileName();
        QCOMPARE(names, QStringList(std::begin(FileNames), std::end(FileNames)));
        // the folder holds the seven files and nothing left from before
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 7);
        QVERIFY(!packed.isEmpty());

        const QByteArray package = FileBytes(files.FilePath(4));
        QCOMPARE(ZipEntriesOf(package).keys(), entries);
        const QByteArray hashLine = FileBytes(files.FilePath(3));
        QCOMPARE(hashLine.size(), 94);
        QCOMPARE(QString::fromLatin1(hashLine), Sha256(package) + "  /usr/HMI/update/Q07000PLZ112");
        const QString time = QString::fromLatin1(FileBytes(files.FilePath(1)));
        const QDateTime when = QDateTime::fromString(time, "yyyy-MM-dd hh:mm:ss");
        QVERIFY2(when.isValid() && when >= before && when <= after, qPrintable(time));
        QCOMPARE(FileBytes(files.FilePath(0)), rotate.toLatin1());
        QCOMPARE(FileBytes(files.FilePath(2)), QByteArray("V110"));
        QCOMPARE(FileBytes(files.FilePath(6)), QByteArray("QN10100"));
        // the upload copy is the project file's encoding of the save folder
        QCOMPARE(ZipEntriesOf(QByteArray::fromBase64(FileBytes(files.FilePath(5)))).value("PrjInfo.vmt"),
                 QByteArray("info"));
        // the build output stays whole for the next panel
        QVERIFY(QFile::exists(g_MakeDir + "/RunTime/ParamNewV109/Parameter"));
        QCOMPARE(files.TotalSize(), qint64(package.size() + hashLine.size() + time.size() + rotate.size() + 4 + 7
                                           + QFileInfo(files.FilePath(5)).size()));
    }

    void capacity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<qint64>("font");      // bytes in FontLib
        QTest::addColumn<qint64>("package");
        QTest::addColumn<bool>("external");
        QTest::addColumn<QStringList>("log");  // empty: it fits
        // Beside the fonts the runtime folder holds 4096 bytes of pictures
        // and 2048 of boot pictures; the six small files take a 2048-byte
        // block each.
        const qint64 mib15 = 15 * 1024 * 1024;
        const qint64 mib30 = 2 * mib15;
        const qint64 fill15 = mib15 - 6144 - 6 * 2048;  // exactly 15 MiB without the package
        auto over = [](qint64 limit, qint64 total, qint64 font) {
            return QStringList{"工程容量过大!!!", QString("触摸屏可用容量大小:  %1 KB").arg(limit / 1024),
                               QString("当前工程容量总大小:  %1 KB").arg(total / 1024), "工程图片容量大小:      4 KB",
                               QString("字体库容量大小:        %1 KB").arg(font / 1024)};
        };
        QTest::newRow("QN07000 V109 at the 15 MiB limit, the package left out")
            << "QN07000" << "V109" << fill15 << qint64(20000000) << false << QStringList();
        QTest::newRow("QN07000 V109 one byte over")
            << "QN07000" << "V109" << fill15 + 1 << qint64(100) << false << over(mib15, mib15 + 2048, fill15 + 1);
        QTest::newRow("with boot pictures their size too")
            << "QN07000" << "V109" << fill15 + 1 << qint64(100) << true
            << over(mib15, mib15 + 2048, fill15 + 1) + QStringList{"外部开机图片容量大小: 2 KB"};
        QTest::newRow("QN10100 V103 has 15 MiB")
            << "QN10100" << "V103" << fill15 + 1 << qint64(100) << false << over(mib15, mib15 + 2048, fill15 + 1);
        QTest::newRow("QN10100 V102 has 30 MiB with the package, exactly full")
            << "QN10100" << "V102" << fill15 << mib15 << false << QStringList();
        QTest::newRow("QN07000 V107 counts the package")
            << "QN07000" << "V107" << fill15 << mib15 + 1 << false << over(mib30, mib30 + 2048, fill15);
        QTest::newRow("QN10200 V109 counts the package")
            << "QN10200" << "V109" << fill15 << mib15 + 1 << false << over(mib30, mib30 + 2048, fill15);
        QTest::newRow("another model counts the package")
            << "QN05000" << "V110" << fill15 << mib15 + 1 << false << over(mib30, mib30 + 2048, fill15);
        QTest::newRow("a version without V") << "QN07000" << "109" << qint64(1) << qint64(1) << false
                                             << QStringList{"版本号格式错误！"};
        QTest::newRow("a version without a number") << "QN07000" << "V1x9" << qint64(1) << qint64(1) << false
                                                    << QStringList{"版本号格式错误！"};
        QTest::newRow("no version") << "QN07000" << "" << qint64(1) << qint64(1) << false
                                    << QStringList{"版本号格式错误！"};
    }
    void capacity()
    {
        QFETCH(QString, model);
        QFETCH(QString, driver);
        QFETCH(qint64, font);
        QFETCH(qint64, package);
        QFETCH(bool, external);
        QFETCH(QStringList, log);
        const QString make = m_App->FilePath("capacity/Make");
        const QString folder = m_App->FilePath("capacity/Lan");
        QDir(m_App->FilePath("capacity")).removeRecursively();
        WriteSized(make + "/RunTime/FontLib/f", font);
        WriteSized(make + "/RunTime/SysPiclib/p", 4000);
        WriteSized(make + "/RunTime/CustomPiclib/p", 96);
        WriteSized(make + "/RunTime/Logo/l", 2048);
        // another version's parameters take no room on this panel
        WriteSized(make + "/RunTime/ParamNewV109/Parameter", 5000000);
        DownloadFiles files(folder, make);
        for (int i = 0; i < 7; ++i)
            WriteSized(files.FilePath(i), i == 4 ? package : 10);
        QStringList got;
        QCOMPARE(files.CheckCapacity(model, driver, external, got), log.isEmpty());
        QCOMPARE(got, log);
    }

    // ---- the exchange over both stream links ----

    void exchange_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("versionReply");
        QTest::addColumn<QString>("versionsReply");
        QTest::addColumn<bool>("ban");
        QTest::addColumn<bool>("pictures");  // the project has its own boot pictures
        QTest::addColumn<QString>("received");   // what the panel receives
        QTest::addColumn<QStringList>("log");    // lines the log holds, in this order
        QTest::addColumn<QString>("question");   // the driver version asked about, "" none

        const QString whole = WholeDownload();
        const QString refused = "CheckVersion GetVersion stop";
        const QStringList done{"下载完成!", "等待触摸屏重启..."};
        const QString ban = "触摸屏驱动版本较低，不支持禁止上传功能，请取消勾选!";
        for (const QString link : {"tcp", "serial"}) {
            const QString matched = link == "tcp" ? "触摸屏版本一致!" : "触摸屏版本一致";
            const QString mismatch =
                link == "tcp" ? "触摸屏机型不匹配, 无法下载文件!" : "触摸屏机型不匹配, 无法下载组态工程!";
            auto row = [&link](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(link + ": " + name)) << link;
            };
            row("a V109 panel takes the seven files")
                << "QN07000" << "QN07000-V109" << "V109,V100,V109" << false << false << whole
                << QStringList{"正在检测触摸屏型号和版本...", matched, "正在制作组态工程...", "正在下载组态工程..."} + done
                << "";
            row("a V108 panel is warned") << "QN07000" << "QN07000-V108" << "V108,V100,V108" << false << false
                                          << whole
                                          << QStringList{"触摸屏版本为V108, 组态工程可能会出现兼容性问题!"} + done
                                          << "";
            row("an answer without '-' is model and version")
                << "QN07000" << "QN07000" << "V109,V100,V109" << false << false << whole
                << QStringList{"触摸屏版本为QN07000, 组态工程可能会出现兼容性问题!"} + done << "";
            row("another model is refused") << "QN07000" << "QN10100-V109" << "" << false << false
                                            << "CheckVersion stop" << QStringList{mismatch, "机型为QN10100"} << "";
            row("two version fields") << "QN07000" << "QN07000-V109" << "V109,V109" << false << false << refused
                                      << QStringList{"获取版本信息失败！"} << "";
            row("four version fields") << "QN07000" << "QN07000-V109" << "V109,V100,V109,V1" << false << false
                                       << refused << QStringList{"获取版本信息失败！"} << "";
            row("ban: QN07000 V107 refused") << "QN07000" << "QN07000-V109" << "V109,V100,V107" << true << false
                                             << refused << QStringList{ban} << "";
            row("ban: QN07000 V108 accepted") << "QN07000" << "QN07000-V109" << "V109,V100,V108" << true << false
                                              << WholeDownload("download-0") << done << "";
            row("ban: QN10100 V102 refused") << "QN10100" << "QN10100-V109" << "V109,V100,V102" << true << false
                                             << refused << QStringList{ban} << "";
            row("ban: QN10100 V103 accepted") << "QN10100" << "QN10100-V109" << "V109,V100,V103" << true << false
                                              << WholeDownload("download-0") << done << "";
            row("ban: QN10200 always refused") << "QN10200" << "QN10200-V109" << "V109,V100,V200" << true << false
                                               << refused << QStringList{ban} << "";
            row("boot pictures: QN07000 V108 asked") << "QN07000" << "QN07000-V109" << "V109,V100,V108" << false
                                                     << true << refused << QStringList{"取消下载！"} << "V108";
            row("boot pictures: QN07000 V109 not asked") << "QN07000" << "QN07000-V109" << "V109,V100,V109"
                                                         << false << true << whole << done << "";
            row("boot pictures: QN10100 V103 asked") << "QN10100" << "QN10100-V109" << "V109,V100,V103" << false
                                                     << true << refused << QStringList{"取消下载！"} << "V103";
            row("boot pictures: QN10100 V104 not asked") << "QN10100" << "QN10100-V109" << "V109,V100,V104"
                                                         << false << true << whole << done << "";
            row("boot pictures: QN10200 always asked") << "QN10200" << "QN10200-V109" << "V109,V100,V300" << false
                                                       << true << refused << QStringList{"取消下载！"} << "V300";
        }
    }
    void exchange()
    {
        QFETCH(QString, link);
        QFETCH(QString, project);
        QFETCH(QString, versionReply);
        QFETCH(QString, versionsReply);
        QFETCH(bool, ban);
        QFETCH(bool, pictures);
        QFETCH(QString, received);
        QFETCH(QStringList, log);
        QFETCH(QString, question);
        SetProject(project, pictures);
        m_Ui->answers = {QMessageBox::No};
        Open();
        QCOMPARE(Attach(link), QString());
        m_Panel->versionReply = versionReply;
        m_Panel->versionsReply = versionsReply;
        W<QCheckBox>("ckbBanUpLoad")->setChecked(ban);
        QVERIFY(Download());

        // the last text may still be on its way
        QTRY_COMPARE(m_Panel->Pattern(), received);
        const QStringList lines = Log();
        int at = 0;
        for (const QString& line : log) {
            at = lines.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + " not in order in:\n" + lines.join('\n')));
        }
        QCOMPARE(Progress(), 100);
        QVERIFY(W<QPushButton>("BtnClose")->isEnabled());
        QVERIFY(W<QPushButton>("BtnDownload")->isEnabled());
        if (question.isEmpty()) {
            QVERIFY(m_Ui->messages.isEmpty());
        } else {
            QCOMPARE(m_Ui->messages.size(), 1);
            QCOMPARE(m_Ui->messages.first().title, QString("警告"));
            QCOMPARE(m_Ui->messages.first().text,
                     QString("当前触摸屏驱动版本%1不支持外部开机图片功能！是否继续下载？").arg(question));
        }
        if (received.endsWith("data stop")) {
            // the panel got the files as they were made for it
            QCOMPARE(m_Panel->files.size(), 7);
            for (int i = 0; i < 7; ++i)
                QCOMPARE(m_Panel->files.at(i), FileBytes(TransferFile(FileNames[i])));
            // only the parameters of the version the panel named
            const QStringList parameters = ZipEntriesOf(m_Panel->files.at(4)).keys().filter("Parameter");
            QCOMPARE(parameters, versionReply.contains('-')
                                     ? QStringList{"RunTime/ParamNew" + versionReply.section('-', -1) + "/Parameter"}
                                     : QStringList());
            QCOMPARE(m_Panel->files.at(3), (Sha256(m_Panel->files.at(4)) + "  /usr/HMI/update/Q07000PLZ112").toLatin1());
            QVERIFY(!lines.contains("下载错误, 请重试!"));
        } else {
            QVERIFY(!lines.contains("下载完成!"));
        }
    }

    // A build whose macro library names registers that a panel version's
    // image puts elsewhere is not sent to a panel of that version, over
    // either link or to a panel drive (whose firmware is V102): nothing of
    // it reaches the panel. A panel of a version the build did not name
    // takes the download as ever.
    void aPanelWhoseImagePutsTheMacrosElsewhereIsRefused_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("panel");       // the panel's version
        QTest::addColumn<QStringList>("named");   // the versions the build named
        QTest::addColumn<bool>("refused");
        for (const QString link : {"tcp", "serial"}) {
            QTest::newRow(qPrintable(link + ": a V108 panel the build named"))
                << link << "V108" << QStringList{"V107", "V108"} << true;
            QTest::newRow(qPrintable(link + ": a V109 panel")) << link << "V109" << QStringList{"V107", "V108"}
                                                               << false;
        }
        QTest::newRow("drive: the build named V102") << "drive" << "V102" << QStringList{"V102"} << true;
        QTest::newRow("drive: the build named V108") << "drive" << "V102" << QStringList{"V108"} << false;
    }
    void aPanelWhoseImagePutsTheMacrosElsewhereIsRefused()
    {
        QFETCH(QString, link);
        QFETCH(QString, panel);
        QFETCH(QStringList, named);
        QFETCH(bool, refused);
        QCOMPARE(MacroPlaceVersions::Store(g_MakeDir, named), QString());
        const QString refusal = QString("宏指令库按V109版本触摸屏的PLC映像写入宏指令的PLC地址，在%1版本的触摸屏上宏指令会"
                                        "读写其他的地址，不能下载到此触摸屏!").arg(panel);
        if (link == "drive") {
            QDir().mkpath(m_Drive);
            SetDrive(70);
            Open();
            QVERIFY(Download());
            QCOMPARE(Log().last(), refused ? refusal : QString("等待触摸屏重启......"));
            QCOMPARE(QDir(m_Drive).entryList(QDir::Files).isEmpty(), refused);
            return;
        }
        Open();
        QCOMPARE(Attach(link), QString());
        m_Panel->versionReply = "QN07000-" + panel;
        m_Panel->versionsReply = panel + ",V100," + panel;
        QVERIFY(Download());
        QTRY_COMPARE(m_Panel->Pattern(), refused ? QString("CheckVersion GetVersion stop") : WholeDownload());
        QCOMPARE(Log().contains(refusal), refused);
        QCOMPARE(Log().contains("下载完成!"), !refused);
        QCOMPARE(Progress(), 100);
    }

    void authentication_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QByteArray>("editorKey");   // empty: none
        QTest::addColumn<QByteArray>("panelKey");    // null: none
        QTest::addColumn<bool>("knowsCodes");
        QTest::addColumn<QString>("received");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("shown");         // a line of the log
        const QString withoutKey = "触摸屏未设置下载密钥：下载未经认证，能连到触摸屏的任何人都可以向它安装工程。";
        const QString refused = "触摸屏拒绝了下载：下载密钥与触摸屏的不符，触摸屏上的工程未改变。";
        const QString coded = WholeDownload("download", "hmac-code");
        for (const QString link : {"tcp", "serial"}) {
            auto row = [&link](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(link + ": " + name)) << link;
            };
            row("the same key") << QByteArray("shared key") << QByteArray("shared key") << true << coded << true
                                << "下载完成!";
            row("another key") << QByteArray("shared key") << QByteArray("the panel's key") << true
                               << coded.section(' ', 0, -2) << false << refused;
            row("a key on the panel only") << QByteArray() << QByteArray("the panel's key") << true
                                           << "CheckVersion GetVersion hmac-" << false << refused;
            row("a key in the editor only") << QByteArray("shared key") << QByteArray() << true << coded << true
                                            << withoutKey;
            row("no key") << QByteArray() << QByteArray() << true << WholeDownload() << true << withoutKey;
        }
        QTest::newRow("tcp: a panel from before codes")
            << "tcp" << QByteArray("shared key") << QByteArray() << false << coded << true << withoutKey;
    }

    // The download's code goes before its files: the panel with the same key
    // installs, one with another key or with a key the editor lacks refuses
    // (told in the log), and a panel without a key, or one that does not
    // answer a code, installs unchecked, which the log shows as a warning.
    void authentication()
    {
        QFETCH(QString, link);
        QFETCH(QByteArray, editorKey);
        QFETCH(QByteArray, panelKey);
        QFETCH(bool, knowsCodes);
        QFETCH(QString, received);
        QFETCH(bool, installed);
        QFETCH(QString, shown);
        QString error;
        QVERIFY(DownloadKey::Save(editorKey, error));
        Open();
        // a panel from before codes is given up on by the wait for an answer to the code
        if (!knowsCodes)
            m_Dlg->SetTimeouts(3000, TransferProtocol::TransferTimeoutMs);
        QCOMPARE(Attach(link), QString());
        m_Panel->key = panelKey;
        m_Panel->knowsCodes = knowsCodes;
        QVERIFY(Download());
        QTRY_COMPARE(m_Panel->Pattern(), received);
        QVERIFY2(Log().contains(shown), qPrintable(Log().join('\n')));
        QCOMPARE(Log().contains("下载完成!"), installed);
        if (!editorKey.isEmpty()) {
            QCOMPARE(m_Panel->files.size(), 7);
            QCOMPARE(m_Panel->code, m_Panel->CodeUnder(editorKey));
            QVERIFY(!Log().join('\n').contains(QString::fromUtf8(editorKey)));
        }
        QVERIFY(DownloadKey::Save(QByteArray(), error));
    }

    void downloadEnds_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("silentTo");
        QTest::addColumn<int>("errorAtFile");
        QTest::addColumn<bool>("inPieces");
        QTest::addColumn<QString>("firstReply");  // the answer to CheckVersion
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("message");     // the log's last line
        const QString first = "CheckVersion GetVersion hmac- download size data";
        for (const QString link : {"tcp", "serial"}) {
            auto row = [&link](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(link + ": " + name)) << link;
            };
            row("replies a byte at a time") << "" << -1 << true << "QN07000-V109" << WholeDownload()
                                           << "等待触摸屏重启...";
            row("no answer to CheckVersion") << "CheckVersion" << -1 << false << "QN07000-V109"
                                             << "CheckVersion stop" << "请求超时，请重试!";
            row("no answer to GetVersion") << "GetVersion" << -1 << false << "QN07000-V109"
                                           << "CheckVersion GetVersion stop" << "请求超时，请重试!";
            row("no start") << "download" << -1 << false << "QN07000-V109"
                            << "CheckVersion GetVersion hmac- download stop" << "请求超时，请重试!";
            row("no finish") << "data" << -1 << false << "QN07000-V109" << first + " stop"
                             << "请求超时，请重试!";
            row("the package refused") << "" << 4 << false << "QN07000-V109"
                                       << WholeDownload().section(' ', 0, 17) << "下载错误, 请重试!";
            row("still installing an earlier download") << "" << -1 << false << "downloading"
                                                        << "CheckVersion" << "触摸屏解压重启中, 请勿重复下载!";
            row("failed") << "" << -1 << false << "error" << "CheckVersion" << "下载错误, 请重试!";
            row("an answer too long to be one") << "" << -1 << false << QString(300, 'x') << "CheckVersion stop"
                                                << "下载错误, 请重试!";
        }
    }
    void downloadEnds()
    {
        QFETCH(QString, link);
        QFETCH(QString, silentTo);
        QFETCH(int, errorAtFile);
        QFETCH(bool, inPieces);
        QFETCH(QString, firstReply);
        QFETCH(QString, received);
        QFETCH(QString, message);
        int made = 0;
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            if (made++ > 0) {
                // a new dialog, panel and line for the run made again
                cleanup();
                init();
            }
            CoreWait wait;
            QScopedPointer<RelayDelay> relay;
            const QString wrong = DownloadEnds(link, silentTo, errorAtFile, inPieces, firstReply, received, message,
                                               &wait, &relay);
            slip.Note("the test's thread waited for a core", wait.MostWithinNs(0, QueryMs), CoreWaitToleranceNs);
            if (link == "serial") {
                slip.Note("socat waited for a core", wait.MostWithinNs(1, QueryMs), CoreWaitToleranceNs);
                slip.Note("socat left written bytes unread", relay ? relay->MostNs() : 0, CoreWaitToleranceNs);
            }
            return wrong;
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A panel that stops reading in the middle of the package (it hangs)
    // leaves the rest of the file queued at the serial port. The time-out
    // ends the download with its own message: the queued bytes belong to the
    // download given up and are not pushed at the panel while the port
    // closes, which held the window and ended in a second, port error line.
    void aPanelThatStopsReadingEndsOnTheTimeOut()
    {
        QFile big(g_MakeDir + "/RunTime/SysPiclib/big.png");
        QVERIFY(big.open(QIODevice::WriteOnly));
        // incompressible, and far more than the line's buffers hold
        for (int i = 0; i < 64; ++i) {
            QByteArray block(64 * 1024, Qt::Uninitialized);
            for (char& c : block)
                c = char(QRandomGenerator::global()->generate());
            big.write(block);
        }
        big.close();
        Open();
        m_Dlg->SetTimeouts(TransferProtocol::QueryTimeoutMs, 4000);
        QCOMPARE(Attach("serial"), QString());
        auto* panelPort = static_cast<QSerialPort*>(m_PanelEnd.data());
        // the texts before the package's size: three queries, then
        // "download", size, data for each of the four files before it
        constexpr int PackageSizeText = 3 + 3 * TransferProtocol::PackageIndex + 2;
        m_Panel->taking = [panelPort](int taken) {
            if (taken != PackageSizeText)
                return;
            // it answers "ready" and then reads no more
            panelPort->disconnect();
            panelPort->setReadBufferSize(1);
        };
        QVERIFY(Download());
        QCOMPARE(m_Panel->received.size(), PackageSizeText);
        QCOMPARE(Log().last(), QString("请求超时，请重试!"));
        QVERIFY2(!Log().contains("下载超时!"), qPrintable(Log().join('\n')));
    }

    // A window held up past the time-out (a busy machine) takes the answer
    // that came in time: its time-out comes before the answer is read, and
    // the silence that ends the answer after it.
    void answerThatCameWhileTheWindowWasHeldUp_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("tcp") << "tcp";
        QTest::newRow("serial") << "serial";
    }
    void answerThatCameWhileTheWindowWasHeldUp()
    {
        QFETCH(QString, link);
        // long enough that the panel answers in time on any machine
        constexpr int HeldQueryMs = 3000;
        Open();
        m_Dlg->SetTimeouts(HeldQueryMs, HeldQueryMs);
        QCOMPARE(Attach(link), QString());
        m_Panel->holdAfter = "GetVersion";
        m_Panel->holdMs = HeldQueryMs + 300;
        QVERIFY(Download(HeldQueryMs + 15000));
        QVERIFY2(Log().contains("等待触摸屏重启..."), qPrintable(Log().join('\n')));
        QTRY_COMPARE(m_Panel->Pattern(), WholeDownload());
    }

    void theOtherDialogWaitsOnTheSameLine_data()
    {
        QTest::addColumn<bool>("downloadFirst");
        QTest::newRow("a download given up, then a version read") << true;
        QTest::newRow("a version read given up, then a download") << false;
    }

    // The serial line is one, whichever dialog uses it: an operation given
    // up in one dialog with an answer owed makes the next over the same
    // port wait in the other, and the panel's late answer to the abandoned
    // one is not taken for an answer to the new one.
    void theOtherDialogWaitsOnTheSameLine()
    {
        QFETCH(bool, downloadFirst);
        Open();
        m_Dlg->SetTimeouts(800, 1600, 400);
        QCOMPARE(Attach("serial"), QString());
        QPointer<LanUpLoad> upload = new LanUpLoad;
        upload->SetTimeouts(800, 1600, 20, 400);
        const auto uploadInfo = [&upload] { return Child<QTextEdit>(upload.data(), "editInfor")->toPlainText(); };
        const auto uploadIdle = [&upload] { return Child<QToolButton>(upload.data(), "btnSelectCalibra")->isEnabled(); };
        const auto readVersions = [&upload] {
            Child<QToolButton>(upload.data(), "btnSelectVersion")->click();
            Child<QPushButton>(upload.data(), "btnGetVersion")->click();
        };
        // the panel answers the first request after the editor gave it up
        m_Panel->silentTo = downloadFirst ? "CheckVersion" : "GetVersion";
        m_Panel->lateMs = 1300;
        if (downloadFirst) {
            QVERIFY(Download());
            QCOMPARE(Log().last(), QString("请求超时，请重试!"));
        } else {
            readVersions();
            QTRY_VERIFY_WITH_TIMEOUT(uploadIdle(), 5000);
            QVERIFY2(uploadInfo().contains("请求超时, 请重试"), qPrintable(uploadInfo()));
        }
        // a given-up download ends with "stop", a given-up version read with nothing
        const QString first = downloadFirst ? "CheckVersion stop" : "GetVersion";
        QTRY_COMPARE(m_Panel->Pattern(), first);
        // the panel answers the next operation
        m_Dlg->SetTimeouts(TransferProtocol::QueryTimeoutMs, TransferProtocol::TransferTimeoutMs, 400);
        upload->SetTimeouts(TransferProtocol::QueryTimeoutMs, TransferProtocol::TransferTimeoutMs, 20, 400);
        if (downloadFirst) {
            readVersions();
            QVERIFY2(uploadInfo().startsWith("触摸屏可能仍在处理中断的操作, 等待"), qPrintable(uploadInfo()));
            QTRY_VERIFY_WITH_TIMEOUT(uploadIdle(), 15000);
            QVERIFY2(uploadInfo().contains("读取版本成功!"), qPrintable(uploadInfo()));
            QCOMPARE(Child<QLineEdit>(upload.data(), "editHMIVersion")->text(), QString("V109"));
            QTRY_COMPARE(m_Panel->Pattern(), first + " GetVersion CheckVersion");
        } else {
            QVERIFY(Download());
            QVERIFY2(Log().first().startsWith("触摸屏可能仍在接收中断的下载, 等待"), qPrintable(Log().join('\n')));
            QVERIFY2(Log().contains("等待触摸屏重启..."), qPrintable(Log().join('\n')));
            QTRY_COMPARE(m_Panel->Pattern(), first + " " + WholeDownload());
        }
        delete upload;
    }

    void progressFollowsTheBytes()
    {
        // a package of about 3 MB that does not compress
        QByteArray noise(3 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(7);
        generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        WriteFileBytes(g_MakeDir + "/RunTime/Noise", noise);
        Open();
        // packing and sending 3 MB on a busy two-core machine takes longer
        // than the short time-outs the other cases use
        m_Dlg->SetTimeouts(10000, 20000);
        QCOMPARE(Attach("tcp"), QString());
        QList<int> values;
        connect(W<QProgressBar>("progressBar"), &QProgressBar::valueChanged, this, [&values](int v) { values << v; });
        QVERIFY(Download(60000));
        QVERIFY2(m_Panel->files.size() == 7, qPrintable(Log().join('\n')));
        QCOMPARE(values.last(), 100);
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        // more steps than files while the package goes
        QSet<int> sending;
        for (int v : values) {
            if (v > 40 && v < 100)
                sending << v;
        }
        QVERIFY2(sending.size() > 10, qPrintable(QString::number(sending.size())));
    }

    void secondDownloadMakesTheFilesForThatPanel()
    {
        Open();
        QCOMPARE(Attach("tcp"), QString());
        m_Panel->versionReply = "QN07000-V108";
        QVERIFY(Download());
        QCOMPARE(m_Panel->files.size(), 7);
        const QByteArray firstPackage = m_Panel->files.at(4);
        // another panel on the same dialog
        m_Panel->files.clear();
        m_Panel->versionReply = "QN07000-V109";
        WriteFileBytes(g_SaveDir + "/PrjInfo.vmt", "changed since");
        QVERIFY(Download());
        QCOMPARE(m_Panel->files.size(), 7);
        const QMap<QString, QByteArray> first = ZipEntriesOf(firstPackage);
        const QMap<QString, QByteArray> second = ZipEntriesOf(m_Panel->files.at(4));
        QVERIFY(first.contains("RunTime/ParamNewV108/Parameter"));
        QVERIFY(!first.contains("RunTime/ParamNewV109/Parameter"));
        QVERIFY(second.contains("RunTime/ParamNewV109/Parameter"));
        QVERIFY(!second.contains("RunTime/ParamNewV108/Parameter"));
        QCOMPARE(m_Panel->files.at(3), (Sha256(m_Panel->files.at(4)) + "  /usr/HMI/update/Q07000PLZ112").toLatin1());
        QCOMPARE(ZipEntriesOf(QByteArray::fromBase64(m_Panel->files.at(5))).value("PrjInfo.vmt"),
                 QByteArray("changed since"));
    }

    void panelLostDuringADownload()
    {
        Open();
        QCOMPARE(Attach("tcp"), QString());
        m_Panel->silentTo = "download";
        W<QPushButton>("BtnDownload")->click();
        QTRY_VERIFY(m_Panel->received.contains("download"));
        m_PanelEnd->close();
        QTRY_VERIFY(!m_Dlg->IsBusy());
        QVERIFY(Log().contains("触摸屏已断开连接"));
        QVERIFY(!Log().contains("下载完成!"));
        QVERIFY(!W<QPushButton>("BtnDownload")->isEnabled());
        QVERIFY(W<QPushButton>("BtnClose")->isEnabled());
    }

    // ---- the dialog ----

    void closingWhileBusyIsRefused_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape key") << true;
    }

    void closingWhileBusyIsRefused()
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
        Open();
        m_Dlg->show();
        m_Dlg->SetTimeouts(2000, 2000);
        QCOMPARE(Attach("tcp"), QString());
        m_Panel->silentTo = "download";
        W<QPushButton>("BtnDownload")->click();
        QTRY_VERIFY(m_Panel->received.contains("download"));
        QVERIFY(QFile::exists(TransferFile("Q07000PLZ112")));
        tryClose();
        QVERIFY(!m_Dlg.isNull());
        QVERIFY(m_Dlg->isVisible());
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().title, QString("警告"));
        QCOMPARE(m_Ui->messages.first().text, QString("正在下载，请稍候... "));
        QTRY_VERIFY_WITH_TIMEOUT(!m_Dlg->IsBusy(), 5000);
        tryClose();
        QTRY_VERIFY(m_Dlg.isNull());
        QVERIFY(!QFileInfo::exists(g_LanDir));
    }

    void listening()
    {
        Open();
        ChooseEthernet();
        auto* listen = W<QPushButton>("BtnDownloadListen");
        QVERIFY(!W<QPushButton>("BtnDownload")->isEnabled());
        QVERIFY(!listen->isHidden() && !W<QLineEdit>("lineEditPort")->isHidden());
        QCOMPARE(W<QLineEdit>("lineEditPort")->text(), QString("1103"));
        QCOMPARE(listen->text(), QString("开启连接"));

        // a port taken by another program
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::Any, 0));
        const quint16 port = other.serverPort();
        QTcpServer probe;
        QVERIFY(!probe.listen(QHostAddress::Any, port));
        W<QLineEdit>("lineEditPort")->setText(QString::number(port));
        listen->click();
        QCOMPARE(Log(), (QStringList{"等待触摸屏连接...", probe.errorString()}));
        QCOMPARE(listen->text(), QString("开启连接"));
        other.close();

        listen->click();
        QCOMPARE(listen->text(), QString("关闭连接"));
        QCOMPARE(Log(), QStringList{"等待触摸屏连接..."});
        QTcpSocket panel;
        ScriptedPanel script(&panel);
        panel.connectToHost(QHostAddress::LocalHost, port);
        QTRY_VERIFY(W<QPushButton>("BtnDownload")->isEnabled());
        QCOMPARE(Log(), QStringList{"触摸屏连接成功, IP地址为127.0.0.1"});
        // back to USB and again to Ethernet: the panel stays connected
        W<QRadioButton>("rdoBtnUSB")->click();
        QVERIFY(listen->isHidden());
        QVERIFY(W<QPushButton>("BtnDownload")->isEnabled());
        ChooseEthernet();
        QVERIFY(W<QPushButton>("BtnDownload")->isEnabled());

        listen->click();
        QCOMPARE(listen->text(), QString("开启连接"));
        QTRY_COMPARE(Log(), (QStringList{"关闭连接", "触摸屏已断开连接"}));
        QVERIFY(!W<QPushButton>("BtnDownload")->isEnabled());
        QTRY_COMPARE(panel.state(), QAbstractSocket::UnconnectedState);
    }

    void usbWithoutOneGadget_data()
    {
        QTest::addColumn<bool>("drive");
        QTest::addColumn<bool>("gadget");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing attached") << false << false << "找不到触摸屏，无法下载文件！";
        QTest::newRow("a drive and a gadget") << true << true << "无法识别触摸屏，请重新插拔USB线！";
        QTest::newRow("a gadget that cannot be opened") << false << true << "串口打开失败";
    }
    void usbWithoutOneGadget()
    {
        QFETCH(bool, drive);
        QFETCH(bool, gadget);
        QFETCH(QString, message);
        if (drive) {
            QDir().mkpath(m_Drive);
            SetDrive(70);
        }
        if (gadget)
            qputenv("QNTOUCH_PANEL_PORT", m_App->FilePath("no-such-port").toLocal8Bit());
        Open();
        QVERIFY(Download());
        QCOMPARE(Log().last(), message);
        QVERIFY(W<QPushButton>("BtnDownload")->isEnabled());
        QVERIFY(QDir(m_Drive).isEmpty());
    }

    // ---- a panel seen as a drive ----

    void driveDownload_data()
    {
        QTest::addColumn<int>("deviceNum");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("ban");
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<int>("answer");  // to the boot-picture question
        QTest::addColumn<QString>("message");  // the log's last line
        QTest::addColumn<bool>("written");
        QTest::newRow("model 70 for a QN10100 project") << 70 << "QN10100" << false << false << int(QMessageBox::Yes)
                                                        << "触摸屏机型不匹配，无法下载文件！" << false;
        QTest::newRow("an unknown model") << 5 << "QN07000" << false << false << int(QMessageBox::Yes)
                                          << "触摸屏机型不匹配，无法下载文件！" << false;
        QTest::newRow("the upload ban") << 70 << "QN07000" << true << false << int(QMessageBox::Yes)
                                        << "触摸屏驱动版本较低，不支持禁止上传功能，请取消勾选!" << false;
        QTest::newRow("boot pictures declined") << 102 << "QN10200" << false << true << int(QMessageBox::No)
                                                << "取消下载！" << false;
        QTest::newRow("boot pictures accepted") << 101 << "QN10100" << false << true << int(QMessageBox::Yes)
                                                << "等待触摸屏重启......" << true;
        QTest::newRow("QN07000") << 70 << "QN07000" << false << false << int(QMessageBox::Yes) << "等待触摸屏重启......"
                                 << true;
    }
    void driveDownload()
    {
        QFETCH(int, deviceNum);
        QFETCH(QString, project);
        QFETCH(bool, ban);
        QFETCH(bool, pictures);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, written);
        SetProject(project, pictures);
        QDir().mkpath(m_Drive);
        SetDrive(deviceNum);
        // files of an earlier download
        WriteFileBytes(m_Drive + "/UpldPrj", "an older project");
        WriteFileBytes(m_Drive + "/Q07000PLZ112", "an older package");
        const QStringList before = QDir(m_Drive).entryList(QDir::Files);
        m_Ui->answers = {QMessageBox::StandardButton(answer)};
        Open();
        W<QCheckBox>("ckbBanUpLoad")->setChecked(ban);
        QVERIFY(Download());
        QCOMPARE(Log().last(), message);
        QCOMPARE(Progress(), 100);
        QCOMPARE(m_Ui->messages.size(), pictures ? 1 : 0);
        if (!written) {
            QCOMPARE(QDir(m_Drive).entryList(QDir::Files), before);
            QCOMPARE(FileBytes(m_Drive + "/UpldPrj"), QByteArray("an older project"));
            return;
        }
        const QStringList names = QDir(m_Drive).entryList(QDir::Files);
        QCOMPARE(QSet<QString>(names.begin(), names.end()),
                 (QSet<QString>{"Q07000PLZ112", "Q07000PLZ112_hash", "RotateAngle", "ScreenType", "UpldPrj",
                                "download", "time", "version"}));
        QCOMPARE(FileBytes(m_Drive + "/UpldPrj"), QByteArray("the saved project"));
        const QByteArray package = FileBytes(m_Drive + "/Q07000PLZ112");
        QCOMPARE(ZipEntriesOf(package).value("RunTime/Parameter"), QByteArray("pV102"));
        QCOMPARE(FileBytes(m_Drive + "/Q07000PLZ112_hash"), (Sha256(package) + "  /usr/HMI/update/Q07000PLZ112").toLatin1());
        QCOMPARE(FileBytes(m_Drive + "/ScreenType"), project.toLatin1());
        QCOMPARE(FileBytes(m_Drive + "/download"), QByteArray());
        QVERIFY(Log().contains("下载成功！"));
    }

    // A copy to the drive that fails part way (here the package cannot
    // replace what stands under its name) leaves no marker, not even the
    // one of an earlier download the panel had not taken yet: the panel
    // would install the mix of old and new files.
    void driveCopyCutOffLeavesNoMarker()
    {
        QDir().mkpath(m_Drive);
        SetDrive(70);
        WriteFileBytes(m_Drive + "/UpldPrj", "an older project");
        WriteFileBytes(m_Drive + "/download", QByteArray());
        WriteFileBytes(m_Drive + "/Q07000PLZ112/in the way", "a folder");
        Open();
        QVERIFY(Download());
        QVERIFY2(!Log().contains("下载成功！"), qPrintable(Log().join('\n')));
        QCOMPARE(Progress(), 100);
        QVERIFY(!QFileInfo::exists(m_Drive + "/download"));
    }

    // With a download key the drive gets the code of the seven files beside
    // them before the marker; without one a code left by an earlier download
    // goes, and the log says the download is not authenticated.
    void driveDownloadCarriesTheCode_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("a key") << QByteArray("drive key");
        QTest::newRow("no key") << QByteArray();
    }
    void driveDownloadCarriesTheCode()
    {
        QFETCH(QByteArray, key);
        QString error;
        QVERIFY(DownloadKey::Save(key, error));
        QDir().mkpath(m_Drive);
        SetDrive(70);
        WriteFileBytes(m_Drive + "/PackageHmac", "a code of an older download");
        Open();
        QVERIFY(Download());
        QVERIFY(Log().contains("下载成功！"));
        QCOMPARE(QFileInfo::exists(m_Drive + "/PackageHmac"), !key.isEmpty());
        QCOMPARE(Log().contains("未设置下载密钥：此次下载未经认证。"), key.isEmpty());
        if (!key.isEmpty()) {
            QByteArray list;
            for (const QString& name : QStringList{"Q07000PLZ112", "Q07000PLZ112_hash", "RotateAngle", "ScreenType",
                                                   "UpldPrj", "time", "version"})
                list += Sha256(FileBytes(m_Drive + "/" + name)).toLatin1() + "  " + name.toUtf8() + "\n";
            QCOMPARE(FileBytes(m_Drive + "/PackageHmac"),
                     QMessageAuthenticationCode::hash(list, key, QCryptographicHash::Sha256).toHex());
        }
        QVERIFY(DownloadKey::Save(QByteArray(), error));
    }

    // The drive is another machine's folder: a link left under the name of
    // any file the download writes there is replaced, and the file it
    // points to outside the drive stays as it was.
    void driveFilesAreNotWrittenThroughLinks_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"UpldPrj", "Q07000PLZ112", "Q07000PLZ112_hash", "time", "RotateAngle", "ScreenType",
                                 "version", "PackageHmac", "download"})
            QTest::newRow(name) << QString(name);
    }
    void driveFilesAreNotWrittenThroughLinks()
    {
        QFETCH(QString, name);
        QString error;
        QVERIFY(DownloadKey::Save("drive key", error));
        QDir().mkpath(m_Drive);
        SetDrive(70);
        const QString outside = m_App->FilePath("outside-the-drive");
        WriteFileBytes(outside, "a file of the user's");
        QFile::remove(m_Drive + "/" + name);
        QVERIFY(QFile::link(outside, m_Drive + "/" + name));
        Open();
        QVERIFY(Download());
        QVERIFY(DownloadKey::Save(QByteArray(), error));
        QVERIFY2(Log().contains("下载成功！"), qPrintable(Log().join('\n')));
        QCOMPARE(FileBytes(outside), QByteArray("a file of the user's"));
        QVERIFY(!QFileInfo(m_Drive + "/" + name).isSymLink());
        QVERIFY(QFileInfo(m_Drive + "/" + name).isFile());
        const QStringList names = QDir(m_Drive).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(QSet<QString>(names.begin(), names.end()),
                 (QSet<QString>{"Q07000PLZ112", "Q07000PLZ112_hash", "RotateAngle", "ScreenType", "UpldPrj",
                                "PackageHmac", "download", "time", "version"}));
    }

    // The key is stored for its owner's eyes only, shown masked, and what
    // the user leaves in the field is stored; an empty field removes it.
    void keyField()
    {
        QString error;
        QVERIFY(DownloadKey::Save("  first key\n", error));
        QCOMPARE(DownloadKey::Load(), QByteArray("first key"));
        QCOMPARE(QFileInfo(DownloadKey::FilePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                                    | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        Open();
        auto* field = W<QLineEdit>("lineEditKey");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QCOMPARE(field->text(), QString("first key"));
        QVERIFY(field->displayText() != field->text());
        field->setText(QString::fromUtf8("密钥 two"));
        emit field->editingFinished();
        QCOMPARE(DownloadKey::Load(), QString::fromUtf8("密钥 two").toUtf8());
        field->clear();
        emit field->editingFinished();
        QVERIFY(!QFileInfo::exists(DownloadKey::FilePath()));
        QVERIFY(!field->placeholderText().isEmpty());
    }

    void driveWriteFails()
    {
        QDir().mkpath(m_Drive);
        SetDrive(70);
        // a folder where the time file goes cannot be replaced by a file
        QDir().mkpath(m_Drive + "/time/inside");
        Open();
        QVERIFY(Download());
        QVERIFY2(Log().join('\n').contains("不能打开文件 " + m_Drive + "/time: \n"), qPrintable(Log().join('\n')));
        QVERIFY(!Log().contains("下载成功！"));
        QVERIFY(!QFile::exists(m_Drive + "/download"));
        // what was written before stays; nothing after it is written
        QVERIFY(QFile::exists(m_Drive + "/Q07000PLZ112_hash"));
        QVERIFY(!QFile::exists(m_Drive + "/RotateAngle"));
        QCOMPARE(Progress(), 100);
    }

    void buildFailureOpensNoDialog()
    {
        g_PrjOpened = true;
        ProjectShell::savePrj = [] { return false; };
        MainWindow::GetInstance()->on_actDownload_triggered();
        ProjectShell::savePrj = nullptr;
        g_PrjOpened = false;
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().title, QString("提示"));
        QCOMPARE(m_Ui->messages.first().text, QString("编译失败，无法生成下载文件！"));
        QVERIFY(m_Ui->execed.isEmpty());
    }
};

QTEST_MAIN(TestDownLoadDlg)
#include "tst_downloaddlg.moc"

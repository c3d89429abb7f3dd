/*
 * Runs one exchange at a time with a panel over a PanelLink, as a state machine kept in m_Mode. A
 * request goes through Begin, which needs a link set and may first wait for a serial port to
 * settle; Ask then sends a text and starts m_Timer, and OnText hands the answer to the handler for
 * the mode. Received data goes through OnData into m_Sink and is committed by Received, while
 * firmware goes out from m_Firmware. Success, failure and timeout all end in Finish, which returns
 * to Idle.
 */
#include "UploadExchange.h"

#include "EditorGlobals.h"
#include "PanelLink.h"
#include "SafeCommit.h"
#include "TransferProtocol.h"

#include <QDir>
#include <QFileInfo>

namespace {

// How long the serial port may take to write the last message before it closes.
constexpr int FlushMs = 2000;

} // namespace

UploadExchange::UploadExchange(QObject* parent)
    : QObject(parent)
    , m_QueryMs(TransferProtocol::QueryTimeoutMs)
    , m_TransferMs(TransferProtocol::TransferTimeoutMs)
{
    connect(&m_Timer, &AnswerTimer::expired, this, &UploadExchange::OnTimeout);
}

void UploadExchange::SetLink(PanelLink* link, bool serial)
{
    // Also drops the lambda connections below, since they have this object as their context.
    if (m_Link)
        m_Link->disconnect(this);
    m_Link = link;
    m_Serial = serial;
    if (!link)
        return;
    connect(link, &PanelLink::textReceived, this, &UploadExchange::OnText);
    connect(link, &PanelLink::dataReceived, this, &UploadExchange::OnData);
    connect(link, &PanelLink::dataSent, this, &UploadExchange::OnDataSent);
    connect(link, &PanelLink::sendFailed, this, [this] {
        if (m_Mode == Mode::Update)
            GiveUp(tr("数据传输错误，请重试!"));
    });
    connect(link, &PanelLink::protocolError, this, [this] {
        if (IsRunning())
            GiveUp(tr("数据传输错误，请重试!"));
    });
}

void UploadExchange::SetTimeouts(int queryMs, int transferMs, int panelIdleMs)
{
    m_QueryMs = queryMs;
    m_TransferMs = transferMs;
    m_Settling.SetPanelIdle(panelIdleMs);
}

bool UploadExchange::KeepsLog(const QString& model, const QString& driverVersion)
{
    // The versions are compared as text, character by character: "V109" is below "V110". This
    // holds for versions written with the same number of digits.
    if (model == QLatin1String("QN07000"))
        return driverVersion >= QLatin1String("V110");
    if (model == QLatin1String("QN10100"))
        return driverVersion >= QLatin1String("V105");
    return false;
}

// The mode is set before the wait, so that an Abort during it still finds an exchange to end. With
// a wait owed, run is called later by m_Settling; otherwise it runs before Begin returns.
void UploadExchange::Begin(Mode mode, std::function<void()> run)
{
    m_Mode = mode;
    m_FirstAnswer = true;
    m_Expected = 0;
    m_Link->Clear();
    if (m_Serial && SerialSettling::Owed(m_Link)) {
        const qint64 waitMs = SerialSettling::LeastWaitMs(m_Link);
        // Rounded up to whole seconds: 1000 ms shows 1, 3200 ms shows 4.
        emit info(tr("触摸屏可能仍在处理中断的操作, 等待%1秒...").arg((waitMs + 999) / 1000));
        m_Settling.Wait(m_Link, run);
        return;
    }
    run();
}

bool UploadExchange::Send(const QString& text)
{
    return m_Link && m_Link->SendText(text);
}

// The texts that count as an answer depend on m_Mode, so the new mode must be set before Ask is
// called. An update expects "start", "ready" and "finish" itself and cannot treat them as late.
PanelLink::Replies UploadExchange::Awaited() const
{
    PanelLink::Replies replies;
    replies.words = QStringList{QStringLiteral("error"), QStringLiteral("0"), QStringLiteral("empty"),
                                QStringLiteral("prohibit")};
    switch (m_Mode) {
    case Mode::Upload:
    case Mode::Log:
        replies.size = true;
        replies.words << QStringLiteral("close");
        break;
    case Mode::Update:
        replies.words << QStringLiteral("start") << QStringLiteral("ready") << QStringLiteral("finish");
        break;
    default:
        replies.anyText = true;   // versions, a model text
        break;
    }
    // what a panel answers late to an exchange given up earlier is no
    // size, version or model text
    if (m_Mode != Mode::Update)
        replies.late = SerialSettling::LateAnswers();
    return replies;
}

bool UploadExchange::Ask(const QString& text, int timeoutMs)
{
    if (!m_Link || !m_Link->SendText(text, Awaited()))
        return false;
    m_Timer.Start(m_Link, timeoutMs);
    return true;
}

void UploadExchange::Flush()
{
    QIODevice* device = m_Link ? m_Link->Device() : nullptr;
    if (m_Serial && device && device->bytesToWrite() > 0)
        device->waitForBytesWritten(FlushMs);
}

void UploadExchange::Fail(const QString& line)
{
    emit info(line);
    Finish();
}

// On the serial link the port is first marked as owing a wait before the next exchange. This must
// precede Fail, because Finish sets the mode to Idle and the exchange would no longer count as
// running.
void UploadExchange::GiveUp(const QString& line)
{
    if (m_Serial && m_Link && IsRunning())
        m_Settling.GaveUp(m_Link);
    Fail(line);
}

// Can be called with nothing running: finished is emitted only if an exchange was under way, and
// after the mode is Idle, so that a slot finds it over.
void UploadExchange::Finish()
{
    m_Timer.Stop();
    m_Settling.Cancel();
    if (m_Link) {
        // The link may still be reading from m_Firmware, so it is stopped before the file closes
        // below.
        m_Link->StopSending();
        m_Link->Clear();
    }
    // A reception that did not complete leaves no file behind.
    m_Sink.reset();
    m_Firmware.close();
    const bool wasRunning = IsRunning();
    m_Mode = Mode::Idle;
    if (wasRunning)
        emit finished();
}

void UploadExchange::Abort()
{
    Finish();
}

void UploadExchange::ReadVersions()
{
    Begin(Mode::Versions, [this] {
        if (m_Serial)
            emit info(tr("发送获取版本命令"));
        if (!Ask(QStringLiteral("GetVersion"), m_QueryMs))
            GiveUp(tr("发送指令失败,请重试!"));
    });
}

void UploadExchange::UploadProject(const QString& path)
{
    Begin(Mode::Upload, [this, path] {
        const QString folder = QFileInfo(path).absolutePath();
        // The whole folder of path is deleted with everything in it, so path must name a file in a
        // folder kept for uploads alone.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        m_Sink.reset(new QSaveFile(path));
        if (!m_Sink->open(QIODevice::WriteOnly)) {
            Fail(tr("打开上传文件失败!"));
            return;
        }
        if (m_Serial)
            emit info(tr("发送上传指令"));
        if (!Ask(QStringLiteral("upload"), m_QueryMs))
            GiveUp(tr("发送指令失败,请重试!"));
    });
}

void UploadExchange::UpdateFirmware(const QString& path, const QString& suffix)
{
    // Only the name is set here; OnUpdateReply opens the file once the panel has answered "start".
    m_Firmware.setFileName(path);
    m_Suffix = suffix;
    Begin(Mode::Update, [this] {
        if (m_Serial)
            emit info(tr("正在进行更新底层，请稍候..."));
        if (!Ask(QStringLiteral("update_HMI-") + m_Suffix, m_QueryMs))
            GiveUp(tr("发送指令失败,请重试!"));
    });
}

// No answer is awaited: no timer starts, OnText ignores texts in this mode, and the exchange ends
// right after the attempt to send.
void UploadExchange::Calibrate(int orientation)
{
    const QString command = QStringLiteral("ts_calibrate-") + QString::number(orientation);
    Begin(Mode::Calibrate, [this, command] {
        if (!m_Serial) {
            emit info(tr("向触摸屏发送校准指令....."), true);
            if (Send(command))
                emit info(tr("校准指令发送完成....."), true);
            else
                emit info(tr("发送指令失败,请重试!"));
            Finish();
            return;
        }
        emit info(tr("发送校准命令"));
        const bool sent = Send(command);
        Flush();
        QIODevice* device = m_Link->Device();
        if (sent && device && device->bytesToWrite() == 0)
            emit info(tr("指令发送完毕,请等待触摸屏校准"));
        else
            emit info(tr("发送指令失败,请重试!"));
        Finish();
    });
}

void UploadExchange::OnTimeout()
{
    // Over Ethernet a panel that never answers a version read or an update
    // request is told in a box; any later silence, and every silence on the
    // serial link, in the info pane.
    const bool box = !m_Serial && m_FirstAnswer && (m_Mode == Mode::Versions || m_Mode == Mode::Update);
    if (box) {
        Finish();
        emit notice(tr("局域网传输超时！"));
        return;
    }
    GiveUp(tr("请求超时, 请重试"));
}

void UploadExchange::OnText(const QString& text)
{
    if (!IsRunning() || m_Mode == Mode::Calibrate)
        return;
    // The timer is stopped for any text, so each path that goes on waiting has to start it again,
    // through Ask or directly.
    m_Timer.Stop();
    if (text == QLatin1String("error") || text == QLatin1String("0")) {
        Fail(m_Serial ? tr("数据传输错误，请重试!") : tr("上传错误，请重试!"));
        return;
    }
    if (text == QLatin1String("empty")) {
        // A panel without a log answers the model check or the log request
        // so: the version read has succeeded, and no project was asked for.
        if (m_Mode == Mode::ModelCheck || m_Mode == Mode::Log)
            Finish();
        else
            Fail(tr("无工程可上传！"));
        return;
    }
    if (text == QLatin1String("prohibit")) {
        Fail(tr("此工程禁止上传！"));
        return;
    }
    m_FirstAnswer = false;
    switch (m_Mode) {
    case Mode::Versions:
        OnVersions(text);
        break;
    case Mode::ModelCheck:
        OnModel(text);
        break;
    case Mode::Upload:
    case Mode::Log:
        OnSize(text);
        break;
    case Mode::Update:
        OnUpdateReply(text);
        break;
    default:
        break;
    }
}

void UploadExchange::OnVersions(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // At least three fields are needed, as in "a,b,c"; the third is kept for KeepsLog on the
    // serial link, and further ones are ignored.
    if (parts.size() < 3) {
        Fail(m_Serial ? tr("获取版本信息失败") : tr("读取版本失败!"));
        return;
    }
    emit versionsRead(parts.at(0), parts.at(1), parts.at(2));
    emit info(tr("读取版本成功!"));
    if (!m_Serial) {
        Send(QStringLiteral("version_ok"));
        Finish();
        return;
    }
    m_Driver = parts.at(2);
    // Over serial the read goes on to look for a log. The versions are already reported, so a
    // failure to ask here ends the exchange without an error line.
    m_Mode = Mode::ModelCheck;
    if (!Ask(QStringLiteral("CheckVersion"), m_QueryMs))
        Finish();
}

void UploadExchange::OnModel(const QString& text)
{
    // The part before the first '-': "QN07000-A" gives "QN07000", and a text without '-' is taken
    // whole.
    const QString model = text.section(QLatin1Char('-'), 0, 0);
    if (!KeepsLog(model, m_Driver)) {
        Finish();
        return;
    }
    m_Mode = Mode::Log;
    if (!Ask(QStringLiteral("UploadLog"), m_QueryMs))
        Finish();
}

void UploadExchange::OnSize(const QString& text)
{
    // A project keeps waiting past a stray "close"; the log ends at it.
    if (text == QLatin1String("close")) {
        if (m_Mode == Mode::Log)
            Finish();
        else
            m_Timer.Start(m_Link, m_QueryMs);
        return;
    }
    const qint64 size = PanelLink::ParseSize(text);
    if (size <= 0 || size > MaxReceiveSize) {
        GiveUp(tr("上传错误，请重试!"));
        return;
    }
    if (m_Mode == Mode::Log) {
        // The log's file is opened only once a valid size has come; an earlier OperationLog stays
        // until the commit in Received.
        m_Sink.reset(new QSaveFile(g_AppDir + QStringLiteral("/OperationLog")));
        if (!m_Sink->open(QIODevice::WriteOnly)) {
            Fail(tr("不能打开文件 %1: \n%2").arg(m_Sink->fileName(), m_Sink->errorString()));
            return;
        }
    }
    m_Expected = size;
    // Set before "ready" goes out, because the panel may begin sending data as soon as it gets
    // that text.
    m_Link->ExpectData(size);
    if (!Ask(QStringLiteral("ready"), m_TransferMs)) {
        GiveUp(tr("发送指令失败,请重试!"));
        return;
    }
    if (m_Mode == Mode::Upload)
        emit info(tr("准备接收上传文件"));
}

void UploadExchange::OnData(const QByteArray& block, bool last)
{
    // Finish resets m_Sink, so a block that arrives after the end is dropped.
    if (!m_Sink || (m_Mode != Mode::Upload && m_Mode != Mode::Log))
        return;
    if (m_Sink->write(block) != block.size()) {
        GiveUp(tr("不能打开文件 %1: \n%2").arg(m_Sink->fileName(), m_Sink->errorString()));
        return;
    }
    if (!last) {
        // Each block starts the wait again, so m_TransferMs limits the pause between blocks, not
        // the whole transfer.
        m_Timer.Start(m_Link, m_TransferMs);
        return;
    }
    Received();
}

void UploadExchange::Received()
{
    m_Timer.Stop();
    const QString path = m_Sink->fileName();
    const bool written = SafeCommit::Commit(*m_Sink);
    const QString error = m_Sink->errorString();
    m_Sink.reset();
    if (!written) {
        Fail(tr("不能打开文件 %1: \n%2").arg(path, error));
        return;
    }
    // Sent only after the commit succeeded, so that the panel is not told "finish" for a file that
    // could not be stored.
    Send(QStringLiteral("finish"));
    Flush();
    const bool project = m_Mode == Mode::Upload;
    // The dialog's handler may open a project (and a box): the exchange is
    // over before it runs.
    Finish();
    if (project)
        emit projectReceived(path);
}

// "start" is answered with the file's size, "ready" with its data, and "finish" ends the update. A
// "ready" or "finish" that comes before the file is open falls to the last branch and only
// restarts the wait.
void UploadExchange::OnUpdateReply(const QString& text)
{
    if (text == QLatin1String("start")) {
        if (!m_Firmware.open(QIODevice::ReadOnly)) {
            Fail(tr("打开底层文件失败!"));
            return;
        }
        if (!Ask(QString::number(m_Firmware.size()), m_QueryMs))
            GiveUp(tr("发送指令失败,请重试!"));
    } else if (text == QLatin1String("ready") && m_Firmware.isOpen()) {
        emit info(tr("正在传输文件..."));
        m_Timer.Start(m_Link, m_TransferMs);
        if (!m_Link->SendData(&m_Firmware, m_Firmware.size()))
            GiveUp(tr("数据传输错误，请重试!"));
    } else if (text == QLatin1String("finish") && m_Firmware.isOpen()) {
        emit info(tr("文件传输完成,请等待触摸屏更新底层"));
        Finish();
    } else {
        // Another text is no answer: keep waiting for one.
        m_Timer.Start(m_Link, m_QueryMs);
    }
}

void UploadExchange::OnDataSent(qint64 sent, qint64 total)
{
    // Each piece taken by the link starts the wait again; after the last the
    // panel has the same time to answer "finish".
    if (m_Mode == Mode::Update && sent <= total)
        m_Timer.Start(m_Link, m_TransferMs);
}

#include "DownloadExchange.h"

#include "DownloadAuth.h"
#include "DownloadFiles.h"
#include "DownloadKey.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "PanelLink.h"
#include "TransferProtocol.h"
#include "UiService.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// The progress bar: the link and the panel's names up to 10, packing up to
// 35, the files made at 40, the bytes sent up to 99.
constexpr int LinkedPercent = 10;
constexpr int PackedPercent = 35;
constexpr int FilesPercent = 40;
constexpr int SentPercent = 99;

int Between(int from, int to, qint64 done, qint64 total)
{
    return total <= 0 ? to : from + int((to - from) * done / total);
}

bool UsesExternalPictures()
{
    return g_HMI->hmiConfig->hmiStart.externalPictures;
}

// What the panel may answer at a step of the download: the step's own word,
// or for the version queries any text, and the refusals that end it.
PanelLink::Replies StepReplies(const char* word)
{
    PanelLink::Replies replies;
    replies.words = QStringList{QStringLiteral("error"), QStringLiteral("empty"), QStringLiteral("downloading")};
    if (word)
        replies.words << QLatin1String(word);
    else
        replies.anyText = true;
    return replies;
}

} // namespace

DownloadExchange::DownloadExchange(DownloadFiles* files, QWidget* owner)
    : QObject(owner), m_Files(files), m_Owner(owner), m_QueryMs(TransferProtocol::QueryTimeoutMs),
      m_TransferMs(TransferProtocol::TransferTimeoutMs)
{
    connect(&m_Timer, &AnswerTimer::expired, this, [this] {
        // A panel from before codes does not answer one: it installs unchecked.
        if (m_Step == Step::Code) {
            emit warning(DownloadKey::PanelWithoutKey());
            StartFiles();
            return;
        }
        FailUnsettled(tr("请求超时，请重试!"));
    });
}

void DownloadExchange::SetTimeouts(int queryMs, int transferMs, int panelIdleMs)
{
    m_QueryMs = queryMs;
    m_TransferMs = transferMs;
    m_Settling.SetPanelIdle(panelIdleMs);
}

bool DownloadExchange::CanBanUpload(const QString& model, const QString& driverVersion)
{
    if (model == QLatin1String("QN07000"))
        return driverVersion >= QLatin1String("V108");
    if (model == QLatin1String("QN10100"))
        return driverVersion >= QLatin1String("V103");
    return model != QLatin1String("QN10200");
}

bool DownloadExchange::ShowsExternalPictures(const QString& model, const QString& driverVersion)
{
    int number = 0;
    DownloadFiles::VersionNumber(driverVersion, number);
    if (model == QLatin1String("QN07000"))
        return number > 108;
    if (model == QLatin1String("QN10100"))
        return number > 103;
    return model != QLatin1String("QN10200");
}

bool DownloadExchange::CheckDriver(QWidget* parent, const QString& model, const QString& driverVersion,
                                   bool banUpload, bool externalPictures, QString& message)
{
    if (banUpload && !CanBanUpload(model, driverVersion)) {
        message = tr("触摸屏驱动版本较低，不支持禁止上传功能，请取消勾选!");
        return false;
    }
    if (externalPictures && !ShowsExternalPictures(model, driverVersion)
        && UiService::Question(parent, tr("警告"),
                               tr("当前触摸屏驱动版本%1不支持外部开机图片功能！是否继续下载？").arg(driverVersion))
               != QMessageBox::Yes) {
        message = tr("取消下载！");
        return false;
    }
    return true;
}

void DownloadExchange::Start(PanelLink* link, bool overSerial, bool banUpload)
{
    m_Link = link;
    m_OverSerial = overSerial;
    m_BanUpload = banUpload;
    m_Step = Step::CheckVersion;
    m_Unsettled = false;
    ++m_Run;
    // bytes of an earlier, abandoned exchange are no answer to this one
    link->Clear();
    connect(link, &PanelLink::textReceived, this, &DownloadExchange::OnText);
    connect(link, &PanelLink::dataSent, this, &DownloadExchange::OnDataSent);
    connect(link, &PanelLink::sendFailed, this, [this] { FailUnsettled(tr("发送指令失败,请重试!")); });
    connect(link, &PanelLink::protocolError, this, [this] { FailUnsettled(tr("下载错误, 请重试!")); });
    emit progress(LinkedPercent);
    if (overSerial && SerialSettling::Owed(link)) {
        const qint64 waitMs = SerialSettling::LeastWaitMs(link);
        emit message(tr("触摸屏可能仍在接收中断的下载, 等待%1秒...").arg((waitMs + 999) / 1000));
        m_Step = Step::Settling;
        m_Settling.Wait(link, [this] { AskVersion(); });
        return;
    }
    AskVersion();
}

void DownloadExchange::AskVersion()
{
    // what the panel said meanwhile belongs to the abandoned exchange
    if (m_Link)
        m_Link->Clear();
    emit message(tr("正在检测触摸屏型号和版本..."));
    Send(QStringLiteral("CheckVersion"), Step::CheckVersion, m_QueryMs);
}

void DownloadExchange::Abort(const QString& message)
{
    if (!IsRunning())
        return;
    if (!message.isEmpty())
        emit this->message(message);
    End(false);
}

bool DownloadExchange::Send(const QString& text, Step next, int timeoutMs)
{
    if (!m_Link || !m_Link->SendText(text, Awaited(next))) {
        FailUnsettled(tr("发送指令失败,请重试!"));
        return false;
    }
    m_Step = next;
    m_Timer.Start(m_Link, timeoutMs);
    return true;
}

void DownloadExchange::Fail(const QString& message)
{
    if (!IsRunning())
        return;
    if (!message.isEmpty())
        emit this->message(message);
    // In the middle of a file the panel would count "stop" as data; it drops
    // the partial download by itself when the bytes stop coming.
    if (m_Step != Step::Finish || m_FileSent >= m_FileSize)
        SendStop();
    End(false);
}

void DownloadExchange::FailUnsettled(const QString& message)
{
    if (IsRunning()) {
        m_Unsettled = true;
        if (m_OverSerial && m_Link)
            m_Settling.GaveUp(m_Link);
    }
    Fail(message);
}

PanelLink::Replies DownloadExchange::Awaited(Step step)
{
    switch (step) {
    case Step::Start:
        return StepReplies("start");
    case Step::Ready:
        return StepReplies("ready");
    case Step::Finish: {
        PanelLink::Replies replies = StepReplies("finish");
        replies.words << QLatin1String(DownloadAuth::Refused);
        return replies;
    }
    case Step::Code: {
        PanelLink::Replies replies = StepReplies("ready");
        replies.words << QLatin1String(DownloadAuth::NotAuthenticated) << QLatin1String(DownloadAuth::Refused);
        return replies;
    }
    default: {
        // a late answer to a download given up earlier is no version text
        PanelLink::Replies replies = StepReplies(nullptr);
        replies.late = SerialSettling::LateAnswers();
        return replies;
    }
    }
}

void DownloadExchange::SendStop()
{
    // A serial port sends only from the event loop: the text is given the
    // time to leave before the port may be closed.
    if (m_Link && m_Link->SendText(QStringLiteral("stop")) && m_Link->Device()->bytesToWrite() > 0)
        m_Link->Device()->waitForBytesWritten(2000);
}

void DownloadExchange::End(bool ok)
{
    m_Timer.Stop();
    m_Settling.Cancel();
    ++m_Run;
    if (m_Link) {
        m_Link->StopSending();
        m_Link->disconnect(this);
    }
    m_Link = nullptr;
    m_File.close();
    m_Step = Step::Idle;
    m_Index = 0;
    emit progress(100);
    emit finished(ok);
}

void DownloadExchange::OnText(const QString& text)
{
    if (m_Step == Step::Idle || m_Step == Step::Preparing || m_Step == Step::Settling)
        return;
    // The panel ended the download itself.
    if (text == QLatin1String("error") || text == QLatin1String("empty")) {
        Abort(tr("下载错误, 请重试!"));
        return;
    }
    if (text == QLatin1String("downloading")) {
        Abort(tr("触摸屏解压重启中, 请勿重复下载!"));
        return;
    }
    // The panel's key differs from the editor's, or the editor has none.
    if (text == QLatin1String(DownloadAuth::Refused)) {
        emit warning(tr("触摸屏拒绝了下载：下载密钥与触摸屏的不符，触摸屏上的工程未改变。"));
        Abort(QString());
        return;
    }
    switch (m_Step) {
    case Step::CheckVersion:
        CheckVersionReply(text);
        break;
    case Step::GetVersion:
        GetVersionReply(text);
        break;
    case Step::Code:
        CodeReply(text);
        break;
    case Step::Start:
        if (text == QLatin1String("start"))
            SendSize();
        break;
    case Step::Ready:
        if (text == QLatin1String("ready"))
            SendFile();
        break;
    case Step::Finish:
        if (text == QLatin1String("finish"))
            FileDone();
        break;
    default:
        break;   // an answer nobody asked for waits out the time-out
    }
}

void DownloadExchange::CheckVersionReply(const QString& reply)
{
    const QStringList parts = reply.split(QLatin1Char('-'));
    m_PanelModel = parts.first();
    if (m_PanelModel != g_HMI->hmiParam->model) {
        emit message(m_OverSerial ? tr("触摸屏机型不匹配, 无法下载组态工程!") : tr("触摸屏机型不匹配, 无法下载文件!"));
        Fail(tr("机型为%1").arg(m_PanelModel));
        return;
    }
    const QString version = parts.last();
    if (version == QLatin1String("V109"))
        emit message(m_OverSerial ? tr("触摸屏版本一致") : tr("触摸屏版本一致!"));
    else
        emit message(tr("触摸屏版本为%1, 组态工程可能会出现兼容性问题!").arg(version));
    m_PackageVersion = version.left(4);
    Send(QStringLiteral("GetVersion"), Step::GetVersion, m_QueryMs);
}

void DownloadExchange::GetVersionReply(const QString& reply)
{
    const QStringList parts = reply.split(QLatin1Char(','));
    if (parts.size() != 3) {
        Fail(tr("获取版本信息失败！"));
        return;
    }
    m_DriverVersion = parts.at(2);
    // no answer is awaited while the user is asked and the files are made
    m_Step = Step::Preparing;
    m_Timer.Stop();
    const quint32 run = m_Run;
    QString refusal;
    const bool passed =
        CheckDriver(m_Owner, m_PanelModel, m_DriverVersion, m_BanUpload, UsesExternalPictures(), refusal);
    if (run != m_Run)
        return;   // the link went while the question was open
    if (!passed) {
        Fail(refusal);
        return;
    }
    if (!PrepareFiles())
        return;
    SendCode();
}

void DownloadExchange::SendCode()
{
    // Without a key the prefix goes alone: the panel says whether it has one.
    const QByteArray key = DownloadKey::Load();
    QByteArray code;
    if (!key.isEmpty() && !m_Files->Code(key, code)) {
        Fail(tr("制作组态工程失败!"));
        return;
    }
    Send(QLatin1String(DownloadAuth::CodePrefix) + QString::fromLatin1(code), Step::Code, m_QueryMs);
}

void DownloadExchange::CodeReply(const QString& reply)
{
    if (reply == QLatin1String(DownloadAuth::NotAuthenticated))
        emit warning(DownloadKey::PanelWithoutKey());
    else if (reply != QLatin1String("ready"))
        return;   // an answer nobody asked for waits out the time-out
    StartFiles();
}

void DownloadExchange::StartFiles()
{
    emit message(tr("正在下载组态工程..."));
    m_Index = 0;
    m_BytesDone = 0;
    m_BytesTotal = m_Files->TotalSize();
    Send(QLatin1String(m_BanUpload ? "download-0" : "download"), Step::Start, m_QueryMs);
}

bool DownloadExchange::PrepareFiles()
{
    emit message(tr("正在制作组态工程..."));
    const quint32 run = m_Run;
    m_Owner->setCursor(Qt::WaitCursor);
    QString error;
    const bool packed = m_Files->PackRunTime(m_PackageVersion, [this](qint64 done, qint64 total) {
        emit progress(Between(LinkedPercent, PackedPercent, done, total));
        // the bar and the log repaint; the user's clicks wait
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }, error);
    const bool made = packed && run == m_Run && m_Files->MakeDownloadFiles(false, error);
    m_Owner->unsetCursor();
    if (run != m_Run)
        return false;   // the link went while packing
    if (!made) {
        if (!error.isEmpty())
            emit message(error);
        Fail(tr("制作组态工程失败!"));
        return false;
    }
    emit progress(FilesPercent);
    QStringList log;
    if (!m_Files->CheckCapacity(m_PanelModel, m_DriverVersion, UsesExternalPictures(), log)) {
        for (const QString& line : log)
            emit message(line);
        Fail(QString());
        return false;
    }
    return true;
}

void DownloadExchange::SendSize()
{
    m_File.setFileName(m_Files->FilePath(m_Index));
    if (!m_File.open(QIODevice::ReadOnly)) {
        Fail(DownloadFiles::FileError(m_File.fileName(), m_File.errorString()));
        return;
    }
    m_FileSize = m_File.size();
    m_FileSent = 0;
    Send(QString::number(m_FileSize), Step::Ready, m_QueryMs);
}

void DownloadExchange::SendFile()
{
    m_Step = Step::Finish;
    m_Link->Expect(Awaited(Step::Finish));
    m_Timer.Start(m_Link, m_TransferMs);
    if (!m_Link->SendData(&m_File, m_FileSize))
        FailUnsettled(tr("发送指令失败,请重试!"));
}

void DownloadExchange::OnDataSent(qint64 sent, qint64 /*total*/)
{
    if (m_Step != Step::Finish)
        return;
    m_FileSent = sent;
    emit progress(Between(FilesPercent, SentPercent, m_BytesDone + sent, m_BytesTotal));
    // the time-out covers a pause in sending, then the wait for "finish"
    m_Timer.Start(m_Link, m_TransferMs);
}

void DownloadExchange::FileDone()
{
    m_File.close();
    m_BytesDone += m_FileSize;
    if (++m_Index < TransferProtocol::PackageFileCount) {
        Send(QStringLiteral("download"), Step::Start, m_QueryMs);
        return;
    }
    SendStop();
    emit message(tr("下载完成!"));
    emit message(tr("等待触摸屏重启..."));
    End(true);
}

#include "DriveExchange.h"

#include "PanelDrive.h"
#include "TransferProtocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int PollMs = 200;

} // namespace

DriveExchange::DriveExchange(QObject* parent)
    : QObject(parent)
    , m_QueryMs(TransferProtocol::QueryTimeoutMs)
    , m_TransferMs(TransferProtocol::TransferTimeoutMs)
{
    m_Poll.setInterval(PollMs);
    m_Deadline.setSingleShot(true);
    connect(&m_Poll, &QTimer::timeout, this, &DriveExchange::OnPoll);
    connect(&m_Deadline, &QTimer::timeout, this, [this] {
        const Mode mode = m_Mode;
        Finish();
        emit info(mode == Mode::Upload ? tr("上传失败：上传超时！") : tr("读取版本失败: 上传超时!"));
        emit finished();
    });
}

void DriveExchange::SetTimeouts(int queryMs, int transferMs)
{
    m_QueryMs = queryMs;
    m_TransferMs = transferMs;
}

bool DriveExchange::WriteRequest(const QString& name, const QByteArray& content, QString& error)
{
    const QString path = PanelDrive::FilePath(name);
    QString reason;
    if (PanelDrive::WriteFile(path, content, reason))
        return true;
    error = tr("不能打开文件 %1: \n%2").arg(path, reason);
    return false;
}

void DriveExchange::Wait(Mode mode, int timeoutMs)
{
    m_Mode = mode;
    m_LastSize = -1;
    m_Deadline.start(timeoutMs);
    m_Poll.start();
}

void DriveExchange::Finish()
{
    m_Poll.stop();
    m_Deadline.stop();
    m_Mode = Mode::Idle;
}

void DriveExchange::Abort()
{
    Finish();
}

void DriveExchange::UploadProject(const QString& localCopy)
{
    m_LocalCopy = localCopy;
    emit info(tr("准备接收上传文件"));
    QString error;
    if (!WriteRequest(TransferProtocol::DriveUploadRequest, {}, error)) {
        emit info(error);
        emit finished();
        return;
    }
    Wait(Mode::Upload, m_TransferMs);
}

void DriveExchange::ReadVersions()
{
    QString error;
    if (!WriteRequest(TransferProtocol::DriveVersionRequest, {}, error)) {
        emit info(tr("发送指令失败!"));
        emit finished();
        return;
    }
    Wait(Mode::Versions, m_QueryMs);
}

void DriveExchange::UpdateFirmware(const QString& path)
{
    const QString target = PanelDrive::FilePath(QFileInfo(path).fileName());
    // A copy from an earlier update may be stale or cut short: it is replaced.
    QFile::remove(target);
    if (!QFile::copy(path, target)) {
        QFile::remove(target);
        emit info(tr("文件传输失败, 不能更新底层"));
        emit finished();
        return;
    }
    QString error;
    emit info(WriteRequest(TransferProtocol::DriveUpdateRequest, {}, error) ? tr("指令发送完毕，请等待触摸屏更新")
                                                                             : tr("发送指令失败!"));
    emit finished();
}

void DriveExchange::Calibrate(int orientation)
{
    emit info(tr("进行屏幕校准"));
    emit info(tr("发送校准命令"));
    QString error;
    emit info(WriteRequest(TransferProtocol::DriveCalibrateRequest, QByteArray::number(orientation), error)
                  ? tr("指令发送完毕,请等待触摸屏校准")
                  : error);
    emit finished();
}

void DriveExchange::OnPoll()
{
    if (!PanelDrive::IsPresent())
        return;
    if (m_Mode == Mode::Upload)
        PollUpload();
    else if (m_Mode == Mode::Versions)
        PollVersions();
}

void DriveExchange::PollUpload()
{
    const QString prohibit = PanelDrive::FilePath(TransferProtocol::DriveProhibitAnswer);
    if (QFile::exists(prohibit)) {
        QFile::remove(prohibit);
        Finish();
        emit info(tr("此工程禁止上传！"));
        emit finished();
        return;
    }
    const QFileInfo copy(PanelDrive::FilePath(QStringLiteral("UpldPrj")));
    // The panel writes its copy as a plain file; anything else under the
    // name (a link that may point off the drive) is not read.
    if (copy.isSymLink() || (copy.exists() && !copy.isFile())) {
        Finish();
        QFile::remove(copy.filePath());
        emit info(tr("打开上传文件失败！"));
        emit info(tr("上传失败！"));
        emit finished();
        return;
    }
    if (!copy.exists()) {
        m_LastSize = -1;
        return;
    }
    // A panel still writing the copy makes it grow: it is taken once its size
    // has stood still for a poll, and every growth starts the wait again.
    const qint64 size = copy.size();
    if (size != m_LastSize) {
        m_LastSize = size;
        m_Deadline.start(m_TransferMs);
        return;
    }
    Finish();
    QString reason;
    const bool taken = PanelDrive::CopyOff(copy.filePath(), m_LocalCopy, reason);
    QFile::remove(copy.filePath());
    if (!taken) {
        emit info(tr("打开上传文件失败！"));
        emit info(tr("上传失败！"));
    } else {
        emit projectReceived(m_LocalCopy);
    }
    emit finished();
}

void DriveExchange::PollVersions()
{
    const QString marker = TransferProtocol::DriveVersionAnswer;
    const QStringList answers =
        QDir(PanelDrive::FilePath(QString())).entryList({QLatin1Char('*') + marker + QLatin1Char('*')},
                                                        QDir::Files | QDir::Hidden, QDir::Name);
    if (answers.isEmpty())
        return;
    Finish();
    const QString answer = answers.first();
    QFile::remove(PanelDrive::FilePath(answer));
    const QStringList parts = answer.split(QLatin1Char('-'));
    if (parts.size() < 4) {
        emit info(tr("读取版本失败"));
    } else {
        emit versionsRead(parts.at(1), parts.at(2), parts.at(3));
        emit info(tr("读取版本成功!"));
    }
    emit finished();
}

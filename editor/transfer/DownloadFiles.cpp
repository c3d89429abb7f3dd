#include "DownloadFiles.h"

#include "DownloadAuth.h"
#include "DownloadKey.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MacroPlaceVersions.h"
#include "PanelDrive.h"
#include "QNProject.h"
#include "RunTimePackage.h"
#include "TransferProtocol.h"
#include "Utility.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QString RunTimeName = QStringLiteral("RunTime");

constexpr qint64 SmallPanelBytes = 15 * 1024 * 1024;
constexpr qint64 LargePanelBytes = 30 * 1024 * 1024;
// The panel's file system takes room in blocks of this size.
constexpr qint64 PanelBlock = 2048;

// The order a panel drive's firmware reads the files in (positions of the
// transfer order).
constexpr int DriveOrder[TransferProtocol::PackageFileCount] = {5, 4, 3, 1, 0, 6, 2};

} // namespace

DownloadFiles::DownloadFiles(const QString& folder, const QString& makeDir)
    : m_Folder(folder), m_MakeDir(makeDir)
{
}

bool DownloadFiles::VersionNumber(const QString& version, int& number)
{
    bool ok = false;
    number = version.mid(1, 3).toInt(&ok);
    return ok;
}

QString DownloadFiles::FileError(const QString& path, const QString& reason)
{
    return tr("不能打开文件 %1: \n%2").arg(path, reason);
}

QString DownloadFiles::FileName(int index)
{
    return QString::fromLatin1(TransferProtocol::PackageFiles[index]);
}

QString DownloadFiles::FilePath(int index) const
{
    return m_Folder + QLatin1Char('/') + FileName(index);
}

qint64 DownloadFiles::TotalSize() const
{
    qint64 total = 0;
    for (int i = 0; i < TransferProtocol::PackageFileCount; ++i)
        total += QFileInfo(FilePath(i)).size();
    return total;
}

bool DownloadFiles::PackRunTime(const QString& version, const ProjectZip::Progress& progress, QString& error)
{
    m_Version = version;
    QDir(m_Folder).removeRecursively();
    error = MacroPlaceVersions::Refusal(m_MakeDir, version);
    if (!error.isEmpty())
        return false;
    // a file left over that cannot be removed would be sent with the new ones
    if (QFileInfo::exists(m_Folder) || !QDir().mkpath(m_Folder))
        return false;
    return RunTimePackage::MakeForVersion(m_MakeDir, FilePath(TransferProtocol::PackageIndex), version, progress);
}

bool DownloadFiles::MakeDownloadFiles(bool plainProjectCopy, QString& error)
{
    const QString upload = FilePath(5);
    if (plainProjectCopy) {
        if (!ReplaceFile(g_CurPrjPath, upload, error))
            return false;
    } else if (!QNProject::SaveUploadCopy(upload)) {
        return false;   // the copy reports its own failure in the output window
    }
    const QString package = FilePath(TransferProtocol::PackageIndex);
    const QString checksum = ChecksumLine(package);
    if (checksum.isEmpty()) {
        QFile file(package);
        file.open(QIODevice::ReadOnly);
        error = FileError(package, file.errorString());
        return false;
    }
    const HMIParam* panel = g_HMI->hmiParam;
    const QByteArray texts[] = {
        checksum.toLatin1(),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1(),
        QByteArray::number(panel->orientation != 0 ? 90 : 0),
        panel->model.toLatin1(),
        g_AppVersion.toLatin1(),
    };
    const int files[] = {TransferProtocol::HashIndex, 1, 0, 6, 2};
    for (int i = 0; i < 5; ++i) {
        if (!WriteText(FilePath(files[i]), texts[i], error))
            return false;
    }
    return true;
}

QString DownloadFiles::ChecksumLine(const QString& packagePath)
{
    const QString digest = Utility::GetFileHash(packagePath);
    if (digest.isEmpty())
        return QString();
    return digest + QLatin1String(TransferProtocol::HashSeparator) + QLatin1String(TransferProtocol::HashPath);
}

bool DownloadFiles::WriteText(const QString& path, const QByteArray& text, QString& error)
{
    // the same way for the download folder and the panel drive
    QString reason;
    if (PanelDrive::WriteFile(path, text, reason))
        return true;
    error = FileError(path, reason);
    return false;
}

bool DownloadFiles::ReplaceFile(const QString& source, const QString& target, QString& error)
{
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    QFile from(source);
    if (!from.copy(temporary)) {
        error = FileError(target, from.errorString());
        QFile::remove(temporary);
        return false;
    }
    QFile old(target);
    if (old.exists() && !old.remove()) {
        error = FileError(target, old.errorString());
        QFile::remove(temporary);
        return false;
    }
    QFile copy(temporary);
    if (!copy.rename(target)) {
        error = FileError(target, copy.errorString());
        return false;
    }
    return true;
}

bool DownloadFiles::Code(const QByteArray& key, QByteArray& code) const
{
    QList<QPair<QString, QString>> files;
    for (int i = 0; i < TransferProtocol::PackageFileCount; ++i)
        files.append({FileName(i), FilePath(i)});
    QByteArray list;
    if (!DownloadKey::DigestList(files, list))
        return false;
    code = DownloadKey::Code(key, list);
    return true;
}

bool DownloadFiles::CopyToDrive(const QString& drive, const QByteArray& code, const std::function<void(int)>& step,
                                QString& error) const
{
    // The marker of an earlier download the panel has not taken yet goes
    // first: a copy cut off part way must not stand beside it, or the panel
    // would install a mix of the two downloads.
    const QString markerPath = drive + QLatin1Char('/') + QLatin1String(TransferProtocol::DriveDownloadMarker);
    const QFileInfo marker(markerPath);
    if ((marker.exists() || marker.isSymLink()) && !QFile::remove(markerPath)) {
        error = FileError(markerPath, QFile(markerPath).errorString());
        return false;
    }
    for (int n = 0; n < TransferProtocol::PackageFileCount; ++n) {
        const int index = DriveOrder[n];
        const QString target = drive + QLatin1Char('/') + FileName(index);
        // What stands under the name is left from an earlier download (the
        // panel removes the files it installs, and the marker is gone): it
        // goes first, so that a package taking most of the drive fits in the
        // place of the last one instead of beside it.
        QFile::remove(target);
        if (!ReplaceFile(FilePath(index), target, error))
            return false;
        if (step)
            step(n);
    }
    const QString codePath = drive + QLatin1Char('/') + QLatin1String(DownloadAuth::CodeFile);
    if (code.isEmpty()) {
        if (QFileInfo(codePath).exists() && !QFile::remove(codePath)) {
            error = FileError(codePath, QFile(codePath).errorString());
            return false;
        }
    } else if (!WriteText(codePath, code, error)) {
        return false;
    }
    return WriteText(markerPath, QByteArray(), error);
}

qint64 DownloadFiles::RunTimeSize() const
{
    // the same choice of parameter folder as the package's (an empty
    // version keeps none)
    const QString version = m_Version.isEmpty() ? QStringLiteral("-") : m_Version;
    const QDir make(m_MakeDir);
    qint64 size = 0;
    QDirIterator files(m_MakeDir + QLatin1Char('/') + RunTimeName, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        if (!RunTimePackage::EntryName(make.relativeFilePath(files.filePath()), false, version).isEmpty())
            size += files.fileInfo().size();
    }
    return size;
}

qint64 DownloadFiles::RunTimeFolderSize(const QString& name) const
{
    return Utility::GetDirSize(m_MakeDir + QLatin1Char('/') + RunTimeName + QLatin1Char('/') + name);
}

bool DownloadFiles::CheckCapacity(const QString& model, const QString& driverVersion, bool externalPictures,
                                  QStringList& log) const
{
    int v = 0;
    if (!driverVersion.startsWith(QLatin1Char('V')) || !VersionNumber(driverVersion, v)) {
        log << tr("版本号格式错误！");
        return false;
    }
    const bool seven = model == QLatin1String("QN07000");
    const bool ten = model == QLatin1String("QN10100");
    // Panels that keep the package apart from their memory have the smaller room.
    const bool small = (v > 107 && (seven || ten)) || (v >= 103 && v <= 107 && ten);
    const qint64 limit = small ? SmallPanelBytes : LargePanelBytes;

    qint64 total = Utility::RoundUp(RunTimeSize(), PanelBlock);
    for (int i = 0; i < TransferProtocol::PackageFileCount; ++i) {
        if (small && i == TransferProtocol::PackageIndex)
            continue;
        total += Utility::RoundUp(QFileInfo(FilePath(i)).size(), PanelBlock);
    }
    if (total <= limit)
        return true;

    const qint64 pictures = RunTimeFolderSize(QStringLiteral("CustomPiclib"))
                            + RunTimeFolderSize(QStringLiteral("ExtPiclib"))
                            + RunTimeFolderSize(QStringLiteral("SysPiclib"));
    log << tr("工程容量过大!!!") << tr("触摸屏可用容量大小:  %1 KB").arg(limit / 1024)
        << tr("当前工程容量总大小:  %1 KB").arg(total / 1024) << tr("工程图片容量大小:      %1 KB").arg(pictures / 1024)
        << tr("字体库容量大小:        %1 KB").arg(RunTimeFolderSize(QStringLiteral("FontLib")) / 1024);
    if (externalPictures)
        log << tr("外部开机图片容量大小: %1 KB").arg(RunTimeFolderSize(QStringLiteral("Logo")) / 1024);
    return false;
}

#include "PackageInstaller.h"

#include "DownloadKey.h"
#include "MacroLibraryChoice.h"
#include "PanelLog.h"
#include "RuntimeUnpacker.h"
#include "StickFiles.h"
#include "TermSignal.h"
#include "TransferProtocol.h"
#include "Utility.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const BanMarker = "BanUpload";
const char* const UploadCopy = "UpldPrj";
const char* const EditorVersionFile = "version";

QString PackageFile(const QString& folder, int index)
{
    return folder + QLatin1Char('/') + QLatin1String(TransferProtocol::PackageFiles[index]);
}

bool IsHexDigits(const QByteArray& text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

QByteArray FileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    while (!file.atEnd()) {
        // A large package must not hold off SIGTERM.
        const QByteArray piece = file.read(1024 * 1024);
        if (piece.isEmpty() || TermSignal::Received())
            return QByteArray();
        hash.addData(piece);
    }
    return hash.result().toHex();
}

bool CheckFiles(const QString& folder, QString* problem)
{
    for (int i = 0; i < TransferProtocol::PackageFileCount; ++i) {
        const QFileInfo info(PackageFile(folder, i));
        if (!info.isFile() || info.size() > PackageInstaller::MaxFileBytes(i)) {
            *problem = QStringLiteral("download file %1 missing or too large").arg(info.fileName());
            return false;
        }
    }
    if (!PackageInstaller::PackageMatchesHash(folder)) {
        *problem = QStringLiteral("package does not match its checksum line");
        return false;
    }
    return true;
}

std::function<bool(const QString&)>& StorageSync()
{
    static std::function<bool(const QString&)> sync;
    return sync;
}

// Replaces the runtime folder by fresh: the old one is renamed away first
// and comes back when the new one cannot be renamed in.
bool SwapIn(const QString& fresh, const QString& runtime, QString* problem)
{
    const QString old = runtime + QStringLiteral(".old");
    QDir(old).removeRecursively();
    const bool hadOld = QFileInfo::exists(runtime);
    if (hadOld && !QDir().rename(runtime, old)) {
        *problem = QStringLiteral("cannot move the old runtime folder away");
        return false;
    }
    if (!QDir().rename(fresh, runtime)) {
        if (hadOld)
            QDir().rename(old, runtime);
        *problem = QStringLiteral("cannot move the new runtime folder in");
        return false;
    }
    QDir(old).removeRecursively();
    return true;
}

// The runtime checks the version of the editor that built its project in a
// file of its own, apart from the runtime folder. It is written beside its
// place before the runtime folder is replaced, so that a full disk or a
// folder that cannot be made fails the install while the old project still
// stands; after the swap only its rename is left.
bool PrepareVersionFile(const QString& folder, QTemporaryFile& prepared)
{
    QFile source(folder + QLatin1Char('/') + QLatin1String(EditorVersionFile));
    if (!QDir().mkpath(QFileInfo(Utility::s_QNTouchVersion).path()) || !source.open(QIODevice::ReadOnly))
        return false;
    prepared.setFileTemplate(Utility::s_QNTouchVersion + QStringLiteral(".XXXXXX"));
    const QByteArray version = source.readAll();
    if (!prepared.open() || prepared.write(version) != version.size() || !prepared.flush())
        return false;
    prepared.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                            | QFileDevice::ReadOther);
    prepared.close();
    return true;
}

bool InstallVersionFile(QTemporaryFile& prepared)
{
    if (!PackageInstaller::ReplaceFile(prepared.fileName(), Utility::s_QNTouchVersion))
        return false;
    prepared.setAutoRemove(false);
    return true;
}

QString BanMarkerPath()
{
    return PackageInstaller::UpdateFolder() + QLatin1Char('/') + QLatin1String(BanMarker);
}

// A download that bans uploads has its marker made before its project copy
// can land in "update", and one that lifts the ban removes the marker only
// after its own copy stands there: a cut at any point between (a kill, a
// power cut) leaves a copy refused rather than a banned one handed out.
bool MakeBanMarker()
{
    if (QFileInfo::exists(BanMarkerPath()))
        return true;
    QFile ban(BanMarkerPath());
    return QDir().mkpath(PackageInstaller::UpdateFolder()) && ban.open(QIODevice::WriteOnly);
}

bool KeepFiles(const QString& folder, bool banUpload)
{
    const QString update = PackageInstaller::UpdateFolder();
    if (!QDir().mkpath(update))
        return false;
    for (int i = 0; i < TransferProtocol::PackageFileCount; ++i) {
        const QString name = QLatin1String(TransferProtocol::PackageFiles[i]);
        if (!PackageInstaller::ReplaceFile(folder + QLatin1Char('/') + name, update + QLatin1Char('/') + name))
            return false;
    }
    const QString marker = BanMarkerPath();
    if (banUpload)
        return MakeBanMarker();
    return !QFileInfo::exists(marker) || QFile::remove(marker);
}

} // namespace

QString PackageInstaller::UpdateFolder()
{
    return Utility::s_HMIPath + QStringLiteral("/update");
}

QString PackageInstaller::StagingFolder()
{
    return Utility::s_HMIPath + QStringLiteral("/update.receiving");
}

QString PackageInstaller::RuntimeFolder()
{
    return Utility::s_HMIPath + QStringLiteral("/RunTime");
}

QString PackageInstaller::StoredCopyPath()
{
    return UpdateFolder() + QLatin1Char('/') + QLatin1String(UploadCopy);
}

bool PackageInstaller::UploadsBanned()
{
    return QFileInfo::exists(BanMarkerPath());
}

qint64 PackageInstaller::MaxFileBytes(int index)
{
    const QLatin1String name(TransferProtocol::PackageFiles[index]);
    return index == TransferProtocol::PackageIndex || name == QLatin1String(UploadCopy) ? MaxLargeFileBytes
                                                                                        : MaxTextFileBytes;
}

bool PackageInstaller::ParseHashLine(const QByteArray& line, QByteArray* digest)
{
    const int digits = TransferProtocol::HashHexDigits;
    const QByteArray tail = QByteArray(TransferProtocol::HashSeparator) + TransferProtocol::HashPath;
    if (line.size() != digits + tail.size() || !line.endsWith(tail) || !IsHexDigits(line.left(digits)))
        return false;
    if (digest)
        *digest = line.left(digits);
    return true;
}

bool PackageInstaller::PackageMatchesHash(const QString& folder)
{
    QFile hashFile(PackageFile(folder, TransferProtocol::HashIndex));
    if (!hashFile.open(QIODevice::ReadOnly) || hashFile.size() > MaxTextFileBytes)
        return false;
    QByteArray digest;
    return ParseHashLine(hashFile.readAll(), &digest)
        && FileDigest(PackageFile(folder, TransferProtocol::PackageIndex)) == digest;
}

bool PackageInstaller::Authentic(const QString& folder, const QByteArray& key, const QByteArray& code)
{
    QList<QPair<QString, QString>> files;
    for (int i = 0; i < TransferProtocol::PackageFileCount; ++i)
        files.append({QLatin1String(TransferProtocol::PackageFiles[i]), PackageFile(folder, i)});
    QByteArray list;
    return DownloadKey::DigestList(files, &list) && DownloadKey::Matches(key, list, code);
}

bool PackageInstaller::Install(const QString& folder, bool banUpload, const ElfMachine& runtimeMachine,
                               QString* problem)
{
    const QString runtime = RuntimeFolder();
    const QString fresh = runtime + QStringLiteral(".new");
    QDir(fresh).removeRecursively();
    QTemporaryFile version;
    bool ok = CheckFiles(folder, problem)
        && RuntimeUnpacker::Unpack(PackageFile(folder, TransferProtocol::PackageIndex), fresh, MaxUnpackedBytes,
                                   MaxEntries, problem)
        && MacroLibraryChoice::Keep(fresh, runtimeMachine, problem);
    if (ok && !PrepareVersionFile(folder, version)) {
        *problem = QStringLiteral("the editor's version file cannot be written");
        ok = false;
    }
    const bool wasBanned = UploadsBanned();
    if (ok && banUpload && !MakeBanMarker()) {
        *problem = QStringLiteral("the upload ban cannot be written");
        ok = false;
    }
    if (ok && !(ReachStorage(fresh) && ReachStorage(QFileInfo(Utility::s_QNTouchVersion).path()))) {
        *problem = QStringLiteral("the new runtime folder did not reach the storage");
        ok = false;
    }
    ok = ok && SwapIn(fresh, runtime, problem);
    // a failed install leaves the old copy as free to upload as it was
    if (!ok && banUpload && !wasBanned)
        QFile::remove(BanMarkerPath());
    if (ok && !(InstallVersionFile(version) && KeepFiles(folder, banUpload))) {
        *problem = QStringLiteral("runtime installed, but the download's files could not be kept");
        ok = false;
    }
    // "finish" tells the editor that the project survives a power cut
    if (ok && !ReachStorage(UpdateFolder())) {
        *problem = QStringLiteral("runtime installed, but it did not reach the storage");
        ok = false;
    }
    QDir(fresh).removeRecursively();
    QDir(folder).removeRecursively();
    return ok;
}

void PackageInstaller::Recover()
{
    const QString runtime = RuntimeFolder();
    const QString old = runtime + QStringLiteral(".old");
    if (!QFileInfo::exists(runtime) && QFileInfo(old).isDir()) {
        // the files kept in "update" are still those of the old folder
        if (QDir().rename(old, runtime))
            qCWarning(lcTransfer) << "an install was cut off: the runtime folder it replaced is back";
        else
            qCWarning(lcTransfer) << "an install was cut off, and its old runtime folder cannot be moved back";
    }
    // Without a runtime folder in place the old one is the only runtime.
    if (QFileInfo(runtime).isDir())
        QDir(old).removeRecursively();
    QDir(runtime + QStringLiteral(".new")).removeRecursively();
    QDir(StagingFolder()).removeRecursively();
    // the editor's version file prepared for an install that did not end
    const QFileInfo versionFile(Utility::s_QNTouchVersion);
    const QDir versions(versionFile.path());
    for (const QString& name : versions.entryList({versionFile.fileName() + QStringLiteral(".*")},
                                                  QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(versions.filePath(name));
    // base software cut off while it came (a new name each time)
    const QDir update(UpdateFolder());
    for (const QString& name :
         update.entryList({QStringLiteral(".receiving-*")}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(update.filePath(name));
}

bool PackageInstaller::IsBaseSoftwareName(const QString& name)
{
    // one file of the update folder, and none the receiver keeps there itself
    if (!StickFiles::IsPlainName(name) || name.size() > TransferProtocol::MaxTextBytes
        || name.startsWith(QLatin1Char('.')) || name == QLatin1String(BanMarker))
        return false;
    for (const char* own : TransferProtocol::PackageFiles) {
        if (name == QLatin1String(own))
            return false;
    }
    return true;
}

bool PackageInstaller::StoreBaseSoftware(const QString& receivedPath, const QString& name)
{
    // Its source (the panel drive's copy) goes once it is stored, so the
    // stored file and its name must be on the storage first.
    return IsBaseSoftwareName(name) && QDir().mkpath(UpdateFolder()) && ReachStorage(UpdateFolder())
        && ReplaceFile(receivedPath, UpdateFolder() + QLatin1Char('/') + name) && ReachStorage(UpdateFolder());
}

// Written files sit in memory for a while: a power cut after a rename could
// leave the new name with an empty or cut file that the storage never got,
// and the panel would start on a project that never arrived whole.
bool PackageInstaller::ReachStorage(const QString& folder)
{
    if (StorageSync())
        return StorageSync()(folder);
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool done = ::syncfs(fd) == 0;
    ::close(fd);
    return done;
}

void PackageInstaller::SetStorageSync(std::function<bool(const QString& folder)> sync)
{
    StorageSync() = std::move(sync);
}

bool PackageInstaller::ReplaceFile(const QString& source, const QString& target)
{
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
}

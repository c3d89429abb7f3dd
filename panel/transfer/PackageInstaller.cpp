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

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const BanMarker = "BanUpload";
const char* const UploadCopy = "UpldPrj";
const char* const EditorVersionFile = "version";
// Written into the staging folder before the runtime folder is swapped: an
// install that was cut off after the swap is finished from it at the next
// start. It holds whether the download refuses uploads.
const char* const InstallNote = ".installing";
const QByteArray NoteBan = "ban";
const QByteArray NoteFree = "free";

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

std::function<void()>& StepWatch()
{
    static std::function<void()> watch;
    return watch;
}

void Stepped()
{
    if (StepWatch())
        StepWatch()();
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
    Stepped();
    if (!QDir().rename(fresh, runtime)) {
        if (hadOld)
            QDir().rename(old, runtime);
        *problem = QStringLiteral("cannot move the new runtime folder in");
        return false;
    }
    Stepped();
    QDir(old).removeRecursively();
    Stepped();
    return true;
}

// The runtime checks the version of the editor that built its project in a
// file of its own, apart from the runtime folder. It is written beside its
// place before the runtime folder is replaced, so that a full disk or a
// folder that cannot be made fails the install while the old project still
// stands; after the swap only its rename is left. Its name is fixed, so that
// an install finished after a cut finds it.
QString PreparedVersionPath()
{
    return Utility::s_QNTouchVersion + QStringLiteral(".new");
}

bool PrepareVersionFile(const QString& folder)
{
    QFile source(folder + QLatin1Char('/') + QLatin1String(EditorVersionFile));
    if (!QDir().mkpath(QFileInfo(Utility::s_QNTouchVersion).path()) || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray version = source.readAll();
    QFile prepared(PreparedVersionPath());
    const bool written = prepared.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && prepared.write(version) == version.size() && prepared.flush();
    prepared.close();
    if (!written)
        QFile::remove(PreparedVersionPath());
    return written;
}

// Done when the prepared file is gone: it was renamed in before the cut.
bool InstallVersionFile()
{
    return !QFileInfo::exists(PreparedVersionPath())
        || PackageInstaller::ReplaceFile(PreparedVersionPath(), Utility::s_QNTouchVersion);
}

QString NotePath(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(InstallNote);
}

bool WriteNote(const QString& folder, bool banUpload)
{
    QFile note(NotePath(folder));
    const QByteArray text = banUpload ? NoteBan : NoteFree;
    return note.open(QIODevice::WriteOnly | QIODevice::Truncate) && note.write(text) == text.size()
        && note.flush();
}

// A note that cannot be read refuses uploads: a copy refused is put right
// by the next download, a banned copy handed out cannot be taken back.
bool NoteBansUpload(const QString& folder)
{
    QFile note(NotePath(folder));
    return !note.open(QIODevice::ReadOnly) || note.read(NoteFree.size() + 1) != NoteFree;
}

QString BanMarkerPath()
{
    return PackageInstaller::UpdateFolder() + QLatin1Char('/') + QLatin1String(BanMarker);
}

// A download that bans uploads has its marker made before its project copy
// can land in "update", and one that lifts the ban removes the marker only
// after its own copy stands there: a banned copy is never handed out, and a
// cut in between is finished from the install's note.
bool MakeBanMarker()
{
    if (QFileInfo::exists(BanMarkerPath()))
        return true;
    QFile ban(BanMarkerPath());
    return QDir().mkpath(PackageInstaller::UpdateFolder()) && ban.open(QIODevice::WriteOnly);
}

// A file no longer in folder was moved before a cut: the rename replaces
// the kept one in one step.
bool KeepFiles(const QString& folder, bool banUpload)
{
    const QString update = PackageInstaller::UpdateFolder();
    if (!QDir().mkpath(update) || (banUpload && !MakeBanMarker()))
        return false;
    Stepped();
    for (int i = 0; i < TransferProtocol::PackageFileCount; ++i) {
        const QString name = QLatin1String(TransferProtocol::PackageFiles[i]);
        const QString source = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(source) && !PackageInstaller::ReplaceFile(source, update + QLatin1Char('/') + name))
            return false;
        Stepped();
    }
    const QString marker = BanMarkerPath();
    const bool banLifted = banUpload || !QFileInfo::exists(marker) || QFile::remove(marker);
    Stepped();
    return banLifted;
}

// What is left once the new runtime folder is in, from the install itself
// or after a cut: the editor's version file, the seven files with the
// upload ban as the note says, all on the storage before "finish". The
// staging folder goes last, so that a cut before leaves the note for the
// next start. Each step can be done again.
bool FinishInstall(const QString& folder, QString* problem)
{
    if (!InstallVersionFile()) {
        *problem = QStringLiteral("runtime installed, but the editor's version file could not be put in place");
        return false;
    }
    Stepped();
    if (!KeepFiles(folder, NoteBansUpload(folder))) {
        *problem = QStringLiteral("runtime installed, but the download's files could not be kept");
        return false;
    }
    // "finish" tells the editor that the project survives a power cut
    if (!PackageInstaller::ReachStorage(PackageInstaller::UpdateFolder())) {
        *problem = QStringLiteral("runtime installed, but it did not reach the storage");
        return false;
    }
    QDir(folder).removeRecursively();
    Stepped();
    return true;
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
    bool ok = CheckFiles(folder, problem)
        && RuntimeUnpacker::Unpack(PackageFile(folder, TransferProtocol::PackageIndex), fresh, MaxUnpackedBytes,
                                   MaxEntries, problem)
        && MacroLibraryChoice::Keep(fresh, runtimeMachine, problem);
    Stepped();
    if (ok && !PrepareVersionFile(folder)) {
        *problem = QStringLiteral("the editor's version file cannot be written");
        ok = false;
    }
    Stepped();
    if (ok && !WriteNote(folder, banUpload)) {
        *problem = QStringLiteral("the install cannot be noted in the staging folder");
        ok = false;
    }
    Stepped();
    if (ok && !(ReachStorage(fresh) && ReachStorage(QFileInfo(Utility::s_QNTouchVersion).path()))) {
        *problem = QStringLiteral("the new runtime folder did not reach the storage");
        ok = false;
    }
    ok = ok && SwapIn(fresh, runtime, problem);
    if (!ok) {
        // The note goes first: a start after a cut from here on must not
        // take the staging folder for an install to finish.
        QFile::remove(NotePath(folder));
        Stepped();
        QFile::remove(PreparedVersionPath());
        QDir(fresh).removeRecursively();
        Stepped();
        QDir(folder).removeRecursively();
        return false;
    }
    // From here on the new project is the one the panel runs. Steps that
    // fail leave the staging folder and its note, and the next start of the
    // receiver finishes them.
    return FinishInstall(folder, problem);
}

void PackageInstaller::Recover()
{
    const QString runtime = RuntimeFolder();
    const QString old = runtime + QStringLiteral(".old");
    const QString fresh = runtime + QStringLiteral(".new");
    if (!QFileInfo::exists(runtime) && QFileInfo(old).isDir()) {
        // the files kept in "update" are still those of the old folder
        if (QDir().rename(old, runtime))
            qCWarning(lcTransfer) << "an install was cut off: the runtime folder it replaced is back";
        else
            qCWarning(lcTransfer) << "an install was cut off, and its old runtime folder cannot be moved back";
    } else if (QFileInfo::exists(NotePath(StagingFolder())) && QFileInfo(runtime).isDir()
               && !QFileInfo::exists(fresh)) {
        // The new runtime folder was in: the panel runs it from now on, so
        // the editor's version file and the kept files must be its own.
        QString problem;
        if (FinishInstall(StagingFolder(), &problem)) {
            qCWarning(lcTransfer) << "an install was cut off after its runtime folder was in; it is finished now";
        } else {
            qCWarning(lcTransfer).noquote() << "an install was cut off and cannot be finished:" << problem;
            return;
        }
    }
    // Without a runtime folder in place the old one is the only runtime.
    if (QFileInfo(runtime).isDir())
        QDir(old).removeRecursively();
    QDir(fresh).removeRecursively();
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

void PackageInstaller::SetStepWatch(std::function<void()> watch)
{
    StepWatch() = std::move(watch);
}

bool PackageInstaller::ReplaceFile(const QString& source, const QString& target)
{
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
}

/*
 * Answers request files left in a shared folder. A folder watch and a timer both lead to Scan,
 * which tests the request names one after another and runs the handler of those it finds. A
 * handler takes its input through DriveFile, leaves the work to PackageInstaller, InstallRunner or
 * TouchCalibration, and removes the request file, since a request that stays is acted on again at
 * the next look. Installs outlast the look that started them: Download claims the shared
 * InstallRunner, and the outcome comes back later by its Installed signal. Nothing is looked at
 * before Start.
 */
#include "DriveWatcher.h"

#include "DownloadAuth.h"
#include "DownloadKey.h"
#include "DriveFile.h"
#include "InstallRunner.h"
#include "PackageInstaller.h"
#include "PanelLog.h"
#include "TouchCalibration.h"
#include "TransferProtocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// BaseSoftware lists this name too, so that an answer still lying on the drive is not taken for
// the update file.
const char* const UploadAnswer = "UpldPrj";

bool CopyFile(const QString& from, const QString& to, qint64 maxBytes)
{
    QString why;
    if (DriveFile::Copy(from, to, maxBytes, &why))
        return true;
    qCWarning(lcTransfer).noquote() << "panel drive file refused:" << from << why;
    return false;
}

} // namespace

// The install runner is not owned here, and Download uses it without a null check: it has to be
// there for as long as looks are made.
DriveWatcher::DriveWatcher(const QString& folder, const PanelIdentity& identity, InstallRunner* installs,
                           QObject* parent)
    : QObject(parent)
    , m_Folder(folder)
    , m_Identity(identity)
    , m_Installs(installs)
{
    m_Poll.setInterval(PollMs);
    connect(&m_Poll, &QTimer::timeout, this, &DriveWatcher::Scan);
    // Several changes come at once when the editor writes its files; one
    // look at the folder answers them all.
    connect(&m_Watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        // The zero timer fires once control is back in the event loop. Of three signals that
        // arrive before then, the first sets the flag and queues Scan, and the other two find it
        // set and do nothing.
        if (!m_ScanQueued) {
            m_ScanQueued = true;
            QTimer::singleShot(0, this, &DriveWatcher::Scan);
        }
    });
    // The signal goes out for the downloads of other links as well; DownloadInstalled sorts them
    // out by owner.
    connect(m_Installs, &InstallRunner::Installed, this, &DriveWatcher::DownloadInstalled);
}

void DriveWatcher::Start()
{
    m_Poll.start();
    // Requests that were there before the start are answered now, not only after the first poll
    // interval.
    Scan();
}

void DriveWatcher::Scan()
{
    // Cleared before the folder is read, so that a change signalled from here on queues a look of
    // its own.
    m_ScanQueued = false;
    // QFileSystemWatcher drops a folder that is deleted, so an empty list means that it was never
    // added or has gone since. The poll keeps calling this, which is how the watch comes back.
    if (m_Watcher.directories().isEmpty() && QFileInfo(m_Folder).isDir())
        m_Watcher.addPath(m_Folder);   // the drive is there, at last or again
    if (Exists(TransferProtocol::DriveDownloadMarker))
        Download();
    if (Exists(TransferProtocol::DriveUploadRequest))
        Upload();
    if (Exists(TransferProtocol::DriveVersionRequest))
        Versions();
    if (Exists(TransferProtocol::DriveUpdateRequest))
        BaseSoftware();
    if (Exists(TransferProtocol::DriveCalibrateRequest))
        Calibrate();
}

// Despite being const this can change the drive: an entry of the wrong kind is removed on the way.
bool DriveWatcher::Exists(const char* name) const
{
    const QString path = Path(QLatin1String(name));
    switch (DriveFile::EntryAt(path)) {
    case DriveFile::Entry::Regular:
        return true;
    case DriveFile::Entry::None:
        return false;
    case DriveFile::Entry::Other:
        break;
    }
    // A link, pipe or folder under a request's name is no request: it goes,
    // so that it is not looked at again and again.
    qCWarning(lcTransfer).noquote() << "panel drive:" << name << "is no regular file, refused";
    DriveFile::Remove(path);
    return false;
}

QString DriveWatcher::Path(const QString& name) const
{
    return m_Folder + QLatin1Char('/') + name;
}

void DriveWatcher::Remove(const char* name)
{
    DriveFile::Remove(Path(QLatin1String(name)));
}

// Stages the package, uses up the drive's files, checks the staged copy and hands it on. The claim
// comes before the staging folder is touched, because that folder is shared with the other links.
// A failure here has to release the claim; once Install is called, the runner ends it.
void DriveWatcher::Download()
{
    // Another link's download goes first; the marker stays for a later look.
    if (!m_Installs->ClaimDownload(this))
        return;
    const QString staging = PackageInstaller::StagingFolder();
    QDir(staging).removeRecursively();
    bool copied = QDir().mkpath(staging);
    // Stops at the first file that fails. The index also picks the size limit, which is larger for
    // the package and the project copy than for the text files.
    for (int i = 0; copied && i < TransferProtocol::PackageFileCount; ++i) {
        const QString name = QLatin1String(TransferProtocol::PackageFiles[i]);
        copied = CopyFile(Path(name), staging + QLatin1Char('/') + name, PackageInstaller::MaxFileBytes(i));
    }
    const QString codePath = Path(QLatin1String(DownloadAuth::CodeFile));
    QByteArray code;
    QString why;
    // A missing or unreadable code is no failure yet: Authentic decides, as it matters only where
    // a key is set.
    const bool haveCode = copied && DriveFile::IsRegular(codePath)
        && DriveFile::Read(codePath, DownloadAuth::CodeHexDigits + 2, &code, &why);
    // The drive's files are used once, whether they install or not: a
    // package left there would be installed again at every look.
    for (const char* name : TransferProtocol::PackageFiles)
        Remove(name);
    Remove(DownloadAuth::CodeFile);
    // The marker goes last. If the program ends midway, the next look starts over: it finds the
    // whole package when nothing was removed yet, and otherwise refuses the rest as incomplete.
    Remove(TransferProtocol::DriveDownloadMarker);
    // The staged copy is checked, not the drive's files, so what was checked is what gets
    // installed. Authentic logs its own refusals; the other branch is for failed copies.
    if (copied && !Authentic(staging, haveCode, code)) {
        copied = false;
    } else if (!copied) {
        qCWarning(lcTransfer) << "panel drive download incomplete, not installed";
    }
    if (!copied) {
        QDir(staging).removeRecursively();
        // Without this the other links could not claim a download any more.
        m_Installs->ReleaseDownload(this);
        return;
    }
    qCInfo(lcTransfer) << "panel drive download received";
    // A project copy on the drive is never uploaded under a ban: the editor
    // does not offer the ban for this link.
    m_Installs->Install(this, false);
}

bool DriveWatcher::Authentic(const QString& staging, bool haveCode, const QByteArray& code)
{
    QByteArray key;
    // A key that cannot be read refuses the download, while an empty one counts as no key set and
    // lets it pass without a code.
    if (!DownloadKey::ReadFor("panel drive download", &key))
        return false;
    if (key.isEmpty())
        return true;
    if (!haveCode) {
        qCWarning(lcTransfer) << "panel drive download refused: it carries no authentication code,"
                              << "and a download key is set";
        return false;
    }
    if (!PackageInstaller::Authentic(staging, key, code)) {
        qCWarning(lcTransfer) << "panel drive download refused: its authentication code does not match the"
                              << "download key; the installed project stays";
        return false;
    }
    return true;
}

void DriveWatcher::DownloadInstalled(QObject* owner, bool ok)
{
    if (owner == this)
        qCInfo(lcTransfer) << "panel drive download" << (ok ? "installed" : "failed");
}

// The request is removed even when no copy could be written, so a failing copy is tried once per
// request, not at every look.
void DriveWatcher::Upload()
{
    if (PackageInstaller::UploadsBanned()) {
        DriveFile::Create(Path(QLatin1String(TransferProtocol::DriveProhibitAnswer)));
    } else {
        QString why;
        if (!DriveFile::CopyOut(PackageInstaller::StoredCopyPath(), Path(QLatin1String(UploadAnswer)), &why))
            qCWarning(lcTransfer).noquote() << "no project copy for the panel drive:" << why;
    }
    Remove(TransferProtocol::DriveUploadRequest);
}

void DriveWatcher::Versions()
{
    // The answer lies in the file's name, so creating the file is enough.
    DriveFile::Create(Path(m_Identity.VersionFileName()));
    Remove(TransferProtocol::DriveVersionRequest);
}

// Finds the base software by elimination: with "update_HMI", "GetVersion" and "image.bin" in the
// folder, only "image.bin" is left and is taken. With a second unknown file none is picked.
void DriveWatcher::BaseSoftware()
{
    QStringList own = {QLatin1String(TransferProtocol::DriveUpdateRequest), QLatin1String(UploadAnswer),
                       QLatin1String(TransferProtocol::DriveProhibitAnswer),
                       QLatin1String(TransferProtocol::DriveDownloadMarker),
                       QLatin1String(TransferProtocol::DriveUploadRequest),
                       QLatin1String(TransferProtocol::DriveVersionRequest),
                       QLatin1String(TransferProtocol::DriveCalibrateRequest), QLatin1String(DownloadAuth::CodeFile)};
    for (const char* name : TransferProtocol::PackageFiles)
        own << QLatin1String(name);
    QStringList others;
    // Hidden files count too, so one of them beside the base software makes the choice ambiguous.
    for (const QString& name : QDir(m_Folder).entryList(QDir::Files | QDir::Hidden)) {
        // Version answers are matched by prefix, since the versions that follow it vary.
        if (!own.contains(name) && !name.startsWith(QLatin1String(TransferProtocol::DriveVersionAnswer)))
            others << name;
    }
    const QString name = others.size() == 1 ? others.first() : QString();
    // Received inside the update folder, so that storing it is a rename within one folder.
    // IsBaseSoftwareName refuses a leading dot, so no stored file can have this name, and
    // PackageInstaller::Recover clears a leftover.
    const QString received = PackageInstaller::UpdateFolder() + QStringLiteral("/.receiving-drive");
    const bool ok = PackageInstaller::IsBaseSoftwareName(name) && QDir().mkpath(PackageInstaller::UpdateFolder())
        && CopyFile(Path(name), received, PackageInstaller::MaxLargeFileBytes)
        && PackageInstaller::StoreBaseSoftware(received, name);
    if (ok) {
        qCInfo(lcTransfer) << "base software stored from the panel drive:" << name;
        // Removed only once StoreBaseSoftware has brought the file to the storage; after a failure
        // the drive keeps its copy.
        DriveFile::Remove(Path(name));
    } else {
        qCWarning(lcTransfer) << "no single base-software file on the panel drive:" << others;
        QFile::remove(received);
    }
    Remove(TransferProtocol::DriveUpdateRequest);
}

void DriveWatcher::Calibrate()
{
    const QString path = Path(QLatin1String(TransferProtocol::DriveCalibrateRequest));
    QByteArray orientation;
    QString why;
    if (!DriveFile::Read(path, 8, &orientation, &why)) {
        qCWarning(lcTransfer).noquote() << "panel drive calibration request refused:" << why;
        DriveFile::Remove(path);
        return;
    }
    // "1" with a line end becomes "1"; a file with nothing but a line end becomes empty and counts
    // as not written yet.
    orientation = orientation.trimmed();
    // The editor creates the file before it writes the digit: an empty one
    // is looked at again.
    if (orientation.isEmpty())
        return;
    // The trimmed text is passed on whole; that it is a single digit is not checked here.
    TouchCalibration::Start(orientation);
    DriveFile::Remove(path);
}

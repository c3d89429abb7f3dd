/*
 * Unpacks a package into a folder, entry by entry, and stops at the first entry that is refused,
 * damaged or over a limit. Unpack opens the archive and creates the folder, UnpackAll checks names
 * and counts, and WriteEntry copies the data in blocks. The byte budget is passed along by
 * reference, so it holds for the package as a whole. After a failure in this work the target
 * folder is removed.
 */
#include "RuntimeUnpacker.h"

#include "PackageEntryRule.h"
#include "TermSignal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace {

// Copies the current entry into path; false on a read or write error, a
// checksum mismatch or more bytes than budget allows.
bool WriteEntry(QuaZip& zip, const QString& path, qint64& budget, QString* problem)
{
    QuaZipFile entry(&zip);
    QFile file(path);
    if (!entry.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly)) {
        *problem = QStringLiteral("cannot unpack %1").arg(path);
        return false;
    }
    char buffer[65536];
    for (;;) {
        // The receiver ends within a second of SIGTERM, an install with it.
        if (TermSignal::Received()) {
            *problem = QStringLiteral("stopped by SIGTERM");
            return false;
        }
        const qint64 n = entry.read(buffer, sizeof buffer);
        if (n < 0) {
            *problem = QStringLiteral("damaged entry %1").arg(zip.getCurrentFileName());
            return false;
        }
        if (n == 0)
            break;
        // Counts the bytes that really come out, not the size the archive states. With a budget of
        // 100000, a first entry of 70000 leaves 30000, and a second of 40000 takes it below zero
        // and fails.
        budget -= n;
        if (budget < 0) {
            *problem = QStringLiteral("package unpacks larger than allowed");
            return false;
        }
        if (file.write(buffer, n) != n) {
            *problem = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    // The checksum is compared when an entry read to its end is closed, so the error can be asked
    // for only after this.
    entry.close();
    if (entry.getZipError() != UNZ_OK) {
        *problem = QStringLiteral("damaged entry %1").arg(zip.getCurrentFileName());
        return false;
    }
    return file.flush();
}

bool UnpackAll(QuaZip& zip, const QString& targetFolder, qint64 maxBytes, int maxEntries, QString* problem)
{
    const QString prefix = QString::fromLatin1(RuntimeUnpacker::Prefix);
    int entries = 0;
    qint64 budget = maxBytes;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        QuaZipFileInfo64 info;
        // Folder entries count too; exactly maxEntries are still accepted.
        if (++entries > maxEntries || !zip.getCurrentFileInfo(&info)) {
            *problem = QStringLiteral("package has too many or unreadable entries");
            return false;
        }
        // One refused entry fails the whole package instead of being skipped.
        if (!PackageEntryRule::IsSafe(info) || !name.startsWith(prefix)) {
            *problem = QStringLiteral("package entry refused: %1").arg(name);
            return false;
        }
        const QString relative = QDir::cleanPath(name.mid(prefix.size()));
        // The entry of the prefix folder itself leaves nothing to create.
        if (relative.isEmpty() || relative == QLatin1String("."))
            continue;
        const QString path = targetFolder + QLatin1Char('/') + relative;
        // Asked of the original name, as cleanPath has taken the closing slash off relative.
        const bool isFolder = name.endsWith(QLatin1Char('/'));
        // An archive may list a file without its folder, so the parent is created here as well.
        if (!QDir().mkpath(isFolder ? path : QFileInfo(path).path())) {
            *problem = QStringLiteral("cannot create the folder of %1").arg(path);
            return false;
        }
        if (!isFolder && !WriteEntry(zip, path, budget, problem))
            return false;
    }
    // The loop ends the same way after the last entry and on a read error; the error code tells
    // them apart.
    if (zip.getZipError() != UNZ_OK) {
        *problem = QStringLiteral("package is damaged");
        return false;
    }
    return true;
}

} // namespace

bool RuntimeUnpacker::Unpack(const QString& zipPath, const QString& targetFolder, qint64 maxBytes, int maxEntries,
                             QString* problem)
{
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        *problem = QStringLiteral("package is not a readable zip archive");
        return false;
    }
    const bool ok = QDir().mkpath(targetFolder) && UnpackAll(zip, targetFolder, maxBytes, maxEntries, problem);
    zip.close();
    // This also deletes what lay in the folder before the call, so it must be one the caller can
    // lose. An archive that could not be opened leaves it untouched.
    if (!ok)
        QDir(targetFolder).removeRecursively();
    return ok;
}

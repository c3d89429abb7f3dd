#include "ProjectZip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace ProjectZipFile {

bool AddEntry(QuaZip& zip, const QFileInfo& entry, const QString& name)
{
    QuaZipFile out(&zip);
    if (entry.isDir()) {
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name + "/", entry.filePath())))
            return false;
        out.close();
        return out.getZipError() == 0;
    }
    QFile in(entry.filePath());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name, entry.filePath())))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof(buffer));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return false;
    }
    out.close();
    return out.getZipError() == 0;
}

} // namespace ProjectZipFile

bool ProjectZip::CompressDir(const QString& zipPath, const QString& dir)
{
    return CompressDir(zipPath, dir, [](const QString& relativePath, bool) { return relativePath; });
}

bool ProjectZip::CompressDir(const QString& zipPath, const QString& dir, const EntryName& entryName,
                             const Progress& progress)
{
    QuaZip zip(zipPath);
    const bool ok = CompressInto(zip, QFileInfo(zipPath).absoluteFilePath(), dir, entryName, progress);
    if (!ok)
        QFile::remove(zipPath);
    return ok;
}

bool ProjectZip::CompressDir(QIODevice* zipFile, const QString& dir, const EntryName& entryName,
                             const Progress& progress)
{
    QuaZip zip(zipFile);
    // the caller puts the file in place or removes it
    zip.setAutoClose(false);
    const auto* file = qobject_cast<const QFile*>(zipFile);
    const QString skip = file && !file->fileName().isEmpty() ? QFileInfo(*file).absoluteFilePath() : QString();
    return CompressInto(zip, skip, dir, entryName, progress);
}

bool ProjectZip::CompressInto(QuaZip& zip, const QString& skip, const QString& dir, const EntryName& entryName,
                              const Progress& progress)
{
    const QDir root(dir);
    if (!root.exists() || !root.isReadable())
        return false;
    QList<QFileInfo> entries;
    QDirIterator it(root.absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (!skip.isEmpty() && entry.absoluteFilePath() == skip)
            continue;
        entries << entry;
    }
    // a stable order: parents before their contents, names sorted
    std::sort(entries.begin(), entries.end(), [&root](const QFileInfo& a, const QFileInfo& b) {
        return root.relativeFilePath(a.absoluteFilePath()) < root.relativeFilePath(b.absoluteFilePath());
    });

    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QList<QPair<QFileInfo, QString>> named;
    qint64 total = 0;
    for (const QFileInfo& entry : entries) {
        const QString name = entryName(root.relativeFilePath(entry.absoluteFilePath()), entry.isDir());
        if (name.isEmpty())
            continue;
        named.append({entry, name});
        total += entry.isDir() ? 0 : entry.size();
    }
    bool ok = true;
    qint64 done = 0;
    for (const auto& entry : qAsConst(named)) {
        if (!ProjectZipFile::AddEntry(zip, entry.first, entry.second)) {
            ok = false;
            break;
        }
        done += entry.first.isDir() ? 0 : entry.first.size();
        if (progress)
            progress(done, total);
    }
    zip.close();
    return ok && zip.getZipError() == 0;
}

bool ProjectZip::IsSafeEntryName(const QString& name)
{
    QString path = name;
    path.replace('\\', '/');
    if (path.isEmpty() || path.startsWith('/') || path.contains(':') || path.contains(QChar(0)))
        return false;
    for (const QString& part : path.split('/', Qt::SkipEmptyParts))
        if (part == "..")
            return false;
    return true;
}

namespace ProjectZipFile {

// What an extraction has made, so that a failed one can take it back.
class Made
{
public:
    // Creates the folder and its missing parents, remembering each.
    bool Folder(const QString& path)
    {
        QStringList missing;
        for (QString p = QDir::cleanPath(path); !QFileInfo::exists(p); p = QFileInfo(p).path())
            missing.prepend(p);
        for (const QString& folder : qAsConst(missing)) {
            if (!QDir().mkdir(folder)) {
                m_Refused = true;
                return false;
            }
            m_Folders.append(folder);
        }
        return QFileInfo(path).isDir();
    }
    // Whether the last folder that could not be made was refused by the
    // disk, rather than stood in the way of by a file of the archive.
    bool Refused() const { return m_Refused; }
    void File(const QString& path) { m_Files.append(path); }
    // Removes the files, then the folders (innermost first) that are empty.
    void TakeBack()
    {
        for (const QString& file : qAsConst(m_Files))
            QFile::remove(file);
        for (int i = m_Folders.size() - 1; i >= 0; --i)
            QDir().rmdir(m_Folders.at(i));
    }

private:
    bool m_Refused = false;
    QStringList m_Files;
    QStringList m_Folders;
};

// Copies the current entry of the archive into `path`; false when it cannot
// be read, when it goes beyond `room` bytes (`tooLarge`) or when it cannot
// be written (`notWritten`).
bool CopyEntry(QuaZip& zip, const QString& path, qint64 room, qint64& written, bool& tooLarge, bool& notWritten)
{
    QuaZipFile in(&zip);
    QFile out(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    bool ok = out.open(QIODevice::WriteOnly);
    notWritten = !ok;
    char buffer[64 * 1024];
    while (ok) {
        const qint64 n = in.read(buffer, sizeof(buffer));
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        written += n;
        if (written > room) {
            tooLarge = true;
            ok = false;
            break;
        }
        ok = out.write(buffer, n) == n;
        notWritten = !ok;
    }
    // the last buffered bytes reach the disk here
    if (ok && !out.flush()) {
        ok = false;
        notWritten = true;
    }
    if (in.isOpen()) {
        in.close();
        ok = ok && in.getZipError() == 0;  // the checksum is checked on close
    }
    return ok;
}

} // namespace ProjectZipFile

ProjectZip::ExtractStatus ProjectZip::ExtractDir(const QString& zipPath, const QString& dir, QStringList& files,
                                                 QString& problem)
{
    return ExtractDir(zipPath, dir, files, problem, Limits());
}

ProjectZip::ExtractStatus ProjectZip::ExtractDir(const QString& zipPath, const QString& dir, QStringList& files,
                                                 QString& problem, const Limits& limits)
{
    files.clear();
    problem.clear();
    QuaZip zip(zipPath);
    if (!QFileInfo(zipPath).isFile() || !zip.open(QuaZip::mdUnzip))
        return NotZip;

    // Every name and size is checked before anything is written, so that a
    // refused archive leaves the target as it was.
    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    if (entries.isEmpty())
        return NotZip;
    for (const QuaZipFileInfo64& entry : entries) {
        // A link entry would let a later entry be written through it, or
        // make a reader follow it to a file elsewhere.
        if (!IsSafeEntryName(entry.name) || entry.isSymbolicLink()) {
            problem = entry.name;
            return Unsafe;
        }
    }
    quint64 total = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QuaZipFileInfo64& entry = entries.at(i);
        total += entry.uncompressedSize;
        if (i >= limits.entries || entry.uncompressedSize > quint64(limits.entryBytes)
            || total > quint64(limits.totalBytes)) {
            problem = entry.name;
            return TooLarge;
        }
    }

    ProjectZipFile::Made made;
    const auto fail = [&](ExtractStatus status, const QString& name) {
        made.TakeBack();
        files.clear();
        problem = name;
        return status;
    };
    const QDir target(dir);
    if (!made.Folder(target.absolutePath()))
        return fail(NotWritten, dir);
    qint64 written = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QString name = zip.getCurrentFileName();
        name.replace('\\', '/');
        const QString path = QDir::cleanPath(target.absoluteFilePath(name));
        if (name.endsWith('/')) {
            if (!made.Folder(path))
                return fail(made.Refused() ? NotWritten : Failed, name);
            continue;
        }
        if (!made.Folder(QFileInfo(path).absolutePath()))
            return fail(made.Refused() ? NotWritten : Failed, name);
        made.File(path);
        // The sizes were checked, but the bytes are counted as they come:
        // an archive's own figures are outside bytes too.
        bool tooLarge = false;
        bool notWritten = false;
        const qint64 room = qMin(limits.totalBytes, written + limits.entryBytes);
        if (!ProjectZipFile::CopyEntry(zip, path, room, written, tooLarge, notWritten))
            return fail(tooLarge ? TooLarge : notWritten ? NotWritten : Failed, name);
        files << path;
    }
    if (zip.getZipError() != 0)
        return fail(Failed, zipPath);
    return files.isEmpty() ? fail(NotZip, QString()) : Extracted;
}

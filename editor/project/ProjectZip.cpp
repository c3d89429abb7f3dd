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
    const QDir root(dir);
    if (!root.exists() || !root.isReadable())
        return false;
    const QString zipAbsolute = QFileInfo(zipPath).absoluteFilePath();
    QStringList names;
    QList<QFileInfo> entries;
    QDirIterator it(root.absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (entry.absoluteFilePath() == zipAbsolute)
            continue;
        entries << entry;
    }
    // a stable order: parents before their contents, names sorted
    std::sort(entries.begin(), entries.end(), [&root](const QFileInfo& a, const QFileInfo& b) {
        return root.relativeFilePath(a.absoluteFilePath()) < root.relativeFilePath(b.absoluteFilePath());
    });

    QuaZip zip(zipPath);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool ok = true;
    for (const QFileInfo& entry : entries) {
        if (!ProjectZipFile::AddEntry(zip, entry, root.relativeFilePath(entry.absoluteFilePath()))) {
            ok = false;
            break;
        }
    }
    zip.close();
    ok = ok && zip.getZipError() == 0;
    if (!ok)
        QFile::remove(zipPath);
    return ok;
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

ProjectZip::ExtractStatus ProjectZip::ExtractDir(const QString& zipPath, const QString& dir, QStringList& files,
                                                 QString& problem)
{
    files.clear();
    problem.clear();
    QuaZip zip(zipPath);
    if (!QFileInfo(zipPath).isFile() || !zip.open(QuaZip::mdUnzip))
        return NotZip;

    // Every name is checked before anything is written, so that a refused
    // archive leaves the target as it was.
    const QStringList names = zip.getFileNameList();
    for (const QString& name : names) {
        if (!IsSafeEntryName(name)) {
            problem = name;
            return Unsafe;
        }
    }
    if (names.isEmpty())
        return NotZip;

    const QDir target(dir);
    if (!QDir().mkpath(target.absolutePath())) {
        problem = dir;
        return Failed;
    }
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QString name = zip.getCurrentFileName();
        name.replace('\\', '/');
        const QString path = QDir::cleanPath(target.absoluteFilePath(name));
        if (name.endsWith('/')) {
            if (!QDir().mkpath(path)) {
                problem = name;
                return Failed;
            }
            continue;
        }
        QuaZipFile in(&zip);
        QFile out(path);
        bool ok = QDir().mkpath(QFileInfo(path).absolutePath()) && in.open(QIODevice::ReadOnly)
                  && out.open(QIODevice::WriteOnly);
        char buffer[64 * 1024];
        while (ok) {
            const qint64 n = in.read(buffer, sizeof(buffer));
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            ok = out.write(buffer, n) == n;
        }
        if (in.isOpen()) {
            in.close();
            ok = ok && in.getZipError() == 0;  // the checksum is checked on close
        }
        if (!ok) {
            problem = name;
            return Failed;
        }
        files << path;
    }
    if (zip.getZipError() != 0) {
        problem = zipPath;
        return Failed;
    }
    return files.isEmpty() ? NotZip : Extracted;
}

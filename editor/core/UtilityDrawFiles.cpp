// Folder copy, folder size and file digest.
#include "Utility.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace UtilityDrawFiles {

const QDir::Filters s_AllEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QString ResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// True when `inner` is `outer` itself or lies below it.
bool IsSameOrInside(const QString& inner, const QString& outer)
{
    return inner == outer || inner.startsWith(outer.endsWith('/') ? outer : outer + '/');
}

}  // namespace UtilityDrawFiles

bool Utility::CopyDir(const QString& source, const QString& target, bool overwrite)
{
    const QDir sourceDir(source);
    if (!sourceDir.exists() || !sourceDir.isReadable())
        return false;
    // Copying a folder onto or into itself would remove the files it copies
    // (overwrite) or never end.
    if (UtilityDrawFiles::IsSameOrInside(UtilityDrawFiles::ResolvedPath(target),
                                         UtilityDrawFiles::ResolvedPath(source)))
        return false;
    const QDir targetDir(target);
    if (!targetDir.exists() && !QDir().mkdir(targetDir.absolutePath()))
        return false;
    for (const QFileInfo& entry : sourceDir.entryInfoList(UtilityDrawFiles::s_AllEntries)) {
        const QString to = targetDir.filePath(entry.fileName());
        if (entry.isDir()) {
            if (!CopyDir(entry.filePath(), to, overwrite))
                return false;
            continue;
        }
        if (overwrite && QFileInfo::exists(to))
            QFile::remove(to);
        if (!QFile::copy(entry.filePath(), to))
            return false;
    }
    return true;
}

qint64 Utility::GetDirSize(const QString& dir)
{
    qint64 size = 0;
    for (const QFileInfo& entry : QDir(dir).entryInfoList(UtilityDrawFiles::s_AllEntries)) {
        // a linked folder is not part of this one (and may link back to it)
        if (entry.isDir())
            size += entry.isSymLink() ? 0 : GetDirSize(entry.filePath());
        else
            size += entry.size();
    }
    return size;
}

QString Utility::GetFileHash(const QString& path)
{
    // A picture state without a file has no contents; Qt would complain
    // about opening a file of no name.
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error half-way must not pass for the digest of the whole file.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

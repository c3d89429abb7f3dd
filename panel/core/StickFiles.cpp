/*
 * Opens files below a root through directory descriptors, one path component at a time, and
 * reports write failures to the caller. The functions keep no state of their own: they share the
 * caller's QFile, which owns the descriptor once an open succeeds. A writer calls Open first, may
 * call DropHalfLine before adding lines, then WriteWhole, and Finish last, because only Finish
 * tells whether the bytes were synced into the file that stands at the path.
 */
#include "StickFiles.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StickFiles {

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1String(".."))
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool Open(QFile& file, const QString& root, const QStringList& parts, QIODevice::OpenMode mode)
{
    if (parts.isEmpty())
        return false;
    for (const QString& part : parts) {
        if (!IsPlainName(part))
            return false;
    }
    QDir().mkpath(root);
    int dir = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    // Each folder is opened from the one before it and never through a
    // link, so no rename or link on the stick can move the walk elsewhere.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray name = QFile::encodeName(parts.at(i));
        // EEXIST says only that something has this name; the openat below then decides whether it
        // is a real folder, since O_NOFOLLOW and O_DIRECTORY refuse anything else.
        if (::mkdirat(dir, name.constData(), 0777) != 0 && errno != EEXIST) {
            ::close(dir);
            return false;
        }
        const int next = ::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        if (next < 0)
            return false;
        dir = next;
    }
    // not blocking, so that a FIFO planted under the name fails at once
    int flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    flags |= (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    if (mode & QIODevice::Truncate)
        flags |= O_TRUNC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    const int fd = ::openat(dir, QFile::encodeName(parts.last()).constData(), flags, 0666);
    ::close(dir);
    if (fd < 0)
        return false;
    // A FIFO or device planted under the name is no file to write.
    struct stat info;
    // F_SETFL replaces the status flags, so this drops O_NONBLOCK once the type is known, but must
    // pass O_APPEND again or appending would be lost.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, flags & O_APPEND) != 0) {
        ::close(fd);
        return false;
    }
    // AutoCloseHandle takes effect only when this open succeeds; until then the descriptor must be
    // closed by hand.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool OpenPlainFile(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool Taken(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool WriteWhole(QFile& file, const QByteArray& bytes)
{
    const qint64 end = file.size();
    const qint64 at = file.pos();
    if (file.write(bytes) == bytes.size())
        return true;
    // With end and at both 100, 50 bytes asked and 20 taken, the size is 120 and goes back to 100.
    if (at + bytes.size() > end && file.size() > end)
        file.resize(qMax(end, at));
    file.seek(qMax<qint64>(0, qMin(at, file.size())));
    return false;
}

bool DropHalfLine(QFile& file)
{
    // lines are short: a line end further back than this is no file of lines
    constexpr qint64 LongestLine = 64 * 1024;
    const qint64 size = file.size();
    if (size == 0)
        return true;
    const qint64 from = qMax<qint64>(0, size - LongestLine);
    if (!file.seek(from))
        return false;
    const QByteArray tail = file.read(size - from);
    if (tail.endsWith('\n'))
        return true;
    const int end = tail.lastIndexOf('\n');
    // Without a line end in the last 64 KiB of a longer file nothing is cut; in a shorter file end
    // is -1, so the resize below empties it.
    if (end < 0 && from > 0)
        return true;
    // For "ab\ncd" from is 0 and end is 2: three bytes stay, and the next write starts at 3.
    return file.resize(from + end + 1) && file.seek(from + end + 1);
}

bool Finish(QFile& file, const QString& path)
{
    bool done = file.isOpen() && file.error() == QFileDevice::NoError && file.flush();
    struct stat opened;
    struct stat there;
    // Device and inode together identify a file, so another file made under the same name does not
    // pass for this one.
    done = done && ::fsync(file.handle()) == 0 && ::fstat(file.handle(), &opened) == 0 && opened.st_nlink > 0
        && ::lstat(QFile::encodeName(path).constData(), &there) == 0 && there.st_dev == opened.st_dev
        && there.st_ino == opened.st_ino;
    file.close();
    return done && file.error() == QFileDevice::NoError;
}

} // namespace StickFiles

#include "StickFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StickFiles {

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1String(".."))
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

namespace {

// The folder that holds root/parts[0]/.../parts[last], made on the way, as
// an open descriptor; -1 without a root, when a part is not a plain name or the walk is
// refused.
int OpenFolder(const QString& root, const QStringList& parts, LastName last = LastName::Plain)
{
    if (root.isEmpty() || parts.isEmpty())
        return -1;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // a name the user typed is one component whatever dots it holds
        const bool chosen = last == LastName::Chosen && i + 1 == parts.size() && part != QLatin1String("..")
            && IsPlainName(QString(part).replace(QLatin1String(".."), QLatin1String("_")));
        if (!chosen && !IsPlainName(part))
            return -1;
    }
    QDir().mkpath(root);
    int dir = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return -1;
    // Each folder is opened from the one before it and never through a
    // link, so no rename or link on the stick can move the walk elsewhere.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray name = QFile::encodeName(parts.at(i));
        if (::mkdirat(dir, name.constData(), 0777) != 0 && errno != EEXIST) {
            ::close(dir);
            return -1;
        }
        const int next = ::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        if (next < 0)
            return -1;
        dir = next;
    }
    return dir;
}

// Whether the file open as fd stands at path.
bool StandsAt(int fd, const QString& path)
{
    struct stat opened;
    struct stat there;
    return ::fstat(fd, &opened) == 0 && opened.st_nlink > 0
        && ::lstat(QFile::encodeName(path).constData(), &there) == 0 && there.st_dev == opened.st_dev
        && there.st_ino == opened.st_ino;
}

} // namespace

bool Open(QFile& file, const QString& root, const QStringList& parts, QIODevice::OpenMode mode)
{
    const int dir = OpenFolder(root, parts);
    if (dir < 0)
        return false;
    // not blocking, so that a FIFO planted under the name fails at once
    int flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    flags |= (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    if (mode & QIODevice::Truncate)
        flags |= O_TRUNC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    // Only a plain file is opened, or made: the open of a device node a
    // stick holds already reaches the device behind it (a watchdog starts
    // at its open), whatever is refused after.
    const QByteArray name = QFile::encodeName(parts.last());
    struct stat there;
    if (::fstatat(dir, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(there.st_mode)) {
        ::close(dir);
        return false;
    }
    const int fd = ::openat(dir, name.constData(), flags, 0666);
    ::close(dir);
    if (fd < 0)
        return false;
    // A FIFO or device planted under the name is no file to write.
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, flags & O_APPEND) != 0) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

namespace {

// Takes fd, opened for reading without blocking, into file when it is a
// plain file (and blocking from now on); closes it otherwise.
bool ReadPlain(QFile& file, int fd)
{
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

// Opens path for reading as a plain file; links are followed unless flags
// holds O_NOFOLLOW. Not blocking while it opens, so that a FIFO fails at once.
bool OpenRegular(QFile& file, const QString& path, int flags)
{
    // a device node is not even opened: its open reaches the device
    const QByteArray name = QFile::encodeName(path);
    struct stat there;
    const int looked = (flags & O_NOFOLLOW) ? ::lstat(name.constData(), &there) : ::stat(name.constData(), &there);
    if (looked != 0 || !S_ISREG(there.st_mode))
        return false;
    return ReadPlain(file, ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags));
}

} // namespace

bool OpenPlainFile(QFile& file, const QString& path)
{
    return OpenRegular(file, path, O_NOFOLLOW);
}

bool OpenChosenFile(QFile& file, const QString& path)
{
    return OpenRegular(file, path, 0);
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
    if (at + bytes.size() > end && file.size() > end)
        file.resize(qMax(end, at));
    file.seek(qMax<qint64>(0, qMin(at, file.size())));
    return false;
}

int LineFeedLines(const QByteArray& tail, bool atStart)
{
    const int end = tail.lastIndexOf('\n');
    return end >= 0 ? end + 1 : (atStart ? 0 : -1);
}

bool DropHalfLine(QFile& file, WholeLines wholeLines)
{
    // lines are short: a line end further back than this is no file of lines
    constexpr qint64 LongestLine = 64 * 1024;
    const qint64 size = file.size();
    if (size == 0)
        return true;
    const qint64 from = qMax<qint64>(0, size - LongestLine);
    if (!file.seek(from))
        return false;
    // A stick that fails the read (taken away, or failing) shows no half
    // line: what could not be read is no reason to cut the file.
    const QByteArray tail = file.read(size - from);
    if (tail.size() != size - from)
        return false;
    const int whole = wholeLines(tail, from == 0);
    if (whole < 0 || whole == tail.size())
        return true;
    return file.resize(from + whole) && file.seek(from + whole);
}

bool Finish(QFile& file, const QString& path)
{
    bool done = file.isOpen() && file.error() == QFileDevice::NoError && file.flush();
    done = done && ::fsync(file.handle()) == 0 && StandsAt(file.handle(), path);
    file.close();
    return done && file.error() == QFileDevice::NoError;
}

WholeFile::~WholeFile()
{
    Discard();
    if (m_Dir >= 0)
        ::close(m_Dir);
}

bool WholeFile::Open(const QString& root, const QStringList& parts, LastName last)
{
    if (m_Dir >= 0)
        return false;
    m_Dir = OpenFolder(root, parts, last);
    if (m_Dir < 0)
        return false;
    m_Name = QFile::encodeName(parts.last());
    m_Temporary = '.' + m_Name + ".part";
    m_Path = root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
    // A folder under the name could never be replaced by the file.
    struct stat there;
    if (::fstatat(m_Dir, m_Name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(there.st_mode))
        return false;
    // What a cut left under the hidden name goes (a link there is removed,
    // not followed); the file is then made new, so that nothing planted in
    // between is written through.
    ::unlinkat(m_Dir, m_Temporary.constData(), 0);
    const int fd = ::openat(m_Dir, m_Temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat made;
    if (::fstat(fd, &made) != 0 || !m_File.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                                QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlinkat(m_Dir, m_Temporary.constData(), 0);
        return false;
    }
    m_Device = made.st_dev;
    m_Inode = made.st_ino;
    return true;
}

bool WholeFile::OpenFinal(QFile& file) const
{
    struct stat there;
    if (m_Dir < 0 || ::fstatat(m_Dir, m_Name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(there.st_mode))
        return false;
    return ReadPlain(file, ::openat(m_Dir, m_Name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

bool WholeFile::Replace()
{
    if (!m_File.isOpen())
        return false;
    const bool written =
        m_File.error() == QFileDevice::NoError && ::fsync(m_File.handle()) == 0 && Written(m_Temporary);
    const bool renamed = written && ::renameat(m_Dir, m_Temporary.constData(), m_Dir, m_Name.constData()) == 0;
    // the rename itself reaches the stick (a file system that cannot sync
    // a folder has written it with the file)
    if (renamed)
        ::fsync(m_Dir);
    const bool there = renamed && StandsAt(m_File.handle(), m_Path);
    m_File.close();
    if (renamed) {
        m_Device = m_Inode = 0;
        return there;
    }
    Discard();
    return false;
}

void WholeFile::Discard()
{
    if (m_File.isOpen())
        m_File.close();
    if (m_Dir < 0 || m_Inode == 0)
        return;
    // Only the file written here goes: the folder is the one it was made
    // in, and the name must still be that file.
    if (Written(m_Temporary))
        ::unlinkat(m_Dir, m_Temporary.constData(), 0);
    m_Device = m_Inode = 0;
}

bool WholeFile::Written(const QByteArray& name) const
{
    struct stat there;
    return m_Inode != 0 && ::fstatat(m_Dir, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0
        && quint64(there.st_dev) == m_Device && quint64(there.st_ino) == m_Inode;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    const QFileInfo where(path);
    // the folder is the user's: it is written in, never made
    if (!QFileInfo(where.absolutePath()).isDir()) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(ENOENT));
        return false;
    }
    WholeFile file;
    errno = 0;
    if (!file.Open(where.absolutePath(), {where.fileName()}, LastName::Chosen)) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EINVAL));
        return false;
    }
    if (!WriteWhole(file.File(), bytes)) {
        if (reason)
            *reason = file.File().errorString();
        return false;
    }
    errno = 0;
    if (!file.Replace()) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
        return false;
    }
    return true;
}

} // namespace StickFiles

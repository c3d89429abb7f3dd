/*
 * Moves files between the panel and its drive in pieces of up to 1 MiB, checking for SIGTERM
 * between pieces. Copy and Read take files in through OpenRegular, which judges the opened
 * descriptor; CopyOut and Create put files out under names they create exclusively. Functions with
 * a why parameter report the reason for a failure there.
 */
#include "DriveFile.h"

#include "TermSignal.h"

#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 Piece = 1024 * 1024;

// Opens a regular file of the drive for reading: -1 with the reason for
// anything else.
int OpenRegular(const QString& path, qint64 maxBytes, qint64* size, QString* why)
{
    // O_NOFOLLOW makes open() fail with ELOOP if the last part of the path is a link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = errno == ELOOP ? QStringLiteral("a link") : QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    struct stat status = {};
    // fstat asks about the descriptor, not the path, so a rename after open() cannot swap the file
    // that was checked. On success the caller has to close the descriptor.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *why = QStringLiteral("not a regular file");
        ::close(fd);
        return -1;
    }
    if (status.st_size > maxBytes) {
        *why = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        ::close(fd);
        return -1;
    }
    *size = status.st_size;
    return fd;
}

} // namespace

DriveFile::Entry DriveFile::EntryAt(const QString& path)
{
    struct stat status = {};
    // Any failure of lstat counts as None, not just a missing entry.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return Entry::None;
    return S_ISREG(status.st_mode) ? Entry::Regular : Entry::Other;
}

bool DriveFile::IsRegular(const QString& path)
{
    return EntryAt(path) == Entry::Regular;
}

bool DriveFile::Copy(const QString& from, const QString& to, qint64 maxBytes, QString* why)
{
    qint64 size = 0;
    const int fd = OpenRegular(from, maxBytes, &size, why);
    if (fd < 0)
        return false;
    // The old target goes before copying starts, so a failed copy leaves neither the old file nor
    // a partial one.
    QFile::remove(to);
    QFile target(to);
    bool ok = target.open(QIODevice::WriteOnly);
    QByteArray piece(int(Piece), Qt::Uninitialized);
    qint64 copied = 0;
    while (ok) {
        // A large file on a slow drive must not hold off SIGTERM.
        if (TermSignal::Received()) {
            *why = QStringLiteral("stopped by SIGTERM");
            ok = false;
            break;
        }
        const ssize_t n = ::read(fd, piece.data(), size_t(piece.size()));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file and a success; a negative count is a read error.
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        copied += n;
        // a file that grows while it is copied is cut at its bound
        ok = copied <= maxBytes && target.write(piece.constData(), n) == n;
    }
    ::close(fd);
    // QFile buffers writes, so a full disk may show up only at the flush.
    if (ok)
        ok = target.flush();
    if (!ok) {
        // The general reason fills in only where none was given, so why should be empty on entry.
        if (why->isEmpty())
            *why = QStringLiteral("cannot be copied");
        target.remove();
    }
    return ok;
}

bool DriveFile::Read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* why)
{
    qint64 size = 0;
    // The limit here is Piece, not maxBytes: a file of 5000 bytes with maxBytes 4096 yields its
    // first 4096, while one above 1 MiB is refused.
    const int fd = OpenRegular(path, Piece, &size, why);
    if (fd < 0)
        return false;
    bytes->resize(int(qMin(size, maxBytes)));
    const ssize_t n = ::read(fd, bytes->data(), size_t(bytes->size()));
    ::close(fd);
    if (n < 0) {
        *why = QStringLiteral("cannot be read");
        return false;
    }
    bytes->resize(int(n));
    return true;
}

bool DriveFile::CopyOut(const QString& from, const QString& to, QString* why)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *why = source.errorString();
        return false;
    }
    // created exclusively: never a link, and no other file's name
    QTemporaryFile target(to + QStringLiteral(".XXXXXX"));
    // The temporary file lies beside the target, so the rename stays within one directory. Until
    // auto-removal is switched off, each early return deletes it.
    if (!target.open()) {
        *why = target.errorString();
        return false;
    }
    while (!source.atEnd()) {
        if (TermSignal::Received()) {
            *why = QStringLiteral("stopped by SIGTERM");
            return false;
        }
        const QByteArray piece = source.read(Piece);
        // An empty piece before the end of the file means a read error; an empty source skips the
        // loop and gives an empty file.
        if (piece.isEmpty() || target.write(piece) != piece.size()) {
            *why = piece.isEmpty() ? source.errorString() : target.errorString();
            return false;
        }
    }
    if (!target.flush()) {
        *why = target.errorString();
        return false;
    }
    // QTemporaryFile creates its file for the owner alone, and others must be able to read this
    // one.
    target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther);
    target.close();
    // std::rename replaces an existing target, which QFile::rename refuses to do.
    if (std::rename(QFile::encodeName(target.fileName()).constData(), QFile::encodeName(to).constData()) != 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    target.setAutoRemove(false);
    return true;
}

bool DriveFile::Create(const QString& path)
{
    Remove(path);
    // O_EXCL makes this fail if something took the name again after Remove, or if Remove could not
    // clear it, as with a directory.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void DriveFile::Remove(const QString& path)
{
    ::unlink(QFile::encodeName(path).constData());
}

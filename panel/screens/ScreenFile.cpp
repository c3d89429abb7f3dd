#include "ScreenFile.h"

#include <QBuffer>
#include <QMutex>
#include <QMutexLocker>

#include <sys/stat.h>
#include <time.h>

#include <cstring>
#include <utility>
#include <vector>

namespace KeptScreenFiles {

// What tells a file from the one that stood at its path before: the same
// file (device and inode) of the same size and kind, not written, renamed,
// linked or given other rights since (its change times).
struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    mode_t mode = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Identity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size && mode == other.mode
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
            && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

Identity IdentityOf(const struct stat& state)
{
    return {state.st_dev, state.st_ino, state.st_size, state.st_mode, state.st_mtim, state.st_ctim};
}

struct Kept
{
    QString path;
    // the path as the system takes it, made once
    QByteArray native;
    Identity identity;
    QByteArray bytes;
};

// A run shows a few dozen screens; the bound keeps large frames from
// holding much memory.
constexpr size_t MaxFiles = 32;
constexpr qint64 MaxBytes = qint64(4) << 20;

// A file's times move in steps of the system's clock tick (a few ms): one
// written again within the step it was written in before keeps its times.
// Only a file last changed longer ago than this before it was read is
// kept, so that any later change shows. File systems that keep whole
// seconds step by two: a file whose times have no fraction is kept only
// once they are WholeSecondsSettledMs old.
qint64& SettledAfterMs()
{
    static qint64 ms = 50;
    return ms;
}
constexpr qint64 WholeSecondsSettledMs = 3000;

// Screens are built in the GUI thread; the lock only keeps a reader of
// another thread from spoiling the list.
QMutex& Lock()
{
    static QMutex lock;
    return lock;
}

// Oldest first.
std::vector<Kept>& Files()
{
    static std::vector<Kept> files;
    return files;
}

qint64 KeptBytes()
{
    qint64 total = 0;
    for (const Kept& kept : Files())
        total += kept.bytes.size();
    return total;
}

bool Settled(const Identity& identity)
{
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    const auto ms = [](const timespec& t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; };
    const qint64 latest = qMax(ms(identity.changed), ms(identity.modified));
    const bool wholeSeconds = identity.changed.tv_nsec == 0 && identity.modified.tv_nsec == 0;
    return latest <= ms(now) - (wholeSeconds ? WholeSecondsSettledMs : SettledAfterMs());
}

// The bytes kept of the file at path, when the file standing there now is
// the one they were read from.
bool Find(const QString& path, QByteArray& bytes)
{
    const QMutexLocker locker(&Lock());
    for (const Kept& kept : Files()) {
        if (kept.path != path)
            continue;
        struct stat state;
        if (::stat(kept.native.constData(), &state) != 0 || !(IdentityOf(state) == kept.identity))
            return false;
        bytes = kept.bytes;
        return true;
    }
    return false;
}

// Keeps the bytes just read from the file open at handle, whose path is
// path, when the file is settled; the oldest go to make room.
void Keep(const QString& path, int handle, const QByteArray& bytes)
{
    const QMutexLocker locker(&Lock());
    std::vector<Kept>& files = Files();
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it->path == path) {
            files.erase(it);
            break;
        }
    }
    struct stat state;
    if (handle < 0 || ::fstat(handle, &state) != 0 || !S_ISREG(state.st_mode) || state.st_size != bytes.size())
        return;
    const Identity identity = IdentityOf(state);
    if (!Settled(identity) || bytes.size() > MaxBytes)
        return;
    while (!files.empty() && (files.size() >= MaxFiles || KeptBytes() + bytes.size() > MaxBytes))
        files.erase(files.begin());
    files.push_back({path, QFile::encodeName(path), identity, bytes});
}

} // namespace KeptScreenFiles

qint64 ScreenFile::SetSettledAfterMs(qint64 ms)
{
    const QMutexLocker locker(&KeptScreenFiles::Lock());
    return std::exchange(KeptScreenFiles::SettledAfterMs(), ms);
}

ScreenFile::ScreenFile(const QString& path)
    : m_File(path)
{
}

ScreenFile::~ScreenFile()
{
    close();
}

bool ScreenFile::open(OpenMode mode)
{
    close();
    m_Bytes.clear();
    m_Held = false;
    m_ReadAt = 0;
    // the file's own buffer would only copy what this device buffers again
    if (!m_File.open(mode | QIODevice::Unbuffered))
        return false;
    if (QIODevice::open(mode))
        return true;
    m_File.close();
    return false;
}

void ScreenFile::close()
{
    QIODevice::close();
    m_File.close();
    m_Bytes.clear();
    m_Held = false;
    m_ReadAt = 0;
}

bool ScreenFile::OpenToRead()
{
    close();
    const QString path = m_File.fileName();
    if (KeptScreenFiles::Find(path, m_Bytes)) {
        m_Held = true;
        return QIODevice::open(QIODevice::ReadOnly);
    }
    if (!m_File.open(QIODevice::ReadOnly))
        return false;
    // too large to hold: read as the plain file it is
    if (m_File.size() > MaxHeldBytes)
        return QIODevice::open(QIODevice::ReadOnly);
    if (!ReadWhole())
        return false;
    KeptScreenFiles::Keep(path, m_File.handle(), m_Bytes);
    // the bytes are all it reads from now on
    m_File.close();
    return QIODevice::open(QIODevice::ReadOnly);
}

bool ScreenFile::ReadWhole()
{
    // its length is known: read at once, without the file asking the
    // system for its size again and reading on until the system says it
    // has no more
    const qint64 length = m_File.size();
    QByteArray bytes = m_File.read(length);
    if (bytes.size() != length) {
        m_File.close();
        return false;
    }
    m_Bytes = std::move(bytes);
    m_Held = true;
    m_ReadAt = 0;
    return true;
}

const QByteArray* ScreenFile::HeldBytes(const QIODevice* device)
{
    if (const auto* file = qobject_cast<const ScreenFile*>(device))
        return file->m_Held ? &file->m_Bytes : nullptr;
    if (const auto* buffer = qobject_cast<const QBuffer*>(device))
        return &buffer->data();
    return nullptr;
}

qint64 ScreenFile::Position(const QDataStream& stream)
{
    const QIODevice* device = stream.device();
    return device && !device->isSequential() ? device->pos() : -1;
}

QByteArray ScreenFile::ReadSince(QDataStream& stream, qint64 start, qint64 longest)
{
    QIODevice* device = stream.device();
    if (start < 0 || !device || stream.status() != QDataStream::Ok)
        return QByteArray();
    const qint64 end = device->pos();
    if (end <= start || end - start > longest)
        return QByteArray();
    if (const QByteArray* held = HeldBytes(device))
        return end <= held->size() ? held->mid(int(start), int(end - start)) : QByteArray();
    if (!device->seek(start))
        return QByteArray();
    QByteArray bytes = device->read(end - start);
    return bytes.size() == end - start ? bytes : QByteArray();
}

bool ScreenFile::NextAre(QDataStream& stream, const QByteArray& bytes)
{
    QIODevice* device = stream.device();
    const qint64 at = device->pos();
    if (const QByteArray* held = HeldBytes(device))
        return at + bytes.size() <= held->size()
               && std::memcmp(held->constData() + at, bytes.constData(), size_t(bytes.size())) == 0;
    return device->peek(bytes.size()) == bytes;
}

bool ScreenFile::isSequential() const
{
    return !m_Held && m_File.isSequential();
}

qint64 ScreenFile::size() const
{
    return m_Held ? m_Bytes.size() : m_File.size();
}

bool ScreenFile::seek(qint64 offset)
{
    if (!isOpen() || offset < 0)
        return false;
    if (!m_Held && !m_File.seek(offset))
        return false;
    if (!QIODevice::seek(offset))
        return false;
    m_ReadAt = offset;
    return true;
}

qint64 ScreenFile::readData(char* data, qint64 maxSize)
{
    if (!m_Held)
        return m_File.read(data, maxSize);
    const qint64 count = qBound(qint64(0), m_Bytes.size() - m_ReadAt, maxSize);
    if (count > 0) {
        std::memcpy(data, m_Bytes.constData() + m_ReadAt, size_t(count));
        m_ReadAt += count;
    }
    return count;
}

qint64 ScreenFile::writeData(const char*, qint64)
{
    return -1;
}

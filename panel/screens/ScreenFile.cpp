#include "ScreenFile.h"

#include <QBuffer>

#include <cstring>

ScreenFile::ScreenFile(const QString& path)
    : QFile(path)
{
}

bool ScreenFile::open(OpenMode mode)
{
    m_Bytes.clear();
    m_Held = false;
    m_ReadAt = 0;
    return QFile::open(mode);
}

bool ScreenFile::OpenToRead()
{
    if (!open(QIODevice::ReadOnly))
        return false;
    const qint64 length = QFile::size();
    if (length > MaxHeldBytes)
        return true;
    // its length is known: read at once, without the file asking the
    // system for its size again and reading on until the system says it
    // has no more
    QByteArray bytes = read(length);
    if (bytes.size() != length) {
        close();
        return false;
    }
    m_Bytes = std::move(bytes);
    m_Held = true;
    if (!seek(0)) {
        close();
        m_Bytes.clear();
        m_Held = false;
        return false;
    }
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

qint64 ScreenFile::size() const
{
    return m_Held ? m_Bytes.size() : QFile::size();
}

bool ScreenFile::seek(qint64 offset)
{
    if (!m_Held)
        return QFile::seek(offset);
    if (!isOpen() || offset < 0 || !QIODevice::seek(offset))
        return false;
    m_ReadAt = offset;
    return true;
}

qint64 ScreenFile::readData(char* data, qint64 maxSize)
{
    if (!m_Held)
        return QFile::readData(data, maxSize);
    const qint64 count = qBound(qint64(0), m_Bytes.size() - m_ReadAt, maxSize);
    if (count > 0) {
        std::memcpy(data, m_Bytes.constData() + m_ReadAt, size_t(count));
        m_ReadAt += count;
    }
    return count;
}

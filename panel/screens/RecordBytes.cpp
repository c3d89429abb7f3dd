#include "RecordBytes.h"

#include "ScreenFile.h"

#include <QDataStream>
#include <QIODevice>

#include <cstring>

namespace RecordBytes {

qint64 Position(const QDataStream& stream)
{
    const QIODevice* device = stream.device();
    return device && !device->isSequential() ? device->pos() : -1;
}

QByteArray Since(QDataStream& stream, qint64 start)
{
    QIODevice* device = stream.device();
    if (start < 0 || !device || stream.status() != QDataStream::Ok)
        return QByteArray();
    const qint64 end = device->pos();
    if (end <= start || end - start > MaxBytes)
        return QByteArray();
    if (const QByteArray* held = ScreenFile::HeldBytes(device))
        return end <= held->size() ? held->mid(int(start), int(end - start)) : QByteArray();
    if (!device->seek(start))
        return QByteArray();
    QByteArray bytes = device->read(end - start);
    return bytes.size() == end - start ? bytes : QByteArray();
}

bool NextAre(QDataStream& stream, const QByteArray& bytes)
{
    QIODevice* device = stream.device();
    if (!device)
        return false;
    const qint64 at = device->pos();
    if (const QByteArray* held = ScreenFile::HeldBytes(device))
        return at + bytes.size() <= held->size()
               && std::memcmp(held->constData() + at, bytes.constData(), size_t(bytes.size())) == 0;
    return device->peek(bytes.size()) == bytes;
}

} // namespace RecordBytes

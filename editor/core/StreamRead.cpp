#include "StreamRead.h"

#include <QIODevice>

bool StreamRead::CountFits(QDataStream& s, quint64 count, qint64 minBytesEach)
{
    QIODevice* device = s.device();
    if (!device || device->isSequential() || minBytesEach <= 0)
        return true;
    const qint64 left = device->bytesAvailable();
    if (left >= 0 && count <= quint64(left / minBytesEach))
        return true;
    s.setStatus(QDataStream::ReadCorruptData);
    return false;
}

void StreamRead::ReadStringList(QDataStream& s, QStringList& list)
{
    list.clear();
    quint32 count = 0;
    s >> count;
    // every string takes at least its four-byte length
    if (s.status() != QDataStream::Ok || !CountFits(s, count, 4))
        return;
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        s >> text;
        if (s.status() != QDataStream::Ok) {
            list.clear();
            return;
        }
        list << text;
    }
}

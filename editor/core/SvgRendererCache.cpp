#include "SvgRendererCache.h"

#include "Utility.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSvgRenderer>
#include <QThread>

namespace SvgRendererCacheStore {

struct Entry
{
    QSharedPointer<QSvgRenderer> renderer;
    qint64 size = -1;
    QDateTime modified;
};

// Cost is the size of the SVG source in KiB: about 64 MiB of drawings are kept.
const int s_MaxCostKiB = 64 * 1024;

QCache<QString, Entry>& Store()
{
    static QCache<QString, Entry> store(s_MaxCostKiB);
    return store;
}

bool IsLibraryPath(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

QSharedPointer<QSvgRenderer> Parse(const QString& path, int* sourceBytes)
{
    QSharedPointer<QSvgRenderer> renderer(new QSvgRenderer);
    if (IsLibraryPath(path)) {
        const QByteArray bytes = Utility::ReadEncryptPic(path);
        *sourceBytes = bytes.size();
        renderer->load(bytes);
    } else {
        *sourceBytes = int(qMin<qint64>(QFileInfo(path).size(), INT_MAX));
        renderer->load(path);
    }
    return renderer;
}

}  // namespace SvgRendererCacheStore

QSharedPointer<QSvgRenderer> SvgRendererCache::Get(const QString& path)
{
    using namespace SvgRendererCacheStore;
    int sourceBytes = 0;
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return Parse(path, &sourceBytes);

    qint64 size = -1;
    QDateTime modified;
    if (!IsLibraryPath(path)) {
        const QFileInfo info(path);
        size = info.exists() ? info.size() : -1;
        modified = info.lastModified();
    }
    if (Entry* entry = Store().object(path)) {
        if (entry->size == size && entry->modified == modified)
            return entry->renderer;
    }
    auto* entry = new Entry;
    entry->renderer = Parse(path, &sourceBytes);
    entry->size = size;
    entry->modified = modified;
    const QSharedPointer<QSvgRenderer> renderer = entry->renderer;
    Store().insert(path, entry, qBound(1, sourceBytes / 1024, s_MaxCostKiB));
    return renderer;
}

void SvgRendererCache::Clear()
{
    SvgRendererCacheStore::Store().clear();
}

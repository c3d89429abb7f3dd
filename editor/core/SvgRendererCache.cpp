#include "SvgRendererCache.h"

#include "Utility.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThread>

namespace SvgRendererCacheStore {

struct Entry
{
    QSharedPointer<QSvgRenderer> renderer;
    qint64 size = -1;
    QDateTime modified;
    // Tells the pixels of this parse apart from those of an earlier one.
    quint64 serial = 0;
};

// Cost is the size of the SVG source in KiB: about 64 MiB of drawings are kept.
const int s_MaxCostKiB = 64 * 1024;
// Larger renderings are drawn straight from the drawing, not kept as pixels.
const int s_MaxPixmapSide = 2048;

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

bool InGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The cached parse of the picture, parsed again when its file changed.
const Entry& Lookup(const QString& path)
{
    static quint64 s_Serial = 0;
    int sourceBytes = 0;
    qint64 size = -1;
    QDateTime modified;
    if (!IsLibraryPath(path)) {
        const QFileInfo info(path);
        size = info.exists() ? info.size() : -1;
        modified = info.lastModified();
    }
    if (Entry* entry = Store().object(path)) {
        if (entry->size == size && entry->modified == modified)
            return *entry;
    }
    auto* entry = new Entry;
    entry->renderer = Parse(path, &sourceBytes);
    entry->size = size;
    entry->modified = modified;
    entry->serial = ++s_Serial;
    // The store keeps at least this entry, whatever its cost.
    Store().insert(path, entry, qBound(1, sourceBytes / 1024, s_MaxCostKiB));
    return *entry;
}

}  // namespace SvgRendererCacheStore

QSharedPointer<QSvgRenderer> SvgRendererCache::Get(const QString& path)
{
    using namespace SvgRendererCacheStore;
    if (!InGuiThread()) {
        int sourceBytes = 0;
        return Parse(path, &sourceBytes);
    }
    return Lookup(path).renderer;
}

QPixmap SvgRendererCache::Pixmap(const QString& path, const QSize& pixels)
{
    using namespace SvgRendererCacheStore;
    if (!InGuiThread() || pixels.isEmpty() || pixels.width() > s_MaxPixmapSide || pixels.height() > s_MaxPixmapSide)
        return QPixmap();
    const Entry& entry = Lookup(path);
    if (!entry.renderer->isValid())
        return QPixmap();
    const QString key = QStringLiteral("svg/%1/%2x%3").arg(entry.serial).arg(pixels.width()).arg(pixels.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    entry.renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void SvgRendererCache::Clear()
{
    SvgRendererCacheStore::Store().clear();
}

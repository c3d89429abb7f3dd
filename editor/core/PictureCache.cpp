#include "PictureCache.h"

#include "PicturePaths.h"
#include "Utility.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>

namespace PictureCacheStore {

struct Entry
{
    QImage image;
    QPixmap pixmap;   // made from the image on first use
    qint64 size = -1;
    QDateTime modified;
};

// Cost is the decoded size in KiB: about 256 MiB of pictures are kept.
const int s_MaxCostKiB = 256 * 1024;
// The box files are fitted into (StcImage keeps them so).
const QSize s_Box(1024, 600);

QCache<QString, Entry>& Store()
{
    static QCache<QString, Entry> store(s_MaxCostKiB);
    return store;
}

bool InGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QImage Decode(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    if (PicturePaths::IsResource(path))
        return QImage::fromData(Utility::ReadEncryptPic(path));
    return PicturePaths::ReadFitted(path, s_Box);
}

// The entry of `path`, decoded anew when the file changed; null outside
// the GUI thread.
Entry* Find(const QString& path)
{
    if (!InGuiThread() || path.isEmpty())
        return nullptr;
    qint64 size = -1;
    QDateTime modified;
    if (!PicturePaths::IsResource(path)) {
        const QFileInfo info(path);
        size = info.exists() ? info.size() : -1;
        modified = info.lastModified();
    }
    if (Entry* entry = Store().object(path)) {
        if (entry->size == size && entry->modified == modified)
            return entry;
    }
    auto* entry = new Entry;
    entry->image = Decode(path);
    entry->size = size;
    entry->modified = modified;
    const int cost = qBound<qint64>(1, entry->image.sizeInBytes() / 1024, s_MaxCostKiB);
    // QCache deletes an entry it cannot take; look it up again.
    Store().insert(path, entry, int(cost));
    return Store().object(path);
}

} // namespace PictureCacheStore

QImage PictureCache::Image(const QString& path)
{
    using namespace PictureCacheStore;
    if (Entry* entry = Find(path))
        return entry->image;
    return Decode(path);
}

QPixmap PictureCache::Pixmap(const QString& path)
{
    using namespace PictureCacheStore;
    Entry* entry = Find(path);
    if (!entry)
        return QPixmap();
    if (entry->pixmap.isNull() && !entry->image.isNull())
        entry->pixmap = QPixmap::fromImage(entry->image);
    return entry->pixmap;
}

void PictureCache::Clear()
{
    PictureCacheStore::Store().clear();
}

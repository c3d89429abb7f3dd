#include "shapes/DrawnPictures.h"

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSize>

namespace {

int s_Drawn = 0;

QCache<QByteArray, QPixmap>& Cache()
{
    static QCache<QByteArray, QPixmap> cache(DrawnPictures::MaxBytes);
    return cache;
}

QPixmap Draw(const QPicture& picture, const QSize& size)
{
    ++s_Drawn;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPicture(-picture.boundingRect().topLeft(), picture);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap DrawnPictures::Drawn(const QByteArray& data, const QPicture& picture, const QSize& size)
{
    const QSize pixels = size.expandedTo(QSize(1, 1));
    // the picture's bytes and the size name it, and the cache keeps both
    const qint32 sides[] = {pixels.width(), pixels.height()};
    const qint64 cost = qint64(pixels.width()) * pixels.height() * 4 + data.size() + qint64(sizeof sides);
    if (cost > MaxBytes)
        return Draw(picture, pixels);
    const QByteArray key = data + QByteArray(reinterpret_cast<const char*>(sides), sizeof sides);
    if (const QPixmap* kept = Cache().object(key))
        return *kept;
    const QPixmap drawn = Draw(picture, pixels);
    Cache().insert(key, new QPixmap(drawn), int(cost));
    return drawn;
}

int DrawnPictures::DrawnCount()
{
    return s_Drawn;
}

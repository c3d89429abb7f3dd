#include "shapes/DrawnPictures.h"

#include "PanelLog.h"
#include "PictureCheck.h"

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSize>

namespace {

int s_Drawn = 0;

QCache<QByteArray, DrawnPictures::Picture>& Cache()
{
    static QCache<QByteArray, DrawnPictures::Picture> cache(DrawnPictures::MaxBytes);
    return cache;
}

// The smallest rectangle holding every pixel of `image` that is not fully
// see-through.
QRect Touched(const QImage& image)
{
    int left = image.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && row[first] == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (row[last] == 0)
            --last;
        left = qMin(left, first);
        right = qMax(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

DrawnPictures::Picture Draw(const QPicture& picture, const QSize& size)
{
    ++s_Drawn;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Qt plays a picture as its bytes say, and a file can say anything: one
    // whose records do not add up is not played at all
    const QString damage = PictureCheck::Damage(QByteArray::fromRawData(picture.data(), int(picture.size())));
    if (!damage.isEmpty()) {
        WarnOnce(lcScreens(), QStringLiteral("a static shape's picture is damaged (%1): nothing is drawn").arg(damage));
        return {QPixmap::fromImage(image), QRect()};
    }
    QPainter painter(&image);
    painter.drawPicture(-picture.boundingRect().topLeft(), picture);
    painter.end();
    // premultiplied: a see-through pixel is all zero
    return {QPixmap::fromImage(image), Touched(image)};
}

} // namespace

DrawnPictures::Picture DrawnPictures::Drawn(const QByteArray& data, const QPicture& picture, const QSize& size)
{
    const QSize pixels = size.expandedTo(QSize(1, 1));
    // the picture's bytes and the size name it, and the cache keeps both
    const qint32 sides[] = {pixels.width(), pixels.height()};
    const qint64 cost = qint64(pixels.width()) * pixels.height() * 4 + data.size() + qint64(sizeof sides);
    if (cost > MaxBytes)
        return Draw(picture, pixels);
    const QByteArray key = data + QByteArray(reinterpret_cast<const char*>(sides), sizeof sides);
    if (const Picture* kept = Cache().object(key))
        return *kept;
    const Picture drawn = Draw(picture, pixels);
    Cache().insert(key, new Picture(drawn), int(cost));
    return drawn;
}

int DrawnPictures::DrawnCount()
{
    return s_Drawn;
}

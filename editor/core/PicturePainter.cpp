#include "PicturePainter.h"

#include "MissingPicture.h"
#include "PictureCache.h"
#include "SvgRendererCache.h"

#include <QPainter>
#include <QSvgRenderer>

void PicturePainter::Draw(QPainter* painter, const QRectF& target, const QString& path, bool svg)
{
    if (path.isEmpty())
        return;
    if (svg) {
        const QSharedPointer<QSvgRenderer> renderer = SvgRendererCache::Get(path);
        if (renderer->isValid())
            renderer->render(painter, target);
        else
            MissingPicture::Draw(painter, target, path);
        return;
    }
    const QRect rounded(qRound(target.x()), qRound(target.y()), qRound(target.width()), qRound(target.height()));
    const QPixmap pixmap = PictureCache::Pixmap(path);
    if (!pixmap.isNull()) {
        painter->drawPixmap(rounded, pixmap, pixmap.rect());
        return;
    }
    // Outside the GUI thread (a build's painting) there are no pixmaps.
    const QImage image = PictureCache::Image(path);
    if (!image.isNull()) {
        painter->drawImage(rounded, image, image.rect());
        return;
    }
    MissingPicture::Draw(painter, target, path);
}

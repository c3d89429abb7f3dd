#include "PicturePainter.h"

#include "MissingPicture.h"
#include "PictureCache.h"
#include "SvgRendererCache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// On the screen a drawing is rendered once per size and its pixels reused:
// a frame of many buttons with one face costs one rendering, not one per
// button and repaint. Printing, vector output and rotated painting render
// the drawing itself.
bool DrawSvgPixels(QPainter* painter, const QRectF& target, const QString& path)
{
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster
        || painter->transform().type() > QTransform::TxScale)
        return false;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSizeF device = painter->transform().mapRect(target).size() * ratio;
    const QPixmap pixmap = SvgRendererCache::Pixmap(path, QSize(qRound(device.width()), qRound(device.height())));
    if (pixmap.isNull())
        return false;
    painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
    return true;
}

} // namespace

void PicturePainter::Draw(QPainter* painter, const QRectF& target, const QString& path, bool svg)
{
    if (path.isEmpty())
        return;
    if (svg) {
        if (DrawSvgPixels(painter, target, path))
            return;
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

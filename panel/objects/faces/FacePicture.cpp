#include "FacePicture.h"

#include "BaseLampFnc.h"
#include "FixedLayer.h"
#include "WholePixels.h"

#include <QCache>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTransform>
#include <cmath>

namespace FacePicturePlace {

QCache<QByteArray, QPixmap>& Pictures()
{
    static QCache<QByteArray, QPixmap> pictures(FacePicture::KeptPixels);
    return pictures;
}

// Names seen once and not kept yet; forgotten all together when full.
QSet<QByteArray>& SeenOnce()
{
    static QSet<QByteArray> seen;
    return seen;
}

int s_Renders = 0;

// A pixmap of the rectangle lands pixel for pixel when the painter only
// shifts by whole pixels and the rectangle is of whole pixels.
bool Copies(const QPainter* painter, const QRectF& rect)
{
    const QTransform& t = painter->deviceTransform();
    return painter->device() && WholePixels::ShiftsOnly(t) && rect.x() == 0 && rect.y() == 0
        && WholePixels::Whole(rect.width()) && WholePixels::Whole(rect.height()) && rect.width() >= 1
        && rect.height() >= 1 && rect.width() <= 4096 && rect.height() <= 4096 && painter->opacity() == 1.0
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver && !painter->hasClipping();
}

} // namespace FacePicturePlace

int FacePicture::Renders()
{
    return FacePicturePlace::s_Renders;
}

void FacePicture::Draw(QPainter* painter, const QRectF& rect, BaseLampFnc& face)
{
    using namespace FacePicturePlace;
    QByteArray name;
    if (!Copies(painter, rect) || !face.PictureName(name)) {
        face.Draw(painter, rect);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    // the painter's own state reaches what the face leaves as it is
    const qint32 sizes[] = {qint32(rect.width()), qint32(rect.height()), qint32(painter->renderHints()),
                            qint32(painter->layoutDirection())};
    name.append(reinterpret_cast<const char*>(sizes), sizeof sizes);
    name.append(reinterpret_cast<const char*>(&ratio), sizeof ratio);
    name.append(FixedLayer::FontKey(painter->font()));
    const QRgb pen = painter->pen().color().rgba();
    name.append(reinterpret_cast<const char*>(&pen), sizeof pen);
    if (const QPixmap* kept = Pictures().object(name)) {
        painter->drawPixmap(QPointF(0, 0), *kept);
        return;
    }
    // A picture is kept from its second showing on: one that shows once
    // (a value seen on one object only) costs what it cost before.
    QSet<QByteArray>& seen = SeenOnce();
    if (!seen.contains(name)) {
        if (seen.size() >= FacePicture::SeenNames)
            seen.clear();
        seen.insert(name);
        face.Draw(painter, rect);
        return;
    }
    seen.remove(name);
    const QSize pixels(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)));
    auto* picture = new QPixmap(pixels);
    picture->setDevicePixelRatio(ratio);
    // the face paints every pixel opaquely: a picture without an alpha
    // channel is copied, not blended, onto the owner's window
    picture->fill(Qt::black);
    {
        QPainter drawn(picture);
        drawn.setRenderHints(painter->renderHints());
        drawn.setLayoutDirection(painter->layoutDirection());
        drawn.setFont(painter->font());
        drawn.setPen(painter->pen());
        drawn.setBrush(painter->brush());
        face.Draw(&drawn, rect);
    }
    ++s_Renders;
    painter->drawPixmap(QPointF(0, 0), *picture);
    Pictures().insert(name, picture, pixels.width() * pixels.height());
}

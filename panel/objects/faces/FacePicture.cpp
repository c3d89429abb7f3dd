#include "FacePicture.h"

#include "BaseLampFnc.h"
#include "FixedLayer.h"
#include "PlainBackdrop.h"
#include "WholePixels.h"

#include <QCache>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTransform>
#include <QWidget>
#include <cmath>

namespace FacePicturePlace {

// A kept picture, and the painter's state as the face's drawing left it:
// what its owner paints after the face (a button's pressed edges) is drawn
// as it is after the face painted itself.
struct Kept
{
    QPixmap picture;
    QPainter::RenderHints hints;
    QPen pen;
    QBrush brush;
    QFont font;
};

void Show(QPainter* painter, const Kept& kept)
{
    painter->drawPixmap(QPointF(0, 0), kept.picture);
    painter->setRenderHints(kept.hints);
    painter->setRenderHints(~kept.hints, false);
    painter->setPen(kept.pen);
    painter->setBrush(kept.brush);
    painter->setFont(kept.font);
}

QCache<QByteArray, Kept>& Pictures()
{
    static QCache<QByteArray, Kept> pictures(FacePicture::KeptPixels);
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

// The brush under owner when it is one opaque colour: owner stands on a
// screen that paints that colour all over its place, painted under the
// painter's paint, and no widget before it among its siblings (those
// painted before it) reaches into its place.
bool Backdrop(const QPainter& painter, const QWidget& owner, QBrush& brush)
{
    const QWidget* screen = owner.parentWidget();
    const auto* plain = dynamic_cast<const PlainBackdrop*>(screen);
    const QRect place = owner.geometry();
    if (!plain || !plain->PaintedUnder(painter, place.topLeft()) || !plain->PlainWithin(place, brush))
        return false;
    for (const QObject* child : screen->children()) {
        if (child == &owner)
            return true;
        if (!child->isWidgetType())
            continue;
        const auto* sibling = static_cast<const QWidget*>(child);
        if (sibling->isVisible() && sibling->geometry().intersects(place))
            return false;
    }
    return false;
}

} // namespace FacePicturePlace

int FacePicture::Renders()
{
    return FacePicturePlace::s_Renders;
}

void FacePicture::Draw(QPainter* painter, const QRectF& rect, BaseLampFnc& face, const QWidget* owner)
{
    using namespace FacePicturePlace;
    QByteArray name;
    bool opaque = false;
    if (!Copies(painter, rect) || !face.NamePicture(name, opaque)) {
        face.Draw(painter, rect);
        return;
    }
    QBrush backdrop;
    if (!opaque && !(owner && Backdrop(*painter, *owner, backdrop))) {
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
    if (!opaque) {
        // what shows through is the colour under the face
        const QRgb under = backdrop.color().rgba();
        name.append('U');
        name.append(reinterpret_cast<const char*>(&under), sizeof under);
    }
    if (const Kept* kept = Pictures().object(name)) {
        Show(painter, *kept);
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
    auto* kept = new Kept;
    QPixmap* picture = &kept->picture;
    *picture = QPixmap(pixels);
    picture->setDevicePixelRatio(ratio);
    // the face paints every pixel opaquely, or over the colour filled in as
    // the screen fills it: a picture without an alpha channel is copied, not
    // blended, onto the owner's window
    picture->fill(Qt::black);
    {
        QPainter drawn(picture);
        if (!opaque)
            drawn.fillRect(QRectF(QPointF(0, 0), rect.size()), backdrop);
        drawn.setRenderHints(painter->renderHints());
        drawn.setLayoutDirection(painter->layoutDirection());
        drawn.setFont(painter->font());
        drawn.setPen(painter->pen());
        drawn.setBrush(painter->brush());
        face.Draw(&drawn, rect);
        kept->hints = drawn.renderHints();
        kept->pen = drawn.pen();
        kept->brush = drawn.brush();
        kept->font = drawn.font();
    }
    ++s_Renders;
    Show(painter, *kept);
    Pictures().insert(name, kept, pixels.width() * pixels.height());
}

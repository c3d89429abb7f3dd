#include "FacePicture.h"

#include "BaseLampFnc.h"
#include "DirectFill.h"
#include "FixedLayer.h"
#include "PicturedObject.h"
#include "PlainBackdrop.h"
#include "WholePixels.h"

#include <QCache>
#include <QPaintDevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTransform>
#include <QVarLengthArray>
#include <QWidget>
#include <cmath>

namespace FacePicturePlace {

// A kept picture, and the painter's state as the face's drawing left it:
// what its owner paints after the face (a button's pressed edges) is drawn
// as it is after the face painted itself.
struct Kept
{
    QPixmap picture;
    // its pixels, where they can be copied straight into a window's image,
    // and which of their rows repeat the row above
    QImage pixels;
    QBitArray repeated;
    QPainter::RenderHints hints;
    QPen pen;
    QBrush brush;
    QFont font;
};

int s_Copied = 0;
int s_PutDown = 0;

// Room a picture's name is given before its pieces are appended: the
// names of most faces fit (a look, its texts' keys, the painter's state).
constexpr int NameBytes = 240;

void Show(QPainter* painter, const Kept& kept)
{
    ++s_Copied;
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

// A picture an object under the owner paints, and where it lies in the
// owner's rectangle.
struct UnderPicture
{
    QPixmap picture;
    QPoint at;
};
using UnderPictures = QVarLengthArray<UnderPicture, 4>;

// The face drawn into a pixmap of pixels: over under and the pictures on
// it, or over transparent pixels when alpha; the painter's state as the
// face leaves it goes to state.
QPixmap Render(const QPainter& painter, const QRectF& rect, BaseLampFnc& face, const QSize& pixels, qreal ratio,
               const QBrush& under, bool alpha, Kept& state, const UnderPictures& pictures = {})
{
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(ratio);
    picture.fill(alpha ? Qt::transparent : Qt::black);
    QPainter drawn(&picture);
    if (under.style() != Qt::NoBrush)
        drawn.fillRect(QRectF(QPointF(0, 0), rect.size()), under);
    for (const UnderPicture& shown : pictures)
        drawn.drawPixmap(shown.at, shown.picture);
    drawn.setRenderHints(painter.renderHints());
    drawn.setLayoutDirection(painter.layoutDirection());
    drawn.setFont(painter.font());
    drawn.setPen(painter.pen());
    drawn.setBrush(painter.brush());
    face.Draw(&drawn, rect);
    state.hints = drawn.renderHints();
    state.pen = drawn.pen();
    state.brush = drawn.brush();
    state.font = drawn.font();
    return picture;
}

// Whether a picture of opaque and transparent pixels lands on the painter's
// device as drawing it there would: the device holds 32-bit colours, in
// which an opaque pixel is copied and a transparent one leaves the pixel.
bool BlendsAsDrawn(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Whether each pixel of a picture drawn over transparent pixels is opaque
// or transparent.
bool OpaqueOrClear(const QImage& through)
{
    if (through.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < through.height(); ++y) {
        const auto* t = reinterpret_cast<const QRgb*>(through.constScanLine(y));
        for (int x = 0; x < through.width(); ++x) {
            const int alpha = qAlpha(t[x]);
            if (alpha != 0 && alpha != 255)
                return false;
        }
    }
    return true;
}

// Whether each pixel the face drew over transparent pixels is opaque and
// the same over white and over black, or transparent and left white and
// black as they were: the face then paints those opaque pixels over
// anything and leaves the rest.
bool OpaqueOrUntouched(const QImage& through, const QImage& onWhite, const QImage& onBlack)
{
    if (through.format() != QImage::Format_ARGB32_Premultiplied || onWhite.format() != QImage::Format_RGB32
        || onBlack.format() != QImage::Format_RGB32 || through.size() != onWhite.size()
        || through.size() != onBlack.size())
        return false;
    for (int y = 0; y < through.height(); ++y) {
        const auto* t = reinterpret_cast<const QRgb*>(through.constScanLine(y));
        const auto* w = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        for (int x = 0; x < through.width(); ++x) {
            const int alpha = qAlpha(t[x]);
            if (alpha == 255 ? (w[x] != t[x] || b[x] != t[x])
                             : (alpha != 0 || w[x] != 0xFFFFFFFFu || b[x] != 0xFF000000u))
                return false;
        }
    }
    return true;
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
// screen that paints that colour all over its place, painted under what
// owner paints (paintedUnder, given the screen and owner's place on it),
// and no widget before it among its siblings (those painted before it)
// reaches into its place but, where its paint blends as a copy does
// (blends, at one pixel a pixel), widgets that paint one picture as it is
// (static shapes, lamps and buttons that put their kept picture down),
// which go to pictures in the order they are painted.
template <typename PaintedUnder>
bool Backdrop(const PaintedUnder& paintedUnder, bool blends, const QWidget& owner, QBrush& brush,
              UnderPictures& pictures)
{
    const QWidget* screen = owner.parentWidget();
    const auto* plain = dynamic_cast<const PlainBackdrop*>(screen);
    const QRect place = owner.geometry();
    if (!plain || !paintedUnder(*plain, place.topLeft()))
        return false;
    if (!plain->PlainWithin(place, brush)) {
        // across the screen's outline: the screen's picture of the part
        // lies under the rest
        QPixmap part;
        if (!blends || !plain->OutlinedWithin(place, brush, part))
            return false;
        pictures.append({part, QPoint(0, 0)});
    }
    for (const QObject* child : screen->children()) {
        if (child == &owner)
            return true;
        if (!child->isWidgetType())
            continue;
        const auto* sibling = static_cast<const QWidget*>(child);
        if (!sibling->isVisible() || !sibling->geometry().intersects(place))
            continue;
        const auto* pictured = dynamic_cast<const PicturedObject*>(sibling);
        const QPixmap shown = pictured ? pictured->ShownPicture() : QPixmap();
        // drawn apart at one pixel a pixel, over the colour and under the
        // face, such a picture blends as it does on the screen
        if (shown.isNull() || !blends)
            return false;
        pictures.append({shown, sibling->pos() - place.topLeft()});
    }
    return false;
}

// Appends to name what the state of a painter as the face is drawn
// reaches of its picture, and what lies under a face that lets it through:
// the colour and the pictures on it (plainUnder), or anything ('T').
void AppendState(QByteArray& name, const QSizeF& size, QPainter::RenderHints hints, Qt::LayoutDirection direction,
                 qreal ratio, const QFont& font, const QColor& pen, bool opaque, bool plainUnder,
                 const QBrush& backdrop, const UnderPictures& pictures)
{
    // the painter's own state reaches what the face leaves as it is
    const qint32 sizes[] = {qint32(size.width()), qint32(size.height()), qint32(hints), qint32(direction)};
    name.append(reinterpret_cast<const char*>(sizes), sizeof sizes);
    name.append(reinterpret_cast<const char*>(&ratio), sizeof ratio);
    name.append(FixedLayer::FontKey(font));
    const QRgb penColour = pen.rgba();
    name.append(reinterpret_cast<const char*>(&penColour), sizeof penColour);
    if (plainUnder) {
        // what shows through is the colour under the face
        const QRgb under = backdrop.color().rgba();
        name.append('U');
        name.append(reinterpret_cast<const char*>(&under), sizeof under);
        // and the pictures on it: a picture's pixels never change under
        // its key
        for (const UnderPicture& shown : pictures) {
            const qint64 key = shown.picture.cacheKey();
            const qint32 at[] = {shown.at.x(), shown.at.y()};
            name.append('P');
            name.append(reinterpret_cast<const char*>(&key), sizeof key);
            name.append(reinterpret_cast<const char*>(at), sizeof at);
        }
    } else if (!opaque) {
        name.append('T');
    }
}

// The hints a painter begins with.
QPainter::RenderHints FreshHints()
{
    static const QPainter::RenderHints hints = [] {
        QImage pixel(1, 1, QImage::Format_RGB32);
        return QPainter(&pixel).renderHints();
    }();
    return hints;
}

} // namespace FacePicturePlace

int FacePicture::Renders()
{
    return FacePicturePlace::s_Renders;
}

int FacePicture::Copied()
{
    return FacePicturePlace::s_Copied;
}

int FacePicture::PutDown()
{
    return FacePicturePlace::s_PutDown;
}

void FacePicture::Draw(QPainter* painter, const QRectF& rect, BaseLampFnc& face, const QWidget* owner,
                       QPixmap* shown)
{
    using namespace FacePicturePlace;
    if (shown)
        *shown = QPixmap();
    QByteArray name;
    // a name is made of many short pieces: room for them at once rather
    // than a growth for every few of them
    name.reserve(NameBytes);
    bool opaque = false;
    if (!Copies(painter, rect) || !face.NamePicture(name, opaque)) {
        face.Draw(painter, rect);
        return;
    }
    // What lies under a face that lets it through: one colour, or anything
    // where the face's picture is made of opaque pixels and untouched ones.
    QBrush backdrop;
    UnderPictures pictures;
    const qreal ratio = painter->device()->devicePixelRatioF();
    const auto paintedUnder = [painter](const PlainBackdrop& plain, const QPoint& place) {
        return plain.PaintedUnder(*painter, place);
    };
    const bool plainUnder = !opaque && owner
                            && Backdrop(paintedUnder, ratio == 1.0 && BlendsAsDrawn(*painter), *owner, backdrop, pictures);
    if (!opaque && !plainUnder && (face.SoftEdged() || !BlendsAsDrawn(*painter))) {
        face.Draw(painter, rect);
        return;
    }
    AppendState(name, rect.size(), painter->renderHints(), painter->layoutDirection(), ratio, painter->font(),
                painter->pen().color(), opaque, plainUnder, backdrop, pictures);
    if (const Kept* kept = Pictures().object(name)) {
        if (kept->picture.isNull()) {
            face.Draw(painter, rect);
        } else {
            Show(painter, *kept);
            if (shown)
                *shown = kept->picture;
        }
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
    if (opaque || plainUnder) {
        // the face paints every pixel opaquely, or over the colour filled in
        // as the screen fills it: a picture without an alpha channel is
        // copied, not blended, onto the owner's window
        kept->picture =
            Render(*painter, rect, face, pixels, ratio, plainUnder ? backdrop : QBrush(), false, *kept, pictures);
    } else {
        // kept only when drawn over white and over black it is the same
        // opaque pixels and leaves the rest as it was: blended as it is
        // drawn, such a picture shows what the face paints over anything
        QPixmap through = Render(*painter, rect, face, pixels, ratio, QBrush(), true, *kept);
        const QImage drawn = through.toImage();
        // a picture with soft edges (smooth shapes, text over nothing) is
        // told by its alpha alone
        if (OpaqueOrClear(drawn)) {
            Kept again;
            const QImage onWhite =
                Render(*painter, rect, face, pixels, ratio, QBrush(Qt::white), false, again).toImage();
            const QImage onBlack =
                Render(*painter, rect, face, pixels, ratio, QBrush(Qt::black), false, again).toImage();
            if (OpaqueOrUntouched(drawn, onWhite, onBlack))
                kept->picture = through;
        }
    }
    ++s_Renders;
    if (!kept->picture.isNull()) {
        const QImage pixels = kept->picture.toImage();
        if (DirectFill::Copyable(pixels)) {
            kept->pixels = pixels;
            kept->repeated = DirectFill::RepeatedRows(pixels);
        }
    }
    if (kept->picture.isNull()) {
        face.Draw(painter, rect);
    } else {
        Show(painter, *kept);
        if (shown)
            *shown = kept->picture;
    }
    Pictures().insert(name, kept, qMax(1, kept->picture.width() * kept->picture.height()));
}

void FacePicture::FollowCover(QWidget& owner, bool covers)
{
    if (owner.testAttribute(Qt::WA_OpaquePaintEvent) != covers)
        owner.setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

QPixmap FacePicture::AsShown(const QPixmap& shown, const QWidget& owner)
{
    if (shown.isNull() || shown.devicePixelRatio() != 1 || shown.size() != owner.size())
        return QPixmap();
    return shown;
}

bool FacePicture::Put(QPaintDevice* device, const QPoint& origin, const QWidget& owner, const QRegion& region,
                      BaseLampFnc& face, QPixmap* shown)
{
    using namespace FacePicturePlace;
    if (shown)
        *shown = QPixmap();
    QImage* target = DirectFill::CopyTarget(device);
    const QSize size = owner.size();
    if (!target || size.isEmpty() || size.width() > 4096 || size.height() > 4096)
        return false;
    QByteArray name;
    name.reserve(NameBytes);
    bool opaque = false;
    if (!face.NamePicture(name, opaque))
        return false;
    QBrush backdrop;
    UnderPictures pictures;
    const auto paintedUnder = [target, &origin](const PlainBackdrop& plain, const QPoint& place) {
        return plain.PaintedUnder(target, origin, place);
    };
    // a picture that lets what lies under it through is copied only over
    // the colour it was drawn over; anywhere else it is blended
    if (!opaque && !Backdrop(paintedUnder, true, owner, backdrop, pictures))
        return false;
    // named as the picture a painter begun on owner keeps: its state is
    // the one owner gives every painter begun on it
    AppendState(name, size, FreshHints(), owner.layoutDirection(), 1.0, owner.font(),
                owner.palette().color(owner.foregroundRole()), opaque, !opaque, backdrop, pictures);
    const Kept* kept = Pictures().object(name);
    if (!kept || kept->pixels.isNull() || kept->pixels.size() != size)
        return false;
    ++s_Copied;
    ++s_PutDown;
    for (const QRect& part : region)
        DirectFill::Copy(*target, origin, kept->pixels, part, kept->repeated);
    if (shown)
        *shown = kept->picture;
    return true;
}

#include "ScrollingStrip.h"

#include "FixedLayer.h"
#include "LaidOutText.h"
#include "PaintLamp.h"
#include "WholePixels.h"

#include <QCache>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <cmath>

// A text's picture, taken at the step whose box had its anchor (the left
// edge of a text moving left, the right edge of one moving right) at
// `anchor`, its top left then at `at`. A null picture: the text is drawn.
struct ScrollingStrip::Strip
{
    QImage image;
    QPointF at;
    qreal anchor = 0;
};

namespace ScrollingStripPlace {

using ScrollingStrip::Strip;
using KeptStrip = std::shared_ptr<const Strip>;

// A face's background as painted for the check, and the one colour it has
// all over the text's clip, when it has one.
struct Background
{
    QImage image;
    bool uniform = false;
    quint32 pixel = 0;
};

QCache<QByteArray, Background>& Backgrounds()
{
    static QCache<QByteArray, Background> backgrounds(ScrollingStrip::KeptPixels);
    return backgrounds;
}

QCache<QByteArray, KeptStrip>& Strips()
{
    static QCache<QByteArray, KeptStrip> strips(ScrollingStrip::KeptPixels);
    return strips;
}

int s_Takes = 0;
int s_Copies = 0;

template <typename T>
void Append(QByteArray& key, const T& value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendRect(QByteArray& key, const QRectF& rect)
{
    const qreal sides[] = {rect.x(), rect.y(), rect.width(), rect.height()};
    Append(key, sides);
}

// The pixels the painter paints on, when a picture of their format lands
// on them unblended: 32-bit opaque ones. Others (16-bit panels) blend a
// glyph in their own depth, which a picture of 32 bits would not repeat.
QImage::Format TargetFormat(const QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice())
        return QImage::Format_Invalid;
    QPaintDevice* device = engine->paintDevice();
    QImage::Format format = QImage::Format_Invalid;
    if (device->devType() == QInternal::Image) {
        format = static_cast<const QImage*>(device)->format();
    } else if (device->devType() == QInternal::Pixmap) {
        const auto* pixmap = static_cast<const QPixmap*>(device);
        if (pixmap->depth() == 32)
            format = pixmap->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    }
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ? format
                                                                                          : QImage::Format_Invalid;
}

// A painter to check and take pictures with: the device painter's hints,
// on an image that resolves fonts as its device does.
bool SameResolution(const QPainter* painter, const QImage& image)
{
    const QPaintDevice* device = painter->device();
    return device && device->logicalDpiX() == image.logicalDpiX() && device->logicalDpiY() == image.logicalDpiY();
}

Background* BackgroundOf(const QPainter* painter, const ScrollingStrip::Back& back, const QRectF& inner,
                         QImage::Format format)
{
    QByteArray key = back.name;
    AppendRect(key, QRectF(QPointF(0, 0), back.size));
    AppendRect(key, inner);
    Append(key, qint32(painter->renderHints()));
    Append(key, qint32(format));
    if (Background* kept = Backgrounds().object(key))
        return kept;
    auto* background = new Background;
    const QSize size(int(back.size.width()), int(back.size.height()));
    if (WholePixels::Whole(back.size.width()) && WholePixels::Whole(back.size.height()) && size.width() >= 1
        && size.height() >= 1 && size.width() * qint64(size.height()) <= ScrollingStrip::KeptPixels) {
        // drawn on black and on white: a background that is not opaque
        // everywhere shows the difference
        QImage dark(size, format), light(size, format);
        dark.fill(Qt::black);
        light.fill(Qt::white);
        for (QImage* image : {&dark, &light}) {
            QPainter drawn(image);
            drawn.setRenderHints(painter->renderHints());
            back.draw(&drawn);
        }
        if (dark == light && SameResolution(painter, dark)) {
            // the pixels the text's clip lets through
            QImage clip(size, QImage::Format_ARGB32_Premultiplied);
            clip.fill(Qt::transparent);
            {
                QPainter drawn(&clip);
                drawn.setRenderHints(painter->renderHints());
                drawn.setClipRect(inner);
                drawn.fillRect(clip.rect(), Qt::white);
            }
            bool first = true;
            bool uniform = true;
            for (int y = 0; y < size.height() && uniform; ++y) {
                const auto* under = reinterpret_cast<const quint32*>(dark.constScanLine(y));
                const auto* through = reinterpret_cast<const quint32*>(clip.constScanLine(y));
                for (int x = 0; x < size.width(); ++x) {
                    if (!through[x])
                        continue;
                    if (first) {
                        background->pixel = under[x];
                        first = false;
                    } else if (under[x] != background->pixel) {
                        uniform = false;
                        break;
                    }
                }
            }
            background->uniform = uniform && !first;
            if (background->uniform)
                background->image = dark;
        }
    }
    const int cost = background->image.isNull() ? 1 : background->image.width() * background->image.height();
    return Backgrounds().insert(key, background, cost) ? background : nullptr;
}

// Whether every pixel of the columns from `from` to `to` is the pixel.
bool Plain(const QImage& image, int from, int to, quint32 pixel)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = qMax(0, from); x < qMin(to, image.width()); ++x) {
            if (line[x] != pixel)
                return false;
        }
    }
    return true;
}

Strip* Take(QPainter* painter, PaintLamp& look, const QRectF& inner, const QString& text, bool rightwards,
            const QRectF& box, int flags, const Background& background)
{
    auto* strip = new Strip;
    const qreal pad = std::ceil(QFontMetricsF(painter->font()).height()) + 2;
    const qreal width = look.ScrolledWidth();
    const qreal left = rightwards ? box.right() - width - pad : box.left() - pad;
    const qreal right = rightwards ? box.right() + pad : box.right() + pad;
    const qreal top = std::floor(inner.top()) - 1;
    const qreal bottom = std::ceil(inner.bottom()) + 1;
    const QPointF at(std::floor(left), top);
    const QSize size(int(std::ceil(right) - at.x()), int(bottom - top));
    if (size.width() < 1 || size.height() < 1 || size.width() * qint64(size.height()) > ScrollingStrip::KeptPixels)
        return strip;
    // opaque: a picture without alpha is copied onto 32-bit pixels, not
    // blended, and holds the same values
    QImage image(size, QImage::Format_RGB32);
    image.fill(background.pixel | 0xff000000u);
    {
        QPainter drawn(&image);
        drawn.setRenderHints(painter->renderHints());
        drawn.translate(-at);
        look.StartScrolled(&drawn, QRectF(at, QSizeF(size)));
        LaidOutText::Draw(&drawn, box, flags, text);
    }
    // the glyphs end well inside the picture: none of them was cut
    const int margin = int(pad / 2);
    if (!Plain(image, 0, margin, background.pixel | 0xff000000u)
        || !Plain(image, size.width() - margin, size.width(), background.pixel | 0xff000000u))
        return strip;
    // this step drawn both ways on the face's background
    QImage drawn = background.image.copy();
    QImage copied = background.image.copy();
    {
        QPainter direct(&drawn);
        direct.setRenderHints(painter->renderHints());
        look.StartScrolled(&direct, inner);
        LaidOutText::Draw(&direct, box, flags, text);
    }
    {
        QPainter copy(&copied);
        copy.setRenderHints(painter->renderHints());
        copy.setClipRect(inner);
        copy.drawImage(at, image);
    }
    if (drawn != copied)
        return strip;
    strip->image = image;
    strip->at = at;
    strip->anchor = rightwards ? box.right() : box.left();
    ++s_Takes;
    return strip;
}

// The picture for the step, taken now when it is not kept; none where
// the text is to be drawn at this step.
KeptStrip Find(QPainter* painter, PaintLamp& look, const QRectF& inner, const QString& text, bool rightwards,
               const QRectF& box, int flags, const ScrollingStrip::Back& back, QImage::Format format)
{
    QPointF origin;
    bool clipped = false;
    if (!LaidOutText::Place(painter, box, flags, text, origin, clipped))
        return nullptr;
    // entering from the left, a text moving right is cut at the face's
    // edge, which does not move with it
    if (rightwards && clipped)
        return nullptr;
    Background* background = BackgroundOf(painter, back, inner, format);
    if (!background || !background->uniform)
        return nullptr;
    // What the picture depends on. The line's origin is cut to the glyph
    // grid towards zero, which shifts with the text by whole pixels on
    // either side of zero, not across it; a text moving left starts on a
    // whole pixel, which the cut keeps.
    QByteArray key;
    Append(key, qint32(text.size()));
    key.append(reinterpret_cast<const char*>(text.constData()), text.size() * int(sizeof(QChar)));
    key.append(FixedLayer::FontKey(painter->font()));
    Append(key, painter->pen().color().rgba());
    Append(key, qint32(flags));
    key.append(char(rightwards));
    key.append(char(rightwards && origin.x() < 0));
    key.append(char(origin.y() < 0));
    key.append(char(clipped));
    AppendRect(key, inner);
    Append(key, qint32(painter->renderHints()));
    Append(key, qint32(format));
    Append(key, background->pixel);
    if (const KeptStrip* kept = Strips().object(key))
        return *kept;
    KeptStrip taken(Take(painter, look, inner, text, rightwards, box, flags, *background));
    const int cost = taken->image.isNull() ? 1 : taken->image.width() * taken->image.height();
    Strips().insert(key, new KeptStrip(taken), cost);
    return taken;
}

// Whether the step's inputs are those of the face's last one.
bool Unchanged(const ScrollingStrip::Last& last, const QPainter* painter, PaintLamp& look, const QString& text,
               int flags, const QRectF& inner, QImage::Format format, const ScrollingStrip::Back& back)
{
    return last.strip && last.flags == flags && last.format == int(format)
        && last.hints == int(painter->renderHints()) && last.pen == look.TextColor().rgba() && last.inner == inner
        && last.size == back.size && last.dpi == painter->device()->logicalDpiY() && last.text == text
        && last.backName == back.name && last.font == look.ScrolledFont();
}

// Draws the step from its picture; false where the text is to be drawn.
// The painter is left clipped to inner; its pen and font are the step's
// where it looked a picture up.
bool Copied(QPainter* painter, PaintLamp& look, const QRectF& inner, const QString& text, bool rightwards,
            const QRectF& box, int flags, const ScrollingStrip::Back& back, ScrollingStrip::Last& last)
{
    if (back.name.isEmpty() || !back.draw || text.isEmpty())
        return false;
    const QImage::Format format = TargetFormat(painter);
    if (format == QImage::Format_Invalid || !WholePixels::ShiftsOnly(painter->deviceTransform())
        || painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || !painter->device() || painter->device()->devicePixelRatioF() != 1.0)
        return false;
    KeptStrip strip;
    // a text moving left is placed and clipped alike at every step, so
    // the same inputs find the same picture
    if (!rightwards && Unchanged(last, painter, look, text, flags, inner, format, back)) {
        strip = last.strip;
        painter->setClipRect(inner);
    } else {
        look.StartScrolled(painter, inner);
        strip = Find(painter, look, inner, text, rightwards, box, flags, back, format);
        if (!strip)
            return false;
        last = {text,      look.ScrolledFont(), look.TextColor().rgba(), flags,
                inner,     int(painter->renderHints()), int(format),  back.name,
                back.size, painter->device()->logicalDpiY(), strip};
    }
    const qreal shift = (rightwards ? box.right() : box.left()) - strip->anchor;
    if (strip->image.isNull() || !WholePixels::Whole(shift))
        return false;
    painter->drawImage(strip->at + QPointF(shift, 0), strip->image);
    ++s_Copies;
    return true;
}

} // namespace ScrollingStripPlace

void ScrollingStrip::Draw(QPainter* painter, PaintLamp& look, const QRectF& inner, const QString& text,
                          unsigned short& offset, bool rightwards, const Back& back, Last& last)
{
    QRectF box;
    int flags = 0;
    if (!look.ScrollBox(inner, text, offset, rightwards, box, flags))
        return;
    if (ScrollingStripPlace::Copied(painter, look, inner, text, rightwards, box, flags, back, last))
        return;
    look.StartScrolled(painter, inner);
    LaidOutText::Draw(painter, box, flags, text);
}

int ScrollingStrip::Takes()
{
    return ScrollingStripPlace::s_Takes;
}

int ScrollingStrip::Copies()
{
    return ScrollingStripPlace::s_Copies;
}

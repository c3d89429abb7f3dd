#include "FixedLayer.h"

#include "EightBitColours.h"

#include <QCache>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace FixedLayerPlace {

bool Whole(qreal v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

// A pixmap of the rectangle copies pixel for pixel when the painter only
// shifts by whole pixels and the rectangle starts on a whole pixel.
bool Copies(const QPainter* painter, const QRectF& rect)
{
    const QTransform& t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && Whole(t.dx()) && Whole(t.dy()) && Whole(rect.x())
        && Whole(rect.y()) && rect.width() >= 1 && rect.height() >= 1;
}

// A layer's pixels as kept, and the part of them its drawing touched.
struct Kept
{
    QPixmap pixmap;
    QRect touched;
};

// The layers drawn so far under their names, their sizes, pixel ratios,
// render hints and fonts.
QCache<QByteArray, Kept>& Shared()
{
    static QCache<QByteArray, Kept> shared(FixedLayer::SharedPixels);
    return shared;
}

// The drawn pixels as they are kept: the smallest rectangle holding every
// pixel that is not see-through, and, for a layer opaque in every pixel,
// the pixels without an alpha channel (the same colours). Looking costs
// about as much as a few copies: a layer named for the run is looked at
// once and copied by every object of its name.
Kept Keep(const QPixmap& drawn)
{
    const QImage image = drawn.toImage();
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.isNull())
        return {drawn, drawn.rect()};
    const int width = image.width(), height = image.height();
    const auto line = [&image](int y) { return reinterpret_cast<const quint32*>(image.constScanLine(y)); };
    // whole lines at a time: a see-through pixel is all zero, premultiplied,
    // and an opaque one has all the bits of its alpha set
    quint32 all = ~0u;
    int top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const quint32* pixels = line(y);
        quint32 any = 0;
        for (int x = 0; x < width; ++x) {
            any |= pixels[x];
            all &= pixels[x];
        }
        if (any == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return {drawn, QRect()};
    if (qAlpha(all) == 255) {
        QPixmap rgb = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
        rgb.setDevicePixelRatio(drawn.devicePixelRatio());
        return {rgb, image.rect()};
    }
    int left = width - 1, right = 0;
    for (int y = top; y <= bottom; ++y) {
        const quint32* pixels = line(y);
        for (int x = 0; x < left; ++x) {
            if (pixels[x] != 0) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (pixels[x] != 0) {
                right = x;
                break;
            }
        }
    }
    return {drawn, QRect(QPoint(qMin(left, right), top), QPoint(right, bottom))};
}

int s_AllRenders = 0;

QByteArray KeyOf(const QByteArray& name, const QSizeF& size, qreal ratio, const QPainter* painter)
{
    const qreal values[] = {size.width(), size.height(), ratio};
    const qint32 hints = qint32(painter->renderHints());
    return name + QByteArray(reinterpret_cast<const char*>(values), sizeof values)
        + QByteArray(reinterpret_cast<const char*>(&hints), sizeof hints) + FixedLayer::FontKey(painter->font());
}

} // namespace FixedLayerPlace

const QByteArray& FixedLayer::FontKey(const QFont& font)
{
    static QFont last;
    static QByteArray key = last.key().toUtf8();
    if (!(font == last)) {
        last = font;
        key = font.key().toUtf8();
    }
    return key;
}

int FixedLayer::AllRenders()
{
    return FixedLayerPlace::s_AllRenders;
}

void FixedLayer::Draw(QPainter* painter, const QRectF& rect, const Paint& paint)
{
    QPaintDevice* device = painter->device();
    if (!device || !FixedLayerPlace::Copies(painter, rect)) {
        m_Kept = false;
        painter->save();
        paint(painter, rect);
        painter->restore();
        return;
    }
    const qreal ratio = device->devicePixelRatioF();
    const QRectF local(QPointF(0, 0), rect.size());
    if (m_Pixmap.isNull() || local != m_Rect || ratio != m_Ratio) {
        const QByteArray key =
            m_Name.isEmpty() ? QByteArray() : FixedLayerPlace::KeyOf(m_Name, rect.size(), ratio, painter);
        const FixedLayerPlace::Kept* shared = key.isEmpty() ? nullptr : FixedLayerPlace::Shared().object(key);
        if (shared) {
            m_Pixmap = shared->pixmap;
            m_Touched = shared->touched;
            m_WithAlpha = QPixmap();
            m_Rect = local;
            m_Ratio = ratio;
            m_Kept = true;
            Copy(painter, rect.topLeft());
            return;
        }
        const QSize pixels(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)));
        m_Pixmap = QPixmap(pixels);
        m_Pixmap.setDevicePixelRatio(ratio);
        m_Pixmap.fill(Qt::transparent);
        QPainter layer(&m_Pixmap);
        layer.setRenderHints(painter->renderHints());
        layer.setFont(painter->font());
        paint(&layer, local);
        layer.end();
        // a layer of its own is copied as drawn
        const FixedLayerPlace::Kept kept =
            key.isEmpty() ? FixedLayerPlace::Kept{m_Pixmap, m_Pixmap.rect()} : FixedLayerPlace::Keep(m_Pixmap);
        m_Pixmap = kept.pixmap;
        m_Touched = kept.touched;
        m_WithAlpha = QPixmap();
        m_Rect = local;
        m_Ratio = ratio;
        ++m_Renders;
        ++FixedLayerPlace::s_AllRenders;
        if (!key.isEmpty())
            FixedLayerPlace::Shared().insert(key, new FixedLayerPlace::Kept(kept), pixels.width() * pixels.height());
    }
    m_Kept = true;
    Copy(painter, rect.topLeft());
}

void FixedLayer::Copy(QPainter* painter, const QPointF& at) const
{
    // Over what lies below, a see-through pixel leaves it as it is and an
    // opaque one replaces it: the untouched pixels are left out and an
    // opaque layer is copied. Any other way of putting pixels down (another
    // composition, an opacity, other pixels on the device, a pixel ratio)
    // takes the whole picture with its alpha channel, as it was drawn.
    const bool plain = painter->compositionMode() == QPainter::CompositionMode_SourceOver
        && m_Pixmap.devicePixelRatio() == 1;
    if (!m_Pixmap.hasAlpha()) {
        if (plain && painter->opacity() == 1 && EightBitColours::Drawn(*painter)) {
            painter->drawPixmap(at, m_Pixmap);
            return;
        }
        if (m_WithAlpha.cacheKey() == 0 || m_WithAlpha.size() != m_Pixmap.size()) {
            m_WithAlpha = QPixmap::fromImage(m_Pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                             Qt::NoOpaqueDetection);
            m_WithAlpha.setDevicePixelRatio(m_Pixmap.devicePixelRatio());
        }
        painter->drawPixmap(at, m_WithAlpha);
        return;
    }
    if (!plain || m_Touched == m_Pixmap.rect()) {
        painter->drawPixmap(at, m_Pixmap);
        return;
    }
    if (m_Touched.isEmpty())
        return;
    painter->drawPixmap(at + QPointF(m_Touched.topLeft()), m_Pixmap, QRectF(m_Touched));
}

#include "DirectFill.h"

#include "EightBitColours.h"

#include <QImage>
#include <QPaintDevice>
#include <QRgba64>

#include <algorithm>
#include <cstring>

namespace DirectFill {

namespace {

// Where a fill through an image laid over the part costs less than the
// loop: its set-up against what it saves on the pixels beyond the first
// WideFrom of each row (measured in instructions).
constexpr qsizetype WideFrom = 24;
constexpr qsizetype WideFillSetUp = 600;

} // namespace

namespace {

// The image device is, where nothing paints on it now and one of its
// pixels is one pixel of what is painted.
QImage* Unpainted(QPaintDevice* device)
{
    if (!EightBitColours::Image(device) || device->paintingActive())
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->devicePixelRatioF() == 1.0 ? image : nullptr;
}

} // namespace

QImage* Target(QPaintDevice* device, const QColor& colour)
{
    // a colour held otherwise than as RGB channels (an extended one, whose
    // channels may lie beyond their range) goes through the painter's own
    // conversion
    if (!colour.isValid() || colour.alpha() != 255 || colour != colour.toRgb())
        return nullptr;
    return Unpainted(device);
}

QImage* CopyTarget(QPaintDevice* device)
{
    QImage* image = Unpainted(device);
    // onto these a painter copies such a picture's words as they are
    // (their alpha is always opaque); onto an image of unpremultiplied
    // colours it converts them
    return image && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied)
               ? image
               : nullptr;
}

bool Copyable(const QImage& source)
{
    return source.format() == QImage::Format_RGB32 && source.devicePixelRatioF() == 1.0;
}

QBitArray RepeatedRows(const QImage& source)
{
    QBitArray repeated(source.height());
    const size_t bytes = size_t(source.width()) * sizeof(QRgb);
    for (int y = 1; y < source.height(); ++y) {
        if (std::memcmp(source.constScanLine(y), source.constScanLine(y - 1), bytes) == 0)
            repeated.setBit(y);
    }
    return repeated;
}

void Copy(QImage& image, const QPoint& at, const QImage& source, const QRect& part, const QBitArray& repeated)
{
    const QRect within = (part & source.rect()).translated(at) & image.rect();
    if (within.isEmpty())
        return;
    const QPoint from = within.topLeft() - at;
    const size_t bytes = size_t(within.width()) * sizeof(QRgb);
    const qsizetype stride = image.bytesPerLine();
    const qsizetype sourceStride = source.bytesPerLine();
    uchar* row = image.bits() + within.top() * stride + within.left() * qsizetype(sizeof(QRgb));
    const uchar* sourceRow = source.constBits() + from.y() * sourceStride + from.x() * qsizetype(sizeof(QRgb));
    const bool repeats = repeated.size() == source.height();
    for (int y = 0; y < within.height(); ++y, row += stride, sourceRow += sourceStride) {
        // the row above, written by this copy, holds the same columns
        const bool again = y > 0 && repeats && repeated.testBit(from.y() + y);
        std::memcpy(row, again ? row - stride : sourceRow, bytes);
    }
}

void Fill(QImage& image, const QRect& rect, const QColor& colour)
{
    const QRect within = rect & image.rect();
    if (within.isEmpty())
        return;
    // the value the painter writes for an opaque colour in these formats
    const QRgb pixel = colour.rgba64().premultiplied().toArgb32();
    const qsizetype stride = image.bytesPerLine();
    uchar* row = image.bits() + within.top() * stride + within.left() * qsizetype(sizeof(QRgb));
    // A wide part goes through Qt's own fill of an image laid over it, which
    // stores with the processor's widest registers: about a fifth of this
    // loop's instructions a pixel, for a few hundred to set that image up
    // and a few dozen more a row. Narrow parts (a busy refresh's many small
    // ones, a window's outline) cost less here.
    if ((within.width() - WideFrom) * qsizetype(within.height()) > WideFillSetUp) {
        QImage(row, within.width(), within.height(), stride, image.format()).fill(pixel);
        return;
    }
    for (int y = 0; y < within.height(); ++y, row += stride) {
        auto* line = reinterpret_cast<QRgb*>(row);
        std::fill(line, line + within.width(), pixel);
    }
}

} // namespace DirectFill

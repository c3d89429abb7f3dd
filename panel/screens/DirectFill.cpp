#include "DirectFill.h"

#include "EightBitColours.h"

#include <QImage>
#include <QPaintDevice>
#include <QRgba64>

#include <algorithm>

namespace DirectFill {

namespace {

// Where a fill through an image laid over the part costs less than the
// loop: its set-up against what it saves on the pixels beyond the first
// WideFrom of each row (measured in instructions).
constexpr qsizetype WideFrom = 24;
constexpr qsizetype WideFillSetUp = 600;

} // namespace

QImage* Target(QPaintDevice* device, const QColor& colour)
{
    if (!EightBitColours::Image(device) || device->paintingActive())
        return nullptr;
    // a colour held otherwise than as RGB channels (an extended one, whose
    // channels may lie beyond their range) goes through the painter's own
    // conversion
    if (!colour.isValid() || colour.alpha() != 255 || colour != colour.toRgb())
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->devicePixelRatioF() == 1.0 ? image : nullptr;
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

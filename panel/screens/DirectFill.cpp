#include "DirectFill.h"

#include "EightBitColours.h"

#include <QImage>
#include <QPaintDevice>
#include <QRgba64>

#include <algorithm>

namespace DirectFill {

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
    for (int y = 0; y < within.height(); ++y, row += stride) {
        auto* line = reinterpret_cast<QRgb*>(row);
        std::fill(line, line + within.width(), pixel);
    }
}

} // namespace DirectFill

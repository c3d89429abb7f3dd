#include "DirectFill.h"

#include <QImage>
#include <QPaintDevice>
#include <QRgba64>

#include <algorithm>

namespace DirectFill {

QImage* Target(QPaintDevice* device, const QColor& colour)
{
    if (!device || device->devType() != QInternal::Image || device->paintingActive())
        return nullptr;
    // an extended colour goes through the painter's own rounding
    if (!colour.isValid() || colour.alpha() != 255 || colour.spec() == QColor::ExtendedRgb)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->devicePixelRatioF() != 1.0)
        return nullptr;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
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
    for (int y = 0; y < within.height(); ++y, row += stride) {
        auto* line = reinterpret_cast<QRgb*>(row);
        std::fill(line, line + within.width(), pixel);
    }
}

} // namespace DirectFill

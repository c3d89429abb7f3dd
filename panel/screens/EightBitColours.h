#pragma once
// Whether a painter draws onto pixels of 32 bits, eight bits a colour: only
// there does a picture drawn apart in 32-bit colours and copied land as
// drawing straight onto the device would. A device of fewer bits (a 16-bit
// frame buffer) rounds every colour it is given, so that a text blended
// over its rounded pixels comes out otherwise than one blended over the
// picture's. GUI thread only.
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace EightBitColours {

// Whether device is an image of such pixels, one QRgb each.
inline bool Image(const QPaintDevice* device)
{
    if (!device || device->devType() != QInternal::Image)
        return false;
    switch (static_cast<const QImage*>(device)->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

inline bool Drawn(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return Image(engine ? engine->paintDevice() : nullptr);
}

} // namespace EightBitColours

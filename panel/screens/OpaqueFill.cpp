/*
 * Judges whether a colour or a brush covers what it is painted on completely. It answers true only
 * for what it can establish: a brush style it does not list, such as a hatch or no brush, counts
 * as see-through.
 */
#include "OpaqueFill.h"

#include <QGradient>
#include <QPixmap>

namespace OpaqueFill {

bool Opaque(const QColor& colour)
{
    return colour.alpha() == 255;
}

bool Opaque(const QBrush& brush)
{
    switch (brush.style()) {
    case Qt::SolidPattern:
        return Opaque(brush.color());
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: {
        // every gradient spreads its end colours beyond its ends
        const QGradient* gradient = brush.gradient();
        if (!gradient || gradient->stops().isEmpty())
            return false;
        for (const QGradientStop& stop : gradient->stops()) {
            if (!Opaque(stop.second))
                return false;
        }
        return true;
    }
    case Qt::TexturePattern:
        // The format decides here, not the pixels: a pixmap with an alpha channel is refused even
        // if each of its pixels is opaque.
        return !brush.texture().isNull() && !brush.texture().hasAlphaChannel();
    default:
        return false;
    }
}

} // namespace OpaqueFill

/*
 * Turns a fill code into a brush; gradients are laid out in the rectangle's own coordinates, so a
 * brush fits only the cell it was built for.
 */
#include "FaceFill.h"

#include <QLinearGradient>
#include <QRadialGradient>

QBrush FaceFill(const QRectF& r, QBrush brush, const QColor& colour, quint8 code)
{
    const QColor b = brush.color();
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const auto linear = [&](QPointF from, QPointF to, bool symmetric) {
        QLinearGradient g(from, to);
        g.setColorAt(0, colour);
        if (symmetric) {
            g.setColorAt(0.5, b);
            g.setColorAt(1, colour);
        } else {
            g.setColorAt(1, b);
        }
        QBrush result(g);
        // The stops don't set the brush's colour, so it is set here for color() to keep returning
        // b.
        result.setColor(b);
        return result;
    };
    const auto radial = [&](QPointF centre, qreal radius) {
        QRadialGradient g(centre, radius, centre);
        g.setColorAt(0, b);
        g.setColorAt(1, colour);
        QBrush result(g);
        result.setColor(b);
        return result;
    };
    if (code == 0)
        return QBrush(Qt::NoBrush);
    // Qt numbers its dense, line and cross patterns 2 to 14, so the code casts directly.
    if (code >= 2 && code <= 14)
        return QBrush(colour, Qt::BrushStyle(code));
    switch (code) {
    case 15: return linear({x, y}, {x + w, y}, false);
    case 16: return linear({x, y}, {x + w, y}, true);
    case 17: return linear({x, y}, {x, y + h}, false);
    case 18: return linear({x, y}, {x, y + h}, true);
    case 19: return linear({x, y}, {x + w, y + h}, false);
    case 20: return linear({x, y}, {x + w, y + h}, true);
    case 21: return linear({x + w, y}, {x, y + h}, false);
    case 22: return linear({x + w, y}, {x, y + h}, true);
    // Height plays no part: in a cell 40 wide and 10 high, the left edge gets only a quarter of
    // the way to colour.
    case 23: return radial({x, y}, w);
    case 24: return radial({x + w, y}, w);
    case 25: return radial({x + w / 2, y + h / 2}, w / 2);
    // Code 1 lands here too.
    default: return QBrush(b, Qt::SolidPattern);
    }
}

/*
 * Turns the item's rectangle and the scale position into the places of the slider's parts. Rail is
 * the base of the rest: Knob and Ticks measure from its ends, so a change to it moves them too.
 * The position of a tick then goes into MarkBox, which places its text. Nothing is kept between
 * calls.
 */
#include "stepbuttons/SliderGeometry.h"

#include <cmath>

namespace SliderGeometry {

QRectF Background(const QRectF& r, int scalePos)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (scalePos) {
    case 0:
        return QRectF(x, y + h / 2, w, h / 2);
    case 1:
        return QRectF(x, y, w, h / 2);
    case 2:
        return QRectF(x + w / 2, y, w / 2, h);
    case 3:
        return QRectF(x, y, w / 2, h);
    default:
        return QRectF();
    }
}

// Runs through the middle of the background's half, for position 0 at 3h/4 between h/2 and h.
// Point 1 is the left or top end in each case, which Knob and Ticks rely on.
QLineF Rail(const QRectF& r, int scalePos)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (scalePos) {
    case 0:
        // the rail starts nearer the edge with the scale above
        return QLineF(x + w / 25, y + 3 * h / 4, x + 19 * w / 20, y + 3 * h / 4);
    case 1:
        return QLineF(x + w / 20, y + h / 4, x + 19 * w / 20, y + h / 4);
    case 2:
        return QLineF(x + 3 * w / 4, y + h / 20, x + 3 * w / 4, y + 19 * h / 20);
    case 3:
        return QLineF(x + w / 4, y + h / 20, x + w / 4, y + 19 * h / 20);
    default:
        return QLineF();
    }
}

// Centred across the rail: the offset of 3/20 is half the knob's size of 3/10 in that direction. A
// vertical slider with increasing values starts at the bottom, hence the rail's second end there.
QRectF Knob(const QRectF& r, int scalePos, bool increasing)
{
    if (!Valid(scalePos))
        return QRectF();
    const double w = r.width(), h = r.height();
    const QLineF rail = Rail(r, scalePos);
    if (Horizontal(scalePos)) {
        const QPointF corner = increasing ? QPointF(rail.x1(), rail.y1() - 3 * h / 20)
                                          : QPointF(rail.x2() - 7 * w / 200, rail.y2() - 3 * h / 20);
        return QRectF(corner, QSizeF(7 * w / 80, 3 * h / 10));
    }
    const QPointF corner = increasing ? QPointF(rail.x2() - 3 * w / 20, rail.y2() - 7 * h / 100)
                                      : QPointF(rail.x1() - 3 * w / 20, rail.y1());
    return QRectF(corner, QSizeF(3 * w / 10, 7 * h / 80));
}

QList<Tick> Ticks(const QRectF& r, int scalePos, int major, int minor, bool increasing, double markMin,
                  double markMax)
{
    QList<Tick> ticks;
    if (!Valid(scalePos) || major < 1 || minor < 1)
        return ticks;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const bool horizontal = Horizontal(scalePos);
    const QLineF rail = Rail(r, scalePos);
    const double size = horizontal ? w : h;
    const double length = horizontal ? rail.x2() - rail.x1() : rail.y2() - rail.y1();
    // The ticks keep 7/400 of the size clear of both rail ends. With position 1, w = 400, 5 major
    // and 2 minor divisions, the rail runs from 20 to 380, the spacing is (360 - 14) / 10 = 34.6,
    // and the ticks go from 27 to 373.
    const double spacing = (length - 7 * size / 200) / major / minor;
    const int n = major * minor;
    const double step = (markMax - markMin) / n;
    // a horizontal scale is read from the left, a vertical one from the top
    const bool fromStart = horizontal == increasing;
    double at = (horizontal ? rail.x1() : rail.y1()) + 7 * size / 400;
    for (int i = 0; i <= n; ++i) {
        Tick tick;
        tick.at = at;
        tick.major = i % minor == 0;
        // For marks 0 to 100 and n = 10, a vertical slider with increasing values counts down:
        // tick 0 at the top gets 100, tick 10 at the bottom 0.
        tick.mark = markMin + (fromStart ? i : n - i) * step;
        const double across = horizontal ? h : w;
        const double reach = across * (tick.major ? 3.0 / 20 : 3.0 / 40);
        const double base = horizontal ? y + h / 2 : x + w / 2;
        const double end = (scalePos == 0 || scalePos == 2) ? base - reach : base + reach;
        tick.line = horizontal ? QLine(int(at), int(base), int(at), int(end))
                               : QLine(int(base), int(at), int(end), int(at));
        ticks << tick;
        at += spacing;
    }
    return ticks;
}

QRectF MarkBox(const QRectF& r, int scalePos, double at, double textWidth)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    double tw = textWidth;
    if (Horizontal(scalePos)) {
        const double room = qMin(at - x, x + w - at);
        // With the left edge at 0, a tick at 27 and a text 80 wide, half the text (40) exceeds the
        // room, so the box becomes 54 wide, from 0 to 54.
        if (tw / 2 > room)
            tw = 2 * room;
    }
    // The 7/20 for the text and the 3/20 of a major tick fill the half that the background leaves
    // free.
    switch (scalePos) {
    case 0:
        return QRectF(at - tw / 2, y, tw, 7 * h / 20);
    case 1:
        return QRectF(at - tw / 2, y + h / 2 + 3 * h / 20, tw, 7 * h / 20);
    case 2:
        return QRectF(x, at - h / 20, 7 * w / 20, h / 10);
    case 3:
        return QRectF(x + w / 2 + 3 * w / 20, at - h / 20, 7 * w / 20, h / 10);
    default:
        return QRectF();
    }
}

int MarkAlignment(int scalePos)
{
    switch (scalePos) {
    case 0:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case 1:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 2:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

double ShownMark(double stored, int fracDigits)
{
    // The divisions run in float, so the result carries single-precision rounding; working in
    // double would change the last digits.
    float value = float(stored);
    for (int i = 0; i < fracDigits; ++i)
        value /= 10;
    return value;
}

QString MarkText(double value, int fracDigits)
{
    return QString::number(value, 'f', fracDigits);
}

} // namespace SliderGeometry

/*
 * Computes a scale in one pass and returns it by value, drawing nothing itself. Layout places the
 * base line by position, divides the span into major times minor steps, then walks those steps to
 * add a mark at each and a label at the major ones. Text measurement comes in as a function
 * pointer; without it the line, marks, range and font still come out.
 */
#include "xycurvesbars/BarScale.h"

#include <QtMath>

QFont BarScale::Font(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    // QFont accepts only pixel sizes above 0, so 0 or less becomes 1.
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

BarScale BarScale::Layout(const BarScaleSettings& set, const QRectF& r, int (*textWidth)(const QFont&, const QString&))
{
    BarScale scale;
    const bool across = set.position == 0 || set.position == 1;   // a top or bottom scale
    const double sw = across ? 1.11 * r.width() : r.width();
    const double sh = across ? r.height() : 1.11 * r.height();
    const double sx = r.center().x() - sw / 2;
    const double sy = r.center().y() - sh / 2;
    switch (set.position) {
    case 0:
        scale.lineStart = QPointF(sx + 0.05 * sw, sy);
        scale.lineEnd = QPointF(sx + 0.95 * sw, sy);
        break;
    case 1:
        scale.lineStart = QPointF(sx + 0.05 * sw, sy + sh);
        scale.lineEnd = QPointF(sx + 0.95 * sw, sy + sh);
        break;
    case 3:
        scale.lineStart = QPointF(sx + sw, sy + 0.05 * sh);
        scale.lineEnd = QPointF(sx + sw, sy + 0.95 * sh);
        break;
    default:
        scale.lineStart = QPointF(sx, sy + 0.05 * sh);
        scale.lineEnd = QPointF(sx, sy + 0.95 * sh);
        break;
    }
    scale.font = Font(set.fontSize);
    const float divisor = float(qPow(10.0, set.fracDigits));
    scale.low = set.minimum / divisor;
    scale.high = set.maximum / divisor;
    // Counts below 1 become 1, which keeps n and the modulo below off zero. The defaults, 5 by 5
    // over 0 to 100, give n 25, a step of 4 and labels 20 apart.
    const int major = qMax(1, set.majorCount);
    const int minor = qMax(1, set.minorCount);
    const int n = major * minor;
    const double step = (double(scale.high) - scale.low) / n;
    const double depth = across ? sh : sw;
    const double m = set.markLength / 10.0;
    const QPointF along = (scale.lineEnd - scale.lineStart) / n;
    // marks point from the line into the scale's rectangle
    QPointF inward;
    switch (set.position) {
    case 0: inward = QPointF(0, 1); break;
    case 1: inward = QPointF(0, -1); break;
    case 3: inward = QPointF(-1, 0); break;
    default: inward = QPointF(1, 0); break;
    }
    // The values run the way the bar grows; a scale across the growth
    // (which the dialog does not offer) shows none.
    int sense = 0;
    // lineStart is the left or top end, so values rise with i for growth right or down and fall
    // for growth left or up.
    if (across)
        sense = set.growDirection == 3 ? 1 : set.growDirection == 2 ? -1 : 0;
    else
        sense = set.growDirection == 1 ? 1 : set.growDirection == 0 ? -1 : 0;
    for (int i = 0; i <= n; ++i) {
        const QPointF p = scale.lineStart + along * i;
        const bool isMajor = i % minor == 0;
        const double length = (isMajor ? m : m / 2) * depth;
        scale.marks << QLineF(p, p + inward * length).toLine();
        if (!isMajor || !set.showValues || sense == 0 || !textWidth)
            continue;
        const double value = sense > 0 ? scale.low + i * step : scale.low + (n - i) * step;
        BarScaleLabel label;
        label.text = QString::number(value, 'f', set.fracDigits);
        switch (set.position) {
        case 0:
        case 1: {
            double t = textWidth(scale.font, label.text);
            const double room = 2 * qMin(p.x() - sx, sx + sw - p.x());
            // A label too wide for its place shrinks evenly on both sides and stays centred on its
            // mark: 5.55 from the edge, a text 20 wide gets a rectangle 11.1 wide.
            if (t / 2 > qMin(p.x() - sx, sx + sw - p.x()))
                t = room;
            if (set.position == 0) {
                label.rect = QRectF(p.x() - t / 2, p.y() + m * sh, t, (1 - m) * sh);
                label.alignment = Qt::AlignHCenter | Qt::AlignTop;
            } else {
                label.rect = QRectF(p.x() - t / 2, p.y() - sh, t, (1 - m) * sh);
                label.alignment = Qt::AlignHCenter | Qt::AlignBottom;
            }
            break;
        }
        case 3:
            label.rect = QRectF(p.x() - sw, p.y() - 0.05 * sh, (1 - m) * sw, 0.1 * sh);
            label.alignment = Qt::AlignRight | Qt::AlignVCenter;
            break;
        default:
            label.rect = QRectF(p.x() + m * sw, p.y() - 0.05 * sh, 0.7 * sw, 0.1 * sh);
            label.alignment = Qt::AlignLeft | Qt::AlignVCenter;
            break;
        }
        scale.labels << label;
    }
    return scale;
}

#include "DialFace.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QtMath>

#include <cmath>
#include <iterator>

namespace DialFace {

Geometry::Geometry(const QRectF& r)
    : rect(r)
    , radius(qMin(r.width(), r.height()) / 2)
    , centre(r.x() + r.width() / 2, r.y() + r.height() / 2)
    , unit(radius / 20)
{
}

QRectF Geometry::RingSquare() const
{
    const double half = 0.6 * radius;
    return QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
}

QPointF Geometry::Anchor(double theta) const
{
    const double distance = 0.6 * radius + 2 * unit;
    return QPointF(centre.x() + distance * std::cos(theta), centre.y() - distance * std::sin(theta));
}

QSizeF Geometry::NumberBox(const QFont& font, const QString& text) const
{
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    const double ring = 0.6 * radius + 1.2 * unit;
    return QSizeF(qMin(rect.width() / 2 - ring, size.width()), qMin(radius - ring, size.height()));
}

double ScalePosition(double value, double minimum, double maximum, float scaleStart, float scaleEnd)
{
    const double clamped = qMin(qMax(value, minimum), maximum);
    return (double(scaleEnd) - double(scaleStart)) * (clamped - minimum) / (maximum - minimum);
}

bool MovePlace(double place, double& shown)
{
    // (a place that is not a number draws as it did before)
    if (place == shown || (std::isnan(place) && std::isnan(shown)))
        return false;
    shown = place;
    return true;
}

QPointF ArchBoxCorner(double theta, const QPointF& anchor, const QSizeF& size)
{
    const double x = anchor.x(), y = anchor.y(), w = size.width(), h = size.height();
    if (theta < 1.07 || theta > 5.21)
        return QPointF(x, y - h / 2);
    if (theta <= 2.57)
        return QPointF(x - w / 2, y - h);
    if (theta <= 4.21)
        return QPointF(x - w, y - h / 2);
    return QPointF(x - w / 2, y);
}

QPointF PointerBoxCorner(double theta, const QPointF& anchor, const QSizeF& size)
{
    const double x = anchor.x(), y = anchor.y(), w = size.width(), h = size.height();
    if (theta < 1.55)
        return QPointF(x, y - h / 2);
    if (theta <= 1.59)
        return QPointF(x - w / 2, y - h);
    if (theta <= 3.2)
        return QPointF(x - w, y - h / 2);
    if (theta < 4.65)
        return QPointF(x - w, y);
    if (theta <= 4.71)
        return QPointF(x - w / 2, y);
    return QPointF(x, y);
}

void RadialLine(QPainter* painter, const QPointF& centre, double theta, double from, double length)
{
    const double a = qDegreesToRadians(theta);
    const QPointF direction(std::cos(a), -std::sin(a));
    painter->drawLine(QLineF(centre + from * direction, centre + (from + length) * direction));
}

namespace {

// The sign and the whole number of units of the last decimal that fixed
// notation writes for v, where that is sure: false where v lies too near a
// half unit (the rounding of v's exact value might go either way from
// there), beyond the range in which v times the scale is within far less
// than that of exact, or rounds to zero (whose sign the text may not show).
bool SureUnits(double v, int decimals, bool& negative, double& units)
{
    static constexpr double Scales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (decimals >= int(std::size(Scales)) || !std::isfinite(v))
        return false;
    const double scaled = std::abs(v) * Scales[decimals];
    if (scaled >= 1e6)
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::abs(fraction - 0.5) < 1e-6)
        return false;
    units = fraction > 0.5 ? whole + 1 : whole;
    negative = std::signbit(v);
    return units != 0;
}

} // namespace

bool SameNumberText(double a, double b, int decimals)
{
    if (a == b)
        return true;
    bool negativeA = false, negativeB = false;
    double unitsA = 0, unitsB = 0;
    if (SureUnits(a, decimals, negativeA, unitsA) && SureUnits(b, decimals, negativeB, unitsB))
        return negativeA == negativeB && unitsA == unitsB;
    return QString::number(a, 'f', decimals) == QString::number(b, 'f', decimals);
}

} // namespace DialFace

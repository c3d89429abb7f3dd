/*
 * Picks the corner of a number's box by testing theta against rising bounds, so each return relies
 * on the earlier tests having failed.
 */
#include "meters/DialLabels.h"

namespace DialLabels {

QPointF MeterBoxCorner(double theta, const QPointF& anchor, double width, double height)
{
    const double x = anchor.x(), y = anchor.y();
    if (theta < 1.55)
        return QPointF(x, y - height / 2);
    // Straight up: theta 1.57 with anchor (0, -50) and a 20 x 10 box gives (-10, -60), centred
    // above the anchor.
    if (theta <= 1.59)
        return QPointF(x - width / 2, y - height);
    if (theta <= 3.2)
        return QPointF(x - width, y - height / 2);
    if (theta < 4.65)
        return QPointF(x - width, y);
    if (theta <= 4.71)
        return QPointF(x - width / 2, y);
    return QPointF(x, y);
}

QPointF SectorBoxCorner(double theta, const QPointF& anchor, double width, double height)
{
    const double x = anchor.x(), y = anchor.y();
    if (theta < 1.07)
        return QPointF(x, y - height / 2);
    if (theta <= 2.57)
        return QPointF(x - width / 2, y - height);
    if (theta <= 4.21)
        return QPointF(x - width, y - height / 2);
    if (theta <= 5.21)
        return QPointF(x - width / 2, y);
    // The same corner as the first case: the right-hand part runs through 0, from 5.21 over 6.28
    // to 1.07.
    return QPointF(x, y - height / 2);
}

} // namespace DialLabels

#pragma once
// Where the numbers of a round scale stand: the top-left corner of a
// number's box of `width` x `height` whose anchor `anchor` (relative to the
// dial's centre, screen y down) lies in the direction `theta` (radians,
// counter-clockwise from 3 o'clock, 0 to 6.28). Numbers on the right start
// at their anchor, those at the top stand above it, those on the left end
// at it, those at the bottom hang below it; the two dials split the circle
// at their own angles.
#include <QPointF>

namespace DialLabels {

// The meter's split (and the panel's pointer meter's).
QPointF MeterBoxCorner(double theta, const QPointF& anchor, double width, double height);
// The sector diagram's split (and the panel's arch meter's).
QPointF SectorBoxCorner(double theta, const QPointF& anchor, double width, double height);

// Degrees to radians with pi taken as 3.14, as the dials have always
// turned their numbers.
constexpr double RadiansPerDegree = 0.017444444444444446;

} // namespace DialLabels

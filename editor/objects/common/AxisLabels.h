#pragma once
#include <QList>
#include <QRectF>

// The texts along a scale or a chart axis, each in the box its text takes:
// which of them are drawn so that none runs into the next.
namespace AxisLabels {

// `boxes` in their order along the axis (left to right, or top to bottom
// when not `horizontal`). Returns the positions of the boxes to draw: all
// of them when they stand apart by `gap`, else every second, third, ...
// one, always with the first and the last; the first alone when even those
// two meet.
QList<int> Apart(const QList<QRectF>& boxes, bool horizontal, double gap);

// `box` moved along the axis into [`low`, `high`] where it fits (a box
// longer than that starts at `low`).
QRectF Within(QRectF box, bool horizontal, double low, double high);

} // namespace AxisLabels

#pragma once
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

class QPen;

class QPainter;
struct BasicShapeData;

// The line and the polyline alike: an open run of points with the end
// arrow on its last segment.
namespace OpenLine {

// The points and the arrow's, outlined with a pen at least 10 wide (miter
// join, the cap of the end-point style): a thin line is picked a few
// pixels beside it.
QPainterPath Shape(const QPolygonF& points, const BasicShapeData& d);
// The shape's rectangle; with an end arrow grown by half the line and 4
// on every side.
QRectF Bounds(const QPolygonF& points, const BasicShapeData& d);
// What Paint covers: the points outlined with `pen` and the end arrow
// with its own pen.
QRectF DrawnRect(const QPolygonF& points, const QPen& pen, const BasicShapeData& d);
// How far inside the screen the points are kept: half the line, and 4
// more with an end arrow.
double ScreenMargin(const BasicShapeData& d);
// The points with `pen` (antialiased), then the end arrow.
void Paint(QPainter* painter, const QPolygonF& points, const QPen& pen, const BasicShapeData& d);

} // namespace OpenLine

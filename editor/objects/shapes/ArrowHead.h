#pragma once
#include <QPolygonF>

class QPainter;
struct BasicShapeData;

// The end arrow of a line or polyline: a head on the last point P of the
// segment from Q, with arms of length line width + 8 half a radian on each
// side of the segment (A and B) and, for the notched head, a notch two
// thirds of an arm back along the segment (N).
namespace ArrowHead {

// The head's points in drawing order: code 1 the open A, P, B; code 2 the
// triangle P, A, B; code 3 the notched A, P, B, N; none for any other code.
// A segment of length 0 points along +x.
QPolygonF Points(const QPointF& q, const QPointF& p, int lineWidth, qint8 code);

// Draws the head of `d` on the segment: open heads as a polyline, closed
// ones as outlines (odd-even), with a solid pen of the line colour and
// width, square cap and miter join.
void Paint(QPainter* painter, const QPointF& q, const QPointF& p, const BasicShapeData& d);

} // namespace ArrowHead

#pragma once
// The arch meter's grey cover over the arch from the value to its end: a
// radial gradient round the dial's centre. A cover is drawn at most value
// changes, and working out the gradient for each of its pixels costs more
// than the rest of the dial's repaint; the gradient's pixels round the
// ring are kept once for the run (for each radius and place of the centre
// within a pixel) and the cover takes them as a texture, which puts down
// the very pixels the gradient does where the painter shifts by whole
// pixels. Elsewhere the cover is the gradient itself. GUI thread only.
#include <QBrush>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace ArchCover {

// The gradient of the cover round centre.
QBrush Gradient(const QPointF& centre, double radius);

// The brush the cover within ring is drawn with on painter.
QBrush Brush(const QPainter* painter, const QPointF& centre, double radius, const QRectF& ring);

} // namespace ArchCover

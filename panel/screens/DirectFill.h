#pragma once
// Fills of one opaque colour written straight into the image a widget is
// painted into. A page repainted in many small parts (a busy refresh: one
// or more for each object that changed) would otherwise fill them through
// the clip of the paint's whole region, which the painter first turns into
// spans for every row the region covers, or through a clip of each part,
// each intersected with that region again; written here, a part costs its
// own pixels alone. Only where a painter writes the colour's pixels one for
// one: a 32-bit image of one device pixel a pixel, on which no painter is
// active (the window's backing store while Qt repaints it); never a picture
// taken of the widget through a painter of its own.
#include <QColor>
#include <QRect>

class QImage;
class QPaintDevice;

namespace DirectFill {

// The image that `device` (where a widget's paint is redirected while it
// is painted) is, when colour can be written into it directly; otherwise
// null.
QImage* Target(QPaintDevice* device, const QColor& colour);
// Writes colour into rect of image, clipped to the image: the pixels a
// painter's fill of that opaque colour leaves.
void Fill(QImage& image, const QRect& rect, const QColor& colour);

} // namespace DirectFill

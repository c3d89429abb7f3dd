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
#include <QBitArray>
#include <QColor>
#include <QPoint>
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

// The same for copies of pictures without an alpha channel: the image
// `device` is, when a painter puts such a picture of 32-bit colours
// (RGB32) down on it as the picture's pixels themselves, so that copying
// them lands as drawing it would; otherwise null.
QImage* CopyTarget(QPaintDevice* device);
// Whether source is such a picture.
bool Copyable(const QImage& source);
// Which rows of source are the row above them again, pixel for pixel.
QBitArray RepeatedRows(const QImage& source);
// Copies part of source (in the source's coordinates) into image, the
// source's top-left corner at `at`, clipped to the image. The rows that
// `repeated` (RepeatedRows of source, or nothing) tells are taken from the
// row just written above them: a picture kept apart is read from memory
// the processor has long let go of, a row just written from its nearest
// cache, and the plain rows of a face (its fill between frame and text)
// are the most of it.
void Copy(QImage& image, const QPoint& at, const QImage& source, const QRect& part, const QBitArray& repeated = {});

} // namespace DirectFill

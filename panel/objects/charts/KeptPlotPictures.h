#pragma once
// The pictures of a plot's paint buffers kept for the run, by all that the
// layers of a buffer draw from. A screen of charts, and the next screens,
// mostly show charts of one look and size, whose background, grid and
// axes come out the same picture by picture: the first replot of such a
// chart takes the pictures its buffers would hold instead of drawing them.
//
// Only buffers whose every shown layerable is one whose drawing is known
// are kept: the axis rectangle's background (not a picture), the grids,
// the axes (none selected), an inactive selection rectangle, layouts, and
// curves and bar series with no points (which draw nothing: a chart's
// curves as it is first shown). A buffer holding anything else (curves
// with points, items, a shown legend) is drawn as always. What a kept
// buffer's drawing leaves behind is set as the drawing would: the places
// of each axis's parts (a touch finds an axis by them) and what its
// painter measures labels with.
// GUI thread only (pixmaps).
#include <QList>
#include <QSharedPointer>

class QCPAbstractPaintBuffer;
class QCPLayer;
class QCustomPlot;

namespace KeptPlotPictures {

// Draws every layer into the paint buffer it was given, as a replot does
// after the plot's layout, its buffers set up and cleared: a buffer whose
// picture is kept takes it, one that can be kept is kept as drawn.
void DrawLayers(const QCustomPlot& plot, const QList<QCPLayer*>& layers,
                const QList<QSharedPointer<QCPAbstractPaintBuffer>>& buffers);

// The pictures kept now and their bytes; at most MaxBytes (a few charts'
// buffers of a whole screen), the older all go when a new one would pass.
int Count();
qint64 Bytes();
// The buffers that took a kept picture in the run.
int Taken();
constexpr qint64 MaxBytes = 8 * 1024 * 1024;

} // namespace KeptPlotPictures

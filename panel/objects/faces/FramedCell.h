#pragma once
// A plain cell: a rectangle filled with a brush and outlined with a solid
// one-pixel pen (square cap, bevel join), exactly as QPainter::drawRect
// draws it. Stroking a one-pixel outline walks it pixel by pixel, and a
// step face draws a dozen such cells per paint; the pixels the outline and
// the fill take depend only on the rectangle's size and on where it starts
// within a pixel, so they are found once per such shape, by drawing it, and
// from then on filled as runs of whole pixels. Shapes whose drawing this
// does not reproduce (antialiasing, a painter that does more than shift by
// whole pixels, a pen or a brush that is not one opaque colour, another
// composition mode or opacity) go to drawRect itself. The shapes kept are
// bounded; those least recently drawn go first. GUI thread only.
#include <QBrush>
#include <QColor>

class QPainter;
class QRectF;

namespace FramedCell {

// Leaves the painter's pen and brush as drawRect with them would.
void Draw(QPainter* painter, const QRectF& rect, const QColor& frame, const QBrush& fill);

// Whether Draw fills the cell from its kept pixels rather than stroking it.
bool Keepable(const QPainter* painter, const QRectF& rect, const QColor& frame, const QBrush& fill);

constexpr int KeptShapes = 512;
// A cell larger than this on a side is drawn by drawRect.
constexpr int MaxSide = 2048;
// The shapes found by drawing so far.
int Learned();

} // namespace FramedCell

#pragma once
// What the editor drawings of the data tables share: an empty table of a
// title row and body rows, its columns, and the titles cut off with "…"
// where the object ends.
#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QBrush;
class QPainter;
struct StcTextStyle;

namespace TableGrid {

// The outline and the background of `r`, the title row (`titleHeight`
// high) in its brush, both outlined in `border`; then the lines between
// the `rows` body rows, each `rowHeight` below the last, in `grid`.
void PaintFrame(QPainter* painter, const QRectF& r, const QColor& border, const QBrush& background,
                const QBrush& title, double titleHeight, int rows, double rowHeight, const QColor& grid);
// The lines between the columns of `widths` (none after the last) while
// they lie inside `r`.
void PaintColumnLines(QPainter* painter, const QRectF& r, const QList<int>& widths, const QColor& grid);
// The titles of the columns of `widths`, centred in the title row in
// `style`'s font and colour; a title that does not fit the rest of the
// width is shown as "…" in that rest, and the titles stop there. With
// `lastTakesRest` the last title that fits is centred in all the width
// that is left.
void PaintTitles(QPainter* painter, const QRectF& r, double titleHeight, const QList<int>& widths,
                 const QStringList& titles, const StcTextStyle& style, bool lastTakesRest = false);

} // namespace TableGrid

#pragma once
// Where the state cells of a stepping or radio button lie: in a row or a
// column over the object's rectangle, in the order of its layout, with the
// gaps of the radio button's spacing between them. Pure functions of the
// rectangle and the settings; the editor's drawing and the radio button's
// touch areas read them.
#include <QList>
#include <QRectF>

namespace StepCells {

// The layout orders: 0 left to right, 1 right to left, 2 top to bottom,
// 3 bottom to top.
inline bool Vertical(int order) { return order == 2 || order == 3; }
inline bool Reversed(int order) { return order == 1 || order == 3; }
// The position (0 first) state `state` of `count` takes in `order`.
int Position(int state, int count, int order);
// The panel's layout flags: bit 4 stacked vertically, bit 0 reversed.
quint8 LayoutFlags(int order);

// The cells of `count` states in `rect`, state 0 first: the gaps together
// take `spacing` / 50 of the length along the row or column (0 for the
// stepping button, whose cells touch).
QList<QRectF> Cells(const QRectF& rect, int count, int order, int spacing);

// The radio button's touch areas, state 0 first, in the object's own
// coordinates (origin at its top-left corner), one pixel narrower than
// their cells where the cell is wider than one.
QList<QRectF> TouchAreas(double width, double height, int count, int order, int spacing);

} // namespace StepCells

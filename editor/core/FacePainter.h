#pragma once
#include <QBrush>
#include <QRectF>

class QPainter;

// The one drawing rule of the twenty face styles (0..19) of buttons, lamps,
// inputs and displays: flat, rounded and elliptic faces, bevelled frames in
// fixed greys and engraved inner edges. The object painter and the face
// picker's previews both paint through it.
class FacePainter
{
public:
    FacePainter() = delete;

    // Paints face `style` into `rect`: the areas in the border brush, the
    // bevel, the areas in `fill`, then the lines. `fill` is used as given, so
    // a gradient must already span the face rectangle
    // (Utility::GetTextRect of the same style). Lines in the colour of the
    // border brush are drawn only with `outlines`; the engravings always are.
    // Styles outside 0..19 paint nothing. Starts with no pen and leaves the
    // painter with the last pen and brush it set.
    static void Paint(QPainter* painter, const QRectF& rect, int style, const QBrush& border,
                      const QBrush& fill, bool outlines);
};

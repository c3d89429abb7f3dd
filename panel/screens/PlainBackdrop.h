#pragma once
// A screen that can tell where it paints nothing but one opaque colour
// (a page or window of a plain brush): a face drawn over such a spot shows
// the same pixels wherever that colour is under it, so its picture can be
// kept with the colour under it and copied.
#include <QBrush>
#include <QRect>

class PlainBackdrop
{
public:
    // Whether the screen, as it paints now, fills every pixel of rect (in its
    // own coordinates) with brush, a solid opaque colour, and with nothing
    // else.
    virtual bool PlainWithin(const QRect& rect, QBrush& brush) const = 0;

protected:
    ~PlainBackdrop() = default;
};

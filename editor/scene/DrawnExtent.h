#pragma once
#include <QRectF>

// An object whose click area reaches beyond what it paints (a line is
// picked a few pixels beside it): what it paints, in item coordinates, is
// the rectangle the user reads and types in the position fields and
// encloses with a band.
class DrawnExtent
{
public:
    virtual ~DrawnExtent() = default;
    virtual QRectF DrawnRect() const = 0;
};

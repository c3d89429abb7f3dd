#include "ShapeFromPath.h"

#include <QPainterPathStroker>

QPainterPath ShapeFromPath(const QPainterPath& path, const QPen& pen)
{
    if (path == QPainterPath() || pen == QPen(Qt::NoPen))
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    // The stroker would widen a zero width to one unit.
    stroker.setWidth(pen.widthF() <= 0 ? 1e-8 : pen.widthF());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    return stroker.createStroke(path);
}

#pragma once
#include <QPainterPath>
#include <QPen>

// The outline that a pen stroking `path` covers (the path's own area is not
// included): what the basic shapes answer as their shape for hit tests. An
// empty path or no pen gives the path unchanged; a zero-width (cosmetic) pen
// gives a hairline outline rather than a one-unit one.
QPainterPath ShapeFromPath(const QPainterPath& path, const QPen& pen);

#pragma once
#include <QSize>

namespace BasicShapeScreen {
// The screen of the open project (800 x 480 without one): what the points
// of a shape drawn point by point are kept inside, and twice the largest
// corner radius of a rectangle.
QSize Size();
} // namespace BasicShapeScreen

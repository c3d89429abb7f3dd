#pragma once
// Whether a fill leaves no pixel see-through: a page or an object that
// paints every pixel opaquely lets Qt skip what lies under it when it
// repaints.
#include <QBrush>
#include <QColor>

namespace OpaqueFill {

bool Opaque(const QColor& colour);
// A fill of any area with brush.
bool Opaque(const QBrush& brush);

} // namespace OpaqueFill

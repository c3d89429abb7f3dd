#pragma once
// The fill codes 0 to 25 of the faces that fill cells of their own (the
// bar graph's bar, the flow block's blocks): none, solid, a Qt pattern in
// the second colour, or a gradient between the second colour and the
// brush's colour over the cell; codes past 25 fill solid.
#include <QBrush>
#include <QColor>
#include <QRectF>

QBrush FaceFill(const QRectF& rect, QBrush brush, const QColor& colour, quint8 code);

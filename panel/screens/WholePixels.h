#pragma once
// Whether a drawing lands on whole pixels: where it does, a face may take a
// quicker way (a fill of whole pixels, a kept picture copied) that covers
// exactly the pixels the general way would.
#include <QTransform>
#include <cmath>

namespace WholePixels {

inline bool Whole(qreal v)
{
    return v == std::floor(v);
}

// The painter's device transform only shifts, and by whole pixels.
inline bool ShiftsOnly(const QTransform& t)
{
    return t.type() <= QTransform::TxTranslate && Whole(t.dx()) && Whole(t.dy());
}

} // namespace WholePixels

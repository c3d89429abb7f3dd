/*
 * Keeps the placed numbers until the rectangle changes.
 */
#include "ScaleNumbers.h"

const QVector<ScaleNumbers::Number>& ScaleNumbers::For(const QRectF& rect, const Place& place)
{
    // A first null rect equals the default m_Rect, so the flag forces that placing.
    if (!m_Placed || rect != m_Rect) {
        m_Numbers.clear();
        place(m_Numbers);
        m_Rect = rect;
        m_Placed = true;
    }
    return m_Numbers;
}

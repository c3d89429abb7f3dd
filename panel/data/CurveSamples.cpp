/*
 * Keeps points in a ring where m_Head and m_Size alone mark the live slots, so dropping or
 * clearing moves indexes and leaves the store for Append to reuse.
 */
#include "CurveSamples.h"

void CurveSamples::Append(const QPointF& point)
{
    if (m_Size < m_Store.size()) {
        // With four slots, head 1 and three points, Slot(3) wraps to the free slot 0.
        m_Store[Slot(m_Size)] = point;
        ++m_Size;
        return;
    }
    // The store is full: it grows, in the order of the points.
    if (m_Head != 0) {
        // Unrolled first, because a slot added behind a wrapped ring would land mid-curve.
        QVector<QPointF> ordered;
        ordered.reserve(m_Store.size() * 2);
        for (int i = 0; i < m_Size; ++i)
            ordered.append(At(i));
        m_Store = ordered;
        m_Head = 0;
    }
    m_Store.append(point);
    ++m_Size;
}

void CurveSamples::DropOldest()
{
    if (m_Size == 0)
        return;
    m_Head = Slot(1);
    --m_Size;
    if (m_Size == 0)
        m_Head = 0;
}

void CurveSamples::DropNewest()
{
    if (m_Size == 0)
        return;
    --m_Size;
    if (m_Size == 0)
        m_Head = 0;
}

void CurveSamples::Clear()
{
    m_Head = 0;
    m_Size = 0;
}

int CurveSamples::LowerBound(double x) const
{
    int first = 0;
    int count = m_Size;
    while (count > 0) {
        const int step = count / 2;
        // Equal x moves left: for 1, 3, 3, 5 and x 3 the result is 1.
        if (At(first + step).x() < x) {
            first += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    return first;
}

void CurveSamples::CopyTo(int from, int to, QVector<double>& xs, QVector<double>& ys) const
{
    // Nothing is copied when to is not above from; to must not exceed Size().
    xs.reserve(xs.size() + qMax(0, to - from));
    ys.reserve(ys.size() + qMax(0, to - from));
    for (int i = from; i < to; ++i) {
        const QPointF& point = At(i);
        xs.append(point.x());
        ys.append(point.y());
    }
}

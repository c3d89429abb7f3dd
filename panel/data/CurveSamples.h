#pragma once
// The points of one curve of a curve buffer, oldest first, at most as many
// as the buffer's record count. A ring over one contiguous store: dropping
// the oldest point and adding a new one take constant time however full
// the curve is, and the store grows only while the curve fills for the
// first time (a damaged record count never allocates more than the points
// that arrive).
#include <QPointF>
#include <QVector>

class CurveSamples
{
public:
    int Size() const { return m_Size; }
    bool IsEmpty() const { return m_Size == 0; }
    // Point i, 0 the oldest; i must be below Size().
    const QPointF& At(int i) const { return m_Store[Slot(i)]; }
    const QPointF& Oldest() const { return At(0); }
    const QPointF& Newest() const { return At(m_Size - 1); }

    void Append(const QPointF& point);
    void DropOldest();
    void DropNewest();
    void Clear();

    // The first point whose x is not below x, Size() when there is none;
    // the points must be in x order (the time and sample-number axes).
    int LowerBound(double x) const;
    // Appends the points from..to-1 to xs and ys.
    void CopyTo(int from, int to, QVector<double>& xs, QVector<double>& ys) const;

private:
    int Slot(int i) const
    {
        const int slot = m_Head + i;
        return slot < m_Store.size() ? slot : slot - m_Store.size();
    }

    QVector<QPointF> m_Store;
    int m_Head = 0;   // slot of the oldest point
    int m_Size = 0;
};

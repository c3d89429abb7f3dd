/*
 * Thins out the labels along an axis until neighbours stand apart, and shifts a single box into a
 * range.
 */
#include "common/AxisLabels.h"

namespace AxisLabels {

namespace {

bool Meet(const QRectF& before, const QRectF& after, bool horizontal, double gap)
{
    return horizontal ? before.right() + gap > after.left() : before.bottom() + gap > after.top();
}

} // namespace

QList<int> Apart(const QList<QRectF>& boxes, bool horizontal, double gap)
{
    const int count = boxes.size();
    if (count < 2)
        return count == 1 ? QList<int>{0} : QList<int>{};
    // Tries ever wider strides. With 6 boxes, stride 2 picks 0, 2, 4; the last, 5, is only 1 away
    // from 4, so 4 gives way and 0, 2, 5 are tested.
    for (int stride = 1; stride < count; ++stride) {
        QList<int> shown;
        for (int i = 0; i < count - 1; i += stride)
            shown << i;
        // the last takes the place of one that would stand too near it
        if (shown.size() > 1 && count - 1 - shown.last() < stride)
            shown.removeLast();
        shown << count - 1;
        bool apart = true;
        for (int j = 1; j < shown.size() && apart; ++j)
            apart = !Meet(boxes.at(shown.at(j - 1)), boxes.at(shown.at(j)), horizontal, gap);
        if (apart)
            return shown;
    }
    return {0};
}

QRectF Within(QRectF box, bool horizontal, double low, double high)
{
    // The lower limit is applied last so that it wins: in 0 to 100, a box 120 long first moves to
    // -20, then to 0.
    if (horizontal) {
        box.moveLeft(qMin(box.left(), high - box.width()));
        box.moveLeft(qMax(box.left(), low));
    } else {
        box.moveTop(qMin(box.top(), high - box.height()));
        box.moveTop(qMax(box.top(), low));
    }
    return box;
}

} // namespace AxisLabels

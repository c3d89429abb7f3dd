/*
 * Divides a length into equal cells and gaps, then places each state by its position in the layout
 * order. Cells() and TouchAreas() share this arithmetic, so drawing and touch stay aligned.
 */
#include "stepbuttons/StepCells.h"

namespace StepCells {

namespace {

struct Run
{
    double cell = 0;   // length of a cell along the layout
    double gap = 0;    // space between two cells
};

// Length 110 with 3 states and spacing 5 gives a share of 0.1, cells of 33 and gaps of 5.5: 99 and
// 11 fill the length. No states give zeros instead of a division by 0.
Run RunOf(double length, int count, int spacing)
{
    Run run;
    if (count <= 0)
        return run;
    const double share = spacing / 50.0;
    run.cell = (1 - share) * length / count;
    // A single cell has no gap, which also avoids dividing by 0.
    run.gap = count > 1 ? share * length / (count - 1) : 0;
    return run;
}

double LessOne(double length)
{
    return length > 1 ? length - 1 : length;
}

} // namespace

// Reversed with 3 states, state 0 takes position 2.
int Position(int state, int count, int order)
{
    return Reversed(order) ? count - 1 - state : state;
}

quint8 LayoutFlags(int order)
{
    // Order 3 sets both flags, 17.
    return quint8((Vertical(order) ? 16 : 0) + (Reversed(order) ? 1 : 0));
}

QList<QRectF> Cells(const QRectF& rect, int count, int order, int spacing)
{
    QList<QRectF> cells;
    const bool vertical = Vertical(order);
    const Run run = RunOf(vertical ? rect.height() : rect.width(), count, spacing);
    for (int state = 0; state < count; ++state) {
        const double start = Position(state, count, order) * (run.cell + run.gap);
        cells << (vertical ? QRectF(rect.x(), rect.y() + start, rect.width(), run.cell)
                           : QRectF(rect.x() + start, rect.y(), run.cell, rect.height()));
    }
    return cells;
}

QList<QRectF> TouchAreas(double width, double height, int count, int order, int spacing)
{
    QList<QRectF> areas;
    const bool vertical = Vertical(order);
    const Run run = RunOf(vertical ? height : width, count, spacing);
    for (int state = 0; state < count; ++state) {
        const double start = Position(state, count, order) * (run.cell + run.gap);
        if (vertical)
            areas << QRectF(0, start, width == 0 ? 0 : width - 1, LessOne(run.cell));
        else
            areas << QRectF(start, 0, LessOne(run.cell), LessOne(height));
    }
    return areas;
}

} // namespace StepCells

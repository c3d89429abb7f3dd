/*
 * Works out whole-pixel column widths from plain numbers and keeps no state between calls. Share()
 * lets wide columns keep their width until the remaining ones all fit an equal share; Fixed()
 * gives every column one width and stretches the last.
 */
#include "datatables/ColumnFit.h"

#include <QVector>

#include <algorithm>
#include <functional>

namespace ColumnFit {

QList<int> Share(const QList<int>& natural, double width)
{
    const int n = natural.size();
    QList<int> sorted = natural;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    // the widest first; columns of one width keep their order
    QList<int> order;
    QVector<bool> listed(n, false);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && sorted.at(i) == sorted.at(i - 1))
            continue;
        for (int column = 0; column < n; ++column) {
            if (natural.at(column) == sorted.at(i) && !listed.at(column)) {
                listed[column] = true;
                order << column;
            }
        }
    }
    QList<int> widths = natural;
    double used = 0;
    for (int i = 0; i < n; ++i) {
        const double share = (width - used) / (n - i);
        // With {100, 20, 30} in 160, 100 exceeds 53.3 and is kept; then 60 / 2 = 30 is enough,
        // giving {100, 30, 30}.
        if (share >= sorted.at(i)) {
            for (int at = i; at < n; ++at)
                widths[order.at(at)] = int(share);
            break;
        }
        used += sorted.at(i);
    }
    return widths;
}

QList<int> Fixed(int count, int fixed, double width)
{
    QList<int> widths;
    for (int i = 0; i < count; ++i)
        widths << fixed;
    const double sum = double(count) * fixed;
    // last() needs a non-empty list, so a count of 0 returns an empty one.
    if (count > 0 && width >= sum)
        widths.last() = int(width - sum + fixed);
    return widths;
}

} // namespace ColumnFit

#pragma once
// How a table's columns share the object's width: from the width each
// column would like (its title's), the narrow ones share what the wide
// ones leave; or all of one fixed width, the last one taking what is left.
#include <QList>

namespace ColumnFit {

// The columns whose width is larger than an equal share of the space the
// wider ones leave keep it; the others share the rest equally (each share
// truncated). When none is narrow enough every column keeps its width,
// and together they are wider than `width`.
QList<int> Share(const QList<int>& natural, double width);
// `count` columns of `fixed` pixels; when they are narrower together than
// `width`, the last one reaches the object's right edge.
QList<int> Fixed(int count, int fixed, double width);

} // namespace ColumnFit

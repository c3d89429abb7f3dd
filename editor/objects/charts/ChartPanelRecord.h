#pragma once
// What the charts' panel records share: the record head (marker, kind,
// rectangle, display condition) and the tick positions and labels of an
// axis in the older panels' layouts.
#include <QString>
#include <QVector>

class GraphicsItem;
class QDataStream;
struct ObjectConditions;
struct RecordContext;

namespace ChartPanelRecord {

// Marker 0xAB, the kind, the object's rectangle and its display condition.
void WriteHead(QDataStream& s, qint8 kind, const GraphicsItem& item, const ObjectConditions& conditions,
               const RecordContext& context);

// The older panels' ticks of an axis from `minimum` to `maximum` in `count`
// steps of (maximum - minimum) / count cut to one decimal: `count` ticks
// from the minimum, labelled with six significant digits, and one on the
// maximum, labelled as an integer. A count of 0 gives no ticks, or with
// `maximumAlone` (the history chart's) the one on the maximum. The
// difference is taken in 64 bits, so that the whole 32-bit range steps
// right.
void AxisTicks(qint64 maximum, qint64 minimum, int count, QVector<double>& positions, QVector<QString>& labels,
               bool maximumAlone = false);

} // namespace ChartPanelRecord

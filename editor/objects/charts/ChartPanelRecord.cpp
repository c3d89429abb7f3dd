/*
 * Writes the opening fields of a chart's panel record and appends axis ticks to vectors the caller
 * supplies.
 */
#include "charts/ChartPanelRecord.h"

#include "common/ObjectConditions.h"
#include "common/PanelRecord.h"
#include "GraphicsItem.h"
#include "PanelFormat.h"

#include <QDataStream>

namespace ChartPanelRecord {

void WriteHead(QDataStream& s, qint8 kind, const GraphicsItem& item, const ObjectConditions& conditions,
               const RecordContext& context)
{
    s << qint8(PanelFormat::ObjectMarker) << kind << PanelRecord::PanelRect(item);
    conditions.CompileDisplay(s, context);
}

void AxisTicks(qint64 maximum, qint64 minimum, int count, QVector<double>& positions, QVector<QString>& labels,
               bool maximumAlone)
{
    if (count == 0 && !maximumAlone)
        return;
    // Integer division cuts the step to tenths: 0 to 100 in 3 steps gives 1000 / 3 = 333, so 33.3,
    // with ticks at 0, 33.3 and 66.6. The maximum is appended apart, so the cut does not move it.
    const double step = count == 0 ? 0 : double((maximum - minimum) * 10 / count) / 10.0;
    for (int i = 0; i < count; ++i) {
        const double position = double(minimum) + i * step;
        positions.append(position);
        labels.append(QString::number(position, 'g', 6));
    }
    positions.append(double(maximum));
    labels.append(QString::number(maximum));
}

} // namespace ChartPanelRecord

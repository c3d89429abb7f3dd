#pragma once
// The makers of the charts kept whole when their screen goes
// (ObjectFactory::KeepObjectsOf): a chart at rest stays, with its canvas,
// among the kept controls of its class, and a chart of the same record
// bytes on a later screen takes it, set back to what a new chart shows and
// does (ChartPlot::Reuse). Building a chart and its first showing cost
// more than any other object of a screen. GUI thread only.
#include "charts/ChartPlot.h"
#include "KeptControls.h"
#include "ObjectContext.h"
#include "ScreenFile.h"

#include <QDataStream>

namespace KeptCharts {

// The maker of a chart class: a kept chart whose record is the one next
// on the stream, or a new one.
template <class Chart>
QWidget* Make(QDataStream& stream, const ObjectContext& context)
{
    const qint64 start = ScreenFile::Position(stream);
    if (context.parent && start >= 0 && stream.status() == QDataStream::Ok) {
        Chart* chart = KeptControls<Chart>::Take(
            [&](const Chart* kept) { return kept->MadeAgainBy(stream, context); });
        if (chart) {
            chart->Reuse(stream, context);
            return chart;
        }
    }
    auto* chart = new Chart(stream, context);
    chart->NoteRecord(stream, start);
    return chart;
}

template <class Chart>
int Count()
{
    return KeptControls<Chart>::List().size();
}

} // namespace KeptCharts

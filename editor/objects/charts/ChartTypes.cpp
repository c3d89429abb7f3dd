// The real-time trend chart, the history chart and the XY trend chart in
// the object-type registry.
#include "charts/HistoryChart.h"
#include "charts/TrendChart.h"
#include "charts/XYTrendChart.h"
#include "common/ObjectRegistration.h"

void RegisterChartTypes()
{
    RegisterObjectType<TrendChart>();
    RegisterObjectType<HistoryChart>();
    RegisterObjectType<XYTrendChart>();
}

// The real-time trend chart, the history chart and the XY trend chart in
// the object-type registry.
#include "charts/HistoryChartDlg.h"
#include "charts/TrendChartDlg.h"
#include "charts/XYTrendChartDlg.h"
#include "common/ObjectRegistration.h"

void RegisterChartTypes()
{
    RegisterObjectType<TrendChart>();
    RegisterObjectType<HistoryChart>();
    RegisterObjectType<XYTrendChart>();
}

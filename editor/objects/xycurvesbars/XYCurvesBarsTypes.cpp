// The bar graph, the data-group display, the locus chart and the XY curve
// chart in the object-type registry.
#include "common/ObjectRegistration.h"
#include "xycurvesbars/BarChart.h"
#include "xycurvesbars/BarChartDlg.h"
#include "xycurvesbars/DataGroup.h"
#include "xycurvesbars/DataGroupDlg.h"
#include "xycurvesbars/LocusChart.h"
#include "xycurvesbars/LocusChartDlg.h"
#include "xycurvesbars/XYCurveChart.h"
#include "xycurvesbars/XYCurveChartDlg.h"

void RegisterXYCurvesBarsTypes()
{
    RegisterObjectType<BarChart>();
    RegisterObjectType<DataGroup>();
    RegisterObjectType<XYCurveChart>();
    RegisterObjectType<LocusChart>();
}

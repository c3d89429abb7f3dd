// The bar graph, the locus chart and the XY curve chart in the object-type
// registry.
#include "common/ObjectRegistration.h"
#include "xycurvesbars/BarChart.h"
#include "xycurvesbars/BarChartDlg.h"
#include "xycurvesbars/LocusChart.h"
#include "xycurvesbars/LocusChartDlg.h"
#include "xycurvesbars/XYCurveChart.h"
#include "xycurvesbars/XYCurveChartDlg.h"

void RegisterXYCurvesBarsTypes()
{
    RegisterObjectType<BarChart>();
    RegisterObjectType<XYCurveChart>();
    RegisterObjectType<LocusChart>();
}

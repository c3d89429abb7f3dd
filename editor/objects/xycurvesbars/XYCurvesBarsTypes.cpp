// The bar graph in the object-type registry.
#include "common/ObjectRegistration.h"
#include "xycurvesbars/BarChart.h"

void RegisterXYCurvesBarsTypes()
{
    RegisterObjectType<BarChart>();
}

// The meter, the sector diagram, the pie chart and the scale in the
// object-type registry.
#include "common/ObjectRegistration.h"
#include "meters/BasicScale.h"
#include "meters/BasicScaleDlg.h"
#include "meters/MeterShow.h"
#include "meters/MeterShowDlg.h"
#include "meters/PieChart.h"
#include "meters/PieChartDlg.h"
#include "meters/SectorDiagram.h"
#include "meters/SectorDiagramDlg.h"

void RegisterMeterTypes()
{
    RegisterObjectType<MeterShow>();
    RegisterObjectType<SectorDiagram>();
    RegisterObjectType<PieChart>();
    RegisterObjectType<BasicScale>();
}

// The history-data table and the operation-log table in the object-type
// registry.
#include "common/ObjectRegistration.h"
#include "datatables/HistoryDataTable.h"
#include "datatables/HistoryDataTableDlg.h"
#include "datatables/LogTable.h"
#include "datatables/LogTableDlg.h"

void RegisterDataTableTypes()
{
    RegisterObjectType<HistoryDataTable>();
    RegisterObjectType<LogTable>();
}

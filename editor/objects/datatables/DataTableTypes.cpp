// The history-data table, the operation-log table and the alarm tables in
// the object-type registry.
#include "common/ObjectRegistration.h"
#include "datatables/AlarmShowTable.h"
#include "datatables/AlarmShowTableDlg.h"
#include "datatables/HistoryAlarmTable.h"
#include "datatables/HistoryAlarmTableDlg.h"
#include "datatables/HistoryDataTable.h"
#include "datatables/HistoryDataTableDlg.h"
#include "datatables/LogTable.h"
#include "datatables/LogTableDlg.h"

void RegisterDataTableTypes()
{
    RegisterObjectType<HistoryDataTable>();
    RegisterObjectType<LogTable>();
    RegisterObjectType<AlarmShowTable>();
    RegisterObjectType<HistoryAlarmTable>();
}

#include "ActiveAlarms.h"

#include "InstalledService.h"

ActiveAlarms::~ActiveAlarms() = default;

QList<quint16> ActiveAlarms::GetAlarmIdList() const
{
    return QList<quint16>();
}

ActiveAlarms* ActiveAlarms::Current()
{
    return InstalledService<ActiveAlarms>::Current();
}

void ActiveAlarms::Install(ActiveAlarms* alarms)
{
    InstalledService<ActiveAlarms>::Install(alarms);
}

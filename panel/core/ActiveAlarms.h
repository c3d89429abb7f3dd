#pragma once
// What the panel settings ask of the alarm engine, which stands above the
// core and is installed at start-up (PanelMain::InstallServices): the
// numbers of the active alarms, which the buzzer and the flashing page
// background follow. The base class knows of no alarm.
#include <QList>

class ActiveAlarms
{
public:
    virtual ~ActiveAlarms();

    virtual QList<quint16> GetAlarmIdList() const;

    // The installed engine (never null); Install(nullptr) restores the base.
    static ActiveAlarms* Current();
    static void Install(ActiveAlarms* alarms);
};

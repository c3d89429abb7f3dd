#pragma once
// The services of the running panel that screen objects, their faces and
// their button functions reach through their ObjectContext, beside the
// register access functions (DataAccess.h) with which every one of them
// reads and writes the registers of its record: the keyboard mailbox, the
// buffers the timer thread and the 1 s tick sample, the engines that keep
// the databases (alarms in HsAlarm.db, history data in HsData.db, the
// operation log in HsLog.db, recipes in Recipe.db) and the host window's
// one-shot reads.
//
// The host window fills its own at start-up. An object built without one
// gets Process(): the process's services, with neither a history-data
// sampler nor a host.
class AlarmEvent;
class BarsBuff;
class GraphBuff;
class HsDataSpl;
class KeyBuff;
class LogVarEvent;
class Recipe;
class ScreenHost;

struct PanelServices
{
    KeyBuff* keyboards = nullptr;          // keyboard and system-dialog requests
    GraphBuff* curves = nullptr;           // real-time and XY trend curves, sampled every 100 ms
    BarsBuff* bars = nullptr;              // data-group bars, sampled every second
    HsDataSpl* history = nullptr;          // history-data groups and their tables
    AlarmEvent* alarms = nullptr;          // the alarm engine and the alarm history
    LogVarEvent* operationLog = nullptr;   // the operation log
    Recipe* recipes = nullptr;             // the recipe store
    ScreenHost* host = nullptr;            // what objects ask of the host window

    // g_KeyBuff, g_GraphBuff, g_BarsBuff, g_AlarmEvent, g_LogVarEvent and
    // g_Recipe.
    static const PanelServices& Process();
};

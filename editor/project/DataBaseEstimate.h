#pragma once
// How much of the panel's database space the open project's data collection
// takes: one probe per panel database (operation log, history data, alarms,
// recipes), each a SQLite file in the work folder with the panel's schema
// and the most data the project allows. The build waits for the probes and
// compares their sum with the space (HMI::CheckDataBaseSize); the project's
// load and the data-collection dialogs start them again when their lists
// change, so that the build normally finds them done.
//
// The probes run one after another in one worker thread, each holding
// g_DataBaseMutex for its whole run. What a probe reads of the project is
// copied when it is started, in the GUI thread; the worker never touches
// the project. The project root counts every run from its start to its end
// among its running workers.
#include "StcHisdataSample.h"
#include "StcRecipe.h"
#include "StcRecipeBuildData.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QWaitCondition>

class HMI;
class QThread;

class DataBaseEstimate
{
public:
    // The panel's databases, in the order the build waits for them.
    enum Kind { History, Alarm, Recipe, Log, KindCount };

    // What a probe measured last.
    struct Probe
    {
        qint64 size = 0;     // bytes of the last probe database
        bool ready = true;   // false during a run and after a failed one
    };

    explicit DataBaseEstimate(HMI& hmi);
    // Waits for the worker: a thread object must not die while it runs.
    ~DataBaseEstimate();
    DataBaseEstimate(const DataBaseEstimate&) = delete;
    DataBaseEstimate& operator=(const DataBaseEstimate&) = delete;

    // Runs the probe of `kind` in the background; nothing when it is due or
    // running already. The history and recipe probes show the main window's
    // busy indicator until the root's workers have all ended.
    void Start(Kind kind);
    // The list of `kind` changed: its probe runs again when the list holds
    // entries (the log probe always); an empty list takes no room.
    void Refresh(Kind kind);

    // Whether the probe of `kind` is due or running.
    bool IsRunning(Kind kind) const;
    // How many runs of `kind` have ended.
    int FinishedRuns(Kind kind) const;
    // Blocks until the probe of `kind` is neither due nor running; false
    // when `msecs` (-1: no limit) passed first.
    bool Wait(Kind kind, int msecs = -1) const;
    // Blocks until no probe is due or running and the worker has ended.
    void WaitAll();
    // The build's wait: processes events while the probe of `kind` runs; a
    // probe that failed gets one more run. Whether its probe is ready.
    bool Succeeded(Kind kind);

    Probe Result(Kind kind) const;
    void SetResult(Kind kind, const Probe& probe);
    // Rows the log (5000) and alarm (10000) probes insert.
    qint64 Rows(Kind kind) const;
    void SetRows(Kind kind, qint64 rows);

    // For each EnumDataType code 0..8 the longest value text of that type;
    // the history probe knows the codes 0..6.
    static QStringList ProbeValues();
    static QStringList HistoryProbeValues();

    // The recipes with every value replaced by the probe value of its
    // component's data type, as the last recipe probe took them.
    QList<StcRecipe> ProbeRecipes() const;
    // The recipe groups the last recipe probe read back from its file.
    QList<StcRecipeBuildData> ProbeGroups() const;

    // The recipe probe's body: reads the groups of a RecipeParam file and
    // builds the recipe probe database from them. A file that is not
    // configured, damaged or whose data does not match its ratios leaves
    // the probe not ready and its size as it was. The caller holds
    // g_DataBaseMutex.
    void BuildRecipeDataBase(const QByteArray& file);

private:
    // One probe run as it was started: what it needs of the project.
    struct Job
    {
        Kind kind = Log;
        qint64 rows = 0;
        QList<StcHisdataSample> groups;
        bool fileMade = false;
        QByteArray recipeFile;
    };
    class Worker;

    Job MakeJob(Kind kind);
    bool HasEntries(Kind kind) const;
    // The worker's loop: the due jobs one after another.
    void RunJobs();
    void Run(const Job& job);

    HMI& m_HMI;
    QThread* m_Worker;
    mutable QMutex m_Lock;              // everything below
    mutable QWaitCondition m_RunEnded;
    bool m_WorkerActive = false;        // the worker takes due jobs
    QList<Job> m_Due;                   // the running job first
    Probe m_Probes[KindCount];
    int m_FinishedRuns[KindCount] = {0, 0, 0, 0};
    qint64 m_Rows[KindCount] = {0, 10000, 0, 5000};
    QList<StcRecipe> m_ProbeRecipes;
    QList<StcRecipeBuildData> m_ProbeGroups;
};

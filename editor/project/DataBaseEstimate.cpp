#include "DataBaseEstimate.h"

#include "AlarmItemTable.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "PanelFormat.h"
#include "ProbeDataBase.h"
#include "ProjectBuilder.h"
#include "RecipeDataSet.h"
#include "ShownState.h"
#include "StreamRead.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

namespace DataBaseEstimateLimits {
// Fewest bytes of a group in a RecipeParam file: five flags, three numbers,
// twelve name lists and four counted lists.
constexpr qint64 MinBuildGroupBytes = 5 + 3 * 2 + 12 * 4 + 4 * 4;
} // namespace DataBaseEstimateLimits

// The one thread the probes run in; it takes due jobs until there are none.
class DataBaseEstimate::Worker : public QThread
{
public:
    explicit Worker(DataBaseEstimate& estimate)
        : m_Estimate(estimate)
    {
    }

protected:
    void run() override { m_Estimate.RunJobs(); }

private:
    DataBaseEstimate& m_Estimate;
};

DataBaseEstimate::DataBaseEstimate(HMI& hmi)
    : m_HMI(hmi)
    , m_Worker(new Worker(*this))
{
}

DataBaseEstimate::~DataBaseEstimate()
{
    WaitAll();
    delete m_Worker;
}

QStringList DataBaseEstimate::ProbeValues()
{
    return {QStringLiteral("65535"),    QStringLiteral("4294967295"), QStringLiteral("32767"),
            QStringLiteral("2147483647"), QStringLiteral("9999"),     QStringLiteral("99999999"),
            QStringLiteral("999.999"),  QStringLiteral("false"),      QString::fromUtf8("最大值测试")};
}

QStringList DataBaseEstimate::HistoryProbeValues()
{
    return ProbeValues().mid(0, 7);
}

bool DataBaseEstimate::HasEntries(Kind kind) const
{
    switch (kind) {
    case History:
        return !m_HMI.hisdataSampleSet->groups.isEmpty();
    case Alarm:
        return !m_HMI.alarmItemTable->alarms.isEmpty();
    case Recipe:
        return !m_HMI.recipeDataSet->recipes.isEmpty();
    default:
        return true;
    }
}

DataBaseEstimate::Job DataBaseEstimate::MakeJob(Kind kind)
{
    Job job;
    job.kind = kind;
    job.rows = Rows(kind);
    if (kind == History)
        job.groups = m_HMI.hisdataSampleSet->groups;
    if (kind == Recipe) {
        // The worst case: every value of every ratio the longest of its type.
        QList<StcRecipe> probe = m_HMI.recipeDataSet->recipes;
        const QStringList values = ProbeValues();
        for (StcRecipe& recipe : probe)
            for (StcRecipePart& part : recipe.parts)
                for (QString& text : part.values)
                    text = values.value(part.dataType);
        {
            QMutexLocker lock(&m_Lock);
            m_ProbeRecipes = probe;
        }
        // the file the newest panel would get for them; without the build
        // area there is none, and the probe fails
        ProjectBuilder* builder = ProjectBuilder::Instance();
        job.fileMade = builder && builder->ProbeRecipeParam(m_HMI, probe, job.recipeFile);
    }
    return job;
}

void DataBaseEstimate::Start(Kind kind)
{
    QMutexLocker lock(&m_Lock);
    for (const Job& due : qAsConst(m_Due))
        if (due.kind == kind)
            return;
    lock.unlock();
    // the worker sees only this copy of what the probe reads
    const Job job = MakeJob(kind);
    lock.relock();
    m_Due.append(job);
    m_HMI.WorkerStarted();
    const bool idle = !m_WorkerActive;
    m_WorkerActive = true;
    lock.unlock();
    if (kind == History || kind == Recipe)
        ShownState::Instance()->ShowBusy(true);
    if (!idle)
        return;
    // a worker that found nothing more to do may not have ended yet
    m_Worker->wait();
    m_Worker->start(QThread::InheritPriority);
}

void DataBaseEstimate::Refresh(Kind kind)
{
    if (HasEntries(kind)) {
        Start(kind);
        return;
    }
    QMutexLocker lock(&m_Lock);
    m_Probes[kind] = Probe();
}

void DataBaseEstimate::RunJobs()
{
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&m_Lock);
            if (m_Due.isEmpty()) {
                m_WorkerActive = false;
                return;
            }
            job = m_Due.first();
        }
        {
            QMutexLocker databases(&g_DataBaseMutex);
            Run(job);
        }
        {
            QMutexLocker lock(&m_Lock);
            m_Due.removeFirst();
            ++m_FinishedRuns[job.kind];
            m_RunEnded.wakeAll();
        }
        m_HMI.WorkerFinished();
    }
}

void DataBaseEstimate::Run(const Job& job)
{
    if (job.kind == Recipe) {
        // a file that could not be written changes nothing; the build's
        // own RecipeParam step reports why
        if (job.fileMade)
            BuildRecipeDataBase(job.recipeFile);
        return;
    }
    Probe probe = Result(job.kind);
    probe.ready = false;
    SetResult(job.kind, probe);
    if (job.kind == Log)
        ProbeDataBase::BuildLog(job.rows, probe.size, probe.ready);
    else if (job.kind == Alarm)
        ProbeDataBase::BuildAlarm(job.rows, probe.size, probe.ready);
    else
        ProbeDataBase::BuildHistory(job.groups, HistoryProbeValues(), probe.size, probe.ready);
    SetResult(job.kind, probe);
}

void DataBaseEstimate::BuildRecipeDataBase(const QByteArray& file)
{
    Probe probe = Result(Recipe);
    probe.ready = false;
    SetResult(Recipe, probe);
    QDataStream s(file);
    PanelFormat::Pin(s);
    bool configured = false;
    s >> configured;
    const QString dbPath = ProbeDataBase::FilePath(QStringLiteral("Recipe.db"));
    if (!dbPath.isEmpty() && QFile::exists(dbPath))
        QFile::remove(dbPath);
    QList<StcRecipeBuildData> groups;
    {
        QMutexLocker lock(&m_Lock);
        m_ProbeGroups.clear();
    }
    if (!configured || s.status() != QDataStream::Ok)
        return;

    quint16 count = 0;
    s >> count;
    if (!StreamRead::CountFits(s, count, DataBaseEstimateLimits::MinBuildGroupBytes))
        return;
    for (int i = 0; i < count; ++i) {
        StcRecipeBuildData group;
        group.Clear();
        group.LoadFromStream(s);
        // a damaged or inconsistent file sizes nothing
        if (s.status() != QDataStream::Ok || !group.IsConsistent())
            return;
        groups.append(group);
    }
    {
        QMutexLocker lock(&m_Lock);
        m_ProbeGroups = groups;
    }
    ProbeDataBase::BuildRecipe(groups, probe.size, probe.ready);
    SetResult(Recipe, probe);
}

bool DataBaseEstimate::IsRunning(Kind kind) const
{
    QMutexLocker lock(&m_Lock);
    for (const Job& due : m_Due)
        if (due.kind == kind)
            return true;
    return false;
}

int DataBaseEstimate::FinishedRuns(Kind kind) const
{
    QMutexLocker lock(&m_Lock);
    return m_FinishedRuns[kind];
}

bool DataBaseEstimate::Wait(Kind kind, int msecs) const
{
    const QDeadlineTimer deadline =
        msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(qint64(msecs));
    QMutexLocker lock(&m_Lock);
    for (;;) {
        bool due = false;
        for (const Job& job : m_Due)
            due = due || job.kind == kind;
        if (!due)
            return true;
        if (!m_RunEnded.wait(&m_Lock, deadline))
            return false;
    }
}

void DataBaseEstimate::WaitAll()
{
    QMutexLocker lock(&m_Lock);
    while (!m_Due.isEmpty())
        m_RunEnded.wait(&m_Lock);
    lock.unlock();
    m_Worker->wait();
}

bool DataBaseEstimate::Succeeded(Kind kind)
{
    for (int run = 0; run < 2; ++run) {
        if (run == 1)
            Start(kind);
        while (IsRunning(kind)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(1);
        }
        if (Result(kind).ready)
            return true;
    }
    return false;
}

DataBaseEstimate::Probe DataBaseEstimate::Result(Kind kind) const
{
    QMutexLocker lock(&m_Lock);
    return m_Probes[kind];
}

void DataBaseEstimate::SetResult(Kind kind, const Probe& probe)
{
    QMutexLocker lock(&m_Lock);
    m_Probes[kind] = probe;
}

qint64 DataBaseEstimate::Rows(Kind kind) const
{
    QMutexLocker lock(&m_Lock);
    return m_Rows[kind];
}

void DataBaseEstimate::SetRows(Kind kind, qint64 rows)
{
    QMutexLocker lock(&m_Lock);
    m_Rows[kind] = rows;
}

QList<StcRecipe> DataBaseEstimate::ProbeRecipes() const
{
    QMutexLocker lock(&m_Lock);
    return m_ProbeRecipes;
}

QList<StcRecipeBuildData> DataBaseEstimate::ProbeGroups() const
{
    QMutexLocker lock(&m_Lock);
    return m_ProbeGroups;
}

#include "HMI.h"

#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "DataBaseEstimate.h"
#include "EditorGlobals.h"
#include "HisdataSampleSet.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HMIStatus.h"
#include "LogVarTable.h"
#include "MacroCheck.h"
#include "MacroData.h"
#include "MultiLang.h"
#include "PLCControl.h"
#include "PrjEncrypt.h"
#include "ProjectScreens.h"
#include "RecipeDataSet.h"
#include "ShownState.h"
#include "TextLibSet.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QThread>

HMI* g_HMI = nullptr;

HMI::HMI(const QString& name, QObject* parent)
    : QObject(parent)
{
    hmiParam = new HMIParam(this);
    hmiParam->name = name;

    ProjectScreens::Instance()->ShowEditor(*this, false);

    macroData = new MacroData;
    macroData->isGlobal = true;
    macroCheck = new MacroCheck(*macroData, this);

    commConnect = new CommConnect(this);
    multiLang = new MultiLang(this);
    hmiConfig = new HMIConfig(this);
    hmiStatus = new HMIStatus(this);
    plcControl = new PLCControl(this);
    clockSync = new ClockSync(this);
    prjEncrypt = new PrjEncrypt(this);
    logVarTable = new LogVarTable;
    hisdataSampleSet = new HisdataSampleSet;
    alarmItemTable = new AlarmItemTable;
    recipeDataSet = new RecipeDataSet;
    textLibSet = new TextLibSet(this);
    dataBaseEstimate = new DataBaseEstimate(*this);

    Utility::RefreshFontLists();
    fixedDbSize1 = 4096;
    fixedDbSize2 = 4096;

    for (QThread* thread : WatchedRecordThreads())
        WatchThread(thread);

    connect(this, &HMI::signalAllThreadFinished, QCoreApplication::instance(),
            [] { ShownState::Instance()->ShowBusy(false); });

    // the log probe does not depend on the project: it is made once at once
    dataBaseEstimate->Start(DataBaseEstimate::Log);
}

HMI::~HMI()
{
    // A record thread may still run (a probe, a check): deleting a running
    // QThread ends the process, so every one of them is waited for first.
    WaitForRecordThreads();
    CloseEditForm();
    delete dataBaseEstimate;
    delete macroCheck;
    delete macroData;
    delete logVarTable;
    delete hisdataSampleSet;
    delete alarmItemTable;
    delete recipeDataSet;
}

void HMI::WaitForRecordThreads()
{
    for (QThread* thread : WatchedRecordThreads())
        thread->wait();
    dataBaseEstimate->WaitAll();
}

QList<QThread*> HMI::WatchedRecordThreads() const
{
    return {macroCheck, &hmiConfig->hmiStart};
}

void HMI::ShowEditForm()
{
    ProjectScreens::Instance()->ShowEditor(*this, true);
}

void HMI::HideEditForm()
{
    ProjectScreens::Instance()->HideEditor(*this);
}

void HMI::CloseEditForm()
{
    ProjectScreens::Instance()->CloseEditor(*this);
}

void HMI::StartMacroCheck()
{
    macroCheck->start(QThread::InheritPriority);
}

void HMI::StartAllMacroChecks()
{
    StartMacroCheck();
    ProjectScreens::Instance()->StartMacroChecks(*this);
}

void HMI::WatchThread(QThread* thread)
{
    // Direct delivery in the worker thread: the count is atomic, and exactly
    // the finish that brings it to 0 emits the signal.
    connect(thread, &QThread::started, thread, [this] { WorkerStarted(); }, Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, [this] { WorkerFinished(); }, Qt::DirectConnection);
}

void HMI::WorkerStarted()
{
    m_RunningWorkers.fetchAndAddOrdered(1);
}

void HMI::WorkerFinished()
{
    // the count is atomic: exactly the end that brings it to 0 signals
    if (m_RunningWorkers.fetchAndSubOrdered(1) == 1)
        Q_EMIT signalAllThreadFinished();
}

QString HMI::GetParamDir(int panelVersion) const
{
    return g_MakeDir + "/RunTime/ParamNewV" + QString::number(panelVersion);
}


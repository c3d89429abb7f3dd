#include "HMI.h"

#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HisdataSampleSet.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HMIStatus.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "MainWindow.h"
#include "MultiLang.h"
#include "PLCControl.h"
#include "PopupForm.h"
#include "PrjEncrypt.h"
#include "RecipeDataSet.h"
#include "TextLibSet.h"
#include "Utility.h"

#include <QStackedWidget>
#include <QThread>

HMI* g_HMI = nullptr;

HMI::HMI(const QString& name, QObject* parent)
    : QObject(parent)
{
    hmiParam = new HMIParam(this);
    hmiParam->name = name;

    editForm = new FrameEditForm(MainWindow::GetInstance());
    MainWindow::GetInstance()->CentralStack()->addWidget(editForm);
    editForm->hide();

    macroData = new MacroData(this);
    macroData->isGlobal = true;

    commConnect = new CommConnect(this);
    multiLang = new MultiLang(this);
    hmiConfig = new HMIConfig(this);
    hmiStatus = new HMIStatus(this);
    plcControl = new PLCControl(this);
    clockSync = new ClockSync(this);
    prjEncrypt = new PrjEncrypt(this);
    logVarTable = new LogVarTable(this);
    hisdataSampleSet = new HisdataSampleSet(this);
    alarmItemTable = new AlarmItemTable(this);
    recipeDataSet = new RecipeDataSet(this);
    textLibSet = new TextLibSet(this);

    Utility::RefreshFontLists();
    fixedDbSize1 = 4096;
    fixedDbSize2 = 4096;

    for (QThread* thread : WatchedRecordThreads())
        WatchThread(thread);

    connect(this, &HMI::signalAllThreadFinished, MainWindow::GetInstance(),
            [] { MainWindow::GetInstance()->SetBusyIndicator(false); });

    logVarTable->start(QThread::InheritPriority);
}

HMI::~HMI()
{
    // A record thread may still run (a probe, a check): deleting a running
    // QThread ends the process, so every one of them is waited for first.
    WaitForRecordThreads();
    if (editForm)
        CloseEditForm();
}

void HMI::WaitForRecordThreads()
{
    for (QThread* thread : WatchedRecordThreads())
        thread->wait();
}

QList<QThread*> HMI::WatchedRecordThreads() const
{
    return {macroData, hisdataSampleSet, recipeDataSet, &hmiConfig->hmiStart, alarmItemTable, logVarTable};
}

void HMI::ShowEditForm()
{
    QStackedWidget* stack = MainWindow::GetInstance()->CentralStack();
    if (!editForm) {
        editForm = new FrameEditForm(MainWindow::GetInstance());
        stack->addWidget(editForm);
    }
    stack->setCurrentWidget(editForm);
    editForm->show();
}

void HMI::HideEditForm()
{
    if (editForm)
        editForm->hide();
}

void HMI::CloseEditForm()
{
    if (!editForm)
        return;
    // Screens own their macro threads and wait for them when deleted.
    FrameEditForm* form = editForm;
    editForm = nullptr;
    form->close();
    delete form;
}

void HMI::StartMacroCheck()
{
    macroData->start(QThread::InheritPriority);
}

void HMI::StartAllMacroChecks()
{
    StartMacroCheck();
    if (!editForm)
        return;
    QList<Frame*> screens;
    for (Frame* frame : editForm->frameList)
        screens << frame;
    for (PopupForm* popup : editForm->popupList)
        screens << popup;
    for (Frame* screen : screens) {
        QThread* thread = screen->GetMacroData();
        // a thread is watched once, however often the checks are started
        if (!thread->property("hmiWatched").toBool()) {
            thread->setProperty("hmiWatched", true);
            WatchThread(thread);
        }
        screen->StartMacroThread();
    }
}

void HMI::WatchThread(QThread* thread)
{
    // Direct delivery in the worker thread: the count is atomic, and exactly
    // the finish that brings it to 0 emits the signal.
    connect(thread, &QThread::started, thread, [this] { m_RunningWorkers.fetchAndAddOrdered(1); },
            Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, [this] {
        if (m_RunningWorkers.fetchAndSubOrdered(1) == 1)
            Q_EMIT signalAllThreadFinished();
    }, Qt::DirectConnection);
}

QString HMI::GetParamDir(int panelVersion) const
{
    return g_MakeDir + "/RunTime/ParamNewV" + QString::number(panelVersion);
}

QString HMI::GetPreCompiledParamDir(int panelVersion) const
{
    return g_WorkDir + "/PreCompiled/RunTime/ParamNewV" + QString::number(panelVersion);
}

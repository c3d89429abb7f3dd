#include "HMI.h"

#include "EditorGlobals.h"

#include <QThread>

HMI* g_HMI = nullptr;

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

#include "RuntimeSupervisor.h"

#include "PanelLog.h"
#include "ProcessRunner.h"
#include "SingleRun.h"
#include "Utility.h"

#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <cstring>

RuntimeSupervisor::RuntimeSupervisor(const QString& program, const QStringList& arguments, QObject* parent)
    : QObject(parent)
    , m_Program(program)
    , m_Arguments(arguments)
{
    // The runtime reports on the receiver's own output.
    m_Process.setProcessChannelMode(QProcess::ForwardedChannels);
    connect(&m_Process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &RuntimeSupervisor::Finished);
    m_Restart.setSingleShot(true);
    connect(&m_Restart, &QTimer::timeout, this, &RuntimeSupervisor::StartProcess);
    m_KillTimer.setSingleShot(true);
    m_KillTimer.setInterval(StopWaitMs);
    connect(&m_KillTimer, &QTimer::timeout, this, [this] {
        qCWarning(lcTransfer) << "runtime did not end in time, killed";
        m_Process.kill();
    });
}

RuntimeSupervisor::~RuntimeSupervisor()
{
    m_Restart.stop();
    if (!IsRunning())
        return;
    m_Process.disconnect(this);   // its end is this one, not one by itself
    m_Process.terminate();
    if (!m_Process.waitForFinished(StopOnExitMs)) {
        qCWarning(lcTransfer) << "runtime did not end in time, killed";
        m_Process.kill();
        m_Process.waitForFinished(StopOnExitMs);
    }
}

void RuntimeSupervisor::SetRestartWaits(int firstMs, int maxMs, int stableMs)
{
    m_FirstRestartMs = firstMs;
    m_MaxRestartMs = maxMs;
    m_StableRunMs = stableMs;
    m_NextRestartMs = firstMs;
}

bool RuntimeSupervisor::Start()
{
    // A new start (a new project, say) begins the waits anew.
    m_NextRestartMs = m_FirstRestartMs;
    if (!IsRunning())
        EndLeftRuntime();
    return StartProcess();
}

void RuntimeSupervisor::EndLeftRuntime()
{
    // A receiver that was killed leaves its runtime running, and that one
    // keeps the panel's claim: every runtime started here would end at its
    // start, and an install would leave the old one showing the project it
    // replaced. It is ended as a stop ends the own one.
    if (Utility::s_DataBasePath.isEmpty())
        return;
    SingleRun claim(Utility::s_DataBasePath, 0);
    if (!claim.HeldElsewhere())
        return;
    const qint64 holder = claim.Holder();
    qCWarning(lcTransfer).noquote()
        << QStringLiteral("a runtime that no receiver keeps runs, process %1: it is ended").arg(holder);
    if (claim.TakeOver(StopWaitMs) || claim.TakeOver(StopWaitMs, SIGKILL))
        return;
    qCWarning(lcTransfer).noquote()
        << QStringLiteral("the runtime left running, process %1, does not end").arg(holder);
}

bool RuntimeSupervisor::StartProcess()
{
    m_Restart.stop();
    if (IsRunning())
        return true;
    const bool started = ProcessRunner::Instance()->Start(m_Process, m_Program, m_Arguments, StartWaitMs);
    if (started) {
        m_Running.start();
        qCInfo(lcTransfer) << "runtime started:" << m_Program << "process" << m_Process.processId();
    } else {
        m_Running.invalidate();
        qCWarning(lcTransfer) << "runtime could not be started:" << m_Program << m_Process.errorString();
        ScheduleRestart();
    }
    return started;
}

void RuntimeSupervisor::Stop(const std::function<void()>& stopped)
{
    // A restart that is due must not come in the middle of an install.
    m_Restart.stop();
    if (!IsRunning()) {
        QTimer::singleShot(0, this, stopped);
        return;
    }
    m_WhenStopped.append(stopped);
    if (m_WhenStopped.size() > 1)
        return;
    qCInfo(lcTransfer) << "stopping the runtime, process" << m_Process.processId();
    m_Process.terminate();
    m_KillTimer.start();
}

bool RuntimeSupervisor::IsRunning() const
{
    return m_Process.state() != QProcess::NotRunning;
}

qint64 RuntimeSupervisor::ProcessId() const
{
    return m_Process.processId();
}

ElfMachine RuntimeSupervisor::Machine() const
{
    const QString path =
        m_Program.contains(QLatin1Char('/')) ? m_Program : QStandardPaths::findExecutable(m_Program);
    const ElfMachine machine = ElfMachine::OfFile(path);
    return machine.IsValid() ? machine : ElfMachine::OfThisProgram();
}

void RuntimeSupervisor::Finished(int exitCode, QProcess::ExitStatus status)
{
    // The timer must not reach a runtime started after this one.
    m_KillTimer.stop();
    const QList<std::function<void()>> waiting = m_WhenStopped;
    m_WhenStopped.clear();
    if (waiting.isEmpty()) {
        // A runtime that crashed reports the signal that ended it.
        if (status == QProcess::CrashExit)
            qCWarning(lcTransfer).noquote() << "runtime ended by itself: signal" << exitCode
                                            << QStringLiteral("(%1)").arg(QString::fromLocal8Bit(::strsignal(exitCode)));
        else
            qCWarning(lcTransfer).noquote() << "runtime ended by itself: exit code" << exitCode;
        ScheduleRestart();
    }
    for (const auto& stopped : waiting)
        stopped();
}

void RuntimeSupervisor::ScheduleRestart()
{
    if (m_Running.isValid() && m_Running.elapsed() >= m_StableRunMs)
        m_NextRestartMs = m_FirstRestartMs;
    m_Restart.setInterval(m_NextRestartMs);
    m_Restart.start();
    qCWarning(lcTransfer) << "runtime starts again in" << m_NextRestartMs << "ms";
    m_NextRestartMs = qMin(m_NextRestartMs * 2, m_MaxRestartMs);
}

#pragma once
// Keeps the panel runtime running as a child of the receiver, so that an
// install can stop it, replace its folder and start it again. It is stopped
// politely first (SIGTERM, on which the runtime saves and ends) and killed
// when it has not ended within StopWaitMs.
//
// A runtime that ends by itself (a crash, an exit) is logged with its exit
// code or signal and started again: after FirstRestartMs, and after twice
// the last wait for each further end in a row, up to MaxRestartMs, so that
// a runtime that cannot start does not keep the panel busy. One that ran
// for StableRunMs counts as well again: its next end waits FirstRestartMs.
// The receiver's links are not touched meanwhile; a download installs and
// starts the runtime at once. A runtime that holds the panel's claim
// without being this one's child (left by a receiver that was killed) is
// ended before this one starts its own.
#include "ElfMachine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <functional>

class RuntimeSupervisor : public QObject
{
    Q_OBJECT
public:
    static constexpr int StopWaitMs = 5000;
    // When the receiver ends (SIGTERM), it ends within a second, the
    // runtime with it: killed when it has not ended by then.
    static constexpr int StopOnExitMs = 700;
    static constexpr int StartWaitMs = 5000;
    static constexpr int FirstRestartMs = 1000;
    static constexpr int MaxRestartMs = 30000;
    static constexpr int StableRunMs = 60000;

    RuntimeSupervisor(const QString& program, const QStringList& arguments, QObject* parent = nullptr);
    ~RuntimeSupervisor() override;   // stops the runtime, StopOnExitMs at most

    bool Start();
    // Ends the runtime, then calls stopped from the event loop (at once when
    // it is not running).
    void Stop(const std::function<void()>& stopped);
    bool IsRunning() const;
    // For tests: a shorter wait before the runtime is killed.
    void SetStopWait(int ms) { m_KillTimer.setInterval(ms); }
    // For tests: other waits before a restart.
    void SetRestartWaits(int firstMs, int maxMs, int stableMs);
    // The wait before the restart that is due (0 when none is).
    int RestartWait() const { return m_Restart.isActive() ? m_Restart.interval() : 0; }
    qint64 ProcessId() const;
    // The processor the runtime program is built for (its ELF header; the
    // receiver's own when the program is no ELF file, e.g. a script that
    // starts it).
    ElfMachine Machine() const;

private:
    bool StartProcess();
    void EndLeftRuntime();
    void Finished(int exitCode, QProcess::ExitStatus status);
    void ScheduleRestart();

    QString m_Program;
    QStringList m_Arguments;
    QProcess m_Process;
    QTimer m_KillTimer;
    QTimer m_Restart;
    QElapsedTimer m_Running;   // since the runtime last started
    int m_FirstRestartMs = FirstRestartMs;
    int m_MaxRestartMs = MaxRestartMs;
    int m_StableRunMs = StableRunMs;
    int m_NextRestartMs = FirstRestartMs;
    QList<std::function<void()>> m_WhenStopped;
};

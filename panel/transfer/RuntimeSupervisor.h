#pragma once
// Keeps the panel runtime running as a child of the receiver, so that an
// install can stop it, replace its folder and start it again. It is stopped
// politely first (SIGTERM, on which the runtime saves and ends) and killed
// when it has not ended within StopWaitMs.
#include "ElfMachine.h"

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

    RuntimeSupervisor(const QString& program, const QStringList& arguments, QObject* parent = nullptr);
    ~RuntimeSupervisor() override;   // stops the runtime, StopOnExitMs at most

    bool Start();
    // Ends the runtime, then calls stopped from the event loop (at once when
    // it is not running).
    void Stop(const std::function<void()>& stopped);
    bool IsRunning() const;
    // For tests: a shorter wait before the runtime is killed.
    void SetStopWait(int ms) { m_KillTimer.setInterval(ms); }
    qint64 ProcessId() const;
    // The processor the runtime program is built for (its ELF header; the
    // receiver's own when the program is no ELF file, e.g. a script that
    // starts it).
    ElfMachine Machine() const;

private:
    void Finished();

    QString m_Program;
    QStringList m_Arguments;
    QProcess m_Process;
    QTimer m_KillTimer;
    QList<std::function<void()>> m_WhenStopped;
};

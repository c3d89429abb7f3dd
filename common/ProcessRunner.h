#pragma once
// The one way the editor and the panel run outside programs: a program and
// an argument list, never a shell line built from data. Tests install a
// recording fake for programs that must not really run (compilers in
// failure tests, reboot, clock, mount, ...).
#include <QByteArray>
#include <QString>
#include <QStringList>

struct ProcessResult
{
    bool started = false;    // the program could be started
    bool finished = false;   // it ended within the time limit
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

class ProcessRunner
{
public:
    virtual ~ProcessRunner() = default;

    // Runs the program to its end or until timeoutMs passed (then it is
    // killed; negative: no limit, though a program that has not started
    // within 30 s counts as not started). Safe to call from worker threads.
    virtual ProcessResult Run(const QString& program, const QStringList& arguments, int timeoutMs = -1,
                              const QString& workingDir = QString());
    // Starts the program detached (help viewer, emulator).
    virtual bool StartDetached(const QString& program, const QStringList& arguments,
                               const QString& workingDir = QString());
    // Starts the program in a process object the caller keeps (so that it
    // can close it again) and waits at most waitMs for it to have started.
    virtual bool Start(class QProcess& process, const QString& program, const QStringList& arguments,
                       int waitMs);

    static ProcessRunner* Instance();
    // Installs another runner (null restores the real one); the caller keeps ownership.
    static void SetInstance(ProcessRunner* runner);
};

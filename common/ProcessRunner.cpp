/*
 * Routes program launches through one replaceable object: callers ask Instance for a runner and
 * get the installed override or, without one, a real runner built on first use and backed by
 * QProcess. Run blocks and gathers the outcome in a ProcessResult, while Start and StartDetached
 * report only whether the launch worked.
 */
#include "ProcessRunner.h"

#include <QProcess>

static ProcessRunner* s_ProcessRunnerOverride = nullptr;

ProcessRunner* ProcessRunner::Instance()
{
    static ProcessRunner realRunner;
    return s_ProcessRunnerOverride ? s_ProcessRunnerOverride : &realRunner;
}

void ProcessRunner::SetInstance(ProcessRunner* runner)
{
    // Only the pointer is kept, so the runner must outlive its installation; the next Instance
    // call already returns it.
    s_ProcessRunnerOverride = runner;
}

ProcessResult ProcessRunner::Run(const QString& program, const QStringList& arguments, int timeoutMs,
                                 const QString& workingDir)
{
    ProcessResult result;
    QProcess process;
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments, QIODevice::ReadOnly);
    result.started = process.waitForStarted(timeoutMs < 0 ? 30000 : timeoutMs);
    if (!result.started)
        return result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(1000);
    }
    // A crashed or killed program has no exit code of its own and reports -1; a normal exit with 3
    // gives 3.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

bool ProcessRunner::StartDetached(const QString& program, const QStringList& arguments, const QString& workingDir)
{
    return QProcess::startDetached(program, arguments, workingDir);
}

bool ProcessRunner::Start(QProcess& process, const QString& program, const QStringList& arguments, int waitMs)
{
    process.start(program, arguments, QIODevice::ReadWrite);
    return process.waitForStarted(waitMs);
}

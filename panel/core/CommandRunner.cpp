/*
 * Runs outside programs through QProcess, either waiting for their end or detached, and picks the
 * runner that callers get from Instance.
 */
#include "CommandRunner.h"
#include "CommandRecorder.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {
CommandRunner* s_Installed = nullptr;
}

CommandResult CommandRunner::Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    CommandResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    // A negative limit still gives the start 30 seconds; only the wait for the end is then
    // unlimited.
    result.started = process.waitForStarted(timeoutMs < 0 ? 30000 : timeoutMs);
    if (!result.started)
        return result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        // Gives the killed process up to a second to end, so that its exit status can be read
        // below.
        process.waitForFinished(1000);
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardOutput = process.readAllStandardOutput();
    return result;
}

bool CommandRunner::StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

CommandRunner* CommandRunner::Instance()
{
    if (s_Installed)
        return s_Installed;
    // Read once, at the first call that finds no installed runner; later changes to the variable
    // have no effect.
    static const QString log = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QNPANEL_COMMAND_LOG"));
    if (!log.isEmpty()) {
        static CommandRecorder recorder(log);
        return &recorder;
    }
    static CommandRunner real;
    return &real;
}

void CommandRunner::SetInstance(CommandRunner* runner)
{
    s_Installed = runner;
}

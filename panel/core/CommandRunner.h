#pragma once
// The one way the runtime runs outside programs (the system menu, the touch
// calibration tool, sync, reboot, date, hwclock, the panel's scripts): a
// program and an argument list, never a shell line built from data. What
// the panel's shell lines did with "echo 1 > file", "cp" and "cat file >>
// device" the runtime does with its own file functions.
//
// Tests install a recording runner (CommandRecorder) so that a test never
// reboots, calibrates, mounts or sets the clock of the machine it runs on.
// A process started by a test gets the recorder through the environment
// variable QNPANEL_COMMAND_LOG, which names the file the commands are
// appended to.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct CommandResult
{
    bool started = false;    // the program could be started
    bool finished = false;   // it ended within the time limit
    int exitCode = -1;
    QByteArray standardOutput;
};

class CommandRunner
{
public:
    virtual ~CommandRunner() = default;

    // Runs the program and waits for its end, at most timeoutMs (negative:
    // no limit; the program is killed when the limit passes).
    virtual CommandResult Run(const QString& program, const QStringList& arguments, int timeoutMs = -1);
    // Starts the program without waiting for it (a script the panel runs
    // in the background).
    virtual bool StartDetached(const QString& program, const QStringList& arguments);

    // The installed runner: the one of SetInstance, else the recorder when
    // QNPANEL_COMMAND_LOG is set, else the real one.
    static CommandRunner* Instance();
    // Installs another runner (null restores the default); the caller keeps it.
    static void SetInstance(CommandRunner* runner);
};

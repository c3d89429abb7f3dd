#pragma once
// One panel-side process of a whole-program test (QNPanel, or the panel's
// receiver QNPanelReceiver) and what it reports on its standard error
// (offscreen, bounded waits). The object's end stops the process and all it
// started (the receiver's runtime) when they still run.
#include "GroupProcess.h"

#include <QProcess>
#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class RuntimeFolder;

class PanelProcess
{
public:
    ~PanelProcess();

    // QNPanel on a runtime folder of RuntimeFolder, as the panel model
    // QN07000, COM1 on the given device.
    bool Start(const RuntimeFolder& folder, const QString& com1Device = QString());
    // QNPanel with this command line, environment and working folder.
    bool Start(const QStringList& arguments, const QProcessEnvironment& environment,
               const QString& workingDir = QString());
    // Another panel-side program with this command line and environment.
    bool StartProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                      const QString& workingDir = QString());

    // The environment of a panel-side program whose panel folders lie below
    // `root` (hmi, db, param, shell; the fixed paths below root itself):
    // outside programs are only written to root/commands.log, the screen is
    // offscreen and the debug report lines are on.
    static QProcessEnvironment Environment(const QString& root);
    // A port of the loopback address that nothing listened on a moment ago,
    // for a panel-side listener.
    static quint16 FreePort();
    // Writes one line "press X Y" or "release X Y" into the touch pipe of
    // QNPANEL_TOUCH_INPUT, once the runtime has opened it (up to timeoutMs).
    static bool Touch(const QString& pipe, const QByteArray& kind, const QPoint& at, int timeoutMs = 10000);

    QString Report();
    // Waits until a report line matches; the lines since `from` are searched.
    bool WaitFor(const QString& pattern, int timeoutMs = 10000, int from = 0);
    int Count(const QString& pattern);
    bool Running() const { return m_Process.state() == QProcess::Running; }
    // SIGTERM; true when the program ended by itself with exit code 0.
    bool Terminate();
    // Sends a signal to the program (SIGSTOP, SIGCONT, SIGKILL, ...).
    bool Signal(int signal);
    // SIGKILL, and waits for the end.
    bool Kill();

private:
    GroupProcess m_Process;
    QString m_Report;
};

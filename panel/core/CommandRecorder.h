#pragma once
// A process runner that runs nothing: it records every command as one line
// (program and arguments separated by blanks, a background start with a
// trailing "&") in its list and, when it was given a file, appends the line
// to that file. Every command counts as started and ended with exit code 0
// and no output.
#include "ProcessRunner.h"

#include <QMutex>
#include <QProcessEnvironment>

class CommandRecorder : public ProcessRunner
{
public:
    explicit CommandRecorder(const QString& logFile = QString());

    ProcessResult Run(const QString& program, const QStringList& arguments, int timeoutMs = -1,
                      const QString& workingDir = QString()) override;
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QString& workingDir = QString()) override;

    // A process started by a test, or an emulated panel, runs nothing either:
    // when `env`'s variable QNPANEL_COMMAND_LOG names a file, a recorder
    // appending to it is installed for the whole run.
    static void InstallFromEnvironment(const QProcessEnvironment& env);

    QStringList Lines() const;
    void Clear();

private:
    void Record(const QString& line);

    QString m_LogFile;
    mutable QMutex m_Mutex;
    QStringList m_Lines;
};

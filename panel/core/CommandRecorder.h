#pragma once
// A process runner that runs nothing: it records every command as one line
// (program and arguments separated by blanks, a background start with a
// trailing "&") in its list or, when it was given a file, appends the line
// to that file. Every command counts as started and ended with exit code 0
// and no output.
//
// An emulated panel records for as long as it runs, and it asks the disk's
// use ("df") at every history sample: the file, not memory, holds its lines,
// and a file that reaches MaxLogBytes is moved aside to "<file>.1" (the one
// there before is dropped), so that the two never hold much more than twice
// that.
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

    static constexpr qint64 MaxLogBytes = 1 << 20;

    // The lines recorded: with a file, those of the file and of the one
    // moved aside, oldest first.
    QStringList Lines() const;
    void Clear();

private:
    void Record(const QString& line);

    QString m_LogFile;
    mutable QMutex m_Mutex;
    QStringList m_Lines;
};

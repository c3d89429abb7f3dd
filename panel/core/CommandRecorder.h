#pragma once
// A command runner that runs nothing: it records every command as one line
// (program and arguments separated by blanks, a background start with a
// trailing "&") in its list and, when it was given a file, appends the line
// to that file. Every command counts as started and ended with exit code 0
// and no output.
#include "CommandRunner.h"

#include <QMutex>

class CommandRecorder : public CommandRunner
{
public:
    explicit CommandRecorder(const QString& logFile = QString());

    CommandResult Run(const QString& program, const QStringList& arguments, int timeoutMs = -1) override;
    bool StartDetached(const QString& program, const QStringList& arguments) override;

    QStringList Lines() const;
    void Clear();

private:
    void Record(const QString& line);

    QString m_LogFile;
    mutable QMutex m_Mutex;
    QStringList m_Lines;
};

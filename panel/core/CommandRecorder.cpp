#include "CommandRecorder.h"

#include <QFile>
#include <QMutexLocker>
#include <QProcessEnvironment>

CommandRecorder::CommandRecorder(const QString& logFile)
    : m_LogFile(logFile)
{
}

ProcessResult CommandRecorder::Run(const QString& program, const QStringList& arguments, int, const QString&)
{
    Record((QStringList(program) + arguments).join(QLatin1Char(' ')));
    ProcessResult result;
    result.started = result.finished = true;
    result.exitCode = 0;
    return result;
}

bool CommandRecorder::StartDetached(const QString& program, const QStringList& arguments, const QString&)
{
    Record((QStringList(program) + arguments).join(QLatin1Char(' ')) + " &");
    return true;
}

void CommandRecorder::InstallFromEnvironment(const QProcessEnvironment& env)
{
    const QString log = env.value(QStringLiteral("QNPANEL_COMMAND_LOG"));
    if (log.isEmpty())
        return;
    static CommandRecorder recorder(log);
    ProcessRunner::SetInstance(&recorder);
}

QStringList CommandRecorder::Lines() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Lines;
}

void CommandRecorder::Clear()
{
    QMutexLocker lock(&m_Mutex);
    m_Lines.clear();
}

void CommandRecorder::Record(const QString& line)
{
    QMutexLocker lock(&m_Mutex);
    m_Lines.append(line);
    if (m_LogFile.isEmpty())
        return;
    QFile file(m_LogFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

#include "CommandRecorder.h"

#include <QFile>
#include <QMutexLocker>

CommandRecorder::CommandRecorder(const QString& logFile)
    : m_LogFile(logFile)
{
}

CommandResult CommandRecorder::Run(const QString& program, const QStringList& arguments, int)
{
    Record((QStringList(program) + arguments).join(QLatin1Char(' ')));
    CommandResult result;
    result.started = result.finished = true;
    result.exitCode = 0;
    return result;
}

bool CommandRecorder::StartDetached(const QString& program, const QStringList& arguments)
{
    Record((QStringList(program) + arguments).join(QLatin1Char(' ')) + " &");
    return true;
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

/*
 * Stands in for the real process runner: Run and StartDetached turn a command into a line, pass it
 * to Record and report success at once. Record, Lines and Clear share one mutex and work either on
 * the list in memory or on the log file with its ".1" predecessor, depending on whether a file
 * name was given.
 */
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
    // Static, because the runner keeps a pointer to it after this call; a later call with another
    // file name still gets this first recorder.
    static CommandRecorder recorder(log);
    ProcessRunner::SetInstance(&recorder);
}

QStringList CommandRecorder::Lines() const
{
    QMutexLocker lock(&m_Mutex);
    if (m_LogFile.isEmpty())
        return m_Lines;
    QStringList lines;
    // The file moved aside holds the older lines, so it is read first.
    for (const QString& name : {m_LogFile + QStringLiteral(".1"), m_LogFile}) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                lines << QString::fromUtf8(line);
    }
    return lines;
}

void CommandRecorder::Clear()
{
    QMutexLocker lock(&m_Mutex);
    m_Lines.clear();
    if (!m_LogFile.isEmpty()) {
        QFile::remove(m_LogFile + QStringLiteral(".1"));
        QFile::remove(m_LogFile);
    }
}

void CommandRecorder::Record(const QString& line)
{
    QMutexLocker lock(&m_Mutex);
    if (m_LogFile.isEmpty()) {
        m_Lines.append(line);
        return;
    }
    QFile file(m_LogFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
    // Checked after the append, so a file passes the limit by no more than its last line.
    if (file.size() < MaxLogBytes)
        return;
    file.close();
    const QString aside = m_LogFile + QStringLiteral(".1");
    // QFile::rename doesn't overwrite an existing file, so the old one has to go first.
    QFile::remove(aside);
    QFile::rename(m_LogFile, aside);
}

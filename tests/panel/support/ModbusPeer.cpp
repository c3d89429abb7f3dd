/*
 * Drives a helper process over its standard streams. Launch starts it and the two Start methods
 * wait for its greeting line; after that a query goes through Command to Ask, which numbers the
 * line, writes it and has ReadLine wait for the answer with the same number. Values and the count
 * readers turn the answer text into numbers. What the process writes to standard error gathers in
 * m_Log, which the failure messages quote. The calls block the calling thread until an answer or
 * their time-out.
 */
#include "ModbusPeer.h"

#include "OwnProgram.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/types.h>

ModbusPeer::~ModbusPeer()
{
    Stop();
}

bool ModbusPeer::Launch(const QStringList& arguments)
{
    OwnProgram::Start(m_Process, QStringLiteral(QNP_MODBUS_PEER), arguments);
    return m_Process.waitForStarted(5000);
}

bool ModbusPeer::StartRtu(const QString& mode, const QString& device, int baud, int station, int tableSize)
{
    QStringList arguments { mode, device, QString::number(baud), QString::number(station) };
    if (tableSize > 0)
        arguments.append(QString::number(tableSize));
    if (!Launch(arguments))
        return false;
    return ReadLine(5000) == QStringLiteral("READY");
}

bool ModbusPeer::StartTcpServer(quint16 port)
{
    QStringList arguments { QStringLiteral("tcp-server") };
    if (port != 0)
        arguments.append(QString::number(port));
    if (!Launch(arguments))
        return false;
    const QString line = ReadLine(5000).value_or(QString());
    if (!line.startsWith(QLatin1String("PORT ")))
        return false;
    // "PORT 50123" gives 50123; text that is no number parses to 0, and the start then counts as
    // failed.
    m_Port = quint16(line.mid(5).toUInt());
    return m_Port != 0;
}

std::optional<QString> ModbusPeer::ReadLine(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // A wait can end with only part of a line there, so the loop goes on until a whole line can be
    // read.
    while (!m_Process.canReadLine()) {
        const qint64 left = qMax<qint64>(timeoutMs - clock.elapsed(), 0);
        // A line already in the pipe is taken even when the wait is used up:
        // the test's own thread may have been the one the machine held.
        if (!m_Process.waitForReadyRead(int(left)) && (left == 0 || m_Process.state() == QProcess::NotRunning))
            break;
    }
    // Standard error is drained on each call, also when no line came, so that a time-out message
    // can quote what the peer wrote last.
    m_Log += QString::fromLocal8Bit(m_Process.readAllStandardError());
    if (!m_Process.canReadLine())
        return std::nullopt;
    return QString::fromLocal8Bit(m_Process.readLine()).trimmed();
}

std::optional<QString> ModbusPeer::Ask(const QString& line, int timeoutMs)
{
    if (m_Process.state() != QProcess::Running)
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    const quint64 number = ++m_Sent;
    const QString tag = QStringLiteral("#%1 ").arg(number);
    m_Process.write((tag + line).toLocal8Bit() + '\n');
    m_Process.waitForBytesWritten(timeoutMs);
    for (;;) {
        // Only what is left of the time-out is passed on, so dropped lines cannot prolong the
        // wait.
        const std::optional<QString> answer = ReadLine(int(qMax<qint64>(timeoutMs - clock.elapsed(), 0)));
        if (!answer) {
            m_GivenUp.insert(number, line);
            return std::nullopt;
        }
        // The tag ends in a space, so "#7 " does not match the answer to command 71.
        if (answer->startsWith(tag))
            return answer->mid(tag.size());
        // the answer to a command given up before, or a line no command asked for
        const quint64 late = answer->startsWith(QLatin1Char('#')) ? answer->mid(1).section(QLatin1Char(' '), 0, 0).toULongLong() : 0;
        // Numbers start at 1, so a line without a readable number counts as 0 and is logged as
        // "none known"; take() removes the entry once its late answer has come.
        m_Log += QStringLiteral("answer dropped, its command given up before (%1): %2\n")
                     .arg(m_GivenUp.contains(late) ? QLatin1Char('"') + m_GivenUp.take(late) + QLatin1Char('"')
                                                   : QStringLiteral("none known"),
                          *answer);
    }
}

QString ModbusPeer::Command(const QString& line, int timeoutMs)
{
    const std::optional<QString> answer = Ask(line, timeoutMs);
    if (answer)
        return *answer;
    const QString message = QStringLiteral("the Modbus peer %1 the command \"%2\"; its log: %3")
                                .arg(m_Process.state() == QProcess::Running
                                         ? QStringLiteral("gave no answer within %1 ms to").arg(timeoutMs)
                                         : QStringLiteral("was not running for"),
                                     line, m_Log);
    // benchmarks run the peer outside a test function: there the caller sees the ""
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(message));
    // The empty text does not pass for an OK answer: Set then gives false, Get an empty list and
    // Requests -1.
    return QString();
}

QList<quint16> ModbusPeer::Values(const QString& answer, bool* ok)
{
    const QStringList parts = answer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<quint16> values;
    const bool good = !parts.isEmpty() && parts.first() == QLatin1String("OK");
    if (good) {
        // Part 0 is the OK itself: "OK 5 9" gives 5 and 9, and a bare "OK" gives an empty list
        // with ok set to true.
        for (int i = 1; i < parts.size(); ++i)
            values.append(quint16(parts.at(i).toUInt()));
    }
    if (ok)
        *ok = good;
    return values;
}

QList<quint16> ModbusPeer::Get(const QString& table, int address, int count)
{
    return Values(Command(QStringLiteral("get %1 %2 %3").arg(table).arg(address).arg(count)));
}

bool ModbusPeer::Set(const QString& table, int address, const QList<quint16>& values)
{
    QString line = QStringLiteral("set %1 %2").arg(table).arg(address);
    for (quint16 v : values)
        line += QLatin1Char(' ') + QString::number(v);
    return Command(line) == QLatin1String("OK");
}

// A thaw returns as soon as the signal is sent; a freeze returns true only once the process has
// been seen stopped.
bool ModbusPeer::Freeze(bool frozen)
{
    const qint64 pid = m_Process.processId();
    // The pid is tested first because kill() with 0 would signal the caller's own process group.
    if (pid > 0 && ::kill(pid_t(pid), frozen ? SIGSTOP : SIGCONT) == 0) {
        // A stop takes effect only when the peer is next scheduled, which on
        // a loaded machine may be long after the signal was sent: until then
        // it would still answer.
        if (!frozen || QTest::qWaitFor([&] { return ProcessState(pid) == 'T'; }, 10000))
            return true;
        qWarning("the Modbus peer (process %lld) was sent SIGSTOP but has not stopped in 10 s (state %c)",
                 pid, ProcessState(pid));
        return false;
    }
    // Saved at once, before the calls below can change errno.
    const int error = errno;
    // the callers only check the result: say here why the peer could not be
    // reached, with what it wrote before it went
    m_Log += QString::fromLocal8Bit(m_Process.readAllStandardError());
    const QString why = QStringLiteral("the Modbus peer (process %1) could not be %2: %3; process state %4, "
                                       "exit status %5, exit code %6, error \"%7\"; its log:\n%8")
                            .arg(pid)
                            .arg(frozen ? QStringLiteral("frozen") : QStringLiteral("thawed"))
                            .arg(pid > 0 ? QString::fromLocal8Bit(std::strerror(error))
                                         : QStringLiteral("it does not run"))
                            .arg(int(m_Process.state()))
                            .arg(int(m_Process.exitStatus()))
                            .arg(m_Process.exitCode())
                            .arg(m_Process.errorString(), m_Log);
    qWarning("%s", qPrintable(why));
    return false;
}

char ModbusPeer::ProcessState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    // The state letter follows the program name, which stands in parentheses and may itself hold
    // spaces or a ')'. So the last ')' is sought: in "42 (a) b) T 1" it leads to T.
    const int end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() ? line.at(end + 2) : '?';
}

long ModbusPeer::Requests()
{
    const QString answer = Command(QStringLiteral("requests"));
    bool ok = false;
    // Text after "OK " that is no number leaves ok false and so gives -1 too.
    const long count = answer.startsWith(QLatin1String("OK ")) ? answer.mid(3).toLong(&ok) : -1;
    return ok ? count : -1;
}

QStringList ModbusPeer::Reads()
{
    const QString answer = Command(QStringLiteral("reads"));
    // A failure comes back as a list entry, so that it cannot pass for an empty list of reads and
    // shows in a comparison.
    if (!answer.startsWith(QLatin1String("OK")))
        return {QStringLiteral("(no answer: %1)").arg(answer)};
    return answer.mid(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool ModbusPeer::Refuse(const QString& table, int address, int exception)
{
    return Command(QStringLiteral("refuse %1 %2 %3").arg(table).arg(address).arg(exception)) == QLatin1String("OK");
}

bool ModbusPeer::Ignore(const QString& table, int address)
{
    return Command(QStringLiteral("ignore %1 %2").arg(table).arg(address)) == QLatin1String("OK");
}

long ModbusPeer::Writes(const QString& table, int address)
{
    const QString answer = Command(QStringLiteral("writes %1 %2").arg(table).arg(address));
    bool ok = false;
    const long count = answer.startsWith(QLatin1String("OK ")) ? answer.mid(3).toLong(&ok) : -1;
    return ok ? count : -1;
}

QList<quint16> ModbusPeer::WriteOrder(const QString& table)
{
    return Values(Command(QStringLiteral("order %1").arg(table)));
}

// Asks first, then forces: the peer has 2 s to leave after "quit" and the end of its input, then
// it is killed and waited for up to 2 s more. A peer stopped by Freeze cannot act on "quit", but
// SIGKILL ends a stopped process as well. The line carries no number because no answer is read.
void ModbusPeer::Stop()
{
    if (m_Process.state() == QProcess::NotRunning)
        return;
    m_Process.write("quit\n");
    m_Process.closeWriteChannel();
    if (!m_Process.waitForFinished(2000)) {
        m_Process.kill();
        m_Process.waitForFinished(2000);
    }
}

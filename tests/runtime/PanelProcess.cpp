/*
 * Runs one child program for a test and keeps what it writes to standard error as the text the
 * test searches. Both Start overloads end in StartProgram; from then on Report moves newly arrived
 * output into m_Report, and WaitFor and Count search that whole text, so output read by one search
 * is still there for the next. Terminate and Kill read the pipe once more after the program has
 * ended, so its last lines are not lost. Environment, FreePort and Touch are independent of the
 * process object.
 */
#include "PanelProcess.h"

#include "RuntimeFolder.h"

#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

PanelProcess::~PanelProcess()
{
    m_Process.EndGroup();
}

bool PanelProcess::Start(const RuntimeFolder& folder, const QString& com1Device)
{
    return Start({QStringLiteral("QN07000")}, folder.Environment(com1Device));
}

bool PanelProcess::Start(const QStringList& arguments, const QProcessEnvironment& environment,
                         const QString& workingDir)
{
    return StartProgram(QStringLiteral(QNPANEL_PROGRAM), arguments, environment, workingDir);
}

bool PanelProcess::StartProgram(const QString& program, const QStringList& arguments,
                                const QProcessEnvironment& environment, const QString& workingDir)
{
    // A process takes its environment, channels and working folder at start, so all three are set
    // before it.
    m_Process.setProcessEnvironment(environment);
    // Standard output stays apart and never mixes with the report, which reads standard error
    // only.
    m_Process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingDir.isEmpty())
        m_Process.setWorkingDirectory(workingDir);
    m_Process.start(program, arguments);
    return m_Process.waitForStarted(5000);
}

bool PanelProcess::Touch(const QString& pipe, const QByteArray& kind, const QPoint& at, int timeoutMs)
{
    const QByteArray line = kind + ' ' + QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()) + '\n';
    // the runtime opens the pipe once its window is up
    int fd = -1;
    // Opening a FIFO for writing with O_NONBLOCK fails at once while it has no reader, so
    // repeating the open is itself the wait for the runtime.
    if (!QTest::qWaitFor([&] { return (fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK)) >= 0; },
                         timeoutMs))
        return false;
    const bool written = ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size());
    ::close(fd);
    return written;
}

QProcessEnvironment PanelProcess::Environment(const QString& root)
{
    const QDir dir(root);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QNPANEL_ROOT"), root);
    env.insert(QStringLiteral("HMI_DIR"), dir.filePath(QStringLiteral("hmi")));
    env.insert(QStringLiteral("HMI_DATABASE_DIR"), dir.filePath(QStringLiteral("db")));
    env.insert(QStringLiteral("HMI_PARAM_DIR"), dir.filePath(QStringLiteral("param")));
    env.insert(QStringLiteral("HMI_SHELL_DIR"), dir.filePath(QStringLiteral("shell")));
    env.insert(QStringLiteral("TSLIB_RELOADFILE"), dir.filePath(QStringLiteral("hmi/Reload")));
    env.insert(QStringLiteral("TSLIB_PRESSUREFILE"), dir.filePath(QStringLiteral("hmi/pressure")));
    env.insert(QStringLiteral("HMI_CALIBRATE_DIR"), dir.filePath(QStringLiteral("hmi/Calibrate")));
    env.insert(QStringLiteral("QNPANEL_COMMAND_LOG"), dir.filePath(QStringLiteral("commands.log")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qnpanel.*.debug=true;qt.qpa.*=false"));
    return env;
}

// With no port given, the system picks one. The probe closes on return, so the number is free but
// not reserved.
quint16 PanelProcess::FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QString PanelProcess::Report()
{
    m_Report += QString::fromLocal8Bit(m_Process.readAllStandardError());
    return m_Report;
}

bool PanelProcess::WaitFor(const QString& pattern, int timeoutMs, int from)
{
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    // `from` is a character offset into the report, not a line number; ^ and $ match at each line.
    return QTest::qWaitFor([&] { return expression.match(Report().mid(from)).hasMatch(); }, timeoutMs);
}

int PanelProcess::Count(const QString& pattern)
{
    // Without the multiline option, ^ and $ mean the start and end of the whole report here.
    return Report().count(QRegularExpression(pattern));
}

bool PanelProcess::Terminate()
{
    m_Process.terminate();
    if (!m_Process.waitForFinished(10000))
        return false;
    Report();
    // The exit line becomes part of the report, so a failed test shows how the program ended.
    m_Report += QStringLiteral("\n(exit code %1, %2)")
                    .arg(m_Process.exitCode())
                    .arg(m_Process.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed");
    return m_Process.exitStatus() == QProcess::NormalExit && m_Process.exitCode() == 0;
}

bool PanelProcess::Signal(int signal)
{
    const qint64 pid = m_Process.processId();
    // The process id is 0 when nothing runs, and kill with 0 would signal the test's own process
    // group.
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}

bool PanelProcess::Kill()
{
    m_Process.kill();
    const bool ended = m_Process.waitForFinished(10000);
    Report();
    return ended;
}

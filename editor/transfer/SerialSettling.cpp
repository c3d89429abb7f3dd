#include "SerialSettling.h"

#include "PanelLink.h"

#include <QHash>
#include <QSerialPort>

namespace {

// When the panel on each port lets go of the exchange given up over it, for
// the ports owing a wait. One line, one panel: every dialog of the editor
// looks here.
QHash<QString, QDeadlineTimer>& OwedPorts()
{
    static QHash<QString, QDeadlineTimer> ports;
    return ports;
}

// The port a link's device is open on; empty for a device that is none.
QString PortOf(const PanelLink* link)
{
    const auto* port = link ? qobject_cast<const QSerialPort*>(link->Device()) : nullptr;
    return port ? port->portName() : QString();
}

// The time until the panel on port has let go; 0 for a port owing none.
qint64 SettledInMs(const QString& port)
{
    const auto owed = OwedPorts().constFind(port);
    return owed == OwedPorts().constEnd() ? 0 : owed->remainingTime();
}

} // namespace

SerialSettling::SerialSettling(QObject* parent)
    : QObject(parent)
{
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &SerialSettling::Check);
}

void SerialSettling::GaveUp(const PanelLink* link)
{
    // The panel lets go a while after the last byte it got; bytes already
    // in the line's own buffers may reach it later.
    const qint64 since = link ? qMax<qint64>(0, link->SinceLastWrite()) : 0;
    QDeadlineTimer settled;
    settled.setRemainingTime(qMax<qint64>(0, m_PanelIdleMs + MarginMs - since));
    const QString port = PortOf(link);
    // an earlier give-up that settles later still holds
    auto owed = OwedPorts().find(port);
    if (owed == OwedPorts().end())
        OwedPorts().insert(port, settled);
    else if (owed->deadline() < settled.deadline())
        *owed = settled;
    // What still waits to go out belongs to the exchange given up: it is
    // thrown away rather than pushed at a panel that may have stopped
    // reading, which would hold the window while the port closes and end
    // in a port error after the give-up's own message.
    auto* serial = link ? qobject_cast<QSerialPort*>(link->Device()) : nullptr;
    if (serial && serial->isOpen())
        serial->clear(QSerialPort::Output);
}

bool SerialSettling::Owed(const PanelLink* link)
{
    return OwedPorts().contains(PortOf(link));
}

qint64 SerialSettling::LeastWaitMs(const PanelLink* link)
{
    return qMax<qint64>(SettledInMs(PortOf(link)), QuietMs);
}

void SerialSettling::ForgetAll()
{
    OwedPorts().clear();
}

void SerialSettling::Wait(PanelLink* link, std::function<void()> done)
{
    m_Link = link;
    m_Port = PortOf(link);
    m_Done = std::move(done);
    link->Clear();
    link->ThrowAway(true);
    m_Waiting.start();
    m_Limit.setRemainingTime(SettledInMs(m_Port) + MaxQuietWaitMs);
    m_Timer.start(int(LeastWaitMs(link)));
}

void SerialSettling::Cancel()
{
    m_Timer.stop();
    if (m_Link)
        m_Link->ThrowAway(false);
    m_Link = nullptr;
    m_Done = nullptr;
}

void SerialSettling::Check()
{
    if (!m_Link) {
        Cancel();
        return;
    }
    qint64 quiet = m_Waiting.elapsed();
    const qint64 sinceRead = m_Link->SinceLastRead();
    if (sinceRead >= 0)
        quiet = qMin(quiet, sinceRead);
    const qint64 wait = qMax<qint64>(SettledInMs(m_Port), QuietMs - quiet);
    if (wait > 0 && !m_Limit.hasExpired()) {
        m_Timer.start(int(qMin<qint64>(wait, m_Limit.remainingTime())));
        return;
    }
    OwedPorts().remove(m_Port);
    m_Link->ThrowAway(false);
    m_Link->Clear();
    std::function<void()> done = std::move(m_Done);
    Cancel();
    if (done)
        done();
}

QStringList SerialSettling::LateAnswers()
{
    return QStringList{QStringLiteral("finish"), QStringLiteral("start"), QStringLiteral("ready")};
}

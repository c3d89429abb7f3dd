#include "TcpLink.h"

#include "PanelLog.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

TcpLink::TcpLink(const QString& host, quint16 port, const PanelIdentity& identity, InstallRunner* installs,
                 QObject* parent)
    : StreamLink(identity, installs, parent)
    , m_Host(host)
    , m_Port(port)
{
    m_Socket.setReadBufferSize(ReadBufferBytes);
    m_Attempt.setSingleShot(true);
    m_Attempt.setInterval(AttemptMs);
    // Only the wait for the editor's answer is timed, not a name lookup.
    connect(&m_Socket, &QAbstractSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::ConnectingState)
            m_Attempt.start();
        else
            m_Attempt.stop();
    });
    connect(&m_Attempt, &QTimer::timeout, this, [this] {
        if (m_Socket.state() == QAbstractSocket::ConnectingState)
            Close();
    });
    connect(&m_Socket, &QTcpSocket::connected, this, [this] {
        qCInfo(lcTransfer) << "connected to the editor at" << m_Host << m_Port;
        // Short answers go out at once, not gathered with later ones.
        m_Socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        WatchIdleConnection();
        Up(&m_Socket);
    });
    connect(&m_Socket, &QTcpSocket::disconnected, this, [this] {
        qCInfo(lcTransfer) << "editor connection closed";
        Down();
    });
    // A refused or failed attempt ends without a disconnection.
    connect(&m_Socket, &QAbstractSocket::errorOccurred, this, [this] {
        if (m_Socket.state() == QAbstractSocket::UnconnectedState)
            Down();
    });
}

TcpLink::~TcpLink()
{
    // A connected socket closes its connection as it goes and signals the
    // change: the handlers would run on a link half taken apart (the
    // attempt timer already gone).
    m_Socket.disconnect(this);
}

void TcpLink::WatchIdleConnection()
{
    const int fd = int(m_Socket.socketDescriptor());
    const int on = 1;
    const int idle = ProbeIdleS;
    const int interval = ProbeIntervalS;
    const int count = ProbeCount;
    // Sent bytes left unacknowledged count the same as unanswered probes.
    const unsigned int unacknowledgedMs = unsigned((ProbeIdleS + ProbeIntervalS * ProbeCount) * 1000);
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &unacknowledgedMs, sizeof unacknowledgedMs) != 0)
        qCWarning(lcTransfer) << "the editor connection is not watched while idle: a lost editor may go unnoticed";
}

void TcpLink::Open()
{
    if (m_Socket.state() == QAbstractSocket::UnconnectedState)
        m_Socket.connectToHost(m_Host, m_Port);
}

void TcpLink::Close()
{
    m_Socket.abort();
    Down();
}

#include "TcpLink.h"

#include "PanelLog.h"

TcpLink::TcpLink(const QString& host, quint16 port, const PanelIdentity& identity, InstallRunner* installs,
                 QObject* parent)
    : StreamLink(identity, installs, parent)
    , m_Host(host)
    , m_Port(port)
{
    m_Socket.setReadBufferSize(ReadBufferBytes);
    connect(&m_Socket, &QTcpSocket::connected, this, [this] {
        qCInfo(lcTransfer) << "connected to the editor at" << m_Host << m_Port;
        // Short answers go out at once, not gathered with later ones.
        m_Socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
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

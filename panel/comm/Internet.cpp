#include "Internet.h"

#include "SpcData.h"

#include <QHostAddress>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QThread>

Internet::Internet(QObject* parent)
    : QObject(parent)
{
}

Internet::~Internet()
{
    CloseNet();
}

bool Internet::SetParameter(quint16 recvTimeoutMs)
{
    m_RecvTimeout = recvTimeoutMs;
    // A second configuration keeps the socket and its connection: a new socket
    // would leave the old one connected, and its drop would start a
    // reconnection of the new one.
    if (m_Socket)
        return true;
    m_Socket = new QTcpSocket(this);
    m_Socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_Socket, &QTcpSocket::connected, this, &Internet::slotConnectedState);
    connect(m_Socket, &QTcpSocket::disconnected, this, &Internet::slotDisConnectedState);
    return true;
}

void Internet::SetIPPort(const QString& address, quint16 port)
{
    m_Address = address;
    m_Port = port;
}

bool Internet::TcpConnect()
{
    if (!m_Socket)
        return false;
    {
        // Dropping the connection on purpose is no disconnection to repair.
        const QSignalBlocker quiet(m_Socket);
        m_Socket->abort();
    }
    m_Socket->connectToHost(QHostAddress(m_Address), m_Port, QIODevice::ReadWrite);
    if (!m_Socket->waitForConnected(ConnectTimeoutMs))
        return false;
    // Socket options take effect only on a connected socket.
    m_Socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

int Internet::NetSend(const char* data, quint16 length)
{
    if (!m_Socket)
        return -1;
    // Bytes still waiting belong to an earlier exchange (an answer that came
    // after its time-out); they must not be taken for the reply to this frame.
    if (m_Socket->bytesAvailable() > 0)
        m_Socket->readAll();
    const qint64 written = m_Socket->write(data, length);
    m_Socket->flush();
    return int(written);
}

int Internet::NetRecv(char* buffer, int capacity)
{
    if (!m_Socket || capacity <= 0)
        return -1;
    if (m_Socket->bytesAvailable() <= 0 && !m_Socket->waitForReadyRead(m_RecvTimeout))
        return 0;
    int received = 0;
    for (;;) {
        const qint64 n = m_Socket->read(buffer + received, capacity - received);
        if (n <= 0)
            return -1;
        received += int(n);
        if (received >= capacity)
            return received;
        if (m_Socket->bytesAvailable() <= 0 && !m_Socket->waitForReadyRead(ReplyEndMs))
            return received;
    }
}

void Internet::CloseNet()
{
    if (!m_Socket)
        return;
    QTcpSocket* socket = m_Socket;
    m_Socket = nullptr;
    socket->disconnect(this);
    socket->close();
    delete socket;
}

void Internet::slotConnectedState()
{
}

void Internet::slotDisConnectedState()
{
    while (!TcpConnect()) {
        SpcData::Writer(SysReg::EthResult, 7);
        QThread::msleep(ReconnectPauseMs);
    }
    SpcData::Writer(SysReg::EthResult, 0);
}

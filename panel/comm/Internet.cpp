#include "Internet.h"

#include <QElapsedTimer>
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
    // Unbuffered: a frame goes to the system at once and an answer is read
    // straight into the caller's buffer. The buffered socket would arm its
    // write and read notifiers for an event loop this thread does not run,
    // waking its dispatcher twice and copying every answer once more, at
    // every request.
    m_Socket->connectToHost(QHostAddress(m_Address), m_Port, QIODevice::ReadWrite | QIODevice::Unbuffered);
    QElapsedTimer clock;
    clock.start();
    while (!m_Socket->waitForConnected(StopSliceMs)) {
        if (m_Socket->state() == QAbstractSocket::UnconnectedState || StopRequested()
            || clock.elapsed() >= ConnectTimeoutMs) {
            const QSignalBlocker quiet(m_Socket);
            m_Socket->abort();
            return false;
        }
    }
    // Socket options take effect only on a connected socket.
    m_Socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_Dropped = false;
    return true;
}

bool Internet::IsDropped() const
{
    return m_Dropped || !m_Socket || m_Socket->state() != QAbstractSocket::ConnectedState;
}

int Internet::NetSend(const char* data, quint16 length)
{
    if (IsDropped())
        return -1;
    // Bytes still waiting belong to an earlier exchange (an answer that came
    // after its time-out); they must not be taken for the reply to this frame.
    if (m_Socket->bytesAvailable() > 0)
        m_Socket->readAll();
    const qint64 written = m_Socket->write(data, length);
    m_Socket->flush();
    return int(written);
}

bool Internet::WaitForBytes(int timeoutMs)
{
    // The unbuffered socket holds nothing of its own, so the wait (one poll
    // of the system) is also the look at what has come.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!m_Socket || StopRequested())
            return false;
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return m_Socket->bytesAvailable() > 0;
        if (m_Socket->waitForReadyRead(int(qMin<qint64>(left, StopSliceMs))))
            return true;
        // A socket that is not connected returns at once: no busy waiting.
        if (IsDropped())
            return false;
    }
}

int Internet::Send(const char* frame, quint16 length)
{
    return NetSend(frame, length);
}

int Internet::Receive(char* into, int room, const AnswerLength& length)
{
    if (!m_Socket || room <= 0)
        return -1;
    // A connection that drops instead of answering is a failure of the
    // link, not a silent device.
    if (!WaitForBytes(m_RecvTimeout))
        return IsDropped() && !StopRequested() ? -1 : 0;
    // The time-out bounds the answer from its first byte on.
    QElapsedTimer clock;
    clock.start();
    int received = 0;
    for (;;) {
        const qint64 n = m_Socket->read(into + received, room - received);
        if (n < 0)
            return -1;
        received += int(n);
        if (received >= room)
            return received;
        const qint64 waitMs = RestWaitUs(length, into, received, (m_RecvTimeout - clock.elapsed()) * 1000,
                                         qint64(ReplyEndMs) * 1000) / 1000;
        if (waitMs <= 0 || !WaitForBytes(int(waitMs)))
            return received;
    }
}

int Internet::NetRecv(char* buffer, int capacity)
{
    if (!m_Socket || capacity <= 0)
        return -1;
    if (m_Socket->bytesAvailable() <= 0 && !WaitForBytes(m_RecvTimeout))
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
    // The socket still has work to do after it told of the drop (it resets
    // its channels), so it is not connected anew from in here: the owner
    // does it with TcpConnect.
    m_Dropped = true;
}

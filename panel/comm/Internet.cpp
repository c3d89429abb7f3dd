#include "Internet.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSignalBlocker>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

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

bool Internet::TcpConnect(const std::function<void()>& eachSlice)
{
    if (!m_Socket)
        return false;
    m_Fd = -1;
    m_InputClear = false;
    {
        // Dropping the connection on purpose is no disconnection to repair.
        const QSignalBlocker quiet(m_Socket);
        m_Socket->abort();
    }
    // A wait of the socket's own that ends before the connection is made
    // gives the attempt up, and a stop slice is shorter than a lost first
    // SYN takes to be sent again. So the connection is made on a descriptor
    // of the link's own, watched in stop slices, and handed to the socket
    // once it is up.
    bool isIpv4 = false;
    const quint32 ipv4 = QHostAddress(m_Address).toIPv4Address(&isIpv4);
    if (!isIpv4)
        return false;
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(m_Port);
    to.sin_addr.s_addr = htonl(ipv4);
    // The system sends an unanswered SYN again further and further apart
    // (16 s and more towards the end of the wait): a cable put back would
    // wait that long for the next one. An attempt unanswered for
    // FreshAttemptMs is given up for a new one, which sends its SYN at once.
    int attempt = -1;
    const auto giveUp = [&attempt] {
        if (attempt >= 0)
            ::close(attempt);
        attempt = -1;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceSyn;
    for (;;) {
        if (attempt < 0 || sinceSyn.elapsed() >= FreshAttemptMs) {
            giveUp();
            attempt = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (attempt < 0
                || (::connect(attempt, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS))
                return giveUp();
            sinceSyn.start();
        }
        pollfd made { attempt, POLLOUT, 0 };
        const int ready = ::poll(&made, 1, StopSliceMs);
        if (ready > 0)
            break;
        if ((ready < 0 && errno != EINTR) || StopRequested() || clock.elapsed() >= ConnectTimeoutMs)
            return giveUp();
        if (eachSlice)
            eachSlice();
    }
    int error = 0;
    socklen_t errorSize = sizeof error;
    if (::getsockopt(attempt, SOL_SOCKET, SO_ERROR, &error, &errorSize) != 0 || error != 0
        || !m_Socket->setSocketDescriptor(attempt, QAbstractSocket::ConnectedState,
                                          QIODevice::ReadWrite | QIODevice::Unbuffered))
        return giveUp();
    // Socket options take effect only on a connected socket.
    m_Socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const int fd = int(m_Socket->socketDescriptor());
    const int flags = fd >= 0 ? ::fcntl(fd, F_GETFL) : -1;
    // A send waits at most one stop slice at a time for room.
    const timeval sendWait { 0, StopSliceMs * 1000 };
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0
        || ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendWait, sizeof sendWait) < 0) {
        const QSignalBlocker quiet(m_Socket);
        m_Socket->abort();
        return false;
    }
    TakeConnection(fd);
    return true;
}

void Internet::TakeConnection(int fd)
{
    m_Fd = fd;
    m_WaitMs = -1;
    m_Dropped = false;
}

bool Internet::IsDropped() const
{
    // The socket's own state would tell nothing more: once connected it runs
    // no event processing in this thread, and every drop shows in a send or
    // receive on its descriptor, which marks it.
    return m_Dropped || m_Fd < 0;
}

void Internet::MarkDropped()
{
    m_Dropped = true;
    m_InputClear = false;
}

void Internet::SetWaitMs(int ms)
{
    if (ms == m_WaitMs)
        return;
    const timeval wait { ms / 1000, (ms % 1000) * 1000 };
    if (::setsockopt(m_Fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) == 0)
        m_WaitMs = ms;
}

bool Internet::GiveUpUnheard()
{
    // The device's system acknowledges every byte that reaches it, whether
    // the device answers or not. Bytes still unacknowledged when the wait
    // for the answer ends never reached it: the path is gone, and a pulled
    // cable leaves the connection open without a word. The system would
    // send them again until the path is back, and a write reported as not
    // delivered would be done then. So the connection is reset here, which
    // throws away what is unsent, and made anew by the channel.
    if (m_Fd < 0 || Unacknowledged() <= 0)
        return false;
    const linger reset { 1, 0 };
    ::setsockopt(m_Fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    {
        const QSignalBlocker quiet(m_Socket);
        m_Socket->abort();
    }
    m_Fd = -1;
    MarkDropped();
    return true;
}

int Internet::Take(char* into, int room, int timeoutMs)
{
    // Mostly the first receive brings bytes, and no clock is read. Once a
    // wait has run out, the time-out is counted down from what that wait
    // took (the receive time-out it was given; the system never ends such a
    // wait early but by a signal) and the clock from then on.
    qint64 startNs = -1;
    qint64 waitedMs = 0;   // before the clock was started
    qint64 left = timeoutMs;
    for (;;) {
        if (StopRequested())
            return 0;
        // With no time left, one look at what is there already.
        const int sliceMs = left > 0 ? int(qMin<qint64>(left, StopSliceMs)) : 0;
        const ssize_t n = RecvInput(into, size_t(room), sliceMs);
        if (n > 0)
            return int(n);
        if (n == 0) {   // the device closed the connection
            MarkDropped();
            return -1;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            MarkDropped();
            return -1;
        }
        if (left <= 0 && errno != EINTR)
            return 0;
        if (startNs < 0) {
            startNs = NowNs();
            // A signal may have ended the wait at any moment of it: nothing
            // of it is counted then.
            waitedMs = errno == EINTR ? 0 : sliceMs;
        }
        left = timeoutMs - waitedMs - (NowNs() - startNs) / 1'000'000;
    }
}

bool Internet::DropStaleInput()
{
    char scrap[RecvBufferSize];
    for (;;) {
        const ssize_t n = RecvInput(scrap, sizeof scrap, 0);
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        MarkDropped();
        return false;
    }
}

void Internet::WaitBeforeSend(qint32 us)
{
    m_InputClear = false;
    if (IsDropped()) {
        Transport::WaitBeforeSend(us);
        return;
    }
    // While nothing comes, the waits themselves count the delay down (they
    // never end early unless woken) and no clock is read. Bytes that come
    // answer no request: they are thrown away, and the device gets the
    // whole delay again from then, by the clock, so that it rests a full
    // delay after what it sent last; once only, so that one that never
    // stops sending still gets its request within twice the delay.
    qint64 startNs = -1;   // the first wake-up before the end
    qint64 leftUs = us;
    while (leftUs > 0 && !StopRequested()) {
        const qint64 sliceUs = qMin<qint64>(leftUs, qint64(StopSliceMs) * 1000);
        const int ready = WaitInput(sliceUs);
        if ((ready > 0 && !DropStaleInput()) || (ready < 0 && errno != EINTR))
            break;
        if (ready != 0 && startNs < 0)
            startNs = NowNs();
        leftUs = startNs >= 0 ? us - (NowNs() - startNs) / 1000 : leftUs - sliceUs;
        // Nothing came up to now: the send need not look again.
        if (leftUs <= 0 && ready == 0)
            m_InputClear = true;
    }
    // After a drop or a failed wait, what is left of the delay is slept; the
    // send meets the drop or looks at the input itself.
    if (leftUs > 0 && !StopRequested())
        Transport::WaitBeforeSend(qint32(leftUs));
}

int Internet::NetSend(const char* data, quint16 length)
{
    if (IsDropped())
        return -1;
    if (length == 0)
        return 0;
    // Bytes still waiting belong to an earlier exchange (an answer that came
    // after its time-out); they must not be taken for the reply to this frame.
    const bool clear = m_InputClear;
    m_InputClear = false;
    if (!clear && !DropStaleInput())
        return -1;
    // A frame goes whole or not at all: the device would take the part of
    // one that was sent for the start of the next. Room comes in stop
    // slices, within the receive time-out (at least one slice).
    qint64 startNs = -1;   // when the system took less than the whole frame
    int sent = 0;
    for (;;) {
        const ssize_t n = SendOutput(data + sent, size_t(length - sent));
        if (n > 0) {
            sent += int(n);
            if (sent >= length)
                return sent;
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            MarkDropped();
            return -1;
        }
        if (startNs < 0) {
            startNs = NowNs();
        } else if (StopRequested() || (NowNs() - startNs) / 1'000'000 >= qMax<int>(m_RecvTimeout, StopSliceMs)) {
            MarkDropped();
            return -1;
        }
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
    m_InputClear = false;
    // A connection that drops instead of answering is a failure of the
    // link, not a silent device.
    if (IsDropped())
        return StopRequested() ? 0 : -1;
    int received = Take(into, room, m_RecvTimeout);
    if (received == 0 && !StopRequested())
        GiveUpUnheard();
    if (received <= 0)
        return received < 0 && !StopRequested() ? -1 : 0;
    // The time-out was the wait for the answer to begin. A begun answer of
    // known length may take its bound (BegunAnswerBoundMs) from then on;
    // one of unknown length ends when nothing more comes for ReplyEndMs.
    // Mostly the first bytes are the whole answer, and no clock is needed.
    qint64 startNs = -1;
    for (;;) {
        if (received >= room)
            return received;
        const int expected = ExpectedLength(length, into, received);
        if (expected > 0 && received >= expected)
            return received;
        if (startNs < 0)
            startNs = NowNs();
        Held();
        // A thread held past the bound (a busy panel) looks once more: the
        // rest of the answer may have come in time meanwhile.
        const qint64 waitMs = expected == LengthUnknown
                                  ? qint64(ReplyEndMs)
                                  : BegunAnswerBoundMs(m_RecvTimeout, expected) - (NowNs() - startNs) / 1'000'000;
        const int n = Take(into + received, room - received, int(qMax<qint64>(0, waitMs)));
        if (n < 0)
            return -1;
        received += n;
        if (n == 0 || waitMs <= 0)
            return received;
    }
}

int Internet::NetRecv(char* buffer, int capacity)
{
    if (!m_Socket || capacity <= 0)
        return -1;
    m_InputClear = false;
    if (IsDropped())
        return 0;
    int received = Take(buffer, capacity, m_RecvTimeout);
    if (received == 0 && !StopRequested())
        GiveUpUnheard();
    if (received <= 0)
        return received;
    for (;;) {
        if (received >= capacity)
            return received;
        const int n = Take(buffer + received, capacity - received, ReplyEndMs);
        if (n < 0)
            return -1;
        if (n == 0)
            return received;
        received += n;
    }
}

ssize_t Internet::RecvInput(char* into, size_t room, int waitMs)
{
    if (waitMs <= 0)
        return ::recv(m_Fd, into, room, MSG_DONTWAIT);
    SetWaitMs(waitMs);
    return ::recv(m_Fd, into, room, 0);
}

int Internet::WaitInput(qint64 us)
{
    const timespec slice { time_t(us / 1000000), long(us % 1000000) * 1000 };
    pollfd input { m_Fd, POLLIN, 0 };
    return ::ppoll(&input, 1, &slice, nullptr);
}

ssize_t Internet::SendOutput(const char* bytes, size_t length)
{
    return ::send(m_Fd, bytes, length, MSG_NOSIGNAL);
}

int Internet::Unacknowledged() const
{
    int unacknowledged = 0;
    return ::ioctl(m_Fd, SIOCOUTQ, &unacknowledged) == 0 ? unacknowledged : -1;
}

void Internet::CloseNet()
{
    if (!m_Socket)
        return;
    QTcpSocket* socket = m_Socket;
    m_Socket = nullptr;
    m_Fd = -1;
    m_InputClear = false;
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

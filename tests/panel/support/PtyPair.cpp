/*
 * Starts a socat relay between two pseudo-terminals and drives the far end of such a line byte by
 * byte. PtyPair::Start() hands out link names for both ends, and a PtyPeer opens one of them.
 * PtyPeer keeps its descriptor non-blocking and does its waiting in poll(), so reads and writes
 * stay bounded by time. ScriptedPtyPeer loops in its own thread over PtyPeer::Read() and Write(),
 * sharing its record of frames with the test under a mutex.
 */
#include "PtyPair.h"

#include "DeviceTime.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

void SocatProcess::setupChildProcess()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // socat stands for the line's wires, as the paced line's relay does: at
    // an ordinary priority the real-time controller and relay threads of
    // other tests beside it (seen: under qemu, on two cores) kept it from a
    // core for 400 ms and more, past the drivers' time-out. It inherits this.
    TakeDeviceTime(pthread_self());
}

PtyPair::~PtyPair()
{
    m_Names.Remove();
    if (m_Socat.state() != QProcess::NotRunning) {
        m_Socat.terminate();
        if (!m_Socat.waitForFinished(3000)) {
            m_Socat.kill();
            m_Socat.waitForFinished(3000);
        }
    }
}

bool PtyPair::Start(int timeoutMs)
{
    // The doubled -d raises socat's log to the level at which it reports the terminals it made;
    // Start() has no other source for their names.
    m_Socat.start(QStringLiteral("socat"), { QStringLiteral("-d"), QStringLiteral("-d"),
                                              QStringLiteral("pty,raw,echo=0"),
                                              QStringLiteral("pty,raw,echo=0") });
    if (!m_Socat.waitForStarted(timeoutMs))
        return false;
    // socat logs "N PTY is /dev/pts/N" for each end, then starts relaying.
    static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
    QByteArray log;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        m_Socat.waitForReadyRead(100);
        // The log is gathered and searched afresh each round, since one log line may arrive split
        // over two reads.
        log += m_Socat.readAllStandardError();
        QStringList names;
        auto it = ptyLine.globalMatch(QString::fromLocal8Bit(log));
        while (it.hasNext())
            names << it.next().captured(1);
        // Two names alone are not enough: until the loop message appears, socat may not be
        // relaying yet.
        if (names.size() >= 2 && log.contains("starting data transfer loop")) {
            m_First = m_Names.Link(names.at(0));
            m_Second = m_Names.Link(names.at(1));
            return !m_First.isEmpty() && !m_Second.isEmpty();
        }
        if (m_Socat.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

PtyPeer::PtyPeer(const QString& device)
{
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
    m_Fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_Fd < 0)
        return;
    termios tio {};
    ::tcgetattr(m_Fd, &tio);
    ::cfmakeraw(&tio);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::tcsetattr(m_Fd, TCSANOW, &tio);
    Drain();
}

PtyPeer::~PtyPeer()
{
    if (m_Fd >= 0)
        ::close(m_Fd);
}

// Handles partial writes by going on from `done`: if 4000 of 6000 bytes are taken, the next try
// offers the last 2000. The 3 s limit covers the whole call, and after a false return part of the
// bytes may already be on the line.
bool PtyPeer::Write(const QByteArray& bytes)
{
    int done = 0;
    QElapsedTimer clock;
    clock.start();
    while (done < bytes.size() && clock.elapsed() < 3000) {
        const ssize_t n = ::write(m_Fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += int(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            pollfd p { m_Fd, POLLOUT, 0 };
            ::poll(&p, 1, 10);
        }
    }
    return done == bytes.size();
}

// Each chunk starts the silence wait anew. With firstMs 50 and silenceMs 20, bytes at 40 and 55 ms
// come back together at about 75 ms. There is no limit on the total, so a line that never pauses
// keeps the call going.
QByteArray PtyPeer::Read(int firstMs, int silenceMs, qint64* readNs)
{
    QByteArray out;
    int wait = firstMs;
    for (;;) {
        pollfd p { m_Fd, POLLIN, 0 };
        QElapsedTimer waited;
        waited.start();
        const int ready = ::poll(&p, 1, wait);
        // A 20 ms wait that lasted 23 ms gives 3 ms. A poll that bytes ended early gives a
        // negative value, which never raises the maximum.
        const qint64 lateNs = waited.nsecsElapsed() - qint64(qMax(wait, 0)) * 1'000'000;
        if (lateNs > m_MaxWakeLateNs.load())
            m_MaxWakeLateNs = lateNs;
        if (ready <= 0)
            return out;
        char buffer[4096];
        const ssize_t n = ::read(m_Fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0) {
            // a line hung up is readable at once: waited out as silence,
            // so that a peer reading it in a loop does not spin
            if (out.isEmpty())
                ::poll(nullptr, 0, wait);
            return out;
        }
        // Only the first chunk sets the time; if nothing arrives, *readNs keeps its old value.
        if (out.isEmpty() && readNs)
            *readNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
        out.append(buffer, int(n));
        wait = silenceMs;
    }
}

void PtyPeer::Drain()
{
    char buffer[4096];
    while (::read(m_Fd, buffer, sizeof buffer) > 0) {
    }
}

ScriptedPtyPeer::ScriptedPtyPeer(const QString& device, const QList<QByteArray>& replies, int frameSilenceMs,
                                 int piece)
    : m_Peer(device)
    , m_Replies(replies)
    , m_FrameSilenceMs(frameSilenceMs)
    , m_Piece(piece)
{
}

ScriptedPtyPeer::~ScriptedPtyPeer()
{
    // run() uses the members, so the thread is told to stop and waited for before they are
    // destroyed.
    Stop();
    wait(5000);
}

QList<QByteArray> ScriptedPtyPeer::Received() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Received;
}

void ScriptedPtyPeer::Stop()
{
    m_Stop.storeRelaxed(1);
}

void ScriptedPtyPeer::run()
{
    // a device that answers after the time-out because the test machine
    // is busy makes a good driver fail
    TakeDeviceTime(pthread_self());
    while (!m_Stop.loadRelaxed()) {
        // The 50 ms also bounds how long an idle line delays the next look at m_Stop.
        const QByteArray frame = m_Peer.Read(50, m_FrameSilenceMs);
        if (frame.isEmpty())
            continue;
        QByteArray reply;
        {
            QMutexLocker lock(&m_Mutex);
            const int index = m_Received.size();
            m_Received.append(frame);
            // Raised after the append, so a test that sees the new count finds the frame in
            // Received().
            m_TakenIn += frame.size();
            // Replies go by the frame's position: with two replies, the third frame has index 2
            // and gets none.
            if (index < m_Replies.size())
                reply = m_Replies.at(index);
        }
        // With m_Piece 4, a 10-byte reply goes out as 4, 4 and 2 bytes, while a 300-byte one goes
        // whole. An empty reply never enters the loop, so a step of 0 does no harm.
        const int piece = m_Piece > 0 && reply.size() <= ShortReply ? m_Piece : reply.size();
        for (int at = 0; at < reply.size(); at += piece) {
            if (at > 0)
                QThread::msleep(2);
            m_Peer.Write(reply.mid(at, piece));
        }
    }
}

// Sends a 50 MB package over loopback TCP as the download sends it (the
// editor's panel link feeding a socket from the event loop) and, side by
// side, copies the same file with socat over loopback TCP. One receiver,
// a plain socket in a thread of its own, takes both and times each from
// its connection to the last byte. Prints both throughputs and the ratio;
// it never fails on time.
#include "BenchEditor.h"
#include "PanelLink.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr qint64 PackageBytes = 50 * 1024 * 1024;
constexpr int Rounds = 3;

// Accepts one connection on 127.0.0.1 and reads `expected` bytes, or until
// the sender closes; the time runs from the accepted connection on.
class Receiver
{
public:
    explicit Receiver(qint64 expected) : m_Expected(expected)
    {
        m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(m_Listen, 1) == 0
            && ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Run(); });
    }
    ~Receiver()
    {
        ::shutdown(m_Listen, SHUT_RDWR);
        m_Thread.join();
        ::close(m_Listen);
    }

    quint16 Port() const { return m_Port; }
    bool Done() const { return m_Done; }
    qint64 Received() const { return m_Received; }
    double Seconds() const { return m_Seconds; }

private:
    void Run()
    {
        const int peer = ::accept(m_Listen, nullptr, nullptr);
        if (peer < 0) {
            m_Done = true;
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        std::vector<char> buffer(256 * 1024);
        qint64 received = 0;
        while (received < m_Expected) {
            const ssize_t n = ::read(peer, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            received += n;
        }
        m_Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m_Received = received;
        ::close(peer);
        m_Done = true;
    }

    qint64 m_Expected;
    int m_Listen = -1;
    quint16 m_Port = 0;
    std::thread m_Thread;
    std::atomic<bool> m_Done{false};
    std::atomic<qint64> m_Received{0};
    double m_Seconds = 0;
};

// Seconds for the panel link to send the file; negative on a failure.
double ThroughPanelLink(const QString& path)
{
    Receiver receiver(PackageBytes);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, receiver.Port());
    if (!socket.waitForConnected(5000))
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    PanelLink link;
    link.SetDevice(&socket);
    bool failed = false;
    QObject::connect(&link, &PanelLink::sendFailed, [&failed] { failed = true; });
    if (!link.SendData(&file, file.size()))
        return -1;
    // the application's own loop, as the dialog runs it (a test's wait
    // would sleep between its rounds)
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (receiver.Done() || failed)
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    if (failed || receiver.Received() != PackageBytes)
        return -1;
    return receiver.Seconds();
}

// Seconds for socat to copy the file; negative on a failure.
double ThroughSocat(const QString& path)
{
    Receiver receiver(PackageBytes);
    QProcess socat;
    socat.start(QStringLiteral("socat"), {QStringLiteral("-u"), QStringLiteral("OPEN:") + path,
                                          QStringLiteral("TCP:127.0.0.1:%1").arg(receiver.Port())});
    if (!socat.waitForFinished(120000) || socat.exitCode() != 0)
        return -1;
    // the count of bytes received tells whether the wait saw the end
    static_cast<void>(QTest::qWaitFor([&] { return receiver.Done(); }, 10000));
    if (receiver.Received() != PackageBytes)
        return -1;
    return receiver.Seconds();
}

double MegabytesPerSecond(double seconds)
{
    return seconds > 0 ? PackageBytes / 1e6 / seconds : 0;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);

    // a package does not compress any further
    const QString path = app.Path(QStringLiteral("Q07000PLZ112"));
    {
        QByteArray bytes(PackageBytes, Qt::Uninitialized);
        QRandomGenerator(26).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::printf("cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    double link = -1;
    double socat = -1;
    // alternating, the best of each
    for (int round = 0; round < Rounds; ++round) {
        const double l = ThroughPanelLink(path);
        const double s = ThroughSocat(path);
        if (l > 0 && (link < 0 || l < link))
            link = l;
        if (s > 0 && (socat < 0 || s < socat))
            socat = s;
    }
    std::printf("%-12s %10s %10s\n", "sender", "seconds", "MB/s");
    if (link > 0)
        std::printf("%-12s %10.3f %10.1f\n", "PanelLink", link, MegabytesPerSecond(link));
    else
        std::printf("%-12s failed\n", "PanelLink");
    if (socat > 0)
        std::printf("%-12s %10.3f %10.1f\n", "socat", socat, MegabytesPerSecond(socat));
    else
        std::printf("%-12s failed (is socat installed?)\n", "socat");
    if (link > 0 && socat > 0)
        std::printf("PanelLink / socat throughput: %.2f\n", socat / link);
    std::printf("50 MB over loopback TCP, best of %d rounds each, timed by the receiving socket\n", Rounds);
    return 0;
}

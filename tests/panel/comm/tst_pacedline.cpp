// The paced line the serial tests run on. Its relay stands for the wires
// and takes a real-time priority, so it must sleep whenever it has nothing
// it can hand on: also while the end it hands bytes to takes none (a panel
// stopped in the middle of a download). Spinning there, it held a core for
// as long as the reader was stopped and kept the real-time controllers and
// relays of the tests beside it from running, past their drivers'
// time-outs.
#include "PacedLine.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace PacedLineTest {

qint64 ProcessCpuMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

int OpenEnd(const QString& name)
{
    return ::open(name.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

// Writes the pattern on from `at` until the line has taken nothing more
// for quietMs: every buffer up to the end that does not read is full.
// False when it still took bytes after timeoutMs.
bool WriteUntilFull(int fd, const QByteArray& pattern, int& at, int quietMs, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    while (clock.elapsed() < timeoutMs) {
        const ssize_t n = ::write(fd, pattern.constData() + at, size_t(pattern.size() - at));
        if (n > 0) {
            at += n;
            quiet.restart();
        } else if (n < 0 && errno != EAGAIN) {
            return false;
        } else if (quiet.elapsed() >= quietMs) {
            return true;
        } else {
            QThread::msleep(5);
        }
    }
    return false;
}

// Reads from `in` until `expected` came whole, writing the rest of it to
// `out` as the line takes it; what came.
QByteArray ReadAll(int in, int out, const QByteArray& expected, int at, int timeoutMs)
{
    QByteArray came;
    char chunk[4096];
    QElapsedTimer clock;
    clock.start();
    while (came.size() < expected.size() && clock.elapsed() < timeoutMs) {
        if (at < expected.size()) {
            const ssize_t n = ::write(out, expected.constData() + at, size_t(expected.size() - at));
            if (n > 0)
                at += n;
        }
        const ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n > 0)
            came.append(chunk, int(n));
        else
            QThread::msleep(2);
    }
    return came;
}

} // namespace PacedLineTest

class TestPacedLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A way of the line whose receiving end is not read: once every buffer
    // on it is full the relay uses next to no processor time, and when the
    // end is read again every byte comes, in order.
    void aReceiverThatDoesNotReadLeavesTheRelayAsleep_data()
    {
        QTest::addColumn<bool>("toFar");
        QTest::newRow("the far end does not read") << true;
        QTest::newRow("the near end does not read") << false;
    }
    void aReceiverThatDoesNotReadLeavesTheRelayAsleep()
    {
        QFETCH(bool, toFar);
        // a UART's and its driver's buffers, as the download tests give it
        PacedLine line(921600, 4096);
        QVERIFY(line.Start());
        const int nearEnd = PacedLineTest::OpenEnd(line.NearEnd());
        const int farEnd = PacedLineTest::OpenEnd(line.FarEnd());
        const auto closeEnds = qScopeGuard([&] {
            ::close(nearEnd);
            ::close(farEnd);
        });
        QVERIFY(nearEnd >= 0 && farEnd >= 0);
        const int writer = toFar ? nearEnd : farEnd;
        const int reader = toFar ? farEnd : nearEnd;
        // more than the line's and the terminals' buffers hold together
        QByteArray pattern(128 * 1024, Qt::Uninitialized);
        for (int i = 0; i < pattern.size(); ++i)
            pattern[i] = char(i * 7 + i / 251);
        int written = 0;
        QVERIFY(PacedLineTest::WriteUntilFull(writer, pattern, written, 500, 30000));
        QVERIFY2(written < pattern.size(), "the line took every byte without a reader");

        // Nothing else of this process runs meanwhile: its processor time
        // is the relay's.
        const qint64 cpuBefore = PacedLineTest::ProcessCpuMs();
        QElapsedTimer clock;
        clock.start();
        QThread::msleep(1000);
        const qint64 cpuMs = PacedLineTest::ProcessCpuMs() - cpuBefore;
        QVERIFY2(cpuMs * 10 < clock.elapsed(),
                 qPrintable(QStringLiteral("the relay ran %1 ms of %2 ms with nothing it could hand on")
                                .arg(cpuMs).arg(clock.elapsed())));

        const QByteArray came = PacedLineTest::ReadAll(reader, writer, pattern, written, 60000);
        QCOMPARE(came.size(), pattern.size());
        QVERIFY(came == pattern);
    }
};

QTEST_MAIN(TestPacedLine)
#include "tst_pacedline.moc"

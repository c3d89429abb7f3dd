// The command channel of the libmodbus peer the panel's tests drive: an
// answer that comes after its command was given up (the peer held by the
// machine past the wait) must not be read as the answer of the next command,
// which would shift every later answer by one. A stopped peer outlives its
// test run's process group losing its last tie to the session.
#include "ModbusPeer.h"
#include "OwnProgram.h"
#include "PacedLine.h"
#include "PtyPair.h"
#include "../../support/TestChild.h"

#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <vector>
#include <unistd.h>

class TestModbusPeer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In each of the peer's command loops: a command sent while the peer is
    // stopped is given up; the peer, let go, answers it, then the next
    // command, which gets its own answer.
    void aLateAnswerIsNotTakenForTheNextCommand_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("givenUp");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("nextAnswer");
        QTest::newRow("tcp server") << "tcp-server" << "get hr 10 2" << "get hr 20 1" << "OK 333";
        QTest::newRow("rtu server") << "rtu-server" << "get hr 10 2" << "get hr 20 1" << "OK 333";
        QTest::newRow("rtu client") << "rtu-client" << "timeout 0" << "station 1" << "OK";
    }

    void aLateAnswerIsNotTakenForTheNextCommand()
    {
        QFETCH(QString, mode);
        QFETCH(QString, givenUp);
        QFETCH(QString, next);
        QFETCH(QString, nextAnswer);
        ModbusPeer peer;
        PtyPair line;
        if (mode == QLatin1String("tcp-server")) {
            QVERIFY2(peer.StartTcpServer(), qPrintable(peer.Log()));
        } else {
            QVERIFY(line.Start());
            QVERIFY2(peer.StartRtu(mode, line.First(), 9600, 1), qPrintable(peer.Log()));
        }
        if (mode != QLatin1String("rtu-client")) {
            QVERIFY(peer.Set(QStringLiteral("hr"), 10, {111, 222}));
            QVERIFY(peer.Set(QStringLiteral("hr"), 20, {333}));
        }

        QVERIFY(peer.Freeze(true));
        QCOMPARE(peer.Ask(givenUp, 300), std::optional<QString>());
        QVERIFY(peer.Freeze(false));
        QCOMPARE(peer.Command(next), nextAnswer);
        QCOMPARE(peer.Command(next), nextAnswer);
        QVERIFY2(peer.Log().contains(QStringLiteral("\"%1\"").arg(givenUp)), qPrintable(peer.Log()));
    }

    // A peer that ended answers nothing, and says so at once rather than
    // after the whole wait.
    void aPeerThatEndedAnswersNothing()
    {
        ModbusPeer peer;
        QVERIFY2(peer.StartTcpServer(), qPrintable(peer.Log()));
        peer.Stop();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(peer.Ask(QStringLiteral("requests")), std::optional<QString>());
        QVERIFY(clock.elapsed() < 1000);
    }

    // A run started in the background whose shell has gone leaves its
    // process group orphaned; when a member of it is stopped then, the
    // kernel hangs the whole group up (SIGHUP, then SIGCONT). A frozen peer
    // must neither end nor be let go by that: the child below leads a group
    // whose one tie to the session it cuts while its holder's peer is frozen.
    void aFrozenPeerOutlivesItsGroupBeingOrphaned()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString result = dir.filePath(QStringLiteral("result"));
        QProcess link;
        link.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        OwnProgram::Start(link, QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--child"), QStringLiteral("PeerHolderInAGroupOfItsOwn"), result});
        QVERIFY(link.waitForFinished(30000));
        QCOMPARE(link.exitCode(), 0);
        QFile answer(result);
        QTRY_VERIFY_WITH_TIMEOUT(answer.exists(), 30000);
        QVERIFY(answer.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(answer.readAll()).trimmed(), QStringLiteral("stopped; after the thaw: OK 7"));
    }
    // The name of a line's end that went reaches no other line: the system
    // gives a terminal's number to the next one asked for, and a program
    // that opens the old name (a panel takes its port up again by name
    // after a hang-up, until it is stopped) would write into another test's
    // line run beside it.
    void aLineThatWentNamesNoOtherLine_data()
    {
        QTest::addColumn<bool>("paced");
        QTest::newRow("socat pair") << false;
        QTest::newRow("paced line") << true;
    }
    void aLineThatWentNamesNoOtherLine()
    {
        QFETCH(bool, paced);
        // a line's two ends, once started
        struct Line
        {
            std::unique_ptr<PtyPair> pair;
            std::unique_ptr<PacedLine> line;
            QString ends[2];
        };
        const auto start = [paced](Line& made) {
            if (paced) {
                made.line = std::make_unique<PacedLine>(115200);
                if (!made.line->Start())
                    return false;
                made.ends[0] = made.line->NearEnd();
                made.ends[1] = made.line->FarEnd();
            } else {
                made.pair = std::make_unique<PtyPair>();
                if (!made.pair->Start())
                    return false;
                made.ends[0] = made.pair->First();
                made.ends[1] = made.pair->Second();
            }
            return true;
        };
        Line gone;
        QVERIFY(start(gone));
        const QString oldName = gone.ends[0];
        const QString oldTerminal = QFileInfo(oldName).canonicalFilePath();
        gone.pair.reset();
        gone.line.reset();
        // lines started, and kept, until one has the terminal the gone line
        // had: the system gives the lowest number free
        std::vector<Line> lines(40);
        Line* next = nullptr;
        int endOfIt = -1;
        for (Line& line : lines) {
            QVERIFY(start(line));
            for (int end : {0, 1}) {
                if (QFileInfo(line.ends[end]).canonicalFilePath() == oldTerminal)
                    endOfIt = end;
            }
            if (endOfIt >= 0) {
                next = &line;
                break;
            }
        }
        if (!next)
            QSKIP("the system gave the gone line's terminal to no new line");
        PtyPeer farEnd(next->ends[1 - endOfIt]);
        QVERIFY(farEnd.IsOpen());
        const int stale = ::open(QFile::encodeName(oldName).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (stale < 0) {
            // the name went with its line
            QCOMPARE(errno, ENOENT);
            return;
        }
        const QByteArray written("\x01\x03\x00\x64\x00\x06", 6);
        QCOMPARE(::write(stale, written.constData(), size_t(written.size())), ssize_t(written.size()));
        ::close(stale);
        QVERIFY2(farEnd.Read(paced ? 500 : 300).isEmpty(), "the gone line's name reached the new line");
    }
};

namespace {
// The group's leader and its one tie to the session: it forks the peer's
// holder into its group and ends once the holder's peer is frozen. The
// holder waits for that end, lets its peer go and writes what the peer's
// process was and answers into the file named by the argument.
int PeerHolderInAGroupOfItsOwn(int argc, char* argv[])
{
    if (argc != 2 || ::setpgid(0, 0) != 0)
        return 3;
    int frozen[2];
    if (::pipe(frozen) != 0)
        return 3;
    const pid_t leader = ::getpid();
    const pid_t holder = ::fork();
    if (holder < 0)
        return 3;
    if (holder > 0) {
        ::close(frozen[1]);
        char byte = 0;
        return ::read(frozen[0], &byte, 1) == 1 ? 0 : 4;
    }
    ::close(frozen[0]);
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const QString path = QFile::decodeName(argv[1]);
    QString said;
    {
        ModbusPeer peer;
        if (!peer.StartTcpServer() || !peer.Set(QStringLiteral("hr"), 0, {7}) || !peer.Freeze(true))
            ::_exit(5);
        const QString stat = QStringLiteral("/proc/%1/stat").arg(peer.ProcessId());
        if (::write(frozen[1], "x", 1) != 1)
            ::_exit(5);
        ::close(frozen[1]);
        // the leader's end cuts the group's tie; the kernel acts on it
        // before the holder is handed to its new parent
        QElapsedTimer clock;
        clock.start();
        while (::getppid() == leader && clock.elapsed() < 20000)
            QThread::msleep(10);
        QFile state(stat);
        const QByteArray line = state.open(QIODevice::ReadOnly) ? state.readAll() : QByteArray();
        const QByteArray code = line.mid(line.lastIndexOf(')') + 2, 1);
        said = code == "T" ? QStringLiteral("stopped") : QStringLiteral("state %1").arg(QString::fromLatin1(code));
        said += QStringLiteral("; after the thaw: ");
        if (peer.Freeze(false))
            said += peer.Ask(QStringLiteral("get hr 0 1"), 5000).value_or(QStringLiteral("no answer"));
    }
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(said.toUtf8());
        out.commit();
    }
    ::_exit(0);
}
} // namespace

QN_TEST_CHILD(PeerHolderInAGroupOfItsOwn)

QTEST_MAIN(TestModbusPeer)
#include "tst_modbuspeer.moc"

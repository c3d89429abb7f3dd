// The command channel of the libmodbus peer the panel's tests drive: an
// answer that comes after its command was given up (the peer held by the
// machine past the wait) must not be read as the answer of the next command,
// which would shift every later answer by one.
#include "ModbusPeer.h"
#include "PtyPair.h"

#include <QtTest>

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
};

QTEST_MAIN(TestModbusPeer)
#include "tst_modbuspeer.moc"

// A duty of the main loop on the 5 ms tick: it runs on the first tick at or
// after its time, keeps its rate when the ticks come early or late within
// a period, and after a long pause runs once and starts its period again
// instead of catching up in a burst; stopped, it does not run.
#include "LoopDuty.h"

#include <QtTest>

class TestLoopDuty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnTheFirstTickAtOrAfterItsTime_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QList<int>>("ticks");   // the times of the ticks, in ms
        QTest::addColumn<QList<int>>("runs");    // the ticks it ran on
        QTest::newRow("every fourth tick") << 20 << QList<int>{5, 10, 15, 20, 25, 30, 35, 40, 45}
                                           << QList<int>{20, 40};
        QTest::newRow("ticks a little late") << 20 << QList<int>{6, 11, 16, 21, 26, 31, 36, 41, 46}
                                             << QList<int>{21, 41};
        QTest::newRow("ticks early and late keep the rate")
            << 20 << QList<int>{4, 11, 14, 19, 26, 29, 34, 39, 41, 44, 49, 54, 59, 61}
            << QList<int>{26, 41, 61};
        QTest::newRow("a long pause runs once, then a period on")
            << 20 << QList<int>{5, 10, 90, 95, 100, 105, 110, 115}
            << QList<int>{90, 110};
        QTest::newRow("nothing before the first period") << 100 << QList<int>{5, 50, 95, 99}
                                                         << QList<int>{};
        QTest::newRow("a tick on the time") << 100 << QList<int>{100, 200, 205}
                                            << QList<int>{100, 200};
    }

    void runsOnTheFirstTickAtOrAfterItsTime()
    {
        QFETCH(int, period);
        QFETCH(QList<int>, ticks);
        QFETCH(QList<int>, runs);
        LoopDuty duty(period);
        duty.Start(0);
        QList<int> ran;
        for (int tick : ticks) {
            if (duty.Due(tick))
                ran << tick;
        }
        QCOMPARE(ran, runs);
    }

    void aStoppedDutyDoesNotRun()
    {
        LoopDuty duty(20);
        QVERIFY(!duty.IsOn());
        QVERIFY(!duty.Due(1000));
        duty.Start(1000);
        QVERIFY(duty.IsOn());
        QVERIFY(!duty.Due(1015));
        QVERIFY(duty.Due(1020));
        duty.Stop();
        QVERIFY(!duty.IsOn());
        QVERIFY(!duty.Due(1040));
    }
};

QTEST_MAIN(TestLoopDuty)
#include "tst_loopduty.moc"

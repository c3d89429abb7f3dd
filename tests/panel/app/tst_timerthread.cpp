// The timer-task scheduler: which task runs on which 100 ms tick, in which
// order, at the 120-hour wrap, after steps missed, in a thread of its own and
// at the clock's pace beside a task slower than a step.
#include "TimerThread.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

class TestTimerThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tasksRunWhenTheirPeriodHasPassed_data()
    {
        QTest::addColumn<quint32>("period");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("runs");
        QTest::newRow("100 ms: every tick") << 100u << 10 << 10;
        QTest::newRow("1000 ms: every tenth tick") << 1000u << 25 << 2;
        QTest::newRow("250 ms runs as 200 ms") << 250u << 10 << 5;
        QTest::newRow("below 100 ms: every tick") << 50u << 7 << 7;
        QTest::newRow("0: every tick") << 0u << 3 << 3;
    }

    void tasksRunWhenTheirPeriodHasPassed()
    {
        QFETCH(quint32, period);
        QFETCH(int, ticks);
        QFETCH(int, runs);
        TimerThread tasks;
        int count = 0;
        tasks.AddTask(period, [&count] { ++count; });
        for (int i = 0; i < ticks; ++i)
            tasks.RunSteps(1);
        QCOMPARE(count, runs);
    }

    void tasksOfOneTickRunInTheirOrder()
    {
        TimerThread tasks;
        QStringList order;
        tasks.AddTask(1000, [&order] { order << QStringLiteral("1000"); });
        tasks.AddTask(100, [&order] { order << QStringLiteral("100"); });
        for (int i = 0; i < 10; ++i)
            tasks.RunSteps(1);
        QCOMPARE(order.size(), 11);
        QCOMPARE(order.mid(9), QStringList({"1000", "100"}));
    }

    void theCountStartsAgainAfter120Hours()
    {
        TimerThread tasks;
        int slow = 0;
        tasks.AddTask(700, [&slow] { ++slow; });
        const int ticksTo120Hours = int(TimerThread::WrapMs / TimerThread::StepMs);
        for (int i = 0; i < ticksTo120Hours; ++i)
            tasks.RunSteps(1);
        QCOMPARE(tasks.Elapsed(), TimerThread::WrapMs);
        const int before = slow;
        tasks.RunSteps(1);
        // the wrap to 0 runs every task
        QCOMPARE(tasks.Elapsed(), 0u);
        QCOMPARE(slow, before + 1);
    }

    void stepsMissedRunATaskOnce_data()
    {
        QTest::addColumn<quint32>("period");
        QTest::addColumn<quint32>("steps");
        QTest::addColumn<int>("runs");
        QTest::addColumn<quint32>("periods");   // told to a counted task
        QTest::newRow("100 ms over 3 steps: once") << 100u << 3u << 1 << 3u;
        QTest::newRow("1000 ms over 9 steps: not yet") << 1000u << 9u << 0 << 0u;
        QTest::newRow("1000 ms over 25 steps: once") << 1000u << 25u << 1 << 2u;
        QTest::newRow("every tick over 4 steps: once") << 0u << 4u << 1 << 4u;
    }

    // A tick that covers several steps runs a task once, however many of its
    // periods passed (a counted task is told how many); the grid has moved on
    // by all of them.
    void stepsMissedRunATaskOnce()
    {
        QFETCH(quint32, period);
        QFETCH(quint32, steps);
        QFETCH(int, runs);
        QFETCH(quint32, periods);
        TimerThread tasks;
        int count = 0;
        int countedRuns = 0;
        quint32 told = 0;
        tasks.AddTask(period, [&count] { ++count; });
        tasks.AddCountedTask(period, [&](quint32 passed) {
            ++countedRuns;
            told += passed;
        });
        tasks.RunSteps(steps);
        QCOMPARE(count, runs);
        QCOMPARE(countedRuns, runs);
        QCOMPARE(told, periods);
        QCOMPARE(tasks.Elapsed(), steps * TimerThread::StepMs);
    }

    // A task that takes longer than a step (a history write to a slow flash)
    // must not stretch the others' periods: a once-a-second task beside one
    // that takes half a second still runs once a second of the clock (a grid
    // of ticks counted would put its fifth run at 6.6 s).
    void aSlowTaskLeavesThePaceToTheClock()
    {
        auto* tasks = new TimerThread;
        QThread thread;
        QElapsedTimer clock;
        QAtomicInteger<qint64> fifthAtMs(-1);
        QAtomicInt runs(0);
        tasks->AddTask(1000, [&] {
            if (runs.fetchAndAddRelaxed(1) + 1 == 5)
                fifthAtMs.storeRelaxed(clock.elapsed());
        });
        tasks->AddTask(1000, [] { QThread::msleep(500); });
        tasks->moveToThread(&thread);
        connect(&thread, &QThread::started, tasks, &TimerThread::slotCreateTimer);
        connect(&thread, &QThread::finished, tasks, &QObject::deleteLater);
        clock.start();
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(fifthAtMs.loadRelaxed() >= 0, 30000);
        thread.quit();
        QVERIFY(thread.wait(5000));
        const qint64 at = fifthAtMs.loadRelaxed();
        QVERIFY2(at >= 4900 && at < 5800, qPrintable(QStringLiteral("fifth run at %1 ms").arg(at)));
    }

    void tasksRunInTheTaskThread()
    {
        auto* tasks = new TimerThread;
        QThread thread;
        QAtomicPointer<QThread> ranIn;
        tasks->AddTask(100, [&ranIn] { ranIn.storeRelaxed(QThread::currentThread()); });
        tasks->moveToThread(&thread);
        connect(&thread, &QThread::started, tasks, &TimerThread::slotCreateTimer);
        connect(&thread, &QThread::finished, tasks, &QObject::deleteLater);
        thread.start();
        QTRY_VERIFY(ranIn.loadRelaxed() != nullptr);
        QCOMPARE(ranIn.loadRelaxed(), &thread);
        thread.quit();
        QVERIFY(thread.wait(2000));
    }
};

QTEST_GUILESS_MAIN(TestTimerThread)
#include "tst_timerthread.moc"

// The timer-task scheduler: which task runs on which 100 ms tick, in which
// order, at the 120-hour wrap, and in a thread of its own.
#include "TimerThread.h"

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
            tasks.slotTimeout();
        QCOMPARE(count, runs);
    }

    void tasksOfOneTickRunInTheirOrder()
    {
        TimerThread tasks;
        QStringList order;
        tasks.AddTask(1000, [&order] { order << QStringLiteral("1000"); });
        tasks.AddTask(100, [&order] { order << QStringLiteral("100"); });
        for (int i = 0; i < 10; ++i)
            tasks.slotTimeout();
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
            tasks.slotTimeout();
        QCOMPARE(tasks.Elapsed(), TimerThread::WrapMs);
        const int before = slow;
        tasks.slotTimeout();
        // the wrap to 0 runs every task
        QCOMPARE(tasks.Elapsed(), 0u);
        QCOMPARE(slow, before + 1);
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

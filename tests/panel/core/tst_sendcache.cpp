// Write queues: send-code routing, the HMI limit with its logged drops, the
// macro queue's single entry per index and its waiting writer, the pairing
// of index and value across a drop, PLC writes reaching the queues through
// the runtime's register services, and producers and consumers on several
// threads losing nothing unreported.
#include "DataAccess.h"
#include "RegisterMemory.h"
#include "RuntimeRegisterServices.h"
#include "SendCache.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {

// Collects the runtime log's reports of dropped HMI writes while alive.
class DropLog
{
public:
    // Only one instance may be alive at a time, because Handler finds it through a single static
    // pointer and the destructor sets that pointer to null.
    DropLog()
    {
        // Set before the handler goes in, since Handler discards a report when it finds no current
        // instance.
        s_Current = this;
        m_Previous = qInstallMessageHandler(&DropLog::Handler);
    }
    ~DropLog()
    {
        // The earlier handler comes back before the pointer is cleared, so messages logged from
        // here on take their usual way instead of reaching Handler without an instance.
        qInstallMessageHandler(m_Previous);
        s_Current = nullptr;
    }

    // (channel, index, value) of every reported drop, in report order.
    QList<QVector<int>> Drops()
    {
        // Reports are appended on whichever thread made the write, so the list is copied under the
        // lock.
        QMutexLocker locker(&m_Lock);
        return m_Drops;
    }

private:
    // Static because Qt takes a plain function pointer. Matching drop warnings are recorded and go
    // no further; other messages pass to the handler that was installed before.
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Compiled once and shared by all calls. The text "Write queue of channel 0 full: write of
        // map entry 1 (value 101) dropped" is recorded as {0, 1, 101}.
        static const QRegularExpression pattern(
            QStringLiteral("^Write queue of channel (\\d) full: write of map entry (\\d+) \\(value (\\d+)\\) dropped$"));
        const QRegularExpressionMatch match = pattern.match(text);
        if (type != QtWarningMsg || !match.hasMatch() || !s_Current) {
            if (s_Current && s_Current->m_Previous)
                s_Current->m_Previous(type, context, text);
            return;
        }
        QMutexLocker locker(&s_Current->m_Lock);
        s_Current->m_Drops.append({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()});
    }

    static DropLog* s_Current;
    QtMessageHandler m_Previous = nullptr;
    QMutex m_Lock;
    QList<QVector<int>> m_Drops;
};

DropLog* DropLog::s_Current = nullptr;

struct Taken
{
    quint16 index;
    quint16 value;
};

// Takes every entry of a queue as the polling thread does: the index, then
// at once its value.
QList<Taken> Drain(SendCache& cache, quint8 channel, bool macro)
{
    // The HMI and macro take methods have the same signatures, so member pointers let one loop
    // serve both queues. Index and value must come from the same pair.
    const auto takeIndex = macro ? &SendCache::GetMacroSendData : &SendCache::GetSendData;
    const auto takeValue = macro ? &SendCache::GetMacroData : &SendCache::GetData;
    QList<Taken> taken;
    quint16 index = 0;
    quint16 value = 0;
    while ((cache.*takeIndex)(channel, index)) {
        // An index without a value ends the drain and is not recorded, so the caller's size check
        // fails instead of comparing a stale value.
        if (!(cache.*takeValue)(channel, value))
            break;
        taken.append({index, value});
    }
    return taken;
}

QList<Taken> DrainHmi(SendCache& cache, quint8 channel)
{
    return Drain(cache, channel, false);
}

QList<Taken> DrainMacro(SendCache& cache, quint8 channel)
{
    return Drain(cache, channel, true);
}

} // namespace

// QtTest runs each private slot as a test and feeds routing from the rows of routing_data. The
// tests build their own SendCache, except plcWritesReachTheQueues, which works on the global
// g_SendCache.
class TestSendCache : public QObject
{
    Q_OBJECT

private slots:
    void routing_data();
    void routing();
    void hmiLimitDropsOldestAndReportsIt();
    void droppedIndexesWaitForThePollingThread();
    void hmiKeepsRepeatedIndexes();
    void macroKeepsFirstValueOfAnIndex();
    void takeOperations();
    void valueStaysWithItsIndexAcrossADrop();
    void pickedWritesAreTakenOut();
    void macroWriterWaitsForRoom();
    void plcWritesReachTheQueues();
    void concurrentHmiLosesNothingUnreported();
    void concurrentMacroLosesNothing();
};

// The rows show the layout of a send code: the top bit means never sent, the next two bits are the
// channel, the low 13 bits the index. 0x2005 has only bit 13 set above the index, which gives
// channel 1, index 5; 0x7FFF gives channel 3, index 8191.
void TestSendCache::routing_data()
{
    QTest::addColumn<quint16>("code");
    QTest::addColumn<bool>("macro");
    QTest::addColumn<int>("channel");   // -1: nothing queued anywhere
    QTest::addColumn<int>("index");

    // Without its top bit this code would be channel 0, index 5, so the row fails if the flag is
    // ignored.
    QTest::newRow("never sent") << quint16(0x8005) << false << -1 << 0;
    QTest::newRow("never sent, macro") << quint16(0x8005) << true << -1 << 0;
    QTest::newRow("all bits") << quint16(0xFFFF) << false << -1 << 0;
    QTest::newRow("COM2 index 5") << quint16(0x2005) << false << 1 << 5;
    QTest::newRow("COM2 index 5, macro") << quint16(0x2005) << true << 1 << 5;
    QTest::newRow("COM1 index 0") << quint16(0x0000) << false << 0 << 0;
    QTest::newRow("Ethernet index 300") << quint16(0x4000 | 300) << true << 2 << 300;
    QTest::newRow("fourth slot, last index") << quint16(0x7FFF) << false << 3 << 0x1FFF;
}

void TestSendCache::routing()
{
    QFETCH(quint16, code);
    QFETCH(bool, macro);
    QFETCH(int, channel);
    QFETCH(int, index);

    SendCache cache;
    cache.SetSendData(code, 0xBEEF, macro);
    for (quint8 c = 0; c < SendCache::ChannelCount; ++c) {
        // The comparison is made as int, so -1 matches no channel and all eight queues are
        // expected to be empty.
        const bool here = c == channel;
        const QList<quint16> expected = here ? QList<quint16>{quint16(index)} : QList<quint16>{};
        QCOMPARE(cache.GetQueue(c), macro ? QList<quint16>{} : expected);
        QCOMPARE(cache.GetMacroQueue(c), macro ? expected : QList<quint16>{});
        QCOMPARE(cache.SendEmpty(c), !(here && !macro));
        QCOMPARE(cache.MacroSendEmpty(c), !(here && macro));
    }
    if (channel >= 0) {
        const QList<Taken> taken = macro ? DrainMacro(cache, quint8(channel)) : DrainHmi(cache, quint8(channel));
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken[0].value, quint16(0xBEEF));
    }
}

// Codes 1 to 32 have their top three bits clear, so each is its own index on channel 0. The queue
// holds 31 entries, so the 32nd write pushes out index 1 with value 101.
void TestSendCache::hmiLimitDropsOldestAndReportsIt()
{
    SendCache cache;
    DropLog log;
    for (quint16 i = 1; i <= 32; ++i)
        cache.SetSendData(i, quint16(100 + i), false);

    QList<quint16> expected;
    for (quint16 i = 2; i <= 32; ++i)
        expected << i;
    QCOMPARE(cache.GetQueue(0), expected);
    QCOMPARE(log.Drops(), (QList<QVector<int>>{{0, 1, 101}}));

    const QList<Taken> taken = DrainHmi(cache, 0);
    QCOMPARE(taken.size(), 31);
    for (const Taken& t : taken)
        QCOMPARE(t.value, quint16(100 + t.index));
    // Writes to another channel are not affected by channel 0 being full.
    QVERIFY(cache.SendEmpty(1));
}

// The polling thread hears of every index pushed out of a full HMI queue,
// each once however often it was dropped, the one dropped last at the end,
// and of nothing twice.
void TestSendCache::droppedIndexesWaitForThePollingThread()
{
    SendCache cache;
    DropLog log;
    QVERIFY(cache.TakeDropped(1).isEmpty());
    for (quint16 index : {5, 6, 5})
        cache.SetSendData(quint16(0x2000 | index), index, false);
    // Three entries are queued already, so these writes fill the queue exactly to its limit and
    // nothing may be dropped yet.
    for (int i = 0; i < SendCache::HmiLimit - 3; ++i)
        cache.SetSendData(0x2009, 9, false);
    QVERIFY(cache.TakeDropped(1).isEmpty());

    for (int i = 0; i < 3; ++i)
        cache.SetSendData(0x2009, 9, false);
    QCOMPARE(log.Drops().size(), 3);
    // The three extra writes push out 5, 6 and 5 in turn. The second drop of 5 moves it behind 6,
    // which leaves {6, 5}, while the log still counts three drops.
    QCOMPARE(cache.TakeDropped(1), (QList<quint16>{6, 5}));
    QVERIFY(cache.TakeDropped(1).isEmpty());
    QVERIFY(cache.TakeDropped(0).isEmpty());
    QVERIFY(cache.TakeDropped(4).isEmpty());
    // The queue itself holds what was not dropped.
    QCOMPARE(cache.GetQueue(1), QVector<quint16>(SendCache::HmiLimit, 9).toList());
}

// HMI writes are not merged, not even when index and value are both the same: writes of 1, 2 and 2
// come out as three entries in that order.
void TestSendCache::hmiKeepsRepeatedIndexes()
{
    SendCache cache;
    cache.SetSendData(0x2009, 1, false);
    cache.SetSendData(0x2009, 2, false);
    cache.SetSendData(0x2009, 2, false);
    const QList<Taken> taken = DrainHmi(cache, 1);
    QCOMPARE(taken.size(), 3);
    QCOMPARE(taken[0].value, quint16(1));
    QCOMPARE(taken[1].value, quint16(2));
    QCOMPARE(taken[2].value, quint16(2));
}

// While index 7 is queued, the later write of 20 to it is ignored, so 10 is what gets sent. This
// is the opposite of the HMI queue, which would keep both.
void TestSendCache::macroKeepsFirstValueOfAnIndex()
{
    SendCache cache;
    cache.SetSendData(0x4007, 10, true);
    cache.SetSendData(0x4007, 20, true);
    cache.SetSendData(0x4008, 30, true);
    // The HMI queue of the same channel is separate.
    cache.SetSendData(0x4007, 40, false);

    QCOMPARE(cache.GetMacroQueue(2), (QList<quint16>{7, 8}));
    const QList<Taken> taken = DrainMacro(cache, 2);
    QCOMPARE(taken.size(), 2);
    QCOMPARE(taken[0].index, quint16(7));
    QCOMPARE(taken[0].value, quint16(10));
    QCOMPARE(taken[1].value, quint16(30));
    QCOMPARE(DrainHmi(cache, 2).size(), 1);

    // Once taken, the index may be queued again.
    cache.SetSendData(0x4007, 50, true);
    QCOMPARE(cache.GetMacroQueue(2), QList<quint16>{7});
}

void TestSendCache::takeOperations()
{
    SendCache cache;
    // The filler value shows that a take which fails leaves its output argument untouched.
    quint16 index = 0xAAAA;
    quint16 value = 0xAAAA;
    QVERIFY(!cache.GetSendData(0, index));
    QVERIFY(!cache.GetData(0, value));
    QVERIFY(!cache.GetMacroSendData(0, index));
    QVERIFY(!cache.GetMacroData(0, value));
    QCOMPARE(index, quint16(0xAAAA));
    QCOMPARE(value, quint16(0xAAAA));

    cache.SetSendData(0x0003, 33, false);
    // No value without its index having been taken first.
    QVERIFY(!cache.GetData(0, value));
    // Channels above 3 do not exist.
    QVERIFY(!cache.GetSendData(4, index));
    QVERIFY(cache.GetQueue(4).isEmpty());
    QVERIFY(cache.SendEmpty(4));

    QVERIFY(cache.GetSendData(0, index));
    QCOMPARE(index, quint16(3));
    // The queue already counts as empty once the index is taken, although its value is still to be
    // fetched. SendEmpty therefore does not tell whether a value is pending.
    QVERIFY(cache.SendEmpty(0));
    QVERIFY(cache.GetData(0, value));
    QCOMPARE(value, quint16(33));
    // A value is handed out once; the next one needs another index to be taken first.
    QVERIFY(!cache.GetData(0, value));
}

void TestSendCache::valueStaysWithItsIndexAcrossADrop()
{
    SendCache cache;
    DropLog log;
    for (quint16 i = 1; i <= 31; ++i)
        cache.SetSendData(i, quint16(1000 + i), false);

    quint16 index = 0;
    QVERIFY(cache.GetSendData(0, index));
    QCOMPARE(index, quint16(1));
    // The queue is full again; the write drops entry 2, not the value of
    // entry 1 that is on its way.
    cache.SetSendData(40, 1040, false);
    // Taking entry 1 left 30 entries and the write of 40 made it 31, so it is this write that
    // pushes out entry 2.
    cache.SetSendData(41, 1041, false);
    quint16 value = 0;
    QVERIFY(cache.GetData(0, value));
    QCOMPARE(value, quint16(1001));
    QCOMPARE(log.Drops(), (QList<QVector<int>>{{0, 2, 1002}}));

    const QList<Taken> rest = DrainHmi(cache, 0);
    // Entries 3 to 31 are 29, and 40 and 41 make 31.
    QCOMPARE(rest.size(), 31);
    QCOMPARE(rest.first().index, quint16(3));
    for (const Taken& t : rest)
        QCOMPARE(t.value, quint16(1000 + t.index));
}

// The entries picked by index leave both queues of their channel, HMI
// entries first, each queue oldest first; the others keep their order, and
// other channels are left alone.
void TestSendCache::pickedWritesAreTakenOut()
{
    SendCache cache;
    cache.SetSendData(0x0001, 11, false);
    cache.SetSendData(0x0002, 12, false);
    cache.SetSendData(0x0001, 21, false);
    cache.SetSendData(0x0003, 13, true);
    cache.SetSendData(0x0001, 31, true);
    // Same index 1 but on channel 1, so the Take on channel 0 must not touch it.
    cache.SetSendData(0x2001, 14, false);
    QVERIFY(cache.Take(0, [](quint16) { return false; }).isEmpty());
    const QList<SendCache::TakenWrite> taken = cache.Take(0, [](quint16 index) { return index == 1; });
    QCOMPARE(taken.size(), 3);
    QCOMPARE(taken[0].value, quint16(11));
    QVERIFY(!taken[0].macro);
    QCOMPARE(taken[1].value, quint16(21));
    QCOMPARE(taken[2].value, quint16(31));
    QVERIFY(taken[2].macro);
    for (const SendCache::TakenWrite& t : taken)
        QCOMPARE(t.index, quint16(1));
    QCOMPARE(cache.GetQueue(0), QList<quint16>{2});
    QCOMPARE(cache.GetMacroQueue(0), QList<quint16>{3});
    QCOMPARE(cache.GetQueue(1), QList<quint16>{1});
    // The rest is taken in order, with its own values.
    quint16 index = 0, value = 0;
    // The index has to be taken before the value, and && keeps that order. Getting 12 here shows
    // that Take removed the values along with their indexes; otherwise a value of a removed entry
    // would come out.
    QVERIFY(cache.GetSendData(0, index) && cache.GetData(0, value));
    QCOMPARE(index, quint16(2));
    QCOMPARE(value, quint16(12));
    QVERIFY(cache.Take(4, [](quint16) { return true; }).isEmpty());
}

void TestSendCache::macroWriterWaitsForRoom()
{
    SendCache cache;
    for (quint16 i = 0; i < SendCache::MacroLimit; ++i)
        cache.SetSendData(quint16(0x6000 | i), i, true);
    QCOMPARE(cache.GetMacroQueue(3).size(), SendCache::MacroLimit);

    // An index already queued is ignored at once, even when the queue is full.
    cache.SetSendData(0x6000 | 5, 999, true);

    std::atomic<bool> done{false};
    std::unique_ptr<QThread> writer(QThread::create([&] {
        // Index 5000 is not queued yet, so this write needs a new entry and has to wait. It fits
        // in the 13 index bits and leaves the channel bits of 0x6000 alone.
        cache.SetSendData(0x6000 | 5000, 77, true);
        done = true;
    }));
    writer->start();
    // Gives the writer time to reach the full queue; if it did not wait there, done would be set
    // by now.
    QTest::qWait(300);
    QVERIFY(!done);
    QCOMPARE(cache.GetMacroQueue(3).size(), SendCache::MacroLimit);

    quint16 index = 0;
    quint16 value = 0;
    QVERIFY(cache.GetMacroSendData(3, index));
    QVERIFY(cache.GetMacroData(3, value));
    QCOMPARE(index, quint16(0));
    QTRY_VERIFY_WITH_TIMEOUT(done, 3000);
    // The thread uses cache and done by reference, so it must have ended before they go out of
    // scope.
    QVERIFY(writer->wait(3000));

    const QList<Taken> taken = DrainMacro(cache, 3);
    QCOMPARE(taken.size(), SendCache::MacroLimit);
    // Index 0 is gone, so index 5 stands at position 4. Its value is still 5, not the 999 written
    // while it was queued.
    QCOMPARE(taken[4].index, quint16(5));
    QCOMPARE(taken[4].value, quint16(5));
    QCOMPARE(taken.last().index, quint16(5000));
    QCOMPARE(taken.last().value, quint16(77));
}

void TestSendCache::plcWritesReachTheQueues()
{
    RuntimeRegisterServices::Install();
    AllocComWord(64);
    // The queues are global and may hold entries from before this test, which would spoil the
    // counts below.
    DrainHmi(g_SendCache, 1);
    DrainMacro(g_SendCache, 2);

    const quint16 plcWord = 1 << 7;
    const quint16 plcBit2 = (1 << 7) | 2;
    DataWrite<unsigned short>(3, 0x2005, plcWord, 42);
    DataWriteMacro<bool>(3, 0x4007, plcBit2, true);
    // The top bit of the send code is set, so this write must leave no entry in any queue; the
    // loop at the end checks that.
    DataWrite<unsigned short>(4, 0x8004, plcWord, 9);
    // Local words are never sent.
    DataWrite<unsigned short>(3, 0x2006, 0, 5);

    const QList<Taken> hmi = DrainHmi(g_SendCache, 1);
    QCOMPARE(hmi.size(), 1);
    QCOMPARE(hmi[0].index, quint16(5));
    QCOMPARE(hmi[0].value, quint16(42));
    const QList<Taken> macro = DrainMacro(g_SendCache, 2);
    QCOMPARE(macro.size(), 1);
    QCOMPARE(macro[0].index, quint16(7));
    // The macro bit write queues the whole word, not the bit alone. Word 3 held 42 from the first
    // write, and setting bit 2 adds 4, which gives 46.
    QCOMPARE(macro[0].value, quint16(42 | 4));
    for (quint8 c = 0; c < SendCache::ChannelCount; ++c) {
        QVERIFY(g_SendCache.SendEmpty(c));
        QVERIFY(g_SendCache.MacroSendEmpty(c));
    }
    RegisterServices::Install(nullptr);
}

void TestSendCache::concurrentHmiLosesNothingUnreported()
{
    SendCache cache;
    DropLog log;
    constexpr int Producers = 4;
    constexpr int PerProducer = 5000;
    // Every value is unique; its index and channel follow from it, so a
    // value separated from its index shows.
    const auto indexOf = [](int value) { return quint16(value % 8192); };
    const auto channelOf = [](int value) { return quint8(value % 2); };

    std::atomic<int> running{Producers};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int p = 0; p < Producers; ++p) {
        threads.emplace_back(QThread::create([&, p] {
            for (int i = 0; i < PerProducer; ++i) {
                const int value = p * PerProducer + i;
                cache.SetSendData(quint16((channelOf(value) << 13) | indexOf(value)), quint16(value), false);
            }
            --running;
        }));
    }
    QList<Taken> received[2];
    bool paired = true;
    std::unique_ptr<QThread> consumer(QThread::create([&] {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            // Read before the queues are polled: if the producers had ended by then, a pass that
            // finds nothing proves the queues are empty. Read afterwards, it could miss entries
            // written between the poll and the read.
            const bool finished = running == 0;
            bool any = false;
            for (quint8 c = 0; c < 2; ++c) {
                quint16 index = 0;
                quint16 value = 0;
                if (cache.GetSendData(c, index)) {
                    paired = paired && cache.GetData(c, value);
                    received[c].append({index, value});
                    any = true;
                }
            }
            if (finished && !any)
                break;
        }
    }));
    consumer->start();
    for (auto& t : threads)
        t->start();
    for (auto& t : threads)
        QVERIFY(t->wait(20000));
    QVERIFY(consumer->wait(25000));
    // paired and received are not atomic; they are read only after the consumer has been waited
    // for.
    QVERIFY(paired);

    QSet<int> seen;
    for (quint8 c = 0; c < 2; ++c) {
        for (const Taken& t : received[c]) {
            QCOMPARE(channelOf(t.value), c);
            QCOMPARE(t.index, indexOf(t.value));
            QVERIFY(!seen.contains(t.value));
            seen.insert(t.value);
        }
    }
    // A value may be received or reported as dropped, but not both, and each at most once.
    for (const QVector<int>& drop : log.Drops()) {
        QCOMPARE(drop[0], int(channelOf(drop[2])));
        QCOMPARE(drop[1], int(indexOf(drop[2])));
        QVERIFY(!seen.contains(drop[2]));
        seen.insert(drop[2]);
    }
    // With duplicates ruled out above, a full count means that each write was either received or
    // reported.
    QCOMPARE(seen.size(), Producers * PerProducer);
}

void TestSendCache::concurrentMacroLosesNothing()
{
    SendCache cache;
    constexpr int Producers = 4;
    constexpr int PerProducer = 600;   // more than one full queue in total
    std::atomic<int> running{Producers};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int p = 0; p < Producers; ++p) {
        threads.emplace_back(QThread::create([&, p] {
            for (int i = 0; i < PerProducer; ++i) {
                // Indexes run from 0 to 2399 without repeats, so the rule of one entry per index
                // never swallows a write here.
                const quint16 index = quint16(p * PerProducer + i);
                cache.SetSendData(quint16(0x4000 | index), quint16(index ^ 0x5A5A), true);
            }
            --running;
        }));
    }
    for (auto& t : threads)
        t->start();
    QList<Taken> received;
    bool paired = true;
    QDeadlineTimer deadline(20000);
    // Producers wait while the macro queue is full, so this thread has to take entries while they
    // run. Waiting for them first would block for good once the queue filled up.
    while (!deadline.hasExpired()) {
        const bool finished = running == 0;
        quint16 index = 0;
        quint16 value = 0;
        const bool any = cache.GetMacroSendData(2, index);
        if (any) {
            paired = paired && cache.GetMacroData(2, value);
            received.append({index, value});
        } else if (finished) {
            break;
        }
    }
    for (auto& t : threads)
        QVERIFY(t->wait(5000));
    QVERIFY(paired);
    QCOMPARE(received.size(), Producers * PerProducer);
    QSet<quint16> seen;
    for (const Taken& t : received) {
        QCOMPARE(t.value, quint16(t.index ^ 0x5A5A));
        seen.insert(t.index);
    }
    // The list and the set of distinct indexes both count 2400, so nothing was lost and nothing
    // came twice.
    QCOMPARE(seen.size(), Producers * PerProducer);
}

QTEST_GUILESS_MAIN(TestSendCache)
#include "tst_sendcache.moc"

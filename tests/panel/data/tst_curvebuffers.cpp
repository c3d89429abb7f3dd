// The curve and bar buffers the charts draw from: buffer records read from
// the parameter file's blocks (written field by field here), the 100 ms
// sampling pass with its period, trigger and clear bits on real local
// registers, the x of each axis pattern on a clock the test sets, the
// window a chart asks for, and the 1 s bar sampling.
#include "BarsBuff.h"
#include "DataAccess.h"
#include "GraphBuff.h"
#include "ImageDeliveries.h"
#include "ImageAnswers.h"
#include "PanelClock.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "SteadyClock.h"

#include <QtTest>

using namespace RegisterAttributes;

namespace {

// Local registers of the tests.
constexpr quint16 TriggerWord = 10;   // LW10.0
constexpr quint16 ClearWord = 11;     // LW11.0
constexpr quint16 FirstValue = 100;   // curve i reads LW100 + i
constexpr quint16 FirstX = 200;       // XY curve i takes x from LW200 + i

struct Triple
{
    quint16 attribute = 0;
    quint16 address = 0;
    quint16 sendCode = 0;
};

void Write(QDataStream& s, const Triple& t)
{
    s << qint16(t.attribute) << qint16(t.address) << qint16(t.sendCode);
}

Triple BitOf(quint16 word)
{
    return {BitType, word, 0};
}

Triple ValueOf(int curve, quint16 attribute = U16)
{
    return {attribute, quint16(FirstValue + curve), 0};
}

struct Buffer
{
    bool triggerAutoReset = false;
    bool clearAutoReset = false;
    int curves = 1;
    qint32 records = 100;
    bool triggerUsed = false;
    bool clearUsed = false;
    qint32 period = 1;
    qint8 pattern = 0;
    quint16 valueAttribute = U16;
    quint16 bitArea = 0;   // of the trigger and clear bits: 0 the panel's, or ImageAnswers::Plc
};

// Block F (real-time curves) or block G (XY trends) with the buffers given.
QByteArray RealTimeBlock(const QList<Buffer>& buffers)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint32(buffers.size());
        for (const Buffer& b : buffers) {
            s << b.triggerAutoReset << b.clearAutoReset << quint8(b.curves) << b.records << b.triggerUsed
              << b.clearUsed << b.period << b.pattern;
            for (int i = 0; i < b.curves; ++i)
                Write(s, ValueOf(i, b.valueAttribute));
            Write(s, {quint16(BitType | b.bitArea), TriggerWord, 0});
            Write(s, {quint16(BitType | b.bitArea), ClearWord, 0});
        }
    });
}

QByteArray XYBlock(const QList<Buffer>& buffers)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint32(buffers.size());
        for (const Buffer& b : buffers) {
            s << b.period << quint8(b.curves) << b.records << b.triggerUsed << b.clearUsed << b.triggerAutoReset
              << b.clearAutoReset;
            Write(s, BitOf(TriggerWord));
            Write(s, BitOf(ClearWord));
            for (int i = 0; i < b.curves; ++i) {
                Write(s, {U16, quint16(FirstX + i), 0});
                Write(s, ValueOf(i));
            }
        }
    });
}

bool Load(GraphBuff& buffers, const QByteArray& realTime, const QByteArray& xy = QByteArray())
{
    buffers.Clear();
    QDataStream first(realTime);
    PanelFormat::Pin(first);
    if (!buffers.Init(first, GraphBuff::RealTimeCurve))
        return false;
    if (xy.isEmpty())
        return true;
    QDataStream second(xy);
    PanelFormat::Pin(second);
    return buffers.Init(second, GraphBuff::XYTrend);
}

void SetWord(quint16 address, quint16 value)
{
    DataWrite<unsigned short>(address, 0, U16, value);
}

quint16 Word(quint16 address)
{
    return DataRead<unsigned short>(address, 0, U16);
}

void SetBit(quint16 word, bool on)
{
    DataWrite<bool>(word, 0, BitType, on);
}

// The steady clock of the tests, moved with the clock of the day unless a
// test sets that one on its own.
qint64 s_CurveSteadyMs = 0;

bool BitOn(quint16 word)
{
    return DataRead<bool>(word, 0, BitType);
}

struct Curve
{
    QVector<double> xs;
    QVector<double> ys;
};

Curve Whole(const GraphBuff& buffers, quint16 buffer, quint8 curve)
{
    Curve c;
    buffers.GetBuff(buffer, curve, c.xs, c.ys);
    return c;
}

// The passes on which the buffer took a sample, of `passes`.
QList<int> SamplingPasses(GraphBuff& buffers, int passes, const std::function<void(int)>& before = nullptr)
{
    QList<int> sampled;
    for (int pass = 1; pass <= passes; ++pass) {
        if (before)
            before(pass);
        if (buffers.Refresh())
            sampled << pass;
    }
    return sampled;
}

} // namespace

class TestCurveBuffers : public QObject
{
    Q_OBJECT

    QDateTime m_Now;

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        m_Now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
        PanelClock::SetSource([this] { return m_Now; });
        s_CurveSteadyMs = 0;
        SteadyClock::SetSource([] { return s_CurveSteadyMs; });
    }

    void cleanup()
    {
        PanelClock::SetSource(nullptr);
        SteadyClock::SetSource(nullptr);
    }

    void Pass(qint64 ms)
    {
        m_Now = m_Now.addMSecs(ms);
        s_CurveSteadyMs += ms;
    }

    void recordsAreReadFieldByField()
    {
        Buffer second;
        second.curves = 3;
        second.records = 7;
        second.pattern = 2;
        Buffer xy;
        xy.curves = 2;
        xy.records = 9;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({Buffer(), second}), XYBlock({xy})));
        QCOMPARE(buffers.BufferCount(), 3);
        QCOMPARE(buffers.GetDataNum(1), quint8(3));
        QCOMPARE(buffers.GetDataLen(1), 7);
        QCOMPARE(buffers.GetXAxisPattern(1), 2);
        // the XY trends follow the real-time curves, with the X-register pattern
        QCOMPARE(buffers.GetDataNum(2), quint8(2));
        QCOMPARE(buffers.GetXAxisPattern(2), 3);
        QCOMPARE(buffers.GetDataType(1), (QVector<unsigned short>{U16, U16, U16}));
        // a position that names no buffer
        QCOMPARE(buffers.GetDataNum(3), quint8(0));
        QCOMPARE(buffers.GetDataLen(3), 0);
        QCOMPARE(buffers.GetXAxisPattern(3), -1);
        QVERIFY(buffers.GetDataType(3).isEmpty());
        double first = -1, last = -1;
        QVERIFY(!buffers.GetXRange(0, first, last));
        QCOMPARE(first, -1.0);
        QCOMPARE(buffers.GetOldestX(0), 0.0);
        QCOMPARE(buffers.GetUpToDateX(0), 0.0);
    }

    void damagedBlocksAreRefused_data()
    {
        QTest::addColumn<QByteArray>("block");
        Buffer seven;
        seven.curves = 7;
        const QByteArray whole = RealTimeBlock({Buffer()});
        QTest::newRow("seven curves") << RealTimeBlock({seven});
        QTest::newRow("cut in its last triple") << whole.left(whole.size() - 2);
        QTest::newRow("a count beyond the file") << PanelFiles::Bytes([](QDataStream& s) { s << qint32(1000000); });
    }
    void damagedBlocksAreRefused()
    {
        QFETCH(QByteArray, block);
        GraphBuff buffers;
        QVERIFY(!Load(buffers, block));
        QCOMPARE(buffers.BufferCount(), 0);
    }

    // Sample numbers are shared by all curves of a sample and restart after
    // a clear; a full curve loses its oldest point before each sample.
    void sampleNumbersAndRecordCount()
    {
        Buffer b;
        b.curves = 2;
        b.records = 3;
        b.clearUsed = true;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        for (quint16 v = 1; v <= 5; ++v) {
            SetWord(FirstValue, v);
            SetWord(FirstValue + 1, quint16(10 * v));
            QVERIFY(buffers.Refresh());
        }
        QCOMPARE(Whole(buffers, 0, 0).xs, (QVector<double>{2, 3, 4}));
        QCOMPARE(Whole(buffers, 0, 0).ys, (QVector<double>{3, 4, 5}));
        QCOMPARE(Whole(buffers, 0, 1).ys, (QVector<double>{30, 40, 50}));
        QCOMPARE(Whole(buffers, 0, 1).xs, Whole(buffers, 0, 0).xs);

        SetBit(ClearWord, true);
        QVERIFY(buffers.Refresh());
        QVERIFY(Whole(buffers, 0, 0).xs.isEmpty());
        QVERIFY(Whole(buffers, 0, 1).xs.isEmpty());
        // the bit stays on: nothing to empty, no sample
        QVERIFY(!buffers.Refresh());
        QVERIFY(BitOn(ClearWord));
        SetBit(ClearWord, false);
        QVERIFY(buffers.Refresh());
        QCOMPARE(Whole(buffers, 0, 0).xs, QVector<double>{0});
    }

    // Curves of a device's registers take no sample while one of them
    // holds no value the device sent (the image's own value, 0 at start,
    // is none of the device's), and sample what it sent from then on.
    void aDevicesValuesAreSampledOnceItSentThem()
    {
        AllocComWord(FirstValue + 2);
        Buffer b;
        b.curves = 2;
        b.valueAttribute = U16 | ImageAnswers::Plc;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        ImageAnswers::Place(FirstValue, {4, 5});
        QCOMPARE(SamplingPasses(buffers, 3), QList<int>{});
        ImageAnswers::Deliver(FirstValue, {4});
        QCOMPARE(SamplingPasses(buffers, 2), QList<int>{});
        QVERIFY(Whole(buffers, 0, 0).xs.isEmpty());
        ImageAnswers::Deliver(FirstValue + 1, {5});
        QCOMPARE(SamplingPasses(buffers, 1), QList<int>{1});
        QCOMPARE(Whole(buffers, 0, 0).ys, QVector<double>{4});
        QCOMPARE(Whole(buffers, 0, 1).ys, QVector<double>{5});
        AllocComWord(0);
    }

    // A device that stops answering leaves its last values in the image:
    // the curves take no sample of them until its next answer, of every
    // register of the buffer (each in its own read block, in its own round),
    // and an XY curve no point. The panel's own registers are always there.
    void aSilentDevicesValuesAreNotSampled()
    {
        AllocComWord(FirstX + 2);
        Buffer b;
        b.curves = 2;
        b.valueAttribute = U16 | ImageAnswers::Plc;
        Buffer local;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b, local})));
        ImageAnswers::Deliver(FirstValue, {4, 5});
        QCOMPARE(SamplingPasses(buffers, 1), QList<int>{1});
        // silent: the image keeps 4 and 5, and the local curve goes on
        QCOMPARE(SamplingPasses(buffers, 4), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(Whole(buffers, 0, 0).ys, QVector<double>{4});
        QCOMPARE(Whole(buffers, 1, 0).xs.size(), 5);
        // curve 1's block answers in one round, curve 2's in the next
        ImageAnswers::Deliver(FirstValue, {6});
        buffers.Refresh();
        QCOMPARE(Whole(buffers, 0, 0).ys, QVector<double>{4});
        ImageAnswers::Deliver(FirstValue + 1, {7});
        buffers.Refresh();
        QCOMPARE(Whole(buffers, 0, 0).ys, (QVector<double>{4, 6}));
        QCOMPARE(Whole(buffers, 0, 1).ys, (QVector<double>{5, 7}));
        QCOMPARE(Whole(buffers, 0, 1).xs, (QVector<double>{0, 1}));

        // an XY curve whose Y the device last sent: a point of the pair as
        // it stood, then none while its X changes only in the image
        buffers.Clear();
        const QByteArray plcXY = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint32(1) << qint32(1) << quint8(1) << qint32(100) << false << false << false << false;
            Write(s, BitOf(TriggerWord));
            Write(s, BitOf(ClearWord));
            Write(s, {quint16(U16 | ImageAnswers::Plc), FirstX, 0});
            Write(s, ValueOf(0, U16 | ImageAnswers::Plc));
        });
        QDataStream in(plcXY);
        PanelFormat::Pin(in);
        QVERIFY(buffers.Init(in, GraphBuff::XYTrend));
        ImageAnswers::Deliver(FirstX, {10});
        ImageAnswers::Deliver(FirstValue, {20});
        QVERIFY(buffers.Refresh());
        ImageAnswers::Place(FirstX, {11});
        QCOMPARE(SamplingPasses(buffers, 3), QList<int>{});
        ImageAnswers::Deliver(FirstX, {12});
        ImageAnswers::Deliver(FirstValue, {20});
        QVERIFY(buffers.Refresh());
        QCOMPARE(Whole(buffers, 0, 0).xs, (QVector<double>{10, 12}));
        QCOMPARE(Whole(buffers, 0, 0).ys, (QVector<double>{20, 20}));
        AllocComWord(0);
    }

    // The trigger and clear bits of a device that fell silent after it set
    // them: a reset the panel writes is dropped undelivered, and the image
    // shows the bit set again, as the device last sent it. That bit requests
    // nothing more: no sample, no emptying, no further reset, until the
    // device sends it again.
    void aSilentDevicesTriggersActOnce_data()
    {
        QTest::addColumn<bool>("clearBit");
        QTest::newRow("read trigger") << false;
        QTest::newRow("clear trigger") << true;
    }
    void aSilentDevicesTriggersActOnce()
    {
        QFETCH(bool, clearBit);
        AllocComWord(ClearWord + 1);
        const quint16 word = clearBit ? ClearWord : TriggerWord;
        Buffer b;
        b.bitArea = ImageAnswers::Plc;
        b.triggerUsed = b.triggerAutoReset = !clearBit;
        b.clearUsed = b.clearAutoReset = clearBit;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        const auto bitShown = [word] { return DataRead<bool>(word, 0, quint16(BitType | ImageAnswers::Plc)); };
        const auto dropReset = [word] {
            QWriteLocker lock(&g_ComDateLock);
            ImageDeliveries::ShowDelivered(word, 1, 0x0001);
        };
        if (clearBit) {
            QVERIFY(buffers.Refresh());
            QCOMPARE(Whole(buffers, 0, 0).xs.size(), 1);
        }
        ImageAnswers::Deliver(word, {1});
        QCOMPARE(buffers.Refresh(), true);
        QVERIFY(!bitShown());
        QCOMPARE(Whole(buffers, 0, 0).xs.size(), clearBit ? 0 : 1);
        for (int drop = 0; drop < 3; ++drop) {
            dropReset();
            QVERIFY(bitShown());
            QVERIFY(!buffers.Refresh());
            QVERIFY2(bitShown(), "reset again");
        }
        QCOMPARE(Whole(buffers, 0, 0).xs.size(), clearBit ? 0 : 1);
        // the device answers again, its bit still set
        ImageAnswers::Deliver(word, {1});
        buffers.Refresh();
        QVERIFY(!bitShown());
        QCOMPARE(Whole(buffers, 0, 0).xs.size(), clearBit ? 0 : 2);
        AllocComWord(0);
    }

    void samplePeriodAndTrigger_data()
    {
        QTest::addColumn<bool>("triggerUsed");
        QTest::addColumn<bool>("autoReset");
        QTest::addColumn<int>("bitSetBefore");   // the pass before which the bit is set; 0 at start-up
        QTest::addColumn<QList<int>>("sampled");
        QTest::addColumn<bool>("bitAfter");
        QTest::newRow("no trigger: the first pass, then every third") << false << true << 0 << QList<int>{1, 4, 7}
                                                                       << true;
        QTest::newRow("bit set at start-up") << true << false << 0 << QList<int>{1, 4, 7} << true;
        QTest::newRow("bit set later: the third pass with it") << true << false << 3 << QList<int>{5, 8} << true;
        QTest::newRow("auto-reset: one sample per setting") << true << true << 3 << QList<int>{5} << false;
    }
    void samplePeriodAndTrigger()
    {
        QFETCH(bool, triggerUsed);
        QFETCH(bool, autoReset);
        QFETCH(int, bitSetBefore);
        QFETCH(QList<int>, sampled);
        QFETCH(bool, bitAfter);
        Buffer b;
        b.period = 3;
        b.triggerUsed = triggerUsed;
        b.triggerAutoReset = autoReset;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        if (bitSetBefore == 0)
            SetBit(TriggerWord, true);
        QCOMPARE(SamplingPasses(buffers, 8,
                                [&](int pass) {
                                    if (pass == bitSetBefore)
                                        SetBit(TriggerWord, true);
                                }),
                 sampled);
        QCOMPARE(BitOn(TriggerWord), bitAfter);
    }

    void passesOfAHeldThreadKeepThePeriod_data()
    {
        QTest::addColumn<QList<int>>("passesPerCall");
        QTest::addColumn<QList<int>>("sampledCalls");
        QTest::newRow("one pass a call: every third") << QList<int>{1, 1, 1, 1, 1, 1, 1} << QList<int>{1, 4, 7};
        QTest::newRow("held over the due pass: sampled late, then on the grid")
            << QList<int>{1, 5, 1, 1, 1} << QList<int>{1, 2, 3};
        QTest::newRow("the due pass among two: on time") << QList<int>{1, 1, 2, 1, 1, 1} << QList<int>{1, 3, 6};
        QTest::newRow("held over more than a period: one sample, a new grid")
            << QList<int>{1, 8, 1, 1, 1} << QList<int>{1, 2, 5};
    }

    // The timer thread held (a slow history write beside it) calls once for
    // several passes: a buffer keeps its period of the clock, not of calls.
    void passesOfAHeldThreadKeepThePeriod()
    {
        QFETCH(QList<int>, passesPerCall);
        QFETCH(QList<int>, sampledCalls);
        Buffer b;
        b.period = 3;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        QList<int> sampled;
        for (int call = 1; call <= passesPerCall.size(); ++call) {
            if (buffers.Refresh(passesPerCall.at(call - 1)))
                sampled << call;
        }
        QCOMPARE(sampled, sampledCalls);
    }

    void clearingAnEmptyBufferStillResetsItsBit()
    {
        Buffer b;
        b.clearUsed = true;
        b.clearAutoReset = true;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        SetBit(ClearWord, true);
        QVERIFY(!buffers.Refresh());
        QVERIFY(!BitOn(ClearWord));
        QVERIFY(Whole(buffers, 0, 0).xs.isEmpty());
    }

    void timeAxes_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QVector<double>>("xs");
        const double now = 1'700'000'000.0;
        // samples 1.5 s apart, the parameter file read 2.25 s before the first
        QTest::newRow("absolute time") << 1 << QVector<double>{now + 2.25, now + 3.75};
        QTest::newRow("relative time counts from the start-up") << 2 << QVector<double>{2.25, 3.75};
    }
    void timeAxes()
    {
        QFETCH(int, pattern);
        QFETCH(QVector<double>, xs);
        Buffer b;
        b.pattern = qint8(pattern);
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        Pass(2250);
        QVERIFY(buffers.Refresh());
        Pass(1500);
        QVERIFY(buffers.Refresh());
        QCOMPARE(Whole(buffers, 0, 0).xs, xs);
    }

    // The clock of the day set back an hour or forward a year between the
    // second and the third of four samples a second apart: the time since
    // the start-up goes on by the steady clock, and a time axis keeps its
    // points in order (those taken after the time it was set back to go),
    // so that the window around now still finds the newest.
    void aClockSetBackOrForward_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<qint64>("jump");
        QTest::addColumn<QVector<double>>("xs");
        const double now = 1'700'000'000.0;
        const qint64 hour = 3600, year = 365 * 86400;
        QTest::newRow("absolute, back an hour") << 1 << -hour << QVector<double>{now - hour + 3, now - hour + 4};
        QTest::newRow("absolute, forward a year")
            << 1 << year << QVector<double>{now + 1, now + 2, now + year + 3, now + year + 4};
        QTest::newRow("relative, back an hour") << 2 << -hour << QVector<double>{1, 2, 3, 4};
        QTest::newRow("relative, forward a year") << 2 << year << QVector<double>{1, 2, 3, 4};
    }
    void aClockSetBackOrForward()
    {
        QFETCH(int, pattern);
        QFETCH(qint64, jump);
        QFETCH(QVector<double>, xs);
        Buffer b;
        b.pattern = qint8(pattern);
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        for (int sample = 1; sample <= 4; ++sample) {
            if (sample == 3)
                m_Now = m_Now.addSecs(jump);
            Pass(1000);
            QVERIFY(buffers.Refresh());
        }
        QCOMPARE(Whole(buffers, 0, 0).xs, xs);
        buffers.GetBuff(0, 0, xs.last() - 1.5, xs.last(), m_Xs, m_Ys, 0);
        QCOMPARE(m_Xs, xs.mid(xs.size() - 2));
        m_Xs.clear();
        m_Ys.clear();
    }

    void windows_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QVector<double>>("xs");
        QTest::newRow("inside") << 3.0 << 5.0 << 0 << QVector<double>{3, 4, 5};
        QTest::newRow("one more each side") << 3.0 << 5.0 << 1 << QVector<double>{2, 3, 4, 5, 6};
        QTest::newRow("bounds between samples") << 2.5 << 4.5 << 1 << QVector<double>{2, 3, 4, 5};
        QTest::newRow("beyond the newest") << 20.0 << 30.0 << 1 << QVector<double>{9};
        QTest::newRow("before the oldest") << -9.0 << -1.0 << 2 << QVector<double>{0, 1};
        QTest::newRow("all with room to spare") << -1.0 << 100.0 << 3 << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
    void windows()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, extra);
        QFETCH(QVector<double>, xs);
        // a ring that has wrapped: ten of the last sixteen samples
        Buffer b;
        b.records = 10;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        for (int i = 0; i < 16; ++i) {
            SetWord(FirstValue, quint16(i));
            buffers.Refresh();
        }
        // the numbering of the full ring goes on from its newest
        QCOMPARE(Whole(buffers, 0, 0).xs.first(), 6.0);
        buffers.GetBuff(0, 0, from + 6, to + 6, m_Xs, m_Ys, extra);
        QVector<double> shifted = xs;
        for (double& x : shifted)
            x += 6;
        QCOMPARE(m_Xs, shifted);
        QCOMPARE(m_Ys, shifted);
        m_Xs.clear();
        m_Ys.clear();
    }

    // The XY trend takes x from its register and keeps an unchanged pair
    // once; a full buffer loses its oldest point even when the new one is
    // not kept.
    void xyPairs()
    {
        Buffer b;
        b.records = 3;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({}), XYBlock({b})));
        const QList<QPair<quint16, quint16>> pairs{{0, 5}, {10, 6}, {10, 6}, {20, 7}, {10, 8}, {10, 8}};
        for (const auto& pair : pairs) {
            SetWord(FirstX, pair.first);
            SetWord(FirstValue, pair.second);
            QVERIFY(buffers.Refresh());
        }
        const Curve c = Whole(buffers, 0, 0);
        QCOMPARE(c.xs, (QVector<double>{20, 10}));
        QCOMPARE(c.ys, (QVector<double>{7, 8}));
    }

    void valuesReadByTheirClass_data()
    {
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<double>("value");
        QTest::newRow("signed 16-bit") << S16 << QList<quint16>{0xFFFE} << -2.0;
        QTest::newRow("unsigned 32-bit, low word first") << U32 << QList<quint16>{0x0001, 0x0002} << 131073.0;
        QTest::newRow("BCD is kept undecoded") << quint16(U16 | Bcd) << QList<quint16>{0x0123} << 291.0;
    }
    void valuesReadByTheirClass()
    {
        QFETCH(quint16, attribute);
        QFETCH(QList<quint16>, words);
        QFETCH(double, value);
        Buffer b;
        b.valueAttribute = attribute;
        GraphBuff buffers;
        QVERIFY(Load(buffers, RealTimeBlock({b})));
        for (int i = 0; i < words.size(); ++i)
            SetWord(quint16(FirstValue + i), words.at(i));
        QVERIFY(buffers.Refresh());
        QCOMPARE(Whole(buffers, 0, 0).ys, QVector<double>{value});
    }

    // A data group of a device's registers shows nothing of them while the
    // device has sent none: its read bit waits, set, for the first answer.
    void aDevicesBarsAreReadOnceItSentThem()
    {
        AllocComWord(320);
        const QByteArray block = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint32(1) << true << false << quint8(2) << quint8(2);
            s << qint32(2);
            Write(s, {quint16(U16 | ImageAnswers::Plc), 300, 0});
            Write(s, {quint16(U16 | ImageAnswers::Plc), 310, 0});
            Write(s, BitOf(TriggerWord));
            Write(s, BitOf(ClearWord));
        });
        BarsBuff bars;
        QDataStream in(block);
        PanelFormat::Pin(in);
        QVERIFY(bars.Init(in));
        SetBit(TriggerWord, true);
        ImageAnswers::Place(300, {1, 2});
        ImageAnswers::Deliver(310, {3, 4});
        QVERIFY(!bars.Refresh());
        QCOMPARE(bars.GetOneBarBuff(0), (QVector<QVector<double>>{{}, {}}));
        QVERIFY(BitOn(TriggerWord));
        // a group's run read in two requests (a read length shorter than
        // the run): its first word alone is not the group
        ImageAnswers::Deliver(300, {1});
        QVERIFY(!bars.Refresh());
        QCOMPARE(bars.GetOneBarBuff(0), (QVector<QVector<double>>{{}, {}}));
        ImageAnswers::Deliver(301, {2});
        QVERIFY(bars.Refresh());
        QCOMPARE(bars.GetOneBarBuff(0), (QVector<QVector<double>>{{1, 2}, {3, 4}}));
        QVERIFY(!BitOn(TriggerWord));
        AllocComWord(0);
    }

    // A data group's read or clear bit that its device set before it fell
    // silent acts once: its reset is dropped and put back into the image
    // while the device is away, and is neither taken for a new request nor
    // written again until the device answers (the curve buffers' rule).
    void aSilentDevicesBarBitsActOnce_data()
    {
        QTest::addColumn<bool>("clearBit");
        QTest::newRow("read bit") << false;
        QTest::newRow("clear bit") << true;
    }
    void aSilentDevicesBarBitsActOnce()
    {
        QFETCH(bool, clearBit);
        AllocComWord(ClearWord + 1);
        const auto restore = qScopeGuard([] { AllocComWord(0); });
        const quint16 word = clearBit ? ClearWord : TriggerWord;
        const Triple deviceBit{quint16(BitType | ImageAnswers::Plc), word, 0};
        const QByteArray block = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint32(1) << !clearBit << clearBit << quint8(1) << quint8(1);
            s << qint32(1);
            Write(s, ValueOf(0));
            // the other bit is the panel's own: the read bit set, so that
            // there is a sample to clear
            Write(s, clearBit ? BitOf(TriggerWord) : deviceBit);
            Write(s, clearBit ? deviceBit : BitOf(ClearWord));
        });
        BarsBuff bars;
        QDataStream in(block);
        PanelFormat::Pin(in);
        QVERIFY(bars.Init(in));
        const auto bitShown = [&] { return DataRead<bool>(word, 0, deviceBit.attribute); };
        const auto dropReset = [word] {
            QWriteLocker lock(&g_ComDateLock);
            ImageDeliveries::ShowDelivered(word, 1, 0x0001);
        };
        SetWord(FirstValue, 5);
        if (clearBit) {
            SetBit(TriggerWord, true);
            QVERIFY(bars.Refresh());
        }
        ImageAnswers::Deliver(word, {1});
        QVERIFY(bars.Refresh());
        QVERIFY(!bitShown());
        const QVector<QVector<double>> after = clearBit ? QVector<QVector<double>>{{}} : QVector<QVector<double>>{{5}};
        QCOMPARE(bars.GetOneBarBuff(0), after);
        SetWord(FirstValue, 6);
        for (int drop = 0; drop < 3; ++drop) {
            dropReset();
            QVERIFY(bitShown());
            QVERIFY(!bars.Refresh());
            QVERIFY2(bitShown(), "reset again");
        }
        QCOMPARE(bars.GetOneBarBuff(0), after);
        // the device answers again, its bit still set
        ImageAnswers::Deliver(word, {1});
        bars.Refresh();
        QVERIFY(!bitShown());
        QCOMPARE(bars.GetOneBarBuff(0), clearBit ? after : QVector<QVector<double>>{{6}});
    }

    void bars_data()
    {
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<QVector<double>>("first");
        QTest::newRow("unsigned 16-bit") << U16 << QVector<double>{1, 2, 65535};
        QTest::newRow("signed 16-bit") << S16 << QVector<double>{1, 2, -1};
        QTest::newRow("a bit register keeps no values") << BitType << QVector<double>{};
    }
    void bars()
    {
        QFETCH(quint16, attribute);
        QFETCH(QVector<double>, first);
        const QByteArray block = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint32(1) << true << true << quint8(3) << quint8(2);
            s << qint32(2);
            Write(s, {attribute, 300, 0});
            Write(s, {attribute, 310, 0});
            Write(s, BitOf(TriggerWord));
            Write(s, BitOf(ClearWord));
        });
        BarsBuff bars;
        QDataStream in(block);
        PanelFormat::Pin(in);
        QVERIFY(bars.Init(in));
        SetWord(300, 1);
        SetWord(301, 2);
        SetWord(302, 0xFFFF);
        QVERIFY(!bars.Refresh());
        QCOMPARE(bars.GetOneBarBuff(0), (QVector<QVector<double>>{{}, {}}));
        SetBit(TriggerWord, true);
        QVERIFY(bars.Refresh());
        QVERIFY(!BitOn(TriggerWord));
        QCOMPARE(bars.GetOneBarBuff(0).value(0), first);
        QVERIFY(bars.GetOneBarBuff(1).isEmpty());
        SetBit(ClearWord, true);
        QCOMPARE(bars.Refresh(), !first.isEmpty());
        QVERIFY(!BitOn(ClearWord));
        QCOMPARE(bars.GetOneBarBuff(0), (QVector<QVector<double>>{{}, {}}));
    }

    // A BCD bar register holds its digits (0x0100 shows 100); digits that
    // are no BCD show 0, as a failed read does.
    void bcdBars_data()
    {
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<double>("value");
        QTest::newRow("16-bit") << quint16(U16 | Bcd) << QList<quint16>{0x0100} << 100.0;
        QTest::newRow("16-bit, four digits") << quint16(U16 | Bcd) << QList<quint16>{0x9876} << 9876.0;
        QTest::newRow("16-bit, no BCD digits") << quint16(U16 | Bcd) << QList<quint16>{0x00FA} << 0.0;
        QTest::newRow("32-bit, low word first") << quint16(U32 | Bcd) << QList<quint16>{0x5678, 0x1234} << 12345678.0;
        QTest::newRow("plain 16-bit stays as read") << U16 << QList<quint16>{0x0100} << 256.0;
    }
    void bcdBars()
    {
        QFETCH(quint16, attribute);
        QFETCH(QList<quint16>, words);
        QFETCH(double, value);
        const QByteArray block = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint32(1) << false << false << quint8(1) << quint8(1) << qint32(1);
            Write(s, {attribute, 300, 0});
            Write(s, BitOf(TriggerWord));
            Write(s, BitOf(ClearWord));
        });
        BarsBuff bars;
        QDataStream in(block);
        PanelFormat::Pin(in);
        QVERIFY(bars.Init(in));
        for (int i = 0; i < words.size(); ++i)
            SetWord(quint16(300 + i), words.at(i));
        SetBit(TriggerWord, true);
        QVERIFY(bars.Refresh());
        QCOMPARE(bars.GetOneBarBuff(0), (QVector<QVector<double>>{{value}}));
    }

private:
    QVector<double> m_Xs, m_Ys;
};

QTEST_GUILESS_MAIN(TestCurveBuffers)
#include "tst_curvebuffers.moc"

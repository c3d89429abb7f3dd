// The XY curve chart on the panel: the editor's golden records read
// through the object factory to their last byte; a periodic refresh that
// reads every point anew on its period; a refresh on the trigger word that
// draws only once every channel has done the one-shot read, then writes 0
// back (nothing before the first read, a value other than 1 starts
// nothing, a busy host is asked again);
// BCD curves dropping the points with bad digits; damaged counts stopping
// the list; a chart kept from a screen that went and taken again being as
// one made anew. Data are read through QCustomPlot's API.
#include "DataAccess.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelServices.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "ScreenHost.h"
#include "TickPhase.h"
#include "charts/KeptCharts.h"
#include "charts/XYCurveChart.h"
#include "FaceRecords.h"
#include "ImageAnswers.h"
#include "ImageDeliveries.h"
#include "PanelState.h"
#include "LocalRegisters.h"
#include "EventCounter.h"

#include <QFile>
#include <QScopeGuard>
#include <QtTest>
#include <qcustomplot.h>

using namespace RegisterAttributes;

namespace {

// Kind 19, field by field: curve i has `points` points, X from LW(100 +
// 10i) and Y from LW(200 + 10i) on; the trigger word is LW50.
struct CurveRecord
{
    bool autoUpdate = true;
    qint32 singleRead = 4;
    qint32 period = 5;
    qint16 curves = 1;
    QList<quint16> points{3};
    quint16 attribute = U16;
    // the display condition's bytes: none
    QByteArray display = QByteArray(1, 0);
    // the X range from LW60 and LW61 (or, with the PLC area in
    // rangeAttribute, from words 60 and 61 of the image)
    bool xFromRegisters = false;
    qint32 xMax = 100;
    qint32 yMin = 0;
    quint16 rangeAttribute = U16;
    // the trigger word's (with the PLC area: word 50 of the image)
    quint16 triggerAttribute = U16;

    QByteArray Bytes() const
    {
        return PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(PanelFormat::ObjectMarker) << qint8(19) << QRect(10, 10, 400, 300);
            s.writeRawData(display.constData(), display.size());
            s << autoUpdate << singleRead << period << LocalTriple(50, triggerAttribute) << curves;
            for (int i = 0; i < points.size(); ++i) {
                s << QPen(Qt::blue) << false << points.at(i) << false;
                for (int j = 0; j < points.at(i); ++j)
                    s << LocalTriple(quint16(100 + 10 * i + j), attribute) << LocalTriple(quint16(200 + 10 * i + j), attribute);
            }
            s << qint8(5) << qint8(1) << true << true << QFont() << qint32(0) << xMax << xFromRegisters
              << LocalTriple(60, rangeAttribute) << LocalTriple(61, rangeAttribute);
            s << qint8(4) << qint8(1) << true << true << QFont() << QString() << qint8(4) << qint8(0) << yMin
              << qint32(100) << false << RegisterTriple() << RegisterTriple();
            s << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::gray) << true << true
              << true << true;
            s << qint8(PanelFormat::EndMarker);
        });
    }
};

QVector<QPointF> Points(const QCPCurve* curve)
{
    QVector<QPointF> points;
    for (const QCPCurveData& point : *curve->data())
        points.append(QPointF(point.key, point.value));
    return points;
}

// A host whose one-shot reads the test finishes: each request is
// recorded, and refused while `busy`.
class FakeHost : public ScreenHost
{
public:
    bool SingleRead(int list, QVector<SingleReadDone>& done) override
    {
        requests << list;
        if (busy)
            return false;
        flags = {NewSingleReadDone(), NewSingleReadDone()};
        issued += flags;
        done = flags;
        return true;
    }
    // every read asked for is done
    void Finish()
    {
        for (const SingleReadDone& flag : qAsConst(issued))
            *flag = true;
    }

    QList<int> requests;
    QVector<SingleReadDone> flags, issued;
    bool busy = false;
};

} // namespace

class TestXYCurveChart : public QObject
{
    Q_OBJECT

    QWidget* m_Page = nullptr;
    PanelServices m_Services;
    FakeHost m_Host;

    XYCurveChart* Read(const QByteArray& list)
    {
        ObjectContext context(m_Page);
        context.services = &m_Services;
        QDataStream s(list);
        PanelFormat::Pin(s);
        if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
            return nullptr;
        const QList<XYCurveChart*> charts = m_Page->findChildren<XYCurveChart*>();
        return charts.size() == 1 ? charts.first() : nullptr;
    }

    static void Tick(XYCurveChart* chart, int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            chart->slotTimeUpdate();
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        m_Host = FakeHost();
        m_Services = PanelServices::Process();
        m_Services.host = &m_Host;
        m_Page = new QWidget;
        m_Page->resize(800, 480);
    }

    void cleanup()
    {
        delete m_Page;
        m_Page = nullptr;
    }

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("curves");
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<int>("singleRead");
        QTest::newRow("no curves") << "xycurvechart_nocurves_V109.bin" << 0 << true << -1;
        QTest::newRow("one curve of two points") << "xycurvechart_twopoints_V109.bin" << 1 << false << 3;
        QTest::newRow("a BCD curve") << "xycurvechart_bcd_V109.bin" << 1 << false << 3;
    }
    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(int, curves);
        QFETCH(bool, autoUpdate);
        QFETCH(int, singleRead);
        QFile fixture(PanelFixtures::Path("xycurves/" + file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        XYCurveChart* chart = Read(fixture.readAll() + char(PanelFormat::EndMarker));
        QVERIFY(chart);   // read to the end marker right after the record
        QCOMPARE(chart->geometry(), QRect(50, 40, 200, 120));
        QCOMPARE(chart->Curves().size(), curves);
        QCOMPARE(chart->AutoUpdate(), autoUpdate);
        QCOMPARE(chart->SingleReadList(), singleRead);
    }

    // Period 5: the points are read anew every 100 ticks, not between.
    void periodicRefreshReadsEveryPoint()
    {
        for (quint16 j = 0; j < 3; ++j) {
            SetLocalWord(100 + j, 10 * j);
            SetLocalWord(200 + j, 5 + j);
        }
        XYCurveChart* chart = Read(CurveRecord().Bytes());
        QVERIFY(chart);
        Tick(chart);
        QCOMPARE(Points(chart->Curves().at(0)), (QVector<QPointF>{{0, 5}, {10, 6}, {20, 7}}));
        SetLocalWord(201, 60);
        Tick(chart, 99);
        QCOMPARE(Points(chart->Curves().at(0)).at(1), QPointF(10, 6));
        Tick(chart);
        QCOMPARE(Points(chart->Curves().at(0)).at(1), QPointF(10, 60));
    }

    // Every grid line has the chart's grid colour, the one at the value 0
    // of a range that spans it too (the plot library's own light grey
    // zero line is not the chart's).
    void theGridLineAtZeroHasTheGridColour()
    {
        CurveRecord record;
        record.yMin = -100;
        XYCurveChart* chart = Read(record.Bytes());
        QVERIFY(chart);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
        const QImage image = chart->Plot()->grab().toImage();
        // between two vertical grid lines (X from 0 to 100 in five steps)
        const int x = int(chart->Plot()->xAxis->coordToPixel(10));
        const int zero = int(chart->Plot()->yAxis->coordToPixel(0));
        QList<QColor> across;
        for (int y = zero - 2; y <= zero + 2; ++y)
            across << image.pixelColor(x, y);
        QVERIFY2(across.contains(QColor(Qt::gray)) && !across.contains(QColor(200, 200, 200)),
                 qPrintable(QString("at %1, %2: %3, %4, %5, %6, %7").arg(x).arg(zero)
                                .arg(across.at(0).name(), across.at(1).name(), across.at(2).name(),
                                     across.at(3).name(), across.at(4).name())));
    }

    // A shown chart paints again only when its points changed: not at the
    // first refresh (the ranges read with it are drawn as it is shown), not
    // before its first one-shot read, not at a period whose registers hold
    // the values drawn; a changed register paints.
    void aShownChartPaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<bool>("autoUpdate");
        QTest::newRow("periodic") << true;
        QTest::newRow("on the trigger") << false;
    }
    void aShownChartPaintsOnlyWhatChanged()
    {
        QFETCH(bool, autoUpdate);
        CurveRecord record;
        record.autoUpdate = autoUpdate;
        SetLocalWord(100, 7);
        SetLocalWord(200, 8);
        XYCurveChart* chart = Read(record.Bytes());
        QVERIFY(chart);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        QCoreApplication::processEvents();
        EventCounter paints(QEvent::Paint);
        chart->Plot()->installEventFilter(&paints);
        const auto paintsOf = [&](int ticks) {
            paints.count = 0;
            for (int i = 0; i < ticks; ++i) {
                Tick(chart);
                QCoreApplication::processEvents();
            }
            return paints.count;
        };
        const auto read = [&] {
            SetLocalWord(50, 1);
            Tick(chart);
            m_Host.Finish();
        };
        if (autoUpdate) {
            // the first refresh reads the points: they are new
            QVERIFY(paintsOf(1) > 0);
            QCOMPARE(paintsOf(100), 0);
        } else {
            QCOMPARE(paintsOf(3), 0);
            read();
            QVERIFY(paintsOf(1) > 0);
            read();
            QCOMPARE(paintsOf(1), 0);
        }
        SetLocalWord(200, 9);
        if (!autoUpdate)
            read();
        QVERIFY(paintsOf(autoUpdate ? 100 : 1) > 0);
        QCOMPARE(Points(chart->Curves().at(0)).first(), QPointF(7, 9));
    }

    // The trigger word 1 asks for the one-shot read of the chart's table;
    // the chart draws and writes 0 back only once every channel is done.
    void triggerWaitsForTheOneShotRead()
    {
        CurveRecord record;
        record.autoUpdate = false;
        SetLocalWord(100, 7);
        SetLocalWord(200, 8);
        XYCurveChart* chart = Read(record.Bytes());
        QVERIFY(chart);
        Tick(chart, 3);
        QVERIFY(m_Host.requests.isEmpty());
        // nothing drawn before the first read: the image held nothing read
        QVERIFY(Points(chart->Curves().at(0)).isEmpty());
        SetLocalWord(50, 2);   // only 1 asks
        Tick(chart, 3);
        QVERIFY(m_Host.requests.isEmpty());
        QCOMPARE(ReadLocalWord(50), quint16(2));
        m_Host.busy = true;
        SetLocalWord(50, 1);
        Tick(chart, 2);
        QCOMPARE(m_Host.requests, (QList<int>{4, 4}));   // asked again while busy
        m_Host.busy = false;
        Tick(chart);
        QCOMPARE(m_Host.requests.size(), 3);
        *m_Host.flags.at(0) = true;   // one channel of two is done
        Tick(chart, 5);
        QCOMPARE(ReadLocalWord(50), quint16(1));
        QCOMPARE(m_Host.requests.size(), 3);
        QVERIFY(Points(chart->Curves().at(0)).isEmpty());
        SetLocalWord(100, 70);   // what the read brought
        m_Host.Finish();
        Tick(chart);
        QCOMPARE(ReadLocalWord(50), quint16(0));
        QCOMPARE(Points(chart->Curves().at(0)).value(0), QPointF(70, 8));
        Tick(chart, 5);
        QCOMPARE(m_Host.requests.size(), 3);
    }

    // A device's trigger word whose reset did not reach it (dropped while
    // the device is away, which puts back the 1 it last sent) asks again
    // only once the device sends it again: not a one-shot read and a reset
    // written (and dropped) at every round of the outage.
    void aSilentDevicesTriggerActsOnce()
    {
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        CurveRecord record;
        record.autoUpdate = false;
        record.triggerAttribute = ImageAnswers::Plc | U16;
        const quint16 attribute = record.triggerAttribute;
        const auto trigger = [attribute] { return DataRead<unsigned short>(50, 0, attribute); };
        XYCurveChart* chart = Read(record.Bytes());
        QVERIFY(chart);
        ImageAnswers::Deliver(50, {1});
        Tick(chart);
        QCOMPARE(m_Host.requests.size(), 1);
        m_Host.Finish();
        Tick(chart);
        QCOMPARE(trigger(), quint16(0));
        for (int drop = 0; drop < 3; ++drop) {
            {
                QWriteLocker lock(&g_ComDateLock);
                ImageDeliveries::ShowDelivered(50, 1, 0xFFFF);
            }
            QCOMPARE(trigger(), quint16(1));
            Tick(chart, 3);
            QCOMPARE(m_Host.requests.size(), 1);
            QVERIFY2(trigger() == 1, "reset again");
        }
        // the device answers again, its word still 1
        ImageAnswers::Deliver(50, {1});
        Tick(chart);
        QCOMPARE(m_Host.requests.size(), 2);
        m_Host.Finish();
        Tick(chart);
        QCOMPARE(trigger(), quint16(0));
    }

    // Points on a device's registers: a point is drawn once its device
    // delivered both its X and its Y; before that the image's 0 there is
    // no place the device chose, and a curve drawn through it would show
    // a profile nobody sent. The X range from registers waits the same way:
    // the record's range stays until both limits came.
    void onlyWhatTheDeviceDeliveredIsDrawn_data()
    {
        QTest::addColumn<QList<quint16>>("xs");   // image words 100.. answered by the device
        QTest::addColumn<QList<quint16>>("ys");   // image words 200..
        QTest::addColumn<QVector<QPointF>>("drawn");
        QTest::newRow("no answer yet") << QList<quint16>{} << QList<quint16>{} << QVector<QPointF>{};
        QTest::newRow("the X words alone") << QList<quint16>{10, 20, 30} << QList<quint16>{} << QVector<QPointF>{};
        QTest::newRow("two points of three")
            << QList<quint16>{10, 20} << QList<quint16>{5, 6} << QVector<QPointF>{{10, 5}, {20, 6}};
        QTest::newRow("every point, zeros among them")
            << QList<quint16>{0, 20, 30} << QList<quint16>{5, 0, 7} << QVector<QPointF>{{0, 5}, {20, 0}, {30, 7}};
    }
    void onlyWhatTheDeviceDeliveredIsDrawn()
    {
        QFETCH(QList<quint16>, xs);
        QFETCH(QList<quint16>, ys);
        QFETCH(QVector<QPointF>, drawn);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        CurveRecord record;
        record.attribute = ImageAnswers::Plc | U16;
        record.xFromRegisters = true;
        record.rangeAttribute = ImageAnswers::Plc | U16;
        // what no device sent stands in the image: it is not drawn
        ImageAnswers::Place(100, {1, 2, 3});
        ImageAnswers::Place(200, {4, 5, 6});
        ImageAnswers::Place(60, {40, 50});
        if (!xs.isEmpty())
            ImageAnswers::Deliver(100, xs);
        if (!ys.isEmpty())
            ImageAnswers::Deliver(200, ys);
        XYCurveChart* chart = Read(record.Bytes());
        QVERIFY(chart);
        Tick(chart);
        QCOMPARE(Points(chart->Curves().at(0)), drawn);
        QCOMPARE(chart->Plot()->xAxis->range(), QCPRange(0, 100));
        // the rest comes: drawn at the next period
        ImageAnswers::Deliver(100, {10, 20, 30});
        ImageAnswers::Deliver(200, {5, 6, 7});
        ImageAnswers::Deliver(60, {40, 50});
        Tick(chart, 100);
        QCOMPARE(Points(chart->Curves().at(0)), (QVector<QPointF>{{10, 5}, {20, 6}, {30, 7}}));
        QCOMPARE(chart->Plot()->xAxis->range(), QCPRange(40, 50));
    }

    // A BCD curve: a point whose Y holds 0x9A is dropped from its curve
    // only; a curve without points is empty.
    void bcdPointsWithBadDigitsAreDropped()
    {
        CurveRecord record;
        record.curves = 2;
        record.points = {3, 0};
        record.attribute = U16 | Bcd;
        for (quint16 j = 0; j < 3; ++j)
            SetLocalWord(100 + j, quint16(0x10 * (j + 1)));
        SetLocalWord(200, 0x25);
        SetLocalWord(201, 0x9A);
        SetLocalWord(202, 0x0100);
        XYCurveChart* chart = Read(record.Bytes());
        QVERIFY(chart);
        Tick(chart);
        QCOMPARE(Points(chart->Curves().at(0)), (QVector<QPointF>{{10, 25}, {30, 100}}));
        QVERIFY(Points(chart->Curves().at(1)).isEmpty());
    }

    void damagedCountsStopTheList_data()
    {
        QTest::addColumn<int>("curves");
        QTest::addColumn<int>("points");
        QTest::newRow("seven curves") << 7 << 1;
        QTest::newRow("negative count") << -1 << 1;
        QTest::newRow("more points than bytes") << 1 << 60000;
    }
    void damagedCountsStopTheList()
    {
        QFETCH(int, curves);
        QFETCH(int, points);
        const QByteArray list = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(PanelFormat::ObjectMarker) << qint8(19) << QRect(10, 10, 400, 300) << qint8(0);
            s << true << qint32(0) << qint32(1) << LocalTriple(50) << qint16(curves);
            s << QPen(Qt::blue) << false << quint16(points) << false << LocalTriple(100) << LocalTriple(200);
            s << qint8(PanelFormat::EndMarker);
        });
        ObjectContext context(m_Page);
        context.services = &m_Services;
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, context));
    }

    // A chart refreshed by its period lets the window sleep until its next
    // refresh, and one drawn on request until its trigger word changes: at
    // every tick it shows what it shows refreshed at each one. The test
    // writes the tick into a point's register after each tick, so that the
    // points show the tick of their last read.
    void theWindowSleepsBetweenTheRefreshes_data()
    {
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<qint32>("period");
        QTest::addColumn<QList<int>>("reads");
        QTest::addColumn<QList<int>>("wakes");
        const QList<int> everyPeriod{1, 21, 41, 61, 81, 101, 121, 141, 161, 181};
        QTest::newRow("period 1") << true << 1 << everyPeriod << everyPeriod;
        QTest::newRow("period 3") << true << 3 << QList<int>{1, 61, 121, 181} << QList<int>{1, 61, 121, 181};
        // its first tick finds no trigger
        QTest::newRow("on request, never asked") << false << 3 << QList<int>() << QList<int>{1};
    }
    void theWindowSleepsBetweenTheRefreshes()
    {
        QFETCH(bool, autoUpdate);
        QFETCH(qint32, period);
        QFETCH(QList<int>, reads);
        QFETCH(QList<int>, wakes);
        CurveRecord record;
        record.autoUpdate = autoUpdate;
        record.period = period;
        int tick = 0;
        const auto make = [&]() -> QWidget* {
            tick = 0;
            qDeleteAll(m_Page->findChildren<XYCurveChart*>());
            return Read(record.Bytes());
        };
        const auto look = [&](QWidget* chart) {
            const QVector<QPointF> points = Points(static_cast<XYCurveChart*>(chart)->Curves().at(0));
            SetLocalWord(201, quint16(++tick));
            return QByteArray::number(points.isEmpty() ? -1 : points.at(1).y());
        };
        const TickPhase::Run every = TickPhase::EveryTick(make, 200, look);
        const TickPhase::Run sleeping = TickPhase::Sleeping(make, 200, look);
        QCOMPARE(TickPhase::Changes(every), reads);
        QVERIFY(sleeping.looks == every.looks);
        QCOMPARE(sleeping.wakes, wakes);
    }

    // A screen shown again takes the XY curve charts kept from its last
    // showing: a kept chart shows, refreshes on its period or on its
    // trigger (asking the host for its one-shot read anew) and writes its
    // trigger back as a chart made anew for the same record beside it
    // does, whatever its last screen left it doing. One hidden there by its
    // condition is not kept; one of another record is made anew.
    void aKeptChartIsAsANewOne_data()
    {
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<QString>("before");
        // taken off its last screen, and taken again for the next
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("reused");
        QTest::newRow("periodic, as it was") << true << "" << true << true;
        QTest::newRow("periodic, halfway to its next refresh") << true << "halfway" << true << true;
        QTest::newRow("periodic, X range from registers") << true << "x registers" << true << true;
        QTest::newRow("on request, never asked") << false << "" << true << true;
        QTest::newRow("on request, its points read") << false << "read" << true << true;
        QTest::newRow("on request, a read under way") << false << "under way" << true << true;
        QTest::newRow("on request, asked while the host was busy") << false << "busy" << true << true;
        QTest::newRow("hidden on the next screen") << true << "hidden next" << true << true;
        QTest::newRow("hidden on its last screen") << true << "hidden" << false << false;
        QTest::newRow("another record") << true << "record" << true << false;
    }
    void aKeptChartIsAsANewOne()
    {
        QFETCH(bool, autoUpdate);
        QFETCH(QString, before);
        QFETCH(bool, kept);
        QFETCH(bool, reused);
        const FaceRecords::Bit shown{600, 0};
        CurveRecord record;
        record.autoUpdate = autoUpdate;
        record.curves = 2;
        record.points = {3, 2};
        record.xFromRegisters = before == "x registers";
        record.display = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(2);
            FaceRecords::WriteBit(s, shown);
            s << true;
        });
        SetBit(shown, true);
        int sample = 0;
        const auto sampled = [&] {
            ++sample;
            for (quint16 j = 0; j < 3; ++j) {
                for (quint16 curve = 0; curve < 2; ++curve) {
                    SetLocalWord(quint16(100 + 10 * curve + j), quint16(10 * j + sample + curve));
                    SetLocalWord(quint16(200 + 10 * curve + j), quint16(50 - 3 * j - sample));
                }
            }
        };
        const auto build = [&](QWidget* page) -> XYCurveChart* {
            ObjectContext context(page);
            context.services = &m_Services;
            const QByteArray list = record.Bytes();
            QDataStream s(list);
            PanelFormat::Pin(s);
            if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
                return nullptr;
            return page->findChild<XYCurveChart*>(QString(), Qt::FindDirectChildrenOnly);
        };
        sampled();
        auto* first = new QWidget;
        first->resize(m_Page->size());
        XYCurveChart* gone = build(first);
        QVERIFY(gone);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        Tick(gone, before == "halfway" ? 150 : 30);
        if (before == "x registers") {
            SetLocalWord(60, 20);
            SetLocalWord(61, 70);
            Tick(gone);
            QCOMPARE(gone->Plot()->xAxis->range().upper, 70.0);
        } else if (before == "read" || before == "under way" || before == "busy") {
            m_Host.busy = before == "busy";
            SetLocalWord(50, 1);
            Tick(gone);
            QCOMPARE(m_Host.requests.size(), 1);
            if (before == "read") {
                m_Host.Finish();
                Tick(gone);
                QVERIFY(!Points(gone->Curves().at(0)).isEmpty());
                QCOMPARE(ReadLocalWord(50), quint16(0));
            }
            m_Host.busy = false;
            // what wrote the trigger asks for nothing now
            if (before == "busy")
                SetLocalWord(50, 0);
        } else if (before == "hidden") {
            SetBit(shown, false);
            Tick(gone);
            QVERIFY(gone->isHidden());
            SetBit(shown, true);
        }
        QCoreApplication::processEvents();
        const QPointer<XYCurveChart> watched(gone);
        ObjectFactory::KeepObjectsOf(first);
        delete first;
        QCOMPARE(!watched.isNull(), kept);
        QCOMPARE(KeptCharts::Count<XYCurveChart>(), kept ? 1 : 0);
        if (before == "hidden next")
            SetBit(shown, false);
        if (before == "record")
            record.xMax = 200;
        sampled();
        // the screen shown again beside one whose chart is made anew
        QWidget fresh;
        fresh.resize(m_Page->size());
        XYCurveChart* again = build(m_Page);
        QVERIFY(again);
        QCOMPARE(again == watched.data(), reused);
        XYCurveChart* made = build(&fresh);
        QVERIFY(made && made != again);
        QCOMPARE(KeptCharts::Count<XYCurveChart>(), kept && !reused ? 1 : 0);
        QCOMPARE(again->parentWidget(), m_Page);
        QCOMPARE(again->geometry(), made->geometry());
        // both see the same trigger and the same host at each tick: what
        // each asks for and writes back is compared
        const auto tickBoth = [&](int ticks) {
            for (int i = 0; i < ticks; ++i) {
                const quint16 trigger = ReadLocalWord(50);
                const int asked = m_Host.requests.size();
                Tick(again);
                const int askedByTaken = m_Host.requests.size() - asked;
                const quint16 written = ReadLocalWord(50);
                SetLocalWord(50, trigger);
                Tick(made);
                if (m_Host.requests.size() - asked - askedByTaken != askedByTaken || ReadLocalWord(50) != written)
                    return false;
            }
            return true;
        };
        const auto same = [&](const char* when) {
            QCoreApplication::processEvents();
            QVERIFY2(again->isHidden() == made->isHidden(), when);
            QVERIFY2(again->Plot()->xAxis->range() == made->Plot()->xAxis->range(), when);
            QVERIFY2(again->Plot()->yAxis->range() == made->Plot()->yAxis->range(), when);
            const auto yTicks = [](XYCurveChart* chart) {
                return qSharedPointerDynamicCast<QCPAxisTickerText>(chart->Plot()->yAxis->ticker())->ticks();
            };
            QVERIFY2(yTicks(again) == yTicks(made), when);
            for (int i = 0; i < 2; ++i)
                QVERIFY2(Points(again->Curves().at(i)) == Points(made->Curves().at(i)), when);
            QVERIFY2(m_Page->grab(again->geometry()).toImage() == fresh.grab(made->geometry()).toImage(), when);
        };
        m_Page->show();
        fresh.show();
        // drawn as it shows, before the main loop runs
        same("shown");
        QVERIFY(QTest::qWaitForWindowExposed(m_Page) && QTest::qWaitForWindowExposed(&fresh));
        QVERIFY(tickBoth(1));
        same("first tick");
        SetBit(shown, true);
        QVERIFY(tickBoth(60));
        same("60 ticks");
        sampled();
        QVERIFY(tickBoth(60));
        same("past a period");
        // asked for a read: both ask the host, and draw once it is done
        SetLocalWord(50, 1);
        QVERIFY(tickBoth(2));
        sampled();
        m_Host.Finish();
        QVERIFY(tickBoth(2));
        same("a read done");
        if (!autoUpdate) {
            QCOMPARE(ReadLocalWord(50), quint16(0));
            QVERIFY(!Points(again->Curves().at(0)).isEmpty());
        }
        // no chart kept stays for the tests after this one
        qDeleteAll(KeptControls<XYCurveChart>::List());
        KeptControls<XYCurveChart>::List().clear();
    }
};

QTEST_MAIN(TestXYCurveChart)
#include "tst_xycurvechart.moc"

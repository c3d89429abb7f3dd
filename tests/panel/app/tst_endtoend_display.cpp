// What the first project shows of its device, end to end: its charts,
// bar graphs, BCD digits and data group; the device steering the panel
// (its frame, its clock, the frame flashing on an alarm, a reset switch
// of a silent device); graphics that move, animations, blinking pictures
// and the drop-down box.
#include "EndToEndFixture.h"
#include "Button.h"
#include "Lamp.h"
#include "faces/LampFnc_ArchMeter.h"
#include "faces/LampFnc_Bit.h"
#include "faces/LampFnc_CornerFlowBlock.h"
#include "faces/Lamp_ASCIIShow.h"
#include "faces/LampFnc_Histogram.h"
#include "faces/LampFnc_PointerMeter.h"
#include "faces/LampFnc_Pie.h"
#include "faces/LampFnc_StatesShow.h"
#include "moves/BaseMoveFnc.h"
#include "moves/SpcMove.h"
#include "datatables/HsDataTable.h"
#include "datatables/LogVarTable.h"
#include "charts/HistoryCurve.h"
#include "charts/RealTimeCurve.h"
#include "charts/RealTimeBar.h"
#include "charts/XYCurveChart.h"
#include "charts/XYTrendChart.h"
#include "ClockCon.h"
#include "Dialog.h"
#include "Frame.h"
#include "GraphBuff.h"
#include "AlarmEvent.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "SpcData.h"
#include "UserRight.h"
#include "SysWarning.h"
#include "Utility.h"
#include "WinControl.h"
#include "PacedLine.h"
#include "PtyPair.h"
#include "NotBuiltObject.h"
#include "controls/SpcComboBox.h"
#include "shapes/SpcStaticShape.h"
#include "shapes/SpcDynamic.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QImageReader>
#include <QSqlQuery>
#include <QAbstractItemView>
#include <QTextCodec>
#include <QSvgRenderer>
#include <QtTest>
#include <qcustomplot.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cmath>

namespace {

// A touch on a chart's plot at the newest point of its first curve, where
// the cursor line then stands.
void TouchTheNewestPoint(QCustomPlot* plot)
{
    const int x = int(plot->xAxis->coordToPixel((plot->graph(0)->data()->constEnd() - 1)->key));
    const int y = int(plot->yAxis->coordToPixel(500));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    QApplication::sendEvent(plot, &release);
}

// Which of red (0), green (1) and blue (2) fills more than a third of the
// widget; -1 for none.
int PrimaryFill(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    int counts[3] = {0, 0, 0};
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            for (int i = 0; i < 3; ++i)
                counts[i] += (image.pixel(x, y) & 0xFFFFFF) == (colours[i] & 0xFFFFFF);
        }
    }
    const int most = int(std::max_element(counts, counts + 3) - counts);
    return counts[most] > image.width() * image.height() / 3 ? most : -1;
}

// Waits up to five seconds for widget to go from `from` to `to`, and fails
// where it stands anywhere else meanwhile: a place no value of the device
// puts it.
void GoesStraightTo(const QWidget* widget, QPoint from, QPoint to)
{
    QElapsedTimer waited;
    waited.start();
    while (widget->pos() != to && waited.elapsed() < 5000) {
        QVERIFY2(widget->pos() == from, qPrintable(QString("%1, %2").arg(widget->pos().x()).arg(widget->pos().y())));
        QTest::qWait(10);
    }
    QCOMPARE(widget->pos(), to);
}

// The values each bar series of a bar chart shows, series by series.
QList<QVector<double>> BarValues(RealTimeBar* chart)
{
    QList<QVector<double>> bars;
    for (const QCPBars* bar : chart->Bars()) {
        QVector<double> values;
        for (const QCPBarsData& data : *bar->data())
            values << data.value;
        bars << values;
    }
    return bars;
}

} // namespace

// How a device goes away for a while.
enum class DisplayAway { Killed, Frozen, LineStopped, PacedLineHeld };

// The panel's reports of a dropped write of word 100, counted from any
// thread while installed.
namespace DisplayDrops {
QtMessageHandler s_Previous = nullptr;
std::atomic<int> s_OfWord100{0};
void Note(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("write of word 100 (station 1) dropped")))
        ++s_OfWord100;
    s_Previous(type, context, text);
}
} // namespace DisplayDrops

class TestEndToEndDisplay : public QObject, public EndToEndFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { SetUpProgram(); }
    void cleanupTestCase() { TearDownProgram(); }

    // The charts of frame 1 while the device holds 0, 100 and 200 in
    // holding register 100 (and 5, 6 and 7 in 101) for a second each: the
    // trend chart's curve takes those values in that order and no other,
    // the XY trend chart's points are the pairs the device held; the XY
    // curve chart draws the points the device holds when it asks.
    void theChartsDrawWhatTheDeviceHeld()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {0, 5}}, {"hr", 110, {0, 30, 40, 50, 60}}});
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        Frame* second = run.host->CurrentFrame();
        auto* trend = second->findChild<RealTimeCurve*>();
        auto* xy = second->findChild<XYTrendChart*>();
        QVERIFY(trend && xy);
        QCOMPARE(trend->Plot()->graphCount(), 1);
        QCOMPARE(xy->Curves().size(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        const QList<QList<quint16>> held{{0, 5}, {100, 6}, {200, 7}};
        for (const QList<quint16>& pair : held) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 100, pair));
            QTest::qWait(1000);
        }
        // the charts redraw on their update step, about every half second
        const auto values = [trend] {
            QVector<double> shown;
            for (const QCPGraphData& point : *trend->Plot()->graph(0)->data())
                shown.append(point.value);
            return shown;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!values().isEmpty() && values().last() == 200, 5000);
        QVector<double> runs;
        for (double value : values()) {
            QVERIFY2(value == 0 || value == 100 || value == 200, qPrintable(QString::number(value)));
            if (runs.isEmpty() || runs.last() != value)
                runs.append(value);
        }
        QCOMPARE(runs, (QVector<double>{0, 100, 200}));

        QVector<QPointF> pairs;
        QTRY_VERIFY_WITH_TIMEOUT(!xy->Curves().first()->data()->isEmpty()
                                     && (xy->Curves().first()->data()->constEnd() - 1)->key == 200,
                                 5000);
        for (const QCPCurveData& point : *xy->Curves().first()->data()) {
            const QPointF at(point.key, point.value);
            QVERIFY2(at == QPointF(0, 5) || at == QPointF(100, 6) || at == QPointF(200, 7),
                     qPrintable(QString("%1, %2").arg(at.x()).arg(at.y())));
            if (pairs.isEmpty() || pairs.last() != at)
                pairs.append(at);
        }
        QCOMPARE(pairs, (QVector<QPointF>{{0, 5}, {100, 6}, {200, 7}}));

        // the XY curve chart draws its points when the device asks, then
        // the device's request word reads 0 again
        auto* curve = second->findChild<XYCurveChart*>();
        QVERIFY(curve && curve->Curves().size() == 1);
        QVERIFY(curve->Curves().first()->data()->isEmpty());
        QVERIFY(run.device.Set(QStringLiteral("hr"), 110, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 110, 1), QList<quint16>{0}, 10000);
        QVector<QPointF> drawn;
        for (const QCPCurveData& point : *curve->Curves().first()->data())
            drawn.append(QPointF(point.key, point.value));
        QCOMPARE(drawn, (QVector<QPointF>{{30, 40}, {50, 60}}));
    }

    // The trend chart's buffer (holding register 100, every 200 ms) takes
    // no sample while the device is silent: the image still holds its last
    // value, which is no value of the device's for that moment. Once it
    // answers again the curve goes on with what it sends.
    void theTrendChartTakesNoSampleWhileTheDeviceIsSilent()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {40, 5}}});
        if (!run.host)
            return;
        const auto samples = [] {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 0, xs, ys);
            return ys;
        };
        QTRY_VERIFY_WITH_TIMEOUT(samples().size() > 3, 10000);
        QVERIFY(run.device.Freeze(true));
        auto thaw = qScopeGuard([&run] { run.device.Freeze(false); });
        // an answer on its way when the device stopped may still come in,
        // on a busy machine even after this second: one sample of it at most
        QTest::qWait(1000);
        const int before = samples().size();
        QTest::qWait(3000);
        QVERIFY2(samples().size() <= before + 1,
                 qPrintable(QString("%1 samples, then %2").arg(before).arg(samples().size())));
        QVERIFY(run.device.Freeze(false));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {60}));
        QTRY_VERIFY_WITH_TIMEOUT(samples().last() == 60, 10000);
        for (double value : samples())
            QVERIFY2(value == 40 || value == 60, qPrintable(QString::number(value)));
    }

    // The history chart of frame 5 (qn_demoruntime's "history") draws what
    // its group, the project's second, stored of the device's registers:
    // the 16-bit level and the 32-bit signed flow each as its item's type
    // gives it; the device's curve bits hide a curve, a touch writes the
    // values under the cursor into the registers the editor derived from
    // the items (the flow's taking two), and the device's query period
    // takes the place of the newest minutes.
    void theHistoryChartDrawsWhatItsGroupStored()
    {
        FirstRun run;
        Start(run, {{"hr", 160, {7, 0xFFFF, 0xFFFF}}, {"hr", 165, {3, 0}}, {"hr", 180, {0, 0, 0, 0}}},
              {QStringLiteral("history")});
        if (!run.host)
            return;
        auto* chart = OnFrame<HistoryCurve>(*run.host, 4);
        QVERIFY(chart);
        QCOMPARE(chart->Group(), quint16(1));
        QCOMPARE(chart->DataSources(), (QVector<unsigned char>{0, 1}));
        QCustomPlot* plot = chart->Plot();
        QCOMPARE(plot->graphCount(), 2);
        QCOMPARE(plot->xAxis->range().size(), 600.0);
        const auto last = [plot](int curve) {
            const auto data = plot->graph(curve)->data();
            return data->isEmpty() ? qQNaN() : (data->constEnd() - 1)->value;
        };
        QTRY_VERIFY_WITH_TIMEOUT(last(0) == 7 && last(1) == -1, 15000);
        QVERIFY(plot->graph(0)->visible() && plot->graph(1)->visible());

        // bit 0 alone: the flow hidden
        QVERIFY(run.device.Set(QStringLiteral("hr"), 165, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(!plot->graph(1)->visible(), 5000);
        QVERIFY(plot->graph(0)->visible());

        // the cursor: the level into 180, the flow's two words into 181, 182
        TouchTheNewestPoint(plot);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 180, 4),
                                  (QList<quint16>{7, 0xFFFF, 0xFFFF, 0}), 10000);

        // the device asks for a period: from 40 s ago to 20 s ago
        const QDateTime now = QDateTime::currentDateTime();
        const auto words = [](const QDateTime& t) {
            return QList<quint16>{quint16(t.date().year()), quint16(t.date().month()), quint16(t.date().day()),
                                  quint16(t.time().hour()), quint16(t.time().minute()), quint16(t.time().second())};
        };
        const QDateTime from = now.addSecs(-40), to = now.addSecs(-20);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 167, words(from) + words(to)));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 166, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(plot->xAxis->range().lower, double(from.toSecsSinceEpoch()), 5000);
        QCOMPARE(plot->xAxis->range().upper, double(to.toSecsSinceEpoch()));
        // back to the newest ten minutes
        QVERIFY(run.device.Set(QStringLiteral("hr"), 166, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(plot->xAxis->range().size(), 600.0, 5000);
        QVERIFY(plot->xAxis->range().contains(double(QDateTime::currentSecsSinceEpoch()) - 1));

        // the device goes, and no row comes any more: the chart made anew
        // when the frame is shown again shows the rows stored before, the
        // level alone as the bits the device last sent leave it
        run.device.Stop();
        const auto rows = [] {
            QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("e2e-chart"))
                ? QSqlDatabase::database(QStringLiteral("e2e-chart"))
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-chart"));
            db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsData.db"));
            QSqlQuery query(db);
            return db.open() && query.exec(QStringLiteral("select count(*) from HsData1")) && query.next()
                ? query.value(0).toInt()
                : -1;
        };
        // the group's last row stored: none for two seconds
        int before = rows();
        int quiet = 0;
        for (int look = 0; quiet < 4 && look < 40; ++look) {
            QTest::qWait(500);
            const int count = rows();
            quiet = count == before ? quiet + 1 : 0;
            before = count;
        }
        QVERIFY2(quiet == 4 && before > 0, qPrintable(QString::number(before)));
        g_WinControl.SetFrame(0);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && !run.host->CurrentFrame()->findChild<HistoryCurve*>(),
                                 5000);
        QVERIFY(OnFrame<HistoryCurve>(*run.host, 4));
        QCustomPlot* again = run.host->CurrentFrame()->findChild<HistoryCurve*>()->Plot();
        const auto stored = [again] {
            const auto data = again->graph(0)->data();
            return !data->isEmpty() && (data->constEnd() - 1)->value == 7
                && again->xAxis->range().contains((data->constEnd() - 1)->key);
        };
        QTRY_VERIFY_WITH_TIMEOUT(stored(), 5000);
        QVERIFY(again->graph(0)->visible() && !again->graph(1)->visible());
        QCOMPARE(rows(), before);
        run.host.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-chart"));
    }

    // The charts of frame 15 (qn_demoruntime's "chartdialogs") as their
    // dialogs set them: the trend chart's pens, fill, point marks, grids
    // and colours, its time axis, its Y labels with their decimal and unit
    // and its scroll bar, drawing what the device holds; the history
    // chart's curves of the items in the order chosen, marked by points
    // without lines, over two minutes, drawing what the history store's
    // file holds of its group, row by row, also when the frame is shown
    // again after the device went.
    void theChartsShowWhatTheirDialogsSet()
    {
        FirstRun run;
        Start(run, {{"hr", 190, {77, 0xFFFE, 0xFFFF, 0xFFF6}}, {"hr", 195, {33, 0x1170, 0x0001, 0xFFFB}}},
              {QStringLiteral("chartdialogs")});
        if (!run.host)
            return;
        auto* trend = OnFrame<RealTimeCurve>(*run.host, ChartDialogsAt);
        QVERIFY(trend);
        QCustomPlot* plot = trend->Plot();
        QCOMPARE(plot->graphCount(), 3);
        struct Look
        {
            QColor colour;
            Qt::PenStyle style;
            int width;
            bool filled;
        };
        const Look looks[] = {{QColor(0, 0, 255), Qt::SolidLine, 2, true},
                              {QColor(255, 0, 0), Qt::DashLine, 1, false},
                              {QColor(0, 169, 0), Qt::DotLine, 1, false}};
        for (int i = 0; i < 3; ++i) {
            const QCPGraph* graph = plot->graph(i);
            QCOMPARE(graph->pen().color(), looks[i].colour);
            QCOMPARE(graph->pen().style(), looks[i].style);
            QCOMPARE(graph->pen().width(), looks[i].width);
            QCOMPARE(graph->brush().style(), looks[i].filled ? Qt::SolidPattern : Qt::NoBrush);
            QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssDisc);
        }
        // the axis area half covers the white frame, the grid area whole
        const QImage drawn = run.host->CurrentFrame()->grab(trend->geometry()).toImage();
        const QColor corner = drawn.pixelColor(1, 1);
        QVERIFY2(corner.red() == 255 && corner.green() == 255 && qAbs(corner.blue() - 239) <= 2,
                 qPrintable(corner.name()));
        // between the grid lines, above the curves
        const QRect area = plot->axisRect()->rect();
        const int row = plot->mapTo(trend, QPoint(0, int(plot->yAxis->coordToPixel(250)))).y();
        int grid = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            grid += drawn.pixelColor(plot->mapTo(trend, QPoint(x, 0)).x(), row) == QColor(255, 255, 224) ? 1 : 0;
        QVERIFY2(grid * 10 > area.width() * 8, qPrintable(QString::number(grid)));
        QVERIFY(trend->ScrollBar());
        for (const QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
            QCOMPARE(axis->basePen().color(), QColor(128, 0, 128));
            QCOMPARE(axis->tickLabelColor(), QColor(128, 0, 128));
            QVERIFY(axis->grid()->visible());
            QCOMPARE(axis->grid()->pen().color(), QColor(0, 128, 0));
        }
        const auto times = qSharedPointerDynamicCast<QCPAxisTickerDateTime>(plot->xAxis->ticker());
        QVERIFY(times);
        QCOMPARE(times->dateTimeFormat(), QStringLiteral("hh:mm:ss\nMM/dd/yy"));
        QCOMPARE(plot->xAxis->range().size(), 60.0);
        const auto values = qSharedPointerDynamicCast<QCPAxisTickerText>(plot->yAxis->ticker());
        QVERIFY(values);
        QCOMPARE(values->ticks().values(),
                 (QVector<QString>{"-10kg", "0kg", "10kg", "20kg", "30kg", "40kg"}).toList());
        QCOMPARE(plot->yAxis->range().upper, 400.0);
        const auto newest = [](const QCustomPlot* on, int curve) {
            const auto data = on->graph(curve)->data();
            return data->isEmpty() ? qQNaN() : (data->constEnd() - 1)->value;
        };
        QTRY_VERIFY_WITH_TIMEOUT(newest(plot, 0) == 77 && newest(plot, 1) == -2 && newest(plot, 2) == -10, 15000);
        // 200 records a curve, sampled every 5 passes of 100 ms
        QCOMPARE(g_GraphBuff.GetDataLen(trend->BufferPosition()), 200);

        auto* history = run.host->CurrentFrame()->findChild<HistoryCurve*>();
        QVERIFY(history);
        QCOMPARE(history->DataSources(), (QVector<unsigned char>{2, 0, 1}));
        QCustomPlot* past = history->Plot();
        QCOMPARE(past->graphCount(), 3);
        QCOMPARE(past->xAxis->range().size(), 120.0);
        QCOMPARE(past->yAxis->range().upper, 150.0);
        QVERIFY(past->xAxis->grid()->visible() && !past->yAxis->grid()->visible());
        const QColor marks[] = {QColor(255, 128, 0), QColor(255, 0, 0), QColor(0, 169, 0)};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(past->graph(i)->pen().style(), Qt::NoPen);
            QCOMPARE(past->graph(i)->scatterStyle().shape(), QCPScatterStyle::ssDisc);
            QCOMPARE(past->graph(i)->scatterStyle().pen().color(), marks[i]);
        }
        QTRY_VERIFY_WITH_TIMEOUT(newest(past, 0) == -5 && newest(past, 1) == 33 && newest(past, 2) == 70000, 15000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 195, {44}));
        QTRY_VERIFY_WITH_TIMEOUT(newest(past, 1) == 44, 15000);

        // the device goes and no row comes any more; the chart made anew
        // shows the group's rows as the file holds them, curve by item
        run.device.Stop();
        const quint16 group = history->Group();
        const auto rows = [group] {
            QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("e2e-looks"))
                ? QSqlDatabase::database(QStringLiteral("e2e-looks"))
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-looks"));
            db.setDatabaseName(Utility::s_DataBasePath + QStringLiteral("/HsData.db"));
            QList<QVector<double>> items{{}, {}, {}};
            QSqlQuery query(db);
            if (db.open() && query.exec(QStringLiteral("select data0, data1, data2 from HsData%1 order by rowid").arg(group))) {
                while (query.next()) {
                    for (int item = 0; item < 3; ++item)
                        items[item] << query.value(item).toDouble();
                }
            }
            return items;
        };
        int before = rows().first().size();
        for (int quiet = 0, look = 0; quiet < 4 && look < 40; ++look) {
            QTest::qWait(500);
            const int count = rows().first().size();
            quiet = count == before ? quiet + 1 : 0;
            before = count;
        }
        const QList<QVector<double>> stored = rows();
        QVERIFY(stored.first().contains(33) && stored.first().contains(44));
        g_WinControl.SetFrame(0);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && !run.host->CurrentFrame()->findChild<HistoryCurve*>(),
                                 5000);
        QVERIFY(OnFrame<HistoryCurve>(*run.host, ChartDialogsAt));
        QCustomPlot* again = run.host->CurrentFrame()->findChild<HistoryCurve*>()->Plot();
        const auto shown = [again](int curve) {
            QVector<double> points;
            for (const QCPGraphData& point : *again->graph(curve)->data()) {
                if (!qIsNaN(point.value))
                    points << point.value;
            }
            return points;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(1), stored.at(0), 5000);
        QCOMPARE(shown(0), stored.at(2));
        QCOMPARE(shown(2), stored.at(1));
        run.host.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-looks"));
    }

    // The sector diagrams, pie charts and scales of frame 24
    // (qn_demoruntime's "meterdialogs") as their dialogs set them, against
    // the words of the device: values inside, at, below and above each
    // range, signed and 32-bit ones, all of them zero; the scales as the
    // pictures the build recorded, one of them shown and hidden by turns.
    void theMetersShowWhatTheirDialogsSet()
    {
        FirstRun run;
        Start(run,
              {{"hr", 900, {60, 0xFFCE, 0x3CB0, 0xFFFF}},
               {"hr", 910, {1, 1, 2}},
               {"hr", 914, {0x1170, 1, 0, 0, 0x1170, 1, 0x22E0, 2}},
               {"hr", 924, {0, 0, 0, 0, 0}}},
              {QStringLiteral("meterdialogs")});
        if (!run.host)
            return;
        // the upright scale's place holds nothing on the start frame
        QVERIFY(OnFrame<SpcStaticShape>(*run.host, MeterDialogsAt, {620, 20}));
        Frame* frame = run.host->CurrentFrame();
        const auto lampAt = [frame](QPoint at) { return ObjectAt<Lamp>(frame, at); };
        Lamp* bands = lampAt({20, 20});
        Lamp* signedSector = lampAt({220, 20});
        Lamp* circle = lampAt({420, 20});
        QVERIFY(bands && signedSector && circle);
        const auto* unsignedFace = dynamic_cast<const LampFnc_ArchMeter<unsigned short>*>(bands->Face());
        const auto* signedFace = dynamic_cast<const LampFnc_ArchMeter<short>*>(signedSector->Face());
        const auto* wideFace = dynamic_cast<const LampFnc_ArchMeter<int>*>(circle->Face());
        QVERIFY(unsignedFace && signedFace && wideFace);
        // the degrees each sector's value uncovers, as text to show what
        // differs
        const auto angles = [&] {
            return QStringLiteral("%1 %2 %3")
                .arg(unsignedFace->ValueAngle())
                .arg(signedFace->ValueAngle())
                .arg(wideFace->ValueAngle());
        };
        // 60 of 10..110 over 180 degrees, -50 of
        // -100..100 over 270, -50000 of -100000..100000 over a full circle
        // (a quarter)
        QTRY_COMPARE_WITH_TIMEOUT(angles(), QStringLiteral("90 67.5 90"), 5000);
        // the band below the lower limit 30 (36 degrees from 9 o'clock,
        // clockwise) in the picked blue, the part the value has not reached
        // grey, the counter-clockwise sector orange where its value stands
        const QColor low = Towards(bands, 162, 0.51 * 90);
        QVERIFY2(low.blue() > 200 && low.red() < 60 && low.green() < 60, qPrintable(low.name()));
        const QColor beyond = Towards(bands, 45, 0.51 * 90);
        QVERIFY2(qAbs(beyond.red() - beyond.green()) < 20 && qAbs(beyond.green() - beyond.blue()) < 20,
                 qPrintable(beyond.name()));
        const QColor reached = Towards(signedSector, 30, 0.51 * 90);
        QVERIFY2(reached.red() > 200 && qAbs(reached.green() - 128) < 40 && reached.blue() < 60,
                 qPrintable(reached.name()));

        // at the ends of the ranges, and beyond them
        struct Words
        {
            QList<quint16> words;
            QString angles;
        };
        const Words ends[] = {
            {{10, 0x8000, 0x0000, 0x8000}, QStringLiteral("0 0 0")},
            {{110, 0x7FFF, 0xFFFF, 0x7FFF}, QStringLiteral("180 270 360")},
            {{5, 0xFF9C, 0x7960, 0xFFFE}, QStringLiteral("0 0 0")},           // 5, -100, -100000
            {{0xFFFF, 0x0064, 0x86A0, 0x0001}, QStringLiteral("180 270 360")}, // 65535, 100, 100000
        };
        for (const Words& end : ends) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 900, end.words));
            QTRY_COMPARE_WITH_TIMEOUT(angles(), end.angles, 5000);
        }

        // a float's value placed on the half circle, clamped at both ends
        Lamp* floating = lampAt({600, 350});
        QVERIFY(floating);
        const auto* floatFace = dynamic_cast<const LampFnc_ArchMeter<float>*>(floating->Face());
        QVERIFY(floatFace);
        const QList<QPair<QList<quint16>, double>> floats = {
            {{0x0000, 0x3F40}, 135}, // 0.75
            {{0x0000, 0xBFC0}, 0},   // -1.5
            {{0x0000, 0xC000}, 0},   // -2
            {{0x0000, 0x4000}, 180}, // 2
        };
        for (const auto& [words, degrees] : floats) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 930, words));
            QTRY_COMPARE_WITH_TIMEOUT(floatFace->ValueAngle(), degrees, 5000);
        }
        // and a 32-bit unsigned one over its whole span
        Lamp* wide = lampAt({720, 360});
        QVERIFY(wide);
        const auto* unsignedWide = dynamic_cast<const LampFnc_ArchMeter<unsigned int>*>(wide->Face());
        QVERIFY(unsignedWide);
        const QList<QPair<QList<quint16>, double>> unsignedWords = {
            {{0x0000, 0x8000}, 90}, // 2147483648
            {{0xFFFF, 0xFFFF}, 180},
            {{0x0000, 0x0000}, 0},
        };
        for (const auto& [words, degrees] : unsignedWords) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 932, words));
            QTRY_VERIFY_WITH_TIMEOUT(std::abs(unsignedWide->ValueAngle() - degrees) < 1e-6, 5000);
        }

        const auto pieAt = [&](QPoint at) {
            Lamp* lamp = lampAt(at);
            return lamp ? lamp->Face() : nullptr;
        };
        const auto* threeSlices = dynamic_cast<const LampFnc_Pie<unsigned short>*>(pieAt({20, 240}));
        const auto* wideSlices = dynamic_cast<const LampFnc_Pie<unsigned int>*>(pieAt({200, 240}));
        const auto* fiveSlices = dynamic_cast<const LampFnc_Pie<unsigned short>*>(pieAt({380, 240}));
        QVERIFY(threeSlices && wideSlices && fiveSlices);
        QTRY_COMPARE_WITH_TIMEOUT(threeSlices->Angles(), (QList<double>{90, 90, 180}), 5000);
        QCOMPARE(wideSlices->Angles(), (QList<double>{90, 0, 90, 180}));
        QCOMPARE(wideSlices->Values(), (QList<unsigned int>{70000, 0, 70000, 140000}));
        // all zero: equal slices
        QCOMPARE(fiveSlices->Angles(), (QList<double>{72, 72, 72, 72, 72}));
        // slice 2 (90 to 180 degrees) in the picked orange, slice 3 red
        QCOMPARE(SliceColour(lampAt({20, 240}), 135), QColor(255, 128, 0));
        QCOMPARE(SliceColour(lampAt({20, 240}), 270), QColor(255, 0, 0));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 924, {0, 0, 0, 0, 7}));
        QTRY_COMPARE_WITH_TIMEOUT(fiveSlices->Angles(), (QList<double>{0, 0, 0, 0, 360}), 5000);

        // every word zero: the sectors at the start of their range or
        // within it, the pies equal
        QVERIFY(run.device.Set(QStringLiteral("hr"), 900, {0, 0, 0, 0}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 910, {0, 0, 0}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 914, {0, 0, 0, 0, 0, 0, 0, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(angles(), QStringLiteral("0 135 180"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(threeSlices->Angles(), (QList<double>{120, 120, 120}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(wideSlices->Angles(), (QList<double>{90, 90, 90, 90}), 5000);

        // the scales: their base lines and major ticks where the editor
        // drew them, in their colours
        const auto shapeAt = [frame](QPoint at) { return ObjectAt<SpcStaticShape>(frame, at); };
        SpcStaticShape* upright = shapeAt({620, 20});
        SpcStaticShape* lying = shapeAt({580, 280});
        QVERIFY(upright && lying);
        QCOMPARE(upright->size(), QSize(60, 200));
        const QImage up = upright->grab().toImage();
        // the base line 1 pixel in from the left edge, from 5 % to 95 % of
        // the height; the top major tick 30 % of the width long
        QCOMPARE(up.pixelColor(1, 100), QColor(255, 0, 0));
        QCOMPARE(up.pixelColor(15, 10), QColor(255, 0, 0));
        const QImage flat = lying->grab().toImage();
        QCOMPARE(flat.pixelColor(100, 59), QColor(0, 128, 0));
        QCOMPARE(flat.pixelColor(10, 40), QColor(0, 128, 0));
        const auto blinking = [frame] {
            SpcStaticShape* shape = ObjectAt<SpcStaticShape>(frame, {700, 20});
            return shape ? shape->isVisible() : false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(blinking(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!blinking(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(blinking(), 5000);
        QVERIFY(upright->isVisible() && lying->isVisible());
    }

    // A bar graph drawn as a tank (qn_demoruntime's "tank") shows the
    // build's copy of its tank picture around the level of register 100:
    // outside the liquid's window and the scale the lamp shows the picture.
    void aTankBarGraphShowsItsTank()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {7}}}, {QStringLiteral("tank")});
        if (!run.host)
            return;
        Lamp* bar = ObjectAt<Lamp>(run.start, BarAt);
        QVERIFY(bar && bar->RecordRead() && bar->HasFace());
        const auto fill = dynamic_cast<const LampFnc_Histogram<unsigned short>*>(bar->Face());
        QVERIFY(fill);
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 0.7f, 10000);
        const QFileInfo copy(Utility::s_HMIPath + QStringLiteral("/RunTime/SysPiclib/sysTank_08"));
        QVERIFY2(copy.isFile(), qPrintable(copy.filePath()));
        QImage shown = bar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QSvgRenderer* renderer = nullptr;
        QVERIFY(g_WinControl.GetSVGmap(QStringLiteral("sysTank_08"), renderer) && renderer && renderer->isValid());
        QImage picture(bar->size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer->render(&painter, QRectF(QPointF(0, 0), bar->size()));
        painter.end();
        // the liquid's window of the tank, with its scale's margin
        const double w = bar->width(), h = bar->height();
        const QRectF window = QRectF(w * 0.3 * 0.5, 0.2 * h, 0.7 * w, 0.7 * h).adjusted(-3, -0.1 * h, 3, 0.1 * h);
        int covered = 0, alike = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (window.contains(QPointF(x + 0.5, y + 0.5)) || qAlpha(picture.pixel(x, y)) != 255)
                    continue;
                ++covered;
                alike += shown.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
            }
        }
        // the tank's wall and feet: a fair part of the face lies outside its window
        QVERIFY2(covered * 20 > picture.width() * picture.height(), qPrintable(QString::number(covered)));
        QVERIFY2(alike * 10 >= covered * 9, qPrintable(QStringLiteral("%1 of %2").arg(alike).arg(covered)));
    }

    // A bar graph of a BCD register (qn_demoruntime's "bcdbar") fills its
    // track by the digits against its range of 0 to 10: 0x05 is half.
    void aBcdBarGraphFollowsItsDigits()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {0x05}}}, {QStringLiteral("bcdbar")});
        if (!run.host)
            return;
        Lamp* bar = ObjectAt<Lamp>(run.start, BarAt);
        QVERIFY(bar && bar->RecordRead() && bar->HasFace());
        const auto fill = dynamic_cast<const LampFnc_Histogram<unsigned short>*>(bar->Face());
        QVERIFY(fill);
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 0.5f, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {0x08}));
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 0.8f, 10000);
        // beyond the range's 10 the bar is full
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {0x12}));
        QTRY_COMPARE_WITH_TIMEOUT(fill->Ratio(), 1.0f, 10000);
    }

    // The trend chart's cursor line (qn_demoruntime's "cursor"): a touch
    // writes each curve's value under it into the device's registers that
    // the editor derived from the first one, the 32-bit curve's two words
    // as the device sent them.
    void theTrendCursorWritesTheCurvesValues()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {7}}, {"hr", 230, {0x1170, 0x0001}}, {"hr", 240, {0, 0, 0, 0}}},
              {QStringLiteral("cursor")});
        if (!run.host)
            return;
        auto* trend = OnFrame<RealTimeCurve>(*run.host, 1);
        QVERIFY(trend && trend->CursorLine());
        QCustomPlot* plot = trend->Plot();
        QCOMPARE(plot->graphCount(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!plot->graph(1)->data()->isEmpty()
                                     && (plot->graph(0)->data()->constEnd() - 1)->value == 7,
                                 10000);
        TouchTheNewestPoint(plot);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 240, 4), (QList<quint16>{7, 0x1170, 0x0001, 0}),
                                  10000);
    }

    // The trend chart steered by the device (qn_demoruntime's "trendsteer"):
    // its Y range and the width of its relative-time X axis follow the
    // device's registers as they change; it samples holding register 100
    // only when the device sets coil 30, once a setting, and empties its
    // curve when the device sets coil 31; the panel resets each coil on the
    // device once it acted on it.
    void theDeviceSteersTheTrendChart()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {7}}, {"hr", 250, {100, 500, 60}}, {"co", 30, {0, 0}}},
              {QStringLiteral("trendsteer")});
        if (!run.host)
            return;
        auto* trend = OnFrame<RealTimeCurve>(*run.host, 1);
        QVERIFY(trend);
        const QCPAxis* x = trend->Plot()->xAxis;
        const QCPAxis* y = trend->Plot()->yAxis;
        const auto yRange = [y](double lower, double upper) {
            return y->range().upper == upper && qAbs(y->range().lower - lower) < 1e-3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(yRange(100, 500), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x->range().size(), 60.0, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 250, {0, 2000, 120}));
        QTRY_VERIFY_WITH_TIMEOUT(yRange(0, 2000), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(x->range().size(), 120.0, 10000);

        const auto samples = [] {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 0, xs, ys);
            return ys;
        };
        QVERIFY(samples().isEmpty());
        for (int setting = 1; setting <= 2; ++setting) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {quint16(10 * setting)}));
            // a few poll rounds, so that the image holds the new value
            const long asked = run.device.Requests();
            QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > asked + 10, 10000);
            QVERIFY(run.device.Set(QStringLiteral("co"), 30, {1}));
            QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 30, 1), QList<quint16>{0}, 10000);
            QCOMPARE(samples().size(), setting);
            const long reset = run.device.Requests();
            QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > reset + 10, 10000);
            QCOMPARE(samples().size(), setting);
        }
        QCOMPARE(samples(), (QVector<double>{10, 20}));
        QVERIFY(run.device.Set(QStringLiteral("co"), 31, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 31, 1), QList<quint16>{0}, 10000);
        QVERIFY(samples().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(trend->Plot()->graph(0)->data()->size(), 0, 5000);
    }

    // A read coil the device set before it fell silent ("trendsteer" with
    // "trendlocal": the curve is the panel's own word, always there): the
    // chart takes its sample; the reset never reaches the device, is given
    // up, and the image shows the coil set again as the device last sent
    // it. That takes no further sample until the device answers again.
    void aSilentDevicesReadCoilTakesNoFurtherSample()
    {
        FirstRun run;
        Start(run, {{"hr", 250, {0, 1000, 60}}, {"co", 30, {0, 0}}},
              {QStringLiteral("trendsteer"), QStringLiteral("trendlocal")});
        if (!run.host)
            return;
        const auto samples = [] {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 0, xs, ys);
            return xs.size();
        };
        QVERIFY(run.device.Ignore(QStringLiteral("co"), 30));
        QVERIFY(run.device.Set(QStringLiteral("co"), 30, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(samples() > 0, 10000);
        QVERIFY(run.device.Freeze(true));
        auto thaw = qScopeGuard([&run] { run.device.Freeze(false); });
        QVERIFY(run.host->Banner());
        const auto dropShown = [&run] {
            for (const QString& line : run.host->Banner()->Lines())
                if (line.startsWith(QLatin1String("Write dropped")))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(dropShown(), 15000);
        const int before = samples();
        QTest::qWait(8000);
        QCOMPARE(samples(), before);
        QVERIFY(run.device.Freeze(false));
        // the device answers with its coil still set: its request stands
        QTRY_VERIFY_WITH_TIMEOUT(samples() > before + 1, 10000);
    }

    // A BCD register shows its digits (qn_demoruntime's "bcd"): the trend
    // chart's second curve draws holding register 130's 0x0123 as 123 and
    // leaves out the samples of 0x00AB, which holds no BCD digits, and the
    // data group shows holding registers 100 to 105 in decimal digits.
    void bcdRegistersShowTheirDigits()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {0x11, 0x12, 0x21, 0x22, 0x31, 0x32}}, {"hr", 130, {0x0123}}, {"co", 4, {0}}},
              {QStringLiteral("bcd")});
        if (!run.host)
            return;
        auto* trend = OnFrame<RealTimeCurve>(*run.host, 1);
        QVERIFY(trend);
        QCOMPARE(trend->Plot()->graphCount(), 2);
        const auto values = [trend] {
            QVector<double> shown;
            for (const QCPGraphData& point : *trend->Plot()->graph(1)->data())
                shown.append(point.value);
            return shown;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!values().isEmpty(), 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 130, {0x00AB}));
        // the buffer keeps what the register held; the chart decodes it
        const auto sampled = [](double held) {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 1, xs, ys);
            return ys.contains(held);
        };
        QTRY_VERIFY_WITH_TIMEOUT(sampled(0xAB), 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 130, {0x0456}));
        QTRY_VERIFY_WITH_TIMEOUT(values().last() == 456, 10000);
        QVector<double> runs;
        for (double value : values()) {
            QVERIFY2(value == 123 || value == 456, qPrintable(QString::number(value)));
            if (runs.isEmpty() || runs.last() != value)
                runs.append(value);
        }
        QCOMPARE(runs, (QVector<double>{123, 456}));

        auto* chart = OnFrame<RealTimeBar>(*run.host, 3);
        QVERIFY(chart);
        QVERIFY(run.device.Set(QStringLiteral("co"), 4, {1}));
        const auto shown = [chart] { return BarValues(chart); };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QList<QVector<double>>{{11, 12}, {21, 22}, {31, 32}}), 10000);
    }

    // Frame 3's data-group display shows holding registers 100 to 105 as
    // the device holds them once the device sets its read bit, which the
    // panel then resets; before that it shows no value of its own (all
    // zero), and the device's clear bit empties it.
    void theDataGroupShowsTheDevicesRegisters()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {11, 12, 21, 22, 31, 32}}, {"co", 4, {0, 0}}});
        if (!run.host)
            return;
        auto* chart = OnFrame<RealTimeBar>(*run.host, 3);
        QVERIFY(chart);
        QCOMPARE(chart->Bars().size(), 3);
        QCOMPARE(chart->ValueCount(), 2);
        const auto shown = [chart] { return BarValues(chart); };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        QCOMPARE(shown(), (QList<QVector<double>>{{0, 0}, {0, 0}, {0, 0}}));
        QVERIFY(run.device.Set(QStringLiteral("co"), 4, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QList<QVector<double>>{{11, 12}, {21, 22}, {31, 32}}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 4, 1), QList<quint16>{0}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 5, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), (QList<QVector<double>>{{}, {}, {}}), 10000);
    }

    // The device's word of the frame shown follows a frame change made
    // while the device was away (killed and started again, hung, or its
    // 9600-baud line cut or held) once it answers again; the operator's
    // entry made meanwhile, dropped, never reaches it.
    void theFrameWordFollowsAChangeMadeWhileTheDeviceWasAway_data()
    {
        QTest::addColumn<int>("away_");
        QTest::newRow("TCP, killed") << int(DisplayAway::Killed);
        QTest::newRow("TCP, frozen") << int(DisplayAway::Frozen);
        QTest::newRow("RTU at 9600 baud, line stopped") << int(DisplayAway::LineStopped);
        QTest::newRow("RTU on a paced 9600-baud line, held") << int(DisplayAway::PacedLineHeld);
    }
    void theFrameWordFollowsAChangeMadeWhileTheDeviceWasAway()
    {
        QFETCH(int, away_);
        const DisplayAway away = DisplayAway(away_);
        const bool line = away == DisplayAway::LineStopped || away == DisplayAway::PacedLineHeld;
        FirstRun run;
        PtyPair pty;
        PacedLine paced(9600);
        std::unique_ptr<BakWidget>& host = run.host;
        const QList<Held> held{{"hr", 300, {0x7777, 0x7777, 0x7777}}, {"hr", 310, {0xFFFF}}, {"hr", 100, {77}}};
        if (line) {
            if (!EditorBuilt)
                QSKIP("the editor's code that makes the project is not built for this processor");
            const bool paceIt = away == DisplayAway::PacedLineHeld;
            QVERIFY2(paceIt ? paced.Start() : pty.Start(), "no pseudo-terminal pair");
            QVERIFY2(run.device.StartRtu(QStringLiteral("rtu-server"), paceIt ? paced.FarEnd() : pty.Second(), 9600, 1),
                     qPrintable(run.device.Log()));
            for (const Held& values : held)
                QVERIFY(run.device.Set(values.table, values.address, values.values));
            EmulatorArgs emulator;
            MakeEmulated(run.folder.path(), QStringLiteral("rtu9600"), {QStringLiteral("control")}, emulator);
            if (!emulator.emulated)
                return;
            QProcessEnvironment env;
            env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), paceIt ? paced.NearEnd() : pty.First());
            StartPanel(emulator, run.folder.path(), host, env);
        } else {
            Start(run, held, {QStringLiteral("control")});
        }
        if (!host)
            return;
        const quint16 failure = line ? quint16(SysReg::Com1Base + SysReg::PortCodeOffset) : SysReg::EthResult;
        const quint16 port = run.device.Port();
        const auto frameWord = [&run] { return run.device.Get(QStringLiteral("hr"), 300, 1); };
        // frame 1, language 0, the operator logged in
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 300, 3), (QList<quint16>{1, 0, 1}), 10000);
        if (away == DisplayAway::Frozen)
            QVERIFY(run.device.Freeze(true));
        else if (away == DisplayAway::Killed)
            run.device.Stop();
        else if (away == DisplayAway::LineStopped)
            QCOMPARE(::kill(pid_t(pty.ProcessId()), SIGSTOP), 0);
        else
            paced.HoldNearEnd(true);
        auto cont = qScopeGuard([&] {
            if (away == DisplayAway::LineStopped)
                ::kill(pid_t(pty.ProcessId()), SIGCONT);
            paced.HoldNearEnd(false);
        });
        QTRY_VERIFY_WITH_TIMEOUT(SpcData::Read(failure) != 0, 20000);
        g_WinControl.SetFrame(0);
        QTRY_VERIFY_WITH_TIMEOUT(host->CurrentFrame() && g_WinControl.GetFrame() == 0
                                     && ObjectAt(host->CurrentFrame(), NumberEntryAt),
                                 5000);
        DisplayDrops::s_OfWord100 = 0;
        DisplayDrops::s_Previous = qInstallMessageHandler(DisplayDrops::Note);
        auto restore = qScopeGuard([] { qInstallMessageHandler(DisplayDrops::s_Previous); });
        EnterOnKeypad(ObjectAt(host->CurrentFrame(), NumberEntryAt), host->CurrentFrame(), {"5", "5", "Enter"});
        if (QTest::currentTestFailed())
            return;
        // the entry went after the frame's word: both are given up
        QTRY_VERIFY_WITH_TIMEOUT(DisplayDrops::s_OfWord100 > 0, 30000);

        if (away == DisplayAway::Frozen) {
            QVERIFY(run.device.Freeze(false));
        } else if (away == DisplayAway::Killed) {
            // a new device, which holds its own start values
            QVERIFY2(run.device.StartTcpServer(port), qPrintable(run.device.Log()));
        } else if (away == DisplayAway::LineStopped) {
            QCOMPARE(::kill(pid_t(pty.ProcessId()), SIGCONT), 0);
        } else {
            paced.HoldNearEnd(false);
        }
        QTRY_COMPARE_WITH_TIMEOUT(frameWord(), QList<quint16>{0}, 15000);
        if (away != DisplayAway::Killed)
            QCOMPARE(Register100(run.device), quint16(77));
        QVERIFY2(!run.device.WriteOrder(QStringLiteral("hr")).contains(100),
                 qPrintable(run.device.Command(QStringLiteral("order hr"))));
        // the host goes before the line
        host.reset();
    }

    // The project's settings tie the panel to its device (qn_demoruntime's
    // "control"): the device's registers 300 to 302 follow the frame shown,
    // the language and the user logged in, 304 the recipe's ratio; register
    // 310 and coil 20 switch the frame and are reset once taken, register
    // 303 picks the user, 305 the ratio, and a rise of coil 21, and nothing
    // before it, brings the panel's time.
    // While the device has answered nothing yet, the panel keeps its start
    // frame (1) and its user, and frame 1's trend chart draws no point: the
    // image's zeros are no frame, user or value the device chose.
    void theDeviceFollowsAndSteersThePanel()
    {
        const QList<quint16> noTime{0, 0, 0, 0, 0, 0, 0};
        FirstRun run;
        // a device that takes the connection but answers nothing for now
        Start(run,
              {{"hr", 300, {0x7777, 0x7777, 0x7777, 0x7777, 0x7777}}, {"hr", 310, {0xFFFF}}, {"hr", 320, noTime},
               {"co", 20, {0, 0}}, {"hr", 100, {77}}},
              {QStringLiteral("control")}, Device::Frozen);
        if (!run.host)
            return;
        QTest::qWait(2000);
        QCOMPARE(g_WinControl.GetFrame(), 1);
        QCOMPARE(int(g_UserRight.CurrentUser()), 1);
        const auto points = [] {
            QVector<double> xs, ys;
            g_GraphBuff.GetBuff(0, 0, xs, ys);
            return ys;
        };
        QCOMPARE(points(), QVector<double>{});
        QVERIFY(run.device.Freeze(false));
        const auto held = [&run](int address, int count = 1) {
            return run.device.Get(QStringLiteral("hr"), address, count);
        };
        // frame 1, language 0, the operator logged in from the start
        QTRY_COMPARE_WITH_TIMEOUT(held(300, 3), (QList<quint16>{1, 0, 1}), 10000);
        QCOMPARE(g_WinControl.GetFrame(), 1);
        // holding register 100 as the device holds it
        QTRY_VERIFY_WITH_TIMEOUT(!points().isEmpty(), 10000);
        QCOMPARE(points().first(), 77.0);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 310, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held(300), QList<quint16>{0}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held(310), QList<quint16>{0xFFFF}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("co"), 20, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 20, 1), QList<quint16>{0}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held(300), QList<quint16>{2}, 10000);

        SpcData::Writer(SysReg::ProjectLanguage, 1);
        QTRY_COMPARE_WITH_TIMEOUT(held(301), QList<quint16>{1}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 303, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(held(302), QList<quint16>{0}, 10000);
        QCOMPARE(int(g_UserRight.CurrentUser()), 0);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 303, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(held(302), QList<quint16>{1}, 10000);

        // the recipe's first ratio from the start, the second once the
        // device picks it
        QTRY_COMPARE_WITH_TIMEOUT(held(304), QList<quint16>{0}, 10000);
        QCOMPARE(int(g_Recipe.CurrentRatio()), 0);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 305, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(int(g_Recipe.CurrentRatio()), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held(304), QList<quint16>{1}, 10000);

        // the panel's clock stands at 2026-03-01 12:34:56, a Sunday
        QCOMPARE(held(320, 7), noTime);
        QVERIFY(run.device.Set(QStringLiteral("co"), 21, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(held(320, 7), (QList<quint16>{0x2026, 3, 1, 0x12, 0x34, 0x56, 7}), 10000);
    }

    // A panel the user turned upright in the HMI configuration shows its
    // frames in an upright window of their size and follows its device as
    // the landscape panel does; the next panel, left landscape, is shown
    // landscape again.
    void thePanelsWindowTakesItsProjectsOrientation_data()
    {
        QTest::addColumn<bool>("upright");
        QTest::newRow("upright") << true;
        QTest::newRow("landscape after an upright one") << false;
    }

    void thePanelsWindowTakesItsProjectsOrientation()
    {
        QFETCH(bool, upright);
        FirstRun run;
        Start(run, {{"hr", 100, {4321}}}, upright ? QStringList{QStringLiteral("upright")} : QStringList{});
        if (!run.host)
            return;
        QCOMPARE(g_PublicFnc.Ishorizontal(), !upright);
        const QSize screen = g_PublicFnc.ScreenSize();
        QCOMPARE(run.host->size(), upright ? screen.transposed() : screen);
        QCOMPARE(run.host->height() > run.host->width(), upright);
        QCOMPARE(run.start->geometry(), run.host->rect());
        NumberDisplayFollows(run.host, run.device, 100);
    }

    // With "flash the frame on alarm" in magenta, the start frame's page
    // takes turns of magenta and its own background while coil 2's alarm is
    // active, and keeps its own background once the alarm went.
    void theFrameFlashesWhileAnAlarmIsActive()
    {
        FirstRun run;
        Start(run, {{"co", 2, {0}}, {"hr", 100, {0}}}, {QStringLiteral("flash")});
        if (!run.host)
            return;
        const QColor flash(255, 0, 255);
        QCOMPARE(g_PublicFnc.GetAFColor(), flash);
        // a spot of the page that no object covers
        const QPoint spot(340, 320);
        const auto page = [&run, spot] {
            Frame* shown = run.host->CurrentFrame();
            return shown ? shown->grab().toImage().pixelColor(spot) : QColor();
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 2, 10000);
        const QColor own = page();
        QVERIFY(own.isValid() && own != flash);
        const auto keeps = [&page](const QColor& colour) {
            for (int i = 0; i < 8; ++i) {
                if (page() != colour)
                    return false;
                QTest::qWait(150);
            }
            return true;
        };
        QVERIFY(keeps(own));

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(page(), flash, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(page(), own, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(page(), flash, 5000);

        QVERIFY(run.device.Set(QStringLiteral("co"), 2, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(g_AlarmEvent.GetAlarmIdList().isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(page(), own, 5000);
        QVERIFY(keeps(own));
    }

    // The clock synchronisation dialog left the panel reading its time from
    // the device on each rise of coil 22: the rise sets the panel's clock
    // from holding registers 330 to 335, a coil held set sets it once, and
    // the next rise takes the device's new time.
    void thePanelSetsItsClockFromTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 330, {0x2025, 0x07, 0x04, 0x08, 0x09, 0x10}}, {"co", 22, {0}}},
              {QStringLiteral("clockread")});
        if (!run.host)
            return;
        const ClockCon* clock = g_PublicFnc.Clock();
        QVERIFY(clock && clock->ReadsFromPlc() && clock->Triggered());
        const auto settings = [this] { return m_Commands.Lines().filter(QRegularExpression("^date ")); };
        m_Commands.Clear();
        QTest::qWait(1500);
        QCOMPARE(settings(), QStringList());

        QVERIFY(run.device.Set(QStringLiteral("co"), 22, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(settings(), QStringList{"date -s 2025-07-04 08:09:10"}, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 330, {0x2026, 0x12, 0x31, 0x23, 0x59, 0x58}));
        QTest::qWait(3000);
        QCOMPARE(settings(), QStringList{"date -s 2025-07-04 08:09:10"});

        QVERIFY(run.device.Set(QStringLiteral("co"), 22, {0}));
        const StcRegTriple& trigger = clock->TriggerBit();
        QTRY_VERIFY_WITH_TIMEOUT(!DataRead<bool>(trigger.address, trigger.sendCode, trigger.attribute), 10000);
        // the fall is taken on the panel's next second
        QTest::qWait(2500);
        QVERIFY(run.device.Set(QStringLiteral("co"), 22, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(settings(),
                                  (QStringList{"date -s 2025-07-04 08:09:10", "date -s 2026-12-31 23:59:58"}), 10000);
    }

    // Left reading its time from the device every second (period 0), the
    // panel sets its clock from each time the device holds, with no
    // trigger: month ends and a leap day are taken, and a time that is no
    // date is refused (February 29th of a common year, April 31st, month
    // 13).
    void thePanelReadsTheDevicesClockEverySecond_data()
    {
        QTest::addColumn<QList<quint16>>("time");
        QTest::addColumn<QString>("set"); // the date command, empty when refused
        QTest::newRow("new year's eve") << QList<quint16>{0x2027, 0x12, 0x31, 0x23, 0x59, 0x59}
                                        << "date -s 2027-12-31 23:59:59";
        QTest::newRow("leap day") << QList<quint16>{0x2028, 0x02, 0x29, 0x00, 0x00, 0x00}
                                  << "date -s 2028-02-29 00:00:00";
        QTest::newRow("end of April") << QList<quint16>{0x2027, 0x04, 0x30, 0x12, 0x00, 0x00}
                                      << "date -s 2027-04-30 12:00:00";
        QTest::newRow("February 29th, common year") << QList<quint16>{0x2027, 0x02, 0x29, 0x12, 0x00, 0x00}
                                                    << "";
        QTest::newRow("April 31st") << QList<quint16>{0x2027, 0x04, 0x31, 0x12, 0x00, 0x00} << "";
        QTest::newRow("month 13") << QList<quint16>{0x2027, 0x13, 0x01, 0x12, 0x00, 0x00} << "";
    }

    void thePanelReadsTheDevicesClockEverySecond()
    {
        QFETCH(QList<quint16>, time);
        QFETCH(QString, set);
        const QList<quint16> first{0x2026, 0x06, 0x30, 0x08, 0x00, 0x00};
        FirstRun run;
        Start(run, {{"hr", 330, first}}, {QStringLiteral("clockreadevery0")});
        if (!run.host)
            return;
        const ClockCon* clock = g_PublicFnc.Clock();
        QVERIFY(clock && clock->ReadsFromPlc() && !clock->Triggered());
        QCOMPARE(int(clock->Interval()), 0);
        const auto settings = [this] { return m_Commands.Lines().filter(QRegularExpression("^date ")); };
        QTRY_VERIFY_WITH_TIMEOUT(settings().contains("date -s 2026-06-30 08:00:00"), 10000);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 330, time));
        const StcRegTriple& words = clock->TimeRegister();
        const auto held = [&words] {
            QList<unsigned short> image;
            DataListRead<unsigned short>(words.address, words.attribute, 6, image);
            return image;
        };
        QTRY_COMPARE_WITH_TIMEOUT(held(), time, 10000);
        // settings made of the earlier time are all recorded before the look
        QVERIFY(ClockCon::WaitForSysDateTime(10000));
        m_Commands.Clear();
        if (!set.isEmpty()) {
            // every second anew, as long as the device delivers it
            QTRY_VERIFY_WITH_TIMEOUT(settings().count(set) >= 2, 10000);
            QCOMPARE(settings().filter(QRegularExpression("^date -s 2026")), QStringList());
            return;
        }
        // a few of the panel's seconds, each with a delivery of the device
        QTest::qWait(3500);
        QCOMPARE(settings(), QStringList());
        // the device's next good time is taken again
        QVERIFY(run.device.Set(QStringLiteral("hr"), 330, first));
        QTRY_VERIFY_WITH_TIMEOUT(settings().contains("date -s 2026-06-30 08:00:00"), 10000);
    }

    // Left writing its time into the device every 2 seconds (period 1),
    // the panel writes the seven words with no trigger, Sunday as 7, and
    // again each period, not more often.
    void thePanelWritesItsClockIntoTheDevicePeriodically()
    {
        const QList<quint16> noTime{0, 0, 0, 0, 0, 0, 0};
        FirstRun run;
        Start(run, {{"hr", 340, noTime}}, {QStringLiteral("clockwriteevery1")});
        if (!run.host)
            return;
        const ClockCon* clock = g_PublicFnc.Clock();
        QVERIFY(clock && !clock->ReadsFromPlc() && !clock->Triggered());
        QCOMPARE(int(clock->Interval()), 1);
        const auto held = [&run] { return run.device.Get(QStringLiteral("hr"), 340, 7); };
        // the panel's clock stands at 2026-03-01 12:34:56, a Sunday
        const QList<quint16> panelTime{0x2026, 3, 1, 0x12, 0x34, 0x56, 7};
        QTRY_COMPARE_WITH_TIMEOUT(held(), panelTime, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 340, noTime));
        const long before = run.device.Writes(QStringLiteral("hr"), 340);
        QElapsedTimer watched;
        watched.start();
        QTRY_COMPARE_WITH_TIMEOUT(held(), panelTime, 10000);
        QTest::qWait(4000);
        const long writes = run.device.Writes(QStringLiteral("hr"), 340) - before;
        // one write a period at most, and the first came in the watch
        QVERIFY2(writes >= 1 && writes <= watched.elapsed() / 2000 + 1,
                 qPrintable(QStringLiteral("%1 writes in %2 ms").arg(writes).arg(watched.elapsed())));
    }

    // Coil 20 set, or register 310 holding 2, sends the panel to frame 2
    // and is reset once taken. The device takes the switch, then falls
    // silent before the reset reaches it: the reset is dropped and the image
    // shows the device's last word again. That word is no new one of the
    // device: the operator may leave frame 2 while the device is silent;
    // once it answers again with the switch still set, the panel goes back
    // to frame 2.
    void aSilentDeviceHoldsNoFrameThroughAResetSwitch_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("address");
        QTest::addColumn<quint16>("value");
        QTest::newRow("coil 20") << "co" << 20 << quint16(1);
        QTest::newRow("register 310") << "hr" << 310 << quint16(2);
    }

    void aSilentDeviceHoldsNoFrameThroughAResetSwitch()
    {
        QFETCH(QString, table);
        QFETCH(int, address);
        QFETCH(quint16, value);
        FirstRun run;
        Start(run, {{"hr", 310, {0xFFFF}}, {"co", 20, {0, 0}}}, {QStringLiteral("control")});
        if (!run.host)
            return;
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("hr"), 300, 1), QList<quint16>{1}, 10000);
        // the reset never gets an answer
        QVERIFY(run.device.Ignore(table, address));
        QVERIFY(run.device.Set(table, address, {value}));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 2, 10000);
        QVERIFY(run.device.Freeze(true));
        g_WinControl.SetFrame(0);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 0, 5000);
        // long enough for the reset to be given up
        QElapsedTimer silent;
        silent.start();
        while (silent.elapsed() < 8000) {
            QTest::qWait(100);
            QCOMPARE(g_WinControl.GetFrame(), 0);
        }
        QVERIFY(run.device.Freeze(false));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 2, 10000);
    }

    // The switches the PLC control dialog made, saved and opened again
    // (qn_demoruntime's "plcdialog"): coil 40 OFF opens window 31, the
    // second of the list, and ON closes it; holding register 340 opens the
    // window at the position it holds, closing the one it opened before,
    // and 0xFFFF closes it; coil 41 ON shows frame 18 (the fifth of the
    // list) and register 341 the frame at its value, each reset once
    // taken. A device that falls silent changes no screen: the window the
    // operator closed meanwhile by a frame change stays closed, also once
    // the device answers again with coil 40 still OFF (no new edge), and
    // register 340 opens a window again after that.
    void theDeviceSwitchesAsThePlcControlDialogAsked()
    {
        FirstRun run;
        Start(run, {{"co", 40, {1, 0}}, {"hr", 340, {0xFFFF, 0xFFFF}}}, {QStringLiteral("plcdialog")});
        if (!run.host)
            return;
        const auto windows = [&run] {
            QList<int> shown;
            Frame* frame = run.host->CurrentFrame();
            for (const Dialog* window : frame ? frame->findChildren<Dialog*>() : QList<Dialog*>())
                shown << window->Number();
            std::sort(shown.begin(), shown.end());
            return shown;
        };
        const auto set = [&run](const char* table, int address, quint16 value) {
            return run.device.Set(QLatin1String(table), address, {value});
        };
        const auto held = [&run](const char* table, int address) {
            return run.device.Get(QLatin1String(table), address, 1);
        };
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > 4, 10000);
        QTest::qWait(500);
        QCOMPARE(g_WinControl.GetFrame(), 0);
        QCOMPARE(windows(), QList<int>());

        QVERIFY(set("co", 40, 0));
        QTRY_COMPARE_WITH_TIMEOUT(windows(), QList<int>{1}, 10000);
        QVERIFY(set("co", 40, 1));
        QTRY_COMPARE_WITH_TIMEOUT(windows(), QList<int>(), 10000);
        QCOMPARE(held("co", 40), QList<quint16>{1});

        QVERIFY(set("hr", 340, 0));
        QTRY_COMPARE_WITH_TIMEOUT(windows(), QList<int>{0}, 10000);
        QVERIFY(set("hr", 340, 1));
        QTRY_COMPARE_WITH_TIMEOUT(windows(), QList<int>{1}, 10000);
        QVERIFY(set("hr", 340, 0xFFFF));
        QTRY_COMPARE_WITH_TIMEOUT(windows(), QList<int>(), 10000);
        QCOMPARE(held("hr", 340), QList<quint16>{0xFFFF});

        QVERIFY(set("co", 41, 1));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 4, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held("co", 41), QList<quint16>{0}, 10000);
        QVERIFY(set("hr", 341, 2));
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(held("hr", 341), QList<quint16>{0xFFFF}, 10000);
        QCOMPARE(g_WinControl.GetFrame(), 2);

        QVERIFY(set("co", 40, 0));
        QTRY_COMPARE_WITH_TIMEOUT(windows(), QList<int>{1}, 10000);
        QVERIFY(run.device.Freeze(true));
        g_WinControl.SetFrame(1);
        QTRY_COMPARE_WITH_TIMEOUT(g_WinControl.GetFrame(), 1, 5000);
        QElapsedTimer silent;
        silent.start();
        while (silent.elapsed() < 3000) {
            QTest::qWait(100);
            QCOMPARE(windows(), QList<int>());
            QCOMPARE(g_WinControl.GetFrame(), 1);
        }
        QVERIFY(run.device.Freeze(false));
        const long answered = run.device.Requests();
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > answered + 4, 10000);
        QTest::qWait(500);
        QCOMPARE(windows(), QList<int>());
        QCOMPARE(g_WinControl.GetFrame(), 1);
        // the device steers again
        QVERIFY(set("hr", 340, 0));
        QTRY_COMPARE_WITH_TIMEOUT(windows(), QList<int>{0}, 10000);
    }

    // Frame 1's dynamic rectangle stands where holding registers 100 and
    // 101 put its top-left corner, one pixel in as the panel places it, and
    // moves when the device's value changes; it never stands anywhere the
    // device's values do not put it once the first poll has come.
    void theDynamicRectangleFollowsTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {150, 320}}});
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        SpcDynamic* shape = DynamicShapeOf(run.host->CurrentFrame(), true);
        QVERIFY(shape);
        QVERIFY(shape->IsRectangle());
        QCOMPARE(shape->size(), QSize(60, 30));
        QTRY_COMPARE_WITH_TIMEOUT(shape->pos(), QPoint(151, 321), 5000);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {250}));
        GoesStraightTo(shape, QPoint(151, 321), QPoint(251, 321));
        QCOMPARE(shape->size(), QSize(60, 30));
    }

    // Frame 1's dynamic circle is the square of side 2r around (x, y), of
    // three signed 32-bit values the device holds in holding registers 360
    // to 365, low word first; it follows a new radius and a centre below 0,
    // and stays where it stood while the radius is larger than any screen.
    void theDynamicCircleFollowsTheDevice()
    {
        const auto words = [](QList<int> values) {
            QList<quint16> pairs;
            for (int v : values)
                pairs << quint16(quint32(v) & 0xFFFF) << quint16(quint32(v) >> 16);
            return pairs;
        };
        FirstRun run;
        Start(run, {{"hr", 360, words({300, 200, 25})}});
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        SpcDynamic* circle = DynamicShapeOf(run.host->CurrentFrame(), false);
        QVERIFY(circle);
        QCOMPARE(circle->ControlKind(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(circle->geometry(), QRect(276, 176, 50, 50), 5000);
        QVERIFY(circle->isVisible());

        QVERIFY(run.device.Set(QStringLiteral("hr"), 364, words({40})));
        QTRY_COMPARE_WITH_TIMEOUT(circle->geometry(), QRect(261, 161, 80, 80), 5000);
        // a centre of -10 needs the high word: 65526 is no place on the screen
        QVERIFY(run.device.Set(QStringLiteral("hr"), 360, words({-10, 70000})));
        QTRY_COMPARE_WITH_TIMEOUT(circle->geometry(), QRect(-49, 70000 - 39, 80, 80), 5000);

        // a radius no circle on a screen may have leaves it where it stood
        QVERIFY(run.device.Set(QStringLiteral("hr"), 364, words({1500})));
        const long asked = run.device.Requests();
        QTRY_VERIFY_WITH_TIMEOUT(run.device.Requests() > asked + 4, 10000);
        QCOMPARE(circle->geometry(), QRect(-49, 70000 - 39, 80, 80));

        // and does not keep its frame from opening again: the device's next
        // values place it
        // guarded: the next frame may be made where this one stood, and an
        // address alone would not show the change
        const QPointer<Frame> first = run.host->CurrentFrame();
        g_WinControl.SetFrame(0);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && run.host->CurrentFrame() != first, 5000);
        const QPointer<Frame> start = run.host->CurrentFrame();
        g_WinControl.SetFrame(1);
        QTRY_VERIFY_WITH_TIMEOUT(run.host->CurrentFrame() && run.host->CurrentFrame() != start, 5000);
        QCOMPARE(g_WinControl.GetFrame(), 1);
        circle = DynamicShapeOf(run.host->CurrentFrame(), false);
        QVERIFY(circle);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 360, words({300, 200, 25})));
        QTRY_COMPARE_WITH_TIMEOUT(circle->geometry(), QRect(276, 176, 50, 50), 5000);
    }

    // Frame 1's graphics move stands where holding register 101 puts its X
    // (its Y is the editor's) and moves when the device's value changes;
    // it never stands anywhere else once the first poll has come. Of BCD
    // registers (qn_demoruntime's "bcdmove") 0x320 stands at 320.
    void theGraphicsMoveFollowsTheDevice_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<quint16>("first");
        QTest::addColumn<quint16>("second");
        QTest::newRow("16-bit") << QStringList() << quint16(320) << quint16(560);
        QTest::newRow("16-bit BCD") << QStringList{QStringLiteral("bcdmove")} << quint16(0x320) << quint16(0x560);
    }

    void theGraphicsMoveFollowsTheDevice()
    {
        QFETCH(QStringList, options);
        QFETCH(quint16, first);
        QFETCH(quint16, second);
        FirstRun run;
        Start(run, {{"hr", 100, {1, first}}}, options);
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        SpcMove* move = nullptr;
        for (SpcMove* candidate : run.host->CurrentFrame()->findChildren<SpcMove*>()) {
            if (!candidate->StateFromMove())
                move = candidate;
        }
        QVERIFY(move);
        QVERIFY(move->HasMove());
        QCOMPARE(move->size(), QSize(40, 30));
        QTRY_COMPARE_WITH_TIMEOUT(move->pos(), QPoint(320, 440), 5000);
        QVERIFY(!move->isHidden());

        QVERIFY(run.device.Set(QStringLiteral("hr"), 101, {second}));
        GoesStraightTo(move, QPoint(320, 440), QPoint(560, 440));
    }

    // Frame 1's animation stands on the point of its track that holding
    // register 101 selects and jumps when the device's value changes; a
    // value beyond the track leaves it where it is. On no point does its
    // face cover the history data or the log table.
    void theAnimationFollowsTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 101, {2}}});
        if (!run.host)
            return;
        Touch(ObjectAt(run.start, FrameButtonAt));
        QVERIFY(FrameAfterStart(run));
        SpcMove* animation = nullptr;
        for (SpcMove* move : run.host->CurrentFrame()->findChildren<SpcMove*>()) {
            if (move->StateFromMove())
                animation = move;
        }
        QVERIFY(animation);
        QCOMPARE(animation->size(), QSize(30, 20));
        QTRY_COMPARE_WITH_TIMEOUT(animation->pos(), QPoint(160, 260), 5000);
        QCOMPARE(int(animation->Move()->Status()), 2);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 101, {7}));
        QTest::qWait(500);
        QCOMPARE(animation->pos(), QPoint(160, 260));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 101, {1}));
        GoesStraightTo(animation, QPoint(160, 260), QPoint(100, 260));

        const Frame* frame = run.host->CurrentFrame();
        const QList<QWidget*> tables{frame->findChild<HsDataTable*>(), frame->findChild<LogVarTable*>()};
        for (QWidget* table : tables)
            QVERIFY(table);
        for (const QPoint corner : {QPoint(40, 260), QPoint(100, 260), QPoint(160, 260)}) {
            for (QWidget* table : tables)
                QVERIFY2(!table->geometry().intersects(QRect(corner, animation->size())),
                         qPrintable(QStringLiteral("the face at (%1, %2) covers a table")
                                        .arg(corner.x()).arg(corner.y())));
        }
    }

    // Frame 6's timed animation stands on its first point, in its first
    // state, until the device sets coil 50; then the panel puts the coil
    // back to 0 and the face goes round its track and through its colours
    // on its own, and goes on once the coil is 0 again.
    void theAnimationWaitsForItsStartBit()
    {
        FirstRun run;
        Start(run, {{"co", 50, {0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        const QPoint first(100, 100);
        SpcMove* animation = OnFrame<SpcMove>(*run.host, MovingFaces, first);
        QVERIFY(animation && animation->StartControl() && animation->ResetStartBit() && animation->StateFromMove());
        QCOMPARE(animation->size(), QSize(60, 40));
        const auto colour = [animation] { return PrimaryFill(animation); };
        QCOMPARE(colour(), 0);
        // many steps of its track and states would have passed
        QTest::qWait(1000);
        QCOMPARE(animation->pos(), first);
        QCOMPARE(colour(), 0);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 50), 0L);

        QVERIFY(run.device.Set(QStringLiteral("co"), 50, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(run.device.Get(QStringLiteral("co"), 50, 1), QList<quint16>{0}, 10000);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 50), 1L);
        const auto goesRound = [&](int ms) {
            QSet<int> xs, colours;
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < ms && (xs.size() < 3 || colours.size() < 3)) {
                if (animation->pos().y() != 100 || !QList<int>({100, 300, 500}).contains(animation->pos().x()))
                    return false;
                xs << animation->pos().x();
                colours << colour();
                QTest::qWait(10);
            }
            return xs.size() == 3 && colours == QSet<int>({0, 1, 2});
        };
        QVERIFY(goesRound(10000));
        // the coil the panel reset holds it no more
        QVERIFY(goesRound(10000));
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 50), 1L);
    }

    // Frame 6's animation on holding register 156 stands on its first
    // point, in its first state, until the device sets coil 54, whatever
    // point the register names; then it stands on the named point in that
    // point's state, and follows the register after the coil fell again.
    // The panel leaves the coil as the device set it.
    void theRegisterAnimationWaitsForItsStartBit()
    {
        FirstRun run;
        Start(run, {{"hr", 156, {2}}, {"co", 54, {0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        const QPoint first(100, 200);
        SpcMove* animation = OnFrame<SpcMove>(*run.host, MovingFaces, first);
        QVERIFY(animation && animation->StartControl() && !animation->ResetStartBit());
        QTest::qWait(1000);
        QCOMPARE(animation->pos(), first);
        QCOMPARE(PrimaryFill(animation), 0);

        QVERIFY(run.device.Set(QStringLiteral("co"), 54, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(animation->pos(), QPoint(500, 200), 10000);
        QCOMPARE(PrimaryFill(animation), 2);
        QVERIFY(run.device.Set(QStringLiteral("co"), 54, {0}));
        QTest::qWait(500);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 156, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(animation->pos(), QPoint(300, 200), 10000);
        QCOMPARE(PrimaryFill(animation), 1);
        QCOMPARE(run.device.Writes(QStringLiteral("co"), 54), 0L);
    }

    // Frame 6's graphics move of 32-bit values: holding registers 150 to
    // 155 give its state, X and Y, each kept within its limits; its state 1
    // switches its background only while coil 51 is set.
    void theGraphicsMoveOf32BitsFollowsXAndY()
    {
        FirstRun run;
        // 32-bit values, low word first
        Start(run, {{"hr", 150, {1, 0, 300, 0, 250, 0}}, {"co", 51, {0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        QVERIFY(OnFrame<SpcMove>(*run.host, MovingFaces));
        // it stands where the device's values put it
        SpcMove* move = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((move = ObjectAt<SpcMove>(run.host->CurrentFrame(), QPoint(300, 250))), 10000);
        QCOMPARE(move->size(), QSize(40, 30));
        QVERIFY(!move->isHidden() && !move->StateFromMove());
        using States = LampFnc_StatesShow<unsigned int>;
        const auto face = dynamic_cast<const States*>(move->Face());
        QVERIFY(face);
        QCOMPARE(face->CurrentState(), 1);
        const auto middle = [move] { return move->grab().toImage().pixelColor(5, 15); };
        QCOMPARE(middle(), QColor(Qt::green));
        QVERIFY(!Blinks(move, 2000));

        QVERIFY(run.device.Set(QStringLiteral("co"), 51, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(middle(), QColor(Qt::magenta), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(middle(), QColor(Qt::green), 5000);
        QCOMPARE(move->pos(), QPoint(300, 250));

        // beyond both limits, the high words in use
        QVERIFY(run.device.Set(QStringLiteral("hr"), 150, {0, 0, 1, 1, 100, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(move->pos(), QPoint(700, 200), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), 0, 5000);
        QCOMPARE(middle(), QColor(Qt::red));
        QVERIFY(!Blinks(move, 2000));
    }

    // Frame 6's multi-state picture shows the picture coil 52 chooses; its
    // picture 1 blinks only while coil 53 is set, its picture 0 never.
    void theBitPictureBlinksWhileItsControlBitIsSet()
    {
        FirstRun run;
        Start(run, {{"co", 52, {1, 0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        Lamp* picture = OnFrame<Lamp>(*run.host, MovingFaces, QPoint(600, 300));
        QVERIFY(picture);
        const auto face = dynamic_cast<const LampFnc_Bit*>(picture->Face());
        QVERIFY(face);
        QTRY_VERIFY_WITH_TIMEOUT(face->ShownValue(), 10000);
        const QImage one = picture->grab().toImage();
        QVERIFY(!Blinks(picture, 2000));

        QVERIFY(run.device.Set(QStringLiteral("co"), 53, {1}));
        QVERIFY(Blinks(picture, 5000));
        QVERIFY(run.device.Set(QStringLiteral("co"), 53, {0}));
        // steady again once the panel read the cleared coil: until then its
        // shown half matches the steady picture
        QTRY_VERIFY_WITH_TIMEOUT(!Blinks(picture, 2000), 10000);
        QCOMPARE(picture->grab().toImage(), one);

        QVERIFY(run.device.Set(QStringLiteral("co"), 52, {0, 1}));
        QTRY_VERIFY_WITH_TIMEOUT(!face->ShownValue(), 10000);
        QVERIFY(picture->grab().toImage() != one);
        QVERIFY(!Blinks(picture, 2000));
    }

    // Frame 6's corner flow blocks, made through their property dialog:
    // each shows the path its dialog's pipe width cut the drawn points
    // into, in the default colours with every third cell the pipe's; all
    // stand still until coil 55 is set, then each runs in the direction
    // its dialog chose at the speed holding register 158 gives, the two of
    // the direction bit turning with coil 56 whatever their radio said;
    // speed 0 stops them.
    void theCornerFlowBlocksRunAsTheirDialogsSet()
    {
        FirstRun run;
        Start(run, {{"hr", 158, {1}}, {"co", 55, {0, 0}}}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        QList<const LampFnc_CornerFlowBlock*> faces;
        for (int i = 0; i < 4; ++i) {
            Lamp* lamp = OnFrame<Lamp>(*run.host, MovingFaces, CornerFlowBlocksAt + QPoint(i * CornerFlowBlocksApart, 0));
            QVERIFY2(lamp, qPrintable(QString::number(i)));
            QCOMPARE(lamp->size(), QSize(140, 60));
            const auto face = dynamic_cast<const LampFnc_CornerFlowBlock*>(lamp->Face());
            QVERIFY(face);
            const QList<LampFnc_CornerFlowBlock::Placed> blocks = face->Blocks();
            // six cells right, two down, the last one at the end
            QCOMPARE(blocks.size(), 9);
            QCOMPARE(blocks.at(5).corner, QPoint(100, 0));
            QCOMPARE(blocks.at(6).corner, QPoint(120, 0));
            QCOMPARE(blocks.last().corner, QPoint(120, 40));
            const QImage shown = lamp->grab().toImage();
            for (int b = 0; b < blocks.size(); ++b) {
                const QColor want = b % 3 == 2 ? QColor(Qt::white) : QColor(112, 178, 227);
                QCOMPARE(QColor(shown.pixel(blocks.at(b).corner + QPoint(10, 10))), want);
            }
            faces << face;
        }
        // F for a step towards the path's end, B towards its start, - for
        // none within `ms`
        const auto ways = [&faces](int ms) {
            QVector<int> before, after(faces.size(), -1);
            for (const LampFnc_CornerFlowBlock* face : faces)
                before << face->Phase();
            // what came within the time is the answer, all or not
            (void)QTest::qWaitFor(
                [&] {
                    for (int i = 0; i < faces.size(); ++i) {
                        if (after[i] < 0 && faces[i]->Phase() != before[i])
                            after[i] = faces[i]->Phase();
                    }
                    return !after.contains(-1);
                },
                ms);
            QString seen;
            for (int i = 0; i < faces.size(); ++i)
                seen += after[i] < 0 ? '-' : after[i] == (before[i] + 2) % 3 ? 'F' : 'B';
            return seen;
        };
        QCOMPARE(ways(2500), QString("----"));
        QVERIFY(run.device.Set(QStringLiteral("co"), 55, {1}));
        QCOMPARE(ways(10000), QString("FBBF"));
        QVERIFY(run.device.Set(QStringLiteral("co"), 56, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(ways(5000), QString("FBFB"), 20000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 158, {0}));
        QTRY_COMPARE_WITH_TIMEOUT(ways(2500), QString("----"), 20000);
    }

    // Frame 9's bit lamp, made through its property dialog, against the
    // device: hidden until its display coil 82 is delivered set, then the
    // state of coil 80 in the texts of the panel's language; state 1's
    // background switches only while coil 120 is set. Coil 120 lies in the
    // image word of coil 80, so that a change of it refreshes the lamp
    // whatever the lamp read before; set while state 0 is shown, which does
    // not blink, it changes nothing, and the lamp must then blink from the
    // refresh that turns it to state 1 on, with no change of the coil after.
    void theBitLampShowsWhatItsDialogChose_data()
    {
        QTest::addColumn<bool>("flashingFirst");
        QTest::newRow("flashing coil set once state 1 is shown") << false;
        QTest::newRow("flashing coil set while state 0 is shown") << true;
    }

    void theBitLampShowsWhatItsDialogChose()
    {
        QFETCH(bool, flashingFirst);
        FirstRun run;
        Start(run, {{"co", 80, {0, 0, 0}}, {"co", 120, {0}}}, {QStringLiteral("lamp")});
        if (!run.host)
            return;
        // the lamp hides, so it is found on its frame, not at its place
        g_WinControl.SetFrame(4);
        Frame* frame = FrameAfterStart(run);
        QVERIFY(frame);
        Lamp* lamp = frame->findChild<Lamp*>();
        QVERIFY(lamp);
        const auto face = dynamic_cast<const LampFnc_Bit*>(lamp->Face());
        QVERIFY(face);
        // hidden before the display coil came and after it came clear
        QVERIFY(WritesDelivered());
        QVERIFY(!lamp->isVisible());

        QVERIFY(run.device.Set(QStringLiteral("co"), 82, {1}));
        QTRY_VERIFY_WITH_TIMEOUT(lamp->isVisible(), 10000);
        QVERIFY(!face->ShownValue());
        const QImage halt = lamp->grab().toImage();
        QVERIFY(!Blinks(lamp, 1500));

        QImage steady;
        if (flashingFirst) {
            QVERIFY(run.device.Set(QStringLiteral("co"), 120, {1}));
            QVERIFY(!Blinks(lamp, 1500));
            QCOMPARE(lamp->grab().toImage(), halt);
            QVERIFY(run.device.Set(QStringLiteral("co"), 80, {1}));
            QTRY_VERIFY_WITH_TIMEOUT(face->ShownValue(), 10000);
        } else {
            QVERIFY(run.device.Set(QStringLiteral("co"), 80, {1}));
            QTRY_VERIFY_WITH_TIMEOUT(face->ShownValue(), 10000);
            QVERIFY(!Blinks(lamp, 1500));
            steady = lamp->grab().toImage();
            QVERIFY(run.device.Set(QStringLiteral("co"), 120, {1}));
        }
        QVERIFY(Blinks(lamp, 5000));

        QVERIFY(run.device.Set(QStringLiteral("co"), 120, {0}));
        // steady again once the coil came clear
        QTRY_VERIFY_WITH_TIMEOUT(!Blinks(lamp, 1500), 10000);
        const QImage run1 = lamp->grab().toImage();
        QVERIFY(run1 != halt);
        if (!steady.isNull())
            QCOMPARE(run1, steady);

        // the second language's text
        auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        g_PublicFnc.SetLanguage(1);
        QTRY_COMPARE_WITH_TIMEOUT(int(face->ShownLanguage()), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(lamp->grab().toImage() != run1, 5000);

        QVERIFY(run.device.Set(QStringLiteral("co"), 82, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(!lamp->isVisible(), 10000);
    }

    // Frame 21's message displays, made through their dialog, show the
    // message their value picks, in the panel's language; a value past the
    // last state shows none. "Busy" blinks its text always, "Done" switches
    // its background only while coil 132 is set; the bit display follows
    // its coil; the 32-bit display reads both its registers, so 65538 picks
    // no state.
    void theMessageDisplaysShowWhatTheDeviceChose()
    {
        FirstRun run;
        Start(run, {{"hr", 780, {0, 0, 0, 0}}, {"co", 130, {0, 0, 0}}}, {QStringLiteral("messages")});
        if (!run.host)
            return;
        Lamp* words = OnFrame<Lamp>(*run.host, 4, QPoint(50, 50));
        Lamp* bit = OnFrame<Lamp>(*run.host, 4, QPoint(50, 200));
        Lamp* wide = OnFrame<Lamp>(*run.host, 4, QPoint(50, 350));
        QVERIFY(words && bit && wide);
        const auto* wordFace = dynamic_cast<const LampFnc_StatesShow<unsigned short>*>(words->Face());
        const auto* bitFace = dynamic_cast<const LampFnc_StatesShow<bool>*>(bit->Face());
        const auto* wideFace = dynamic_cast<const LampFnc_StatesShow<unsigned int>*>(wide->Face());
        QVERIFY(wordFace && bitFace && wideFace);
        const auto shown = [](const auto* face) {
            const QString* text = face->ShownText();
            return text ? *text : QStringLiteral("<none>");
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(wordFace), QStringLiteral("Idle"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(bitFace), QStringLiteral("Off"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(wideFace), QStringLiteral("Zero"), 10000);
        QVERIFY(!Blinks(words, 1500));
        QVERIFY(!Blinks(wide, 1500));

        QVERIFY(run.device.Set(QStringLiteral("hr"), 780, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(shown(wordFace), QStringLiteral("Busy"), 10000);
        QVERIFY(Blinks(words, 5000));

        QVERIFY(run.device.Set(QStringLiteral("hr"), 780, {2}));
        QTRY_COMPARE_WITH_TIMEOUT(shown(wordFace), QStringLiteral("Done"), 10000);
        QVERIFY(!Blinks(words, 1500));
        QVERIFY(run.device.Set(QStringLiteral("co"), 132, {1}));
        QVERIFY(Blinks(words, 5000));
        QVERIFY(run.device.Set(QStringLiteral("co"), 132, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(!Blinks(words, 1500), 10000);

        // the second language's messages
        {
            auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
            g_PublicFnc.SetLanguage(1);
            QTRY_COMPARE_WITH_TIMEOUT(shown(wordFace), QStringLiteral("完成"), 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(shown(wordFace), QStringLiteral("Done"), 10000);

        QVERIFY(run.device.Set(QStringLiteral("hr"), 780, {3}));
        QTRY_VERIFY_WITH_TIMEOUT(wordFace->CurrentState() == LampFnc_StatesShow<unsigned short>::NoState, 10000);

        QVERIFY(run.device.Set(QStringLiteral("co"), 130, {1}));
        QTRY_COMPARE_WITH_TIMEOUT(shown(bitFace), QStringLiteral("On"), 10000);

        // low word first: 65538 is past the states, 2 is "Two"
        QVERIFY(run.device.Set(QStringLiteral("hr"), 782, {2, 1}));
        QTRY_VERIFY_WITH_TIMEOUT(wideFace->CurrentState() == LampFnc_StatesShow<unsigned int>::NoState, 10000);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 782, {2, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(shown(wideFace), QStringLiteral("Two"), 10000);
        // "Two" scrolls, where "Zero" stood still
        QVERIFY(Blinks(wide, 5000));
    }

    // Frame 23's bar graphs and meters, made through their dialogs, follow
    // the words the device holds: each of its value types, a range and
    // limits of registers, values at, below and above the limits and
    // beyond both ends of the range.
    void theBarGraphsAndMetersFollowTheDevicesWords()
    {
        // holding registers 790 to 809, as the project reads them: 32-bit
        // values low word first
        struct Step
        {
            const char* name;
            QVector<quint16> words;
            // framed 16-bit, signed, registers' range, tank, 32-bit signed, float
            QVector<float> ratios;
            int framedLimit;
            int registersLimit;
            // meters: 16-bit, signed anticlockwise, float; the needle's share
            // of the value's range, from its minimum
            QVector<double> needles;
        };
        using Bars = LampFnc_Histogram<unsigned short>;
        const Step steps[] = {
            {"half way", {50, 0, 0, 0, 0, 16192, 75, 50, 100, 20, 80, 0, 37888, 30517, 0, 0, 50, 0, 0, 0},
             {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, Bars::Normal, Bars::Normal, {0.5, 0.5, 0.5}},
            {"below the lower limits and the range",
             {10, 65486, 31072, 65534, 0, 49024, 55, 50, 100, 60, 80, 0, 0, 0, 0, 0, 0, 65436, 0, 49024},
             {0.1f, 0.f, 0.1f, 0.f, 0.f, 0.f}, Bars::Below, Bars::Below, {0, 0, 0}},
            {"at the lower limits", {20, 0, 0, 0, 0, 16192, 60, 50, 100, 60, 80, 0, 37888, 30517, 0, 0, 50, 0, 0, 0},
             {0.2f, 0.5f, 0.2f, 0.5f, 0.5f, 0.5f}, Bars::Normal, Bars::Normal, {0.5, 0.5, 0.5}},
            {"at the upper limits", {80, 0, 0, 0, 0, 16192, 80, 50, 100, 60, 80, 0, 37888, 30517, 0, 0, 50, 0, 0, 0},
             {0.8f, 0.5f, 0.6f, 0.5f, 0.5f, 0.5f}, Bars::Normal, Bars::Normal, {0.5, 0.5, 0.5}},
            {"above the upper limits and the range",
             {65535, 50, 65535, 32767, 0, 16384, 150, 50, 100, 60, 80, 0, 65535, 65535, 0, 0, 65535, 32767, 0, 16544},
             {1.f, 1.f, 1.f, 1.f, 1.f, 1.f}, Bars::Above, Bars::Above, {1, 1, 1}},
            {"a range and limits moved by their registers",
             {50, 0, 0, 0, 0, 16192, 100, 0, 200, 0, 40, 0, 37888, 30517, 0, 0, 50, 0, 0, 0},
             {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, Bars::Normal, Bars::Above, {0.5, 0.5, 0.5}},
        };
        FirstRun run;
        Start(run, {{"hr", 790, QVector<quint16>(20, 0).toList()}}, {QStringLiteral("bars")});
        if (!run.host)
            return;
        const QPoint barsAt[] = {{40, 20}, {180, 20}, {320, 20}, {460, 20}, {40, 200}, {280, 200}};
        const QPoint metersAt[] = {{40, 300}, {240, 300}, {440, 300}};
        QVector<BaseLampFnc*> bars;
        QVector<BaseLampFnc*> meters;
        for (const QPoint& at : barsAt) {
            Lamp* lamp = OnFrame<Lamp>(*run.host, 4, at);
            QVERIFY(lamp && lamp->HasFace());
            bars << lamp->Face();
        }
        for (const QPoint& at : metersAt) {
            Lamp* lamp = OnFrame<Lamp>(*run.host, 4, at);
            QVERIFY(lamp && lamp->HasFace());
            meters << lamp->Face();
        }
        // each bar of its own value type
        const auto* framed = dynamic_cast<const Bars*>(bars[0]);
        const auto* signedBar = dynamic_cast<const LampFnc_Histogram<short>*>(bars[1]);
        const auto* registers = dynamic_cast<const Bars*>(bars[2]);
        const auto* tank = dynamic_cast<const LampFnc_Histogram<unsigned int>*>(bars[3]);
        const auto* wide = dynamic_cast<const LampFnc_Histogram<int>*>(bars[4]);
        const auto* real = dynamic_cast<const LampFnc_Histogram<float>*>(bars[5]);
        QVERIFY(framed && signedBar && registers && tank && wide && real);
        QCOMPARE(int(tank->Style()), 9);
        const auto* meter = dynamic_cast<const LampFnc_PointerMeter<unsigned short>*>(meters[0]);
        const auto* signedMeter = dynamic_cast<const LampFnc_PointerMeter<short>*>(meters[1]);
        const auto* realMeter = dynamic_cast<const LampFnc_PointerMeter<float>*>(meters[2]);
        QVERIFY(meter && signedMeter && realMeter);
        const auto shown = [&] {
            QStringList values;
            for (float ratio : {framed->Ratio(), signedBar->Ratio(), registers->Ratio(), tank->Ratio(), wide->Ratio(),
                                real->Ratio()})
                values << QString::number(ratio, 'f', 3);
            values << QString::number(framed->Limit()) << QString::number(registers->Limit());
            for (double needle : {meter->Fraction(), signedMeter->Fraction(), realMeter->Fraction()})
                values << QString::number(needle, 'f', 3);
            return values.join(QLatin1Char(' '));
        };
        for (const Step& step : steps) {
            QStringList expected;
            for (float ratio : step.ratios)
                expected << QString::number(ratio, 'f', 3);
            expected << QString::number(step.framedLimit) << QString::number(step.registersLimit);
            for (double needle : step.needles)
                expected << QString::number(needle, 'f', 3);
            QVERIFY2(run.device.Set(QStringLiteral("hr"), 790, step.words.toList()), step.name);
            QTRY_COMPARE_WITH_TIMEOUT(shown(), expected.join(QLatin1Char(' ')), 10000);
        }
    }

    // Frame 13's multi-state picture shows, for each value of its register,
    // the picture its state took from a file: imported into the project,
    // saved into the project file and opened from it, copied for the panel
    // at the object's size (a larger picture scaled down, the BMP as a JPEG,
    // the SVG as it is). A state whose copy was damaged or lost shows no
    // picture, and the states after it show theirs again.
    void theImportedPicturesShowTheStateTheDeviceChose()
    {
        FirstRun run;
        Start(run, {{"hr", 720, {0}}}, {QStringLiteral("pictures")});
        if (!run.host)
            return;
        const QString copies = run.folder.filePath(QStringLiteral("RunTime/ExtPiclib/"));
        struct Copy
        {
            const char* name;
            const char* format;
            QSize size;
        };
        for (const Copy& copy : {Copy{"MakeExtPic0.png", "png", {120, 60}}, Copy{"MakeExtPic1.jpg", "jpeg", {40, 20}},
                                 Copy{"MakeExtPic2.jpg", "jpeg", {120, 60}}}) {
            QImageReader reader(copies + QLatin1String(copy.name));
            QCOMPARE(reader.format(), QByteArray(copy.format));
            QCOMPARE(reader.size(), copy.size);
        }
        QVERIFY(QFileInfo(copies + QStringLiteral("MakeExtPic3.svg")).isFile());

        // frame 13 stands after the four frames of the first project
        g_WinControl.SetFrame(4);
        Frame* frame = FrameAfterStart(run);
        QVERIFY(frame);
        Lamp* pictures = frame->findChild<Lamp*>();
        QVERIFY(pictures);
        const auto face = dynamic_cast<const LampFnc_StatesShow<unsigned short>*>(pictures->Face());
        QVERIFY(face);
        const auto centre = [pictures] {
            const QImage shown = pictures->grab().toImage();
            return shown.pixelColor(shown.width() / 2, shown.height() / 2);
        };
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
        };
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        for (int state = 0; state < 4; ++state) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 720, {quint16(state)}));
            QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), state, 10000);
            QTRY_VERIFY2_WITH_TIMEOUT(near(centre(), colours[state]),
                                      qPrintable(QStringLiteral("state %1 shows %2").arg(state).arg(centre().name())),
                                      10000);
        }
        QImage unpictured[2];
        for (int state : {4, 5}) {
            QVERIFY(run.device.Set(QStringLiteral("hr"), 720, {quint16(state)}));
            QTRY_COMPARE_WITH_TIMEOUT(face->CurrentState(), state, 10000);
            QTest::qWait(200);
            for (const QColor& colour : {QColor(Qt::magenta), QColor(Qt::cyan), QColor(Qt::yellow)})
                QVERIFY2(!near(centre(), colour), qPrintable(QStringLiteral("state %1 shows %2").arg(state).arg(centre().name())));
            unpictured[state - 4] = pictures->grab().toImage();
        }
        QCOMPARE(unpictured[0], unpictured[1]);
        QVERIFY(run.device.Set(QStringLiteral("hr"), 720, {0}));
        QTRY_VERIFY_WITH_TIMEOUT(near(centre(), Qt::red), 10000);
    }

    // Frame 12's text displays, made through their dialog, show what the
    // device holds in their registers: each byte the device may deliver,
    // two a register with the low byte first (the high byte first where the
    // dialog swapped them), up to the first zero byte and cut at the
    // display's length, as the panel's GBK codec decodes them; the masked
    // display shows its three asterisks whatever the device holds.
    void theTextDisplaysShowWhatTheDeviceHolds()
    {
        struct Display
        {
            int reg;
            int count;
            bool swapped;
            int row;
        };
        const Display displays[] = {{600, 5, false, 0}, {610, 5, true, 1}, {630, 1, false, 3}, {640, 64, true, 4}};
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QVERIFY(gbk);
        // the registers that hold a display's bytes, its first byte first
        const auto registers = [](const Display& display, const QByteArray& text) {
            const QByteArray bytes = text.left(display.count).leftJustified((display.count + 1) / 2 * 2, '\0');
            QList<quint16> words;
            for (int i = 0; i < bytes.size(); i += 2) {
                const quint16 first = uchar(bytes.at(i)), second = uchar(bytes.at(i + 1));
                words << quint16(display.swapped ? first << 8 | second : second << 8 | first);
            }
            return words;
        };
        QList<QByteArray> texts;
        texts << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ").repeated(3)
              // characters of two bytes, one of them cut by the length
              << gbk->fromUnicode(QString::fromUtf8("中文文本显示，字节之间的次序 ok"))
              // a zero byte ends the text; nothing at all is an empty one
              << QByteArray("AB\0CDEFGH", 10) << QByteArray(64, '\0');
        // every other byte code, 64 at a time
        for (int first = 1; first < 256; first += 64) {
            QByteArray codes;
            for (int code = first; code < first + 64 && code < 256; ++code)
                codes += char(code);
            texts << codes;
        }

        FirstRun run;
        Start(run, {{"hr", 620, {0x4241, 0x0043}}}, {QStringLiteral("textshows")});
        if (!run.host)
            return;
        g_WinControl.SetFrame(4);
        Frame* frame = FrameAfterStart(run);
        QVERIFY(frame);
        const auto faceAt = [frame](int row) -> const Lamp_ASCIIShow* {
            Lamp* lamp = ObjectAt<Lamp>(frame, QPoint(20, 20 + 80 * row));
            return lamp ? dynamic_cast<const Lamp_ASCIIShow*>(lamp->Face()) : nullptr;
        };
        const Lamp_ASCIIShow* masked = faceAt(2);
        QVERIFY(masked);
        QCOMPARE(masked->Text(), QStringLiteral("***"));
        QImage before;
        for (int t = 0; t < texts.size(); ++t) {
            const QByteArray& text = texts.at(t);
            for (const Display& display : displays)
                QVERIFY(run.device.Set(QStringLiteral("hr"), display.reg, registers(display, text)));
            for (const Display& display : displays) {
                const Lamp_ASCIIShow* face = faceAt(display.row);
                QVERIFY(face);
                const QByteArray shown = text.left(display.count);
                const QString expected = gbk->toUnicode(shown.left(shown.indexOf('\0') < 0 ? shown.size()
                                                                                         : shown.indexOf('\0')));
                QTRY_COMPARE_WITH_TIMEOUT(face->Text(), expected, 10000);
            }
            QCOMPARE(masked->Text(), QStringLiteral("***"));
            // what is shown is drawn: the first display's first four texts
            // differ in print
            if (t < 4) {
                const QImage drawn = ObjectAt<Lamp>(frame, QPoint(20, 20))->grab().toImage();
                QVERIFY(drawn != before);
                before = drawn;
            }
        }
        // the texts have no language: in the panel's second language each
        // display draws the same text as in the first
        const QList<int> rows{0, 1, 2, 3, 4};
        QList<QImage> first;
        for (int row : rows)
            first << ObjectAt<Lamp>(frame, QPoint(20, 20 + 80 * row))->grab().toImage();
        auto firstLanguage = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        g_PublicFnc.SetLanguage(1);
        QTest::qWait(500);
        for (int row : rows)
            QCOMPARE(ObjectAt<Lamp>(frame, QPoint(20, 20 + 80 * row))->grab().toImage(), first.at(row));
    }

    // The drop-down box, its options and their texts in both languages set
    // through its dialog, shows the option of the value holding register
    // 100 holds, the error entry for a value no option has (never written
    // back), and the option the operator picks from its list reaches the
    // device; after the panel's language changes it offers the second
    // language's texts, and a pick there writes its option's value too.
    void theDropDownBoxShowsAndWritesTheDevice()
    {
        FirstRun run;
        Start(run, {{"hr", 100, {5}}});
        if (!run.host)
            return;
        auto* box = ObjectAt<SpcComboBox>(run.start, DropDownAt);
        QVERIFY(box);
        QCOMPARE(box->count(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QString("Half"), 10000);
        const auto entries = [box] {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
            return texts;
        };
        QCOMPARE(entries(), (QStringList{"Off", "Half", "Full", "?"}));

        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {7}));
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QString("?"), 10000);
        QTest::qWait(300);
        QCOMPARE(Register100(run.device), quint16(7));   // shown, not written back

        // the operator opens the list and picks an entry
        const auto pick = [box](int row) {
            box->showPopup();
            QAbstractItemView* list = box->view();
            QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 5000);
            const QRect entry = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
        };
        pick(2);
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), quint16(10), 10000);
        QCOMPARE(box->currentText(), QString("Full"));

        auto first = qScopeGuard([] { g_PublicFnc.SetLanguage(0); });
        g_PublicFnc.SetLanguage(1);
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QString("Voll"), 5000);
        QCOMPARE(entries(), (QStringList{"Aus", "Halb", "Voll", "??"}));
        QVERIFY(run.device.Set(QStringLiteral("hr"), 100, {99}));
        QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QString("??"), 10000);
        pick(1);
        QTRY_COMPARE_WITH_TIMEOUT(Register100(run.device), quint16(5), 10000);
        QCOMPARE(box->currentText(), QString("Halb"));
    }

    // Frame 14 of the project made with "shapes" (ShapesFrame): a line, an
    // arc, a polyline, a rectangle and an ellipse grouped, resized and
    // copied, a polygon, a regular polygon and a table, grouped, parted,
    // resized and undone in the editor, saved and opened again, then built
    // by an editor in Chinese or in English. The panel's frame shows them
    // pixel for pixel as the editor showed the frame (an edge smoothed by
    // either may take 2 of 255 from a colour), the smoothed edges a
    // shape's place cuts through included; the polygon blinks only
    // while the device holds coil 70 set.
    void theShapesShowAsTheEditorShowedThem_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("Chinese editor") << QStringList{QStringLiteral("shapes")};
        QTest::newRow("English editor")
            << QStringList{QStringLiteral("shapes"), QStringLiteral("EnglishPanel"), QStringLiteral("English")};
    }

    void theShapesShowAsTheEditorShowedThem()
    {
        QFETCH(QStringList, options);
        FirstRun run;
        Start(run, {{"co", 70, {0}}}, options);
        if (!run.host)
            return;
        // the start frame has a static shape too: the frame shown once the
        // start frame went
        g_WinControl.SetFrame(ShapesFrameAt);
        Frame* frame = FrameAfterStart(run);
        QVERIFY(frame);
        QCOMPARE(frame->findChildren<SpcStaticShape*>().size(), 10);
        const QImage editor(run.folder.filePath(QStringLiteral("shapes.png")));
        QCOMPARE(editor.size(), QSize(800, 480));
        QTest::qWait(200);
        const QImage panel = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(panel.size(), editor.size());
        // the panel draws its page's outline along the upper and left edge,
        // which the editor does not show
        int differing = 0, drawn = 0;
        for (int y = 1; y < panel.height(); ++y) {
            for (int x = 1; x < panel.width(); ++x) {
                const QRgb a = panel.pixel(x, y), b = editor.pixel(x, y);
                const int most =
                    qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
                differing += most > 2 ? 1 : 0;
                drawn += b != editor.pixel(0, 0) ? 1 : 0;
            }
        }
        if (differing) {
            panel.save(QDir::temp().filePath(QStringLiteral("shapes-panel.png")));
            editor.save(QDir::temp().filePath(QStringLiteral("shapes-editor.png")));
        }
        QCOMPARE(differing, 0);
        // the shapes cover a good part of the frame
        QVERIFY2(drawn > 40000, qPrintable(QString::number(drawn)));

        SpcStaticShape* polygon = nullptr;
        for (SpcStaticShape* shape : frame->findChildren<SpcStaticShape*>()) {
            if (shape->geometry().contains(PolygonInside))
                polygon = shape;
        }
        QVERIFY(polygon);
        const auto blinks = [polygon](int ms) {
            QSet<bool> seen;
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < ms && seen.size() < 2) {
                seen << polygon->isHidden();
                QTest::qWait(20);
            }
            return seen.size() == 2;
        };
        QVERIFY(!blinks(1500));
        QVERIFY(!polygon->isHidden());
        QVERIFY(run.device.Set(QStringLiteral("co"), 70, {1}));
        QVERIFY(blinks(10000));
        QVERIFY(run.device.Set(QStringLiteral("co"), 70, {0}));
        // shown in the blink's other half too: steady only once the panel
        // read the cleared coil
        QTRY_VERIFY_WITH_TIMEOUT(!blinks(1500), 10000);
        QVERIFY(!polygon->isHidden());
    }

    // Frame 16 of the project made with "toolbox" (ToolboxFrame): one object
    // of each of the 57 toolbox entries, each clicked on its page of the
    // toolbox and drawn in a cell of its own of the frame, by an editor in
    // Chinese or in English. The panel builds one object for each of them,
    // none that it cannot build, and each stands and draws in the cell it
    // was drawn in, and draws something there where the editor drew
    // something, nothing where the editor drew nothing; but for the
    // dynamic circle, the dynamic rectangle and the graphics move, which
    // stand where their registers put them.
    void everyToolboxEntryShowsWhereItWasDrawn_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("Chinese editor") << QStringList{QStringLiteral("toolbox")};
        QTest::newRow("English editor")
            << QStringList{QStringLiteral("toolbox"), QStringLiteral("EnglishPanel"), QStringLiteral("English")};
    }

    void everyToolboxEntryShowsWhereItWasDrawn()
    {
        QFETCH(QStringList, options);
        FirstRun run;
        // the device holds 0 in every register and coil the objects use
        const QList<quint16> zeros = QVector<quint16>(400, 0).toList();
        Start(run, {{"hr", 1000, zeros}, {"co", 1000, zeros}}, options);
        if (!run.host)
            return;
        QFile places(run.folder.filePath(QStringLiteral("toolbox.txt")));
        QVERIFY(places.open(QIODevice::ReadOnly | QIODevice::Text));
        const QList<QByteArray> lines = places.readAll().trimmed().split('\n');
        const QList<QByteArray> taken = lines.first().split(' ');
        QCOMPARE(taken.size(), 3);
        QVERIFY2(taken.at(1).toInt() <= zeros.size() && taken.at(2).toInt() <= zeros.size(), lines.first().constData());
        QList<QPair<int, QRect>> placed;
        QSet<int> kinds;
        for (const QByteArray& line : lines.mid(1)) {
            const QList<QByteArray> fields = line.split(' ');
            QCOMPARE(fields.size(), 5);
            const QRect cell(fields.at(1).toInt(), fields.at(2).toInt(), fields.at(3).toInt(), fields.at(4).toInt());
            placed << qMakePair(fields.at(0).toInt(), cell);
            kinds << fields.at(0).toInt();
        }
        QCOMPARE(placed.size(), 57);
        QCOMPARE(kinds.size(), 57);

        g_WinControl.SetFrame(taken.first().toInt());
        Frame* frame = FrameAfterStart(run);
        QVERIFY(frame);
        QVERIFY(frame->findChildren<NotBuiltObject*>().isEmpty());
        // the frame's objects, without the panel's own banner
        QList<QWidget*> objects;
        for (QObject* child : frame->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !qobject_cast<SysWarning*>(widget))
                objects << widget;
        }
        QCOMPARE(objects.size(), 57);
        // every face shows the state of the 0 its device holds, once read
        const auto stateless = [frame] {
            QStringList faces;
            for (Button* button : frame->findChildren<Button*>()) {
                if (button->Face() && button->Face()->ShowsNoState())
                    faces << QStringLiteral("button at %1,%2").arg(button->x()).arg(button->y());
            }
            for (Lamp* lamp : frame->findChildren<Lamp*>()) {
                if (lamp->Face() && lamp->Face()->ShowsNoState())
                    faces << QStringLiteral("lamp at %1,%2").arg(lamp->x()).arg(lamp->y());
            }
            return faces;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(stateless().isEmpty(), qPrintable(stateless().join(", ")), 10000);
        // the objects' refresh after the values came
        QTest::qWait(300);
        const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // what the editor showed of the frame, which draws nothing either
        // of a picture object without its picture
        const QImage editor(run.folder.filePath(QStringLiteral("toolbox.png")));
        QCOMPARE(editor.size(), shown.size());
        // whether anything but the background (the frame's lower right,
        // where no cell lies) is drawn in `area`
        const auto drawn = [](const QImage& image, const QRect& area) {
            const QRgb background = image.pixel(image.width() - 20, image.height() - 20);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (image.pixel(x, y) != background)
                        return true;
                }
            }
            return false;
        };
        const QSet<int> moving = {38, 39, 40};
        QStringList absent, differing;
        int editorDrawn = 0;
        for (const auto& one : placed) {
            if (moving.contains(one.first))
                continue;
            const QRect inner = one.second.adjusted(6, 6, -6, -6);
            const bool object = std::any_of(objects.begin(), objects.end(), [&inner](QWidget* widget) {
                return widget->isVisible() && widget->geometry().intersects(inner);
            });
            if (!object)
                absent << QString::number(one.first);
            editorDrawn += drawn(editor, inner) ? 1 : 0;
            if (drawn(editor, inner) != drawn(shown, inner))
                differing << QString::number(one.first);
        }
        if (!absent.isEmpty() || !differing.isEmpty())
            shown.save(QDir::temp().filePath(QStringLiteral("toolbox-panel.png")));
        QVERIFY2(absent.isEmpty(), qPrintable("no object of the kinds " + absent.join(", ")));
        QVERIFY2(differing.isEmpty(), qPrintable("drawn by only one of editor and panel: " + differing.join(", ")));
        QVERIFY2(editorDrawn >= 50, qPrintable(QString::number(editorDrawn)));
    }
};

QTEST_MAIN(TestEndToEndDisplay)
#include "tst_endtoend_display.moc"

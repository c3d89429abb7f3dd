// The charts' data paths at their sizes: the 100 ms sampling pass over 20
// curve buffers of 6 curves each holding 10,000 points, beside the same
// pass over buffers of 100 points (a pass that shifted its points would
// grow with the length); a trend chart handing 10,000 points to its plot
// and drawing them, beside 100 points; a history chart finding its rows in
// a group table of 100,000 rows, beside a table of 1,000; a frame of 20 XY
// curve charts of 6 curves of 1,000 points each reading their points and
// drawing them once, beside charts of 10 points. Prints the figures side by
// side as ratios; it never fails on time.
#include "DataAccess.h"
#include "GraphBuff.h"
#include "HsDataSchema.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelServices.h"
#include "RegisterMemory.h"
#include "Utility.h"
#include "charts/HistoryCurve.h"
#include "charts/RealTimeCurve.h"
#include "charts/XYCurveChart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <qcustomplot.h>

namespace {

constexpr int Buffers = 20;
constexpr int Curves = 6;

void Triple(QDataStream& s, quint16 attribute, quint16 address)
{
    s << qint16(attribute) << qint16(address) << qint16(0);
}

// Block F: `count` buffers of six curves sampled on every pass, curve i of
// buffer b reading LW(100 + 6b + i).
QByteArray BufferBlock(int count, qint32 records)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint32(count);
        for (int b = 0; b < count; ++b) {
            s << false << false << quint8(Curves) << records << false << false << qint32(1) << qint8(0);
            for (int i = 0; i < Curves; ++i)
                Triple(s, 0, quint16(100 + Curves * b + i));
            Triple(s, 6 << 13, 10);
            Triple(s, 6 << 13, 11);
        }
    });
}

void Load(GraphBuff& buffers, const QByteArray& block)
{
    buffers.Clear();
    QDataStream s(block);
    PanelFormat::Pin(s);
    buffers.Init(s, GraphBuff::RealTimeCurve);
}

// Microseconds a pass over full buffers of `records` points takes.
double SamplingPass(qint32 records)
{
    GraphBuff buffers;
    Load(buffers, BufferBlock(Buffers, records));
    for (int i = 0; i < records; ++i)
        buffers.Refresh();
    constexpr int Passes = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Passes; ++i) {
        DataWrite<unsigned short>(100, 0, 0, quint16(i));
        buffers.Refresh();
    }
    return timer.nsecsElapsed() / 1e3 / Passes;
}

QByteArray TrendRecord(int range)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(10) << QRect(0, 0, 800, 480) << qint8(0);
        s << qint16(0) << QColor(Qt::white) << QColor(Qt::white) << false << false << QColor(Qt::black)
          << QColor(Qt::gray) << qint8(0) << qint8(5) << qint8(1) << true << true << false << QString("hh:mm")
          << QString("yy/MM/dd") << QFont() << false << quint16(range);
        Triple(s, 0, 0);
        s << qint8(4) << qint8(1) << true << true << true << QFont() << QString() << qint8(4) << qint8(0) << false
          << 0.0 << 65535.0;
        Triple(s, 0, 0);
        Triple(s, 0, 0);
        s << false << true << qint8(Curves);
        for (int i = 0; i < Curves; ++i)
            s << QPen(QColor(Qt::GlobalColor(Qt::red + i))) << false;
        s << QColor(Qt::red);
        for (int i = 0; i < Curves; ++i)
            Triple(s, 0, quint16(500 + i));
        s << quint8(PanelFormat::EndMarker);
    });
}

template<typename Chart>
Chart* Build(QWidget& page, const QByteArray& list, const PanelServices& services)
{
    ObjectContext context(&page);
    context.services = &services;
    QDataStream s(list);
    PanelFormat::Pin(s);
    ObjectFactory::ReadList(s, context);
    return page.findChild<Chart*>();
}

// Milliseconds for a trend chart to take a window of `points` points of
// its six curves and draw them.
double TrendRedraw(int points)
{
    GraphBuff buffers;
    Load(buffers, BufferBlock(1, points));
    for (int i = 0; i < points; ++i) {
        for (int c = 0; c < Curves; ++c)
            DataWrite<unsigned short>(quint16(100 + c), 0, 0, quint16((i * (c + 1) * 37) % 65536));
        buffers.Refresh();
    }
    PanelServices services = PanelServices::Process();
    services.curves = &buffers;
    QWidget page;
    page.resize(800, 480);
    page.show();
    RealTimeCurve* chart = Build<RealTimeCurve>(page, TrendRecord(points), services);
    constexpr int Rounds = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) {
        chart->UpdatePlotData();
        chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
    }
    return timer.nsecsElapsed() / 1e6 / Rounds;
}

QByteArray HistoryRecord()
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(11) << QRect(0, 0, 800, 480) << qint8(0);
        s << qint16(0) << QVector<unsigned char>{0, 1, 2} << false;
        for (int i = 0; i < 13; ++i)
            Triple(s, 0, 0);
        s << false;
        Triple(s, 0, 0);
        s << QString("hh:mm") << QString("yy/MM/dd") << qint8(4) << qint8(1) << true << true << QFont() << qint32(100)
          << false;
        Triple(s, 0, 0);
        s << qint8(4) << qint8(1) << true << true << QFont() << QString() << qint8(4) << qint8(0) << false << 0.0
          << 1000.0;
        Triple(s, 0, 0);
        Triple(s, 0, 0);
        s << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::gray) << true << true << false
          << true << false << false << QColor(Qt::red);
        for (int i = 0; i < 3; ++i)
            Triple(s, 0, quint16(700 + i));
        for (int i = 0; i < 3; ++i)
            s << QPen(Qt::blue);
        s << quint8(PanelFormat::EndMarker);
    });
}

// Milliseconds for a history chart over a group table of `rows` rows (one
// a second) to learn of a change and read the last 100 seconds.
double HistoryRead(int rows)
{
    QTemporaryDir folder;
    Utility::s_DataBasePath = folder.path();
    {
        QSqlDatabase db = HsDataSchema::Connection(QStringLiteral("bench"));
        QSqlQuery q(db);
        q.exec(HsDataSchema::CreateStatement(0, 3));
        db.transaction();
        q.prepare(HsDataSchema::InsertStatement(0, 3));
        for (int row = 0; row < rows; ++row) {
            const qint64 ms = (1000000LL + row) * 1000;
            q.addBindValue(ms);
            q.addBindValue(ms);
            for (int item = 0; item < 3; ++item)
                q.addBindValue(QString::number((row * (item + 1)) % 1000));
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    QWidget page;
    page.resize(800, 480);
    HistoryCurve* chart = Build<HistoryCurve>(page, HistoryRecord(), PanelServices::Process());
    constexpr int Rounds = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) {
        chart->SlotHsChange(0);
        // following: the window ends at the newest row
        chart->Plot()->xAxis->setRange(chart->Newest() - 100, chart->Newest());
        chart->UpdatePlotData();
    }
    const double ms = timer.nsecsElapsed() / 1e6 / Rounds;
    std::printf("    (%d rows read into the window of %d rows)\n", chart->Plot()->graph(0)->dataCount(), rows);
    delete chart;
    return ms;
}

// Kind 19, periodic: six curves of `points` points, X and Y of point j
// from LW(2j) and LW(2j + 1).
QByteArray XYCurveRecord(int points)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(19) << QRect(0, 0, 190, 95) << qint8(0);
        s << true << qint32(-1) << qint32(1);
        Triple(s, 0, 0);
        s << qint16(Curves);
        for (int i = 0; i < Curves; ++i) {
            s << QPen(QColor(Qt::GlobalColor(Qt::red + i))) << false << quint16(points) << false;
            for (int j = 0; j < points; ++j) {
                Triple(s, 0, quint16(2 * j));
                Triple(s, 0, quint16(2 * j + 1));
            }
        }
        s << qint8(5) << qint8(1) << true << true << QFont() << qint32(0) << qint32(2000) << false;
        Triple(s, 0, 0);
        Triple(s, 0, 0);
        s << qint8(4) << qint8(1) << true << true << QFont() << QString() << qint8(4) << qint8(0) << qint32(0)
          << qint32(2000) << false;
        Triple(s, 0, 0);
        Triple(s, 0, 0);
        s << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::gray) << true << true
          << false << true;
    });
}

// Milliseconds for a frame of 20 XY curve charts to read all their points
// and draw them once.
double XYCurveFrame(int points)
{
    for (int j = 0; j < 2 * points; ++j)
        DataWrite<unsigned short>(quint16(j), 0, 0, quint16((j * 37) % 2000));
    QByteArray list;
    for (int c = 0; c < Buffers; ++c)
        list += XYCurveRecord(points);
    list += char(PanelFormat::EndMarker);
    QWidget page;
    page.resize(800, 480);
    page.show();
    ObjectContext context(&page);
    context.services = &PanelServices::Process();
    QDataStream s(list);
    PanelFormat::Pin(s);
    ObjectFactory::ReadList(s, context);
    const QList<XYCurveChart*> charts = page.findChildren<XYCurveChart*>();
    QElapsedTimer timer;
    timer.start();
    for (XYCurveChart* chart : charts) {
        chart->UpdatePlotData();
        chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
    }
    return charts.size() == Buffers ? timer.nsecsElapsed() / 1e6 : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearLocalWords();

    const double full = SamplingPass(10000);
    const double short_ = SamplingPass(100);
    std::printf("sampling pass, %d buffers x %d curves, full:\n", Buffers, Curves);
    std::printf("  10,000 points a curve: %.1f us a pass\n", full);
    std::printf("     100 points a curve: %.1f us a pass\n", short_);
    std::printf("  ratio: %.2f; the pass's share of its 100 ms: %.3f %%\n", short_ > 0 ? full / short_ : 0.0,
                full / 1e3);

    const double many = TrendRedraw(10000);
    const double few = TrendRedraw(100);
    std::printf("trend chart of %d curves, points taken and drawn:\n", Curves);
    std::printf("  10,000 points: %.2f ms\n", many);
    std::printf("     100 points: %.2f ms\n", few);
    std::printf("  ratio: %.1f\n", few > 0 ? many / few : 0.0);

    std::printf("history chart, last 100 s of a group table:\n");
    const double big = HistoryRead(100000);
    const double small = HistoryRead(1000);
    std::printf("  100,000 rows: %.2f ms\n", big);
    std::printf("    1,000 rows: %.2f ms\n", small);
    std::printf("  ratio: %.1f\n", small > 0 ? big / small : 0.0);

    XYCurveFrame(10);   // once before the clock
    const double points = XYCurveFrame(1000);
    const double fewPoints = XYCurveFrame(10);
    std::printf("frame of %d XY curve charts of %d curves, points read and drawn once:\n", Buffers, Curves);
    std::printf("  1,000 points a curve: %.2f ms\n", points);
    std::printf("     10 points a curve: %.2f ms\n", fewPoints);
    std::printf("  ratio: %.1f\n", fewPoints > 0 ? points / fewPoints : 0.0);
    return 0;
}

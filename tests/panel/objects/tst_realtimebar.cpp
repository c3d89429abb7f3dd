// The data-group display on the panel: the editor's golden records read
// through the object factory to their last byte; the axes as the record
// sets them (value ticks and labels, or a bare axis; one labelled category
// tick per value); the bars side by side at each value with the record's
// spacing; and the values following the bar buffer, which the read bit
// fills and the clear bit empties. Data are read through QCustomPlot's API.
#include "BarsBuff.h"
#include "DataAccess.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelServices.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "charts/KeptCharts.h"
#include "charts/RealTimeBar.h"
#include "FaceRecords.h"
#include "PanelState.h"

#include <QFile>
#include <QtTest>
#include <qcustomplot.h>

using namespace RegisterAttributes;

namespace {

constexpr quint16 BarReadBit = 10;    // LW10.0
constexpr quint16 BarClearBit = 11;   // LW11.0

// Kind 15, field by field: `groups` bar series of `values` values each,
// with or without the value axis.
struct BarRecord
{
    QRect rect{10, 10, 400, 300};
    qint16 buffer = 0;
    QColor chart = Qt::gray;
    bool valueAxis = true;
    qint8 values = 5;
    qint8 groups = 3;
    QColor fill = Qt::red;
    bool grid = true;
    // the display condition's bytes: none
    QByteArray display = QByteArray(1, 0);

    QByteArray Bytes() const
    {
        return PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(PanelFormat::ObjectMarker) << qint8(15) << rect;
            s.writeRawData(display.constData(), display.size());
            s << buffer;
            s << chart << QColor(Qt::yellow) << QColor(Qt::black) << QColor(Qt::green) << valueAxis;
            if (valueAxis) {
                s << QVector<double>{0, 50, 100} << QVector<QString>{"0", "5.0", "10"} << qint8(2) << qint8(1)
                  << true << QFont() << true << QString("mm") << true << grid << 0.0 << 100.0;
            }
            QVector<QString> labels;
            for (int i = 0; i < values; ++i)
                labels << QString("Group%1").arg(i);
            s << values << groups << labels << true << QFont() << true << grid;
            for (int i = 0; i < groups; ++i) {
                s << QPen(Qt::blue) << (i != 1);
                if (i != 1)
                    s << fill;
            }
            s << qint8(PanelFormat::EndMarker);
        });
    }
};

// The looks the drawing tests take: the record's defaults, a bare value
// axis with one bar, six series of nine values smaller and without grid,
// see-through bars.
BarRecord BarLook(const QString& name)
{
    BarRecord record;
    if (name == QLatin1String("bare")) {
        record.valueAxis = false;
        record.values = 1;
        record.groups = 1;
    } else if (name == QLatin1String("many")) {
        record.values = 9;
        record.groups = 6;
        record.rect = QRect(30, 20, 250, 200);
        record.grid = false;
    } else if (name == QLatin1String("see-through")) {
        record.fill = QColor(0, 128, 255, 120);
    }
    return record;
}

// One bar buffer of `groups` groups of `values` 16-bit values each, group
// i from LW(300 + 10i); the read and clear bits reset themselves.
QByteArray BarBlock(int groups, int values, quint16 attribute = U16)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint32(1) << true << true << quint8(values) << quint8(groups) << qint32(groups);
        for (int i = 0; i < groups; ++i)
            s << qint16(attribute) << qint16(300 + 10 * i) << qint16(0);
        s << qint16(BitType) << qint16(BarReadBit) << qint16(0) << qint16(BitType) << qint16(BarClearBit) << qint16(0);
    });
}

QVector<double> Values(const QCPBars* bars)
{
    QVector<double> values;
    for (const QCPBarsData& bar : *bars->data())
        values << bar.value;
    return values;
}

QVector<double> Keys(const QCPBars* bars)
{
    QVector<double> keys;
    for (const QCPBarsData& bar : *bars->data())
        keys << bar.key;
    return keys;
}

// The host whose signals a chart follows.
class BarHost : public QObject
{
    Q_OBJECT
public:
    int Followers() const { return receivers(SIGNAL(signalUpRealBar())); }
Q_SIGNALS:
    void signalUpControl();
    void signalUpRealBar();
};

} // namespace

class TestRealTimeBar : public QObject
{
    Q_OBJECT

    QWidget* m_Page = nullptr;
    BarsBuff m_Bars;
    PanelServices m_Services;

    RealTimeBar* Read(const QByteArray& list)
    {
        ObjectContext context(m_Page);
        context.services = &m_Services;
        QDataStream s(list);
        PanelFormat::Pin(s);
        if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
            return nullptr;
        const QList<RealTimeBar*> charts = m_Page->findChildren<RealTimeBar*>();
        return charts.size() == 1 ? charts.first() : nullptr;
    }

    void LoadBuffers(const QByteArray& block)
    {
        QDataStream in(block);
        PanelFormat::Pin(in);
        QVERIFY(m_Bars.Init(in));
    }

    // One sample of the buffers of BarBlock(6, 9): values from `base` on,
    // different in each group and at each value.
    void Sample(int base)
    {
        for (int group = 0; group < 6; ++group) {
            for (int value = 0; value < 9; ++value)
                DataWrite<unsigned short>(300 + 10 * group + value, 0, U16, quint16((base + 13 * group + 7 * value) % 101));
        }
        DataWrite<bool>(BarReadBit, 0, BitType, true);
        QVERIFY(m_Bars.Refresh());
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        m_Bars.Clear();
        m_Services = PanelServices::Process();
        m_Services.bars = &m_Bars;
        m_Page = new QWidget;
        m_Page->resize(800, 480);
    }

    void cleanup()
    {
        delete m_Page;
        m_Page = nullptr;
    }

    // A damaged record whose place has sides an int cannot hold, or larger
    // than any screen, is refused before the chart takes the place: the
    // chart and its plot keep sizes that can be measured.
    void aPlaceBeyondMeasureIsRefused_data()
    {
        QTest::addColumn<QRect>("place");
        for (const auto& [name, place] : PanelFiles::PlacesBeyondMeasure())
            QTest::newRow(name) << place;
    }

    void aPlaceBeyondMeasureIsRefused()
    {
        QFETCH(QRect, place);
        QFile fixture(PanelFixtures::Path("datagroups/datagroup_V109.bin"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray list =
            PanelFiles::WithPlace(fixture.readAll().append(char(PanelFormat::EndMarker)), place);
        ObjectContext context(m_Page);
        context.services = &m_Services;
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, context));
        const QList<RealTimeBar*> charts = m_Page->findChildren<RealTimeBar*>();
        QCOMPARE(charts.size(), 1);
        QVERIFY(ObjectFactory::SizeFits(charts.first()->geometry()));
        for (const QWidget* part : charts.first()->findChildren<QWidget*>())
            QVERIFY(ObjectFactory::SizeFits(part->geometry()));
    }

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("buffer");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QStringList>("valueLabels");
        for (const char* version : {"V105", "V107", "V109"}) {
            const QString v = QString::fromLatin1(version);
            QTest::addRow("defaults %s", version) << "datagroup_" + v + ".bin" << 0 << 1 << 3
                                                  << QStringList{"0", "250", "500", "750", "1000"};
            QTest::addRow("a unit %s", version) << "datagroup_unit_" + v + ".bin" << 0 << 1 << 3
                                                << QStringList{"0mm", "0.25mm", "0.5mm", "0.75mm", "1mm"};
            QTest::addRow("no marks %s", version) << "datagroup_nomarks_" + v + ".bin" << 7 << 3 << 6
                                                  << QStringList{"", "", "", "", ""};
            QTest::addRow("no value axis %s", version)
                << "datagroup_noaxis_" + v + ".bin" << 0 << 1 << 1 << QStringList();
        }
    }
    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(int, buffer);
        QFETCH(int, values);
        QFETCH(int, bars);
        QFETCH(QStringList, valueLabels);
        QFile fixture(PanelFixtures::Path("datagroups/" + file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        RealTimeBar* chart = Read(fixture.readAll() + char(PanelFormat::EndMarker));
        QVERIFY(chart);   // read to the end marker right after the record
        QCOMPARE(chart->geometry(), QRect(50, 40, 200, 120));
        QCOMPARE(int(chart->BufferPosition()), buffer);
        QCOMPARE(chart->ValueCount(), values);
        QCOMPARE(chart->Bars().size(), bars);
        auto ticker = chart->Plot()->yAxis->ticker().dynamicCast<QCPAxisTickerText>();
        QVERIFY(ticker);
        QCOMPARE(QStringList(ticker->ticks().values()), valueLabels);
        // a buffer the panel does not hold shows zeros
        QCOMPARE(Values(chart->Bars().last()), QVector<double>(values, 0.0));
    }

    // Five values of three series: X from 0 to 6 with labelled ticks at 1
    // to 5, bars a quarter wide side by side, 2 pixels apart.
    void barsSideBySide()
    {
        RealTimeBar* chart = Read(BarRecord().Bytes());
        QVERIFY(chart);
        QCOMPARE(chart->Plot()->xAxis->range(), QCPRange(0, 6));
        auto ticker = chart->Plot()->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
        QVERIFY(ticker);
        QCOMPARE(ticker->ticks().keys(), (QList<double>{1, 2, 3, 4, 5}));
        QCOMPARE(ticker->ticks().value(5), QString("Group4"));
        QCOMPARE(chart->Bars().size(), 3);
        for (QCPBars* bars : chart->Bars()) {
            QCOMPARE(bars->width(), 0.25);
            QCOMPARE(bars->widthType(), QCPBars::wtPlotCoords);
            QCOMPARE(bars->barsGroup(), chart->BarsGroup());
        }
        QCOMPARE(chart->BarsGroup()->spacingType(), QCPBarsGroup::stAbsolute);
        QCOMPARE(chart->BarsGroup()->spacing(), 2.0);
        // an unfilled series keeps the library's brush
        QCOMPARE(chart->Bars().at(0)->brush(), QBrush(Qt::red));
        QVERIFY(chart->Bars().at(1)->brush() != QBrush(Qt::red));
        QCOMPARE(chart->Plot()->yAxis->range(), QCPRange(0, 100));
        QCOMPARE(chart->Unit(), QString("mm"));
        QVERIFY(chart->Plot()->yAxis->grid()->subGridVisible());
    }

    // One value of two series on a 300 pixels wide chart: 75 pixels apart.
    void oneValueSpacing()
    {
        BarRecord record;
        record.rect = QRect(0, 0, 300, 200);
        record.values = 1;
        record.groups = 2;
        RealTimeBar* chart = Read(record.Bytes());
        QVERIFY(chart);
        QCOMPARE(chart->BarsGroup()->spacing(), 75.0);
        QCOMPARE(chart->Bars().at(0)->width(), 0.375);
    }

    void withoutValueAxis()
    {
        BarRecord record;
        record.valueAxis = false;
        RealTimeBar* chart = Read(record.Bytes());
        QVERIFY(chart);
        auto ticker = chart->Plot()->yAxis->ticker().dynamicCast<QCPAxisTickerText>();
        QVERIFY(ticker && ticker->ticks().isEmpty());
        QCOMPARE(chart->Plot()->yAxis->basePen().color(), QColor(Qt::black));
        QCOMPARE(chart->Plot()->yAxis->basePen().width(), 2);
    }

    // The read bit fills the bars at the next sampling pass, BCD
    // registers decoded; the clear bit empties them until the next sample.
    void valuesFollowTheBuffer()
    {
        LoadBuffers(BarBlock(2, 3, quint16(U16 | Bcd)));
        BarRecord record;
        record.values = 3;
        record.groups = 2;
        RealTimeBar* chart = Read(record.Bytes());
        QVERIFY(chart);
        const QList<quint16> words{0x0100, 0x0250, 0x0999, 0x0001, 0x0002, 0x0003};
        for (int i = 0; i < 3; ++i) {
            DataWrite<unsigned short>(quint16(300 + i), 0, U16, words.at(i));
            DataWrite<unsigned short>(quint16(310 + i), 0, U16, words.at(3 + i));
        }
        QCOMPARE(Values(chart->Bars().at(0)), (QVector<double>{0, 0, 0}));
        DataWrite<bool>(BarReadBit, 0, BitType, true);
        QVERIFY(m_Bars.Refresh());
        chart->slotBarUpdate();
        QCOMPARE(Keys(chart->Bars().at(0)), (QVector<double>{1, 2, 3}));
        QCOMPARE(Values(chart->Bars().at(0)), (QVector<double>{100, 250, 999}));
        QCOMPARE(Values(chart->Bars().at(1)), (QVector<double>{1, 2, 3}));
        QVERIFY(!DataRead<bool>(BarReadBit, 0, BitType));
        DataWrite<bool>(BarClearBit, 0, BitType, true);
        QVERIFY(m_Bars.Refresh());
        chart->slotBarUpdate();
        QVERIFY(Values(chart->Bars().at(0)).isEmpty());
        QVERIFY(Values(chart->Bars().at(1)).isEmpty());
    }

    // A buffer sampled again with the same values (the read bit left on)
    // leaves the chart as it is: a redraw each second for nothing was the
    // largest cost of an idle screen with bar charts.
    void unchangedSampleIsNotRedrawn()
    {
        LoadBuffers(BarBlock(2, 3, U16));
        BarRecord record;
        record.values = 3;
        record.groups = 2;
        RealTimeBar* chart = Read(record.Bytes());
        QVERIFY(chart);
        QSignalSpy replots(chart->Plot(), &QCustomPlot::afterReplot);
        const auto sample = [&](quint16 first) {
            DataWrite<unsigned short>(300, 0, U16, first);
            DataWrite<bool>(BarReadBit, 0, BitType, true);
            QVERIFY(m_Bars.Refresh());
            chart->slotBarUpdate();
        };
        sample(7);
        QCOMPARE(replots.count(), 1);
        QCOMPARE(Values(chart->Bars().at(0)), (QVector<double>{7, 0, 0}));
        sample(7);
        QCOMPARE(replots.count(), 1);
        sample(8);
        QCOMPARE(replots.count(), 2);
        QCOMPARE(Values(chart->Bars().at(0)), (QVector<double>{8, 0, 0}));
        DataWrite<bool>(BarClearBit, 0, BitType, true);
        QVERIFY(m_Bars.Refresh());
        chart->slotBarUpdate();
        QCOMPARE(replots.count(), 3);
        QVERIFY(Values(chart->Bars().at(0)).isEmpty());
    }

    // A chart takes the canvas a chart before it left, set back to how a
    // new one is: what it shows after a chart of another look is what it
    // shows on a new canvas, pixel for pixel, and when the chart goes, its
    // canvas is kept for the next one.
    void aChartOnAKeptCanvasShowsAsOnANewOne_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("record");
        const BarRecord plain = BarLook("plain"), bare = BarLook("bare"), many = BarLook("many");
        QTest::newRow("same look") << plain.Bytes() << plain.Bytes();
        QTest::newRow("after a bare axis") << bare.Bytes() << plain.Bytes();
        QTest::newRow("after more bars, smaller, no grid") << many.Bytes() << plain.Bytes();
        QTest::newRow("a bare axis after a scale") << plain.Bytes() << bare.Bytes();
    }

    void aChartOnAKeptCanvasShowsAsOnANewOne()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, record);
        LoadBuffers(BarBlock(6, 9, U16));
        for (int i = 0; i < 6; ++i)
            DataWrite<unsigned short>(300 + 10 * i, 0, U16, quint16(10 * i + 5));
        DataWrite<bool>(BarReadBit, 0, BitType, true);
        QVERIFY(m_Bars.Refresh());
        while (ChartCanvas::Kept() > 0)
            delete ChartCanvas::Take(nullptr);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        const auto shown = [&](const QByteArray& bytes) {
            RealTimeBar* chart = Read(bytes);
            if (!chart)
                return QImage();
            chart->slotBarUpdate();
            QCoreApplication::processEvents();
            return chart->grab().toImage();
        };
        const QImage fresh = shown(record);
        QVERIFY(!fresh.isNull());
        qDeleteAll(m_Page->findChildren<RealTimeBar*>());
        QCOMPARE(ChartCanvas::Kept(), 1);
        QVERIFY(!shown(before).isNull());
        qDeleteAll(m_Page->findChildren<RealTimeBar*>());
        const QImage again = shown(record);
        QCOMPARE(ChartCanvas::Kept(), 0);
        QCOMPARE(again, fresh);
    }

    // The bars are drawn in a buffer of their own, between the pictures of
    // what lies below and above them: the chart shows, sample after sample,
    // what the plot drawn in one buffer shows.
    void barsInABufferOfTheirOwnShowAsInOne_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("scale and grid") << BarLook("plain").Bytes();
        QTest::newRow("a bare axis, one bar") << BarLook("bare").Bytes();
        QTest::newRow("six series, smaller, no grid") << BarLook("many").Bytes();
        QTest::newRow("see-through bars over the grid") << BarLook("see-through").Bytes();
    }

    void barsInABufferOfTheirOwnShowAsInOne()
    {
        QFETCH(QByteArray, record);
        LoadBuffers(BarBlock(6, 9, U16));
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        RealTimeBar* chart = Read(record);
        QVERIFY(chart);
        QCPLayer* bars = chart->Plot()->layer("main");
        const auto sample = [&](int base) {
            Sample(base);
            chart->slotBarUpdate();
            QCoreApplication::processEvents();
        };
        const auto whole = [&] {
            bars->setMode(QCPLayer::lmLogical);
            chart->Plot()->replot();
            const QImage picture = chart->grab().toImage();
            bars->setMode(QCPLayer::lmBuffered);
            chart->Plot()->replot();
            return picture;
        };
        QCoreApplication::processEvents();
        for (int base : {20, 55, 90}) {
            sample(base);
            const QImage shown = chart->grab().toImage();
            QCOMPARE(shown, whole());
        }
    }

    // The first showing of a chart whose look, size and values a chart
    // before it showed takes that chart's pictures, bars too, and puts them
    // down as one over the chart's colour: it shows what the plot drawing
    // and blending its buffers shows. A chart of other values, or of other
    // bar widths, draws its own bars.
    void aBarChartIsPutDownAsItsPicturesBlended_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("beforeValues");
        QTest::addColumn<int>("values");
        QTest::addColumn<bool>("whole");
        const QByteArray plain = BarLook("plain").Bytes();
        BarRecord wider = BarLook("plain");
        wider.groups = 2;
        // no sample: zeros
        QTest::newRow("zeros") << plain << plain << -1 << -1 << true;
        QTest::newRow("same values") << plain << plain << 20 << 20 << true;
        QTest::newRow("other values") << plain << plain << 20 << 55 << false;
        // pictures stay kept from row to row: values no row showed before
        QTest::newRow("zeros, then values") << plain << plain << -1 << 33 << false;
        QTest::newRow("other bar widths") << wider.Bytes() << plain << 44 << 44 << false;
        QTest::newRow("a bare axis, one bar") << BarLook("bare").Bytes() << BarLook("bare").Bytes() << 30 << 30 << true;
        QTest::newRow("six series, smaller, no grid") << BarLook("many").Bytes() << BarLook("many").Bytes() << 90 << 90
                                                      << true;
        QTest::newRow("see-through bars") << BarLook("see-through").Bytes() << BarLook("see-through").Bytes() << 55
                                          << 55 << true;
    }

    void aBarChartIsPutDownAsItsPicturesBlended()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, record);
        QFETCH(int, beforeValues);
        QFETCH(int, values);
        QFETCH(bool, whole);
        LoadBuffers(BarBlock(6, 9, U16));
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        const auto shown = [&](const QByteArray& bytes, int base) -> RealTimeBar* {
            if (base >= 0)
                Sample(base);
            RealTimeBar* chart = Read(bytes);
            if (chart) {
                chart->show();
                QCoreApplication::processEvents();
            }
            return chart;
        };
        // twice: the run's store lets all its pictures go when it is full,
        // and the first may have filled it
        for (int i = 0; i < 2; ++i) {
            RealTimeBar* first = shown(before, beforeValues);
            QVERIFY(first);
            delete first;
        }
        RealTimeBar* chart = shown(record, values);
        QVERIFY(chart);
        const auto onDevices = [&] {
            QList<QImage> images;
            for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                QImage device(m_Page->size(), format);
                device.fill(Qt::green);
                m_Page->render(&device);
                images << device.copy(chart->geometry());
            }
            return images;
        };
        const int put = ChartCanvas::PutDownWhole();
        const QList<QImage> pictures = onDevices();
        QCOMPARE(ChartCanvas::PutDownWhole() - put, whole ? 2 : 0);
        // drawn into its buffers anew, the plot blends them
        chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
        QCOMPARE(onDevices(), pictures);
        QCOMPARE(ChartCanvas::PutDownWhole() - put, whole ? 2 : 0);
    }

    // A chart of a see-through colour shows the screen under it through
    // its background, on every paint alike: it must not claim to cover
    // what lies under it.
    void aSeeThroughBackgroundShowsTheScreenUnderIt_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::newRow("opaque") << 255;
        QTest::newRow("half") << 128;
        QTest::newRow("clear") << 0;
    }
    void aSeeThroughBackgroundShowsTheScreenUnderIt()
    {
        QFETCH(int, alpha);
        m_Page->setAutoFillBackground(true);
        QPalette palette = m_Page->palette();
        palette.setColor(QPalette::Window, Qt::white);
        m_Page->setPalette(palette);
        BarRecord record;
        record.chart = QColor(192, 192, 192, alpha);
        RealTimeBar* chart = Read(record.Bytes());
        QVERIFY(chart);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        QImage screen(m_Page->size(), QImage::Format_RGB32);
        // what lay on the device before: it must not show through
        screen.fill(Qt::green);
        m_Page->render(&screen);
        // the chart's corner, outside its plot area
        const QColor corner = screen.pixelColor(chart->geometry().topLeft() + QPoint(2, 2));
        const int grey = (192 * alpha + 255 * (255 - alpha) + 127) / 255;
        QVERIFY2(qAbs(corner.red() - grey) <= 1 && qAbs(corner.green() - grey) <= 1 && qAbs(corner.blue() - grey) <= 1,
                 qPrintable(corner.name()));
    }

    void damagedRecordsStopTheList_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("values");
        QTest::newRow("seven series") << 7 << 3;
        QTest::newRow("negative value count") << 2 << -1;
    }
    void damagedRecordsStopTheList()
    {
        QFETCH(int, groups);
        QFETCH(int, values);
        BarRecord record;
        record.groups = qint8(groups);
        record.values = qint8(values);
        QVERIFY(!Read(record.Bytes()));
        // a record cut inside the value axis stops the list too
        QVERIFY(!Read(BarRecord().Bytes().left(80)));
    }

    // A screen shown again takes the bar charts kept from its last
    // showing: a kept chart shows its buffer's values, follows the host's
    // sampling once and shows or hides by its condition as a chart made
    // anew for the same record beside it does, whatever values its last
    // screen showed. One hidden there by its condition is not kept; one of
    // another record is made anew.
    void aKeptChartIsAsANewOne_data()
    {
        QTest::addColumn<QString>("before");
        // taken off its last screen, and taken again for the next
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("reused");
        QTest::newRow("as it was") << "" << true << true;
        QTest::newRow("sampled while away") << "sampled" << true << true;
        QTest::newRow("its buffer cleared while away") << "cleared" << true << true;
        QTest::newRow("hidden on the next screen") << "hidden next" << true << true;
        QTest::newRow("hidden on its last screen") << "hidden" << false << false;
        QTest::newRow("another record") << "record" << true << false;
    }
    void aKeptChartIsAsANewOne()
    {
        QFETCH(QString, before);
        QFETCH(bool, kept);
        QFETCH(bool, reused);
        const FaceRecords::Bit shown{600, 0};
        BarRecord record = BarLook("plain");
        record.display = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(2);
            FaceRecords::WriteBit(s, shown);
            s << true;
        });
        SetBit(shown, true);
        LoadBuffers(BarBlock(6, 9, U16));
        Sample(20);
        BarHost host;
        const auto build = [&](QWidget* page) -> RealTimeBar* {
            ObjectContext context(page);
            context.host = &host;
            context.services = &m_Services;
            const QByteArray list = record.Bytes();
            QDataStream s(list);
            PanelFormat::Pin(s);
            if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
                return nullptr;
            return page->findChild<RealTimeBar*>(QString(), Qt::FindDirectChildrenOnly);
        };
        auto* first = new QWidget;
        first->resize(m_Page->size());
        RealTimeBar* gone = build(first);
        QVERIFY(gone);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        Sample(45);
        gone->slotBarUpdate();
        gone->slotTimeUpdate();
        if (before == "hidden") {
            SetBit(shown, false);
            gone->slotTimeUpdate();
            QVERIFY(gone->isHidden());
            SetBit(shown, true);
        }
        QCoreApplication::processEvents();
        const QPointer<RealTimeBar> watched(gone);
        ObjectFactory::KeepObjectsOf(first);
        delete first;
        QCOMPARE(!watched.isNull(), kept);
        QCOMPARE(KeptCharts::Count<RealTimeBar>(), kept ? 1 : 0);
        if (before == "sampled")
            Sample(70);
        else if (before == "cleared")
            m_Bars.Clear(), LoadBuffers(BarBlock(6, 9, U16));
        else if (before == "hidden next")
            SetBit(shown, false);
        else if (before == "record")
            record.fill = Qt::darkRed;
        // the screen shown again beside one whose chart is made anew
        QWidget fresh;
        fresh.resize(m_Page->size());
        RealTimeBar* again = build(m_Page);
        QVERIFY(again);
        QCOMPARE(again == watched.data(), reused);
        RealTimeBar* made = build(&fresh);
        QVERIFY(made && made != again);
        QCOMPARE(KeptCharts::Count<RealTimeBar>(), kept && !reused ? 1 : 0);
        // each follows the host's sampling once
        QCOMPARE(host.Followers(), 2);
        QCOMPARE(again->parentWidget(), m_Page);
        QCOMPARE(again->geometry(), made->geometry());
        QCOMPARE(again->isHidden(), made->isHidden());
        const auto same = [&](const char* when) {
            QVERIFY2(again->isHidden() == made->isHidden(), when);
            QVERIFY2(again->Bars().size() == made->Bars().size(), when);
            for (int i = 0; i < made->Bars().size(); ++i) {
                QVERIFY2(Keys(again->Bars().at(i)) == Keys(made->Bars().at(i)), when);
                QVERIFY2(Values(again->Bars().at(i)) == Values(made->Bars().at(i)), when);
            }
            QVERIFY2(m_Page->grab(again->geometry()).toImage() == fresh.grab(made->geometry()).toImage(), when);
        };
        m_Page->show();
        fresh.show();
        // drawn as it shows, before the main loop runs
        same("shown");
        QVERIFY(QTest::qWaitForWindowExposed(m_Page) && QTest::qWaitForWindowExposed(&fresh));
        // its first refresh, under its display condition read anew
        again->slotTimeUpdate();
        made->slotTimeUpdate();
        QCoreApplication::processEvents();
        same("first refresh");
        SetBit(shown, true);
        again->slotTimeUpdate();
        made->slotTimeUpdate();
        QCoreApplication::processEvents();
        same("shown by its condition");
        Sample(95);
        Q_EMIT host.signalUpRealBar();
        QCoreApplication::processEvents();
        same("sampled");
        // no chart kept stays for the tests after this one
        qDeleteAll(KeptControls<RealTimeBar>::List());
        KeptControls<RealTimeBar>::List().clear();
    }
};

QTEST_MAIN(TestRealTimeBar)
#include "tst_realtimebar.moc"

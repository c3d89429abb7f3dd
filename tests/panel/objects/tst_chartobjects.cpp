// The trend, history and XY trend charts on the panel: the editor's golden
// records read through the object factory to their last byte; the Y labels
// computed from the range; the X axis of each pattern; a real-time chart
// following a real curve buffer (left edge, a fifth of the width, a
// restart), its scroll bar holding the window and its cursor writing the
// curves' values; a history chart over a seeded HsData.db (the rows around
// the window, the queried period, the curve-display bits); an XY chart
// drawing a path that turns back and dropping BCD points with bad digits.
// Axes, labels and data are read through QCustomPlot's API.
#include "DataAccess.h"
#include "GraphBuff.h"
#include "HsDataSchema.h"
#include "HsDataSpl.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "PanelServices.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "StreamRead.h"
#include "Utility.h"
#include "charts/ChartCanvas.h"
#include "charts/HistoryCurve.h"
#include "charts/HorizontalScrollBar.h"
#include "charts/KeptPens.h"
#include "charts/KeptPlotPictures.h"
#include "charts/RealTimeCurve.h"
#include "charts/SharedLabelPainter.h"
#include "charts/XYTrendChart.h"
#include "charts/KeptCharts.h"
#include "KeptControls.h"
#include "ImageAnswers.h"
#include "LocalRegisters.h"
#include "EventCounter.h"
#include "PanelState.h"
#include "RefreshDemand.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <qcustomplot.h>

#include <functional>
#include <memory>

// Test code is compiled without Qt's debug-stream operators; QtCore still
// has QVariant's, which Text() below writes a property's value with.
QDebug operator<<(QDebug, const QVariant&);

using namespace RegisterAttributes;
using FaceRecords::Bit;
using FaceRecords::WriteBit;

namespace {

// How an axis draws its tick labels.
struct LabelLook
{
    QFont font;
    QColor colour = Qt::black;
    double rotation = 0;
    bool inside = false;
};

// Kind 10, field by field, 400 x 300 at (10, 10) unless placed elsewhere.
struct TrendRecord
{
    QRect rect{10, 10, 400, 300};
    qint16 buffer = 0;
    bool scrollBar = false;
    bool cursor = false;
    qint8 pattern = 0;
    qint8 xMajor = 5;
    bool xLabels = true;
    QString timeFormat = "hh:mm";
    QString dateFormat = "yy/MM/dd";
    bool xFromRegister = false;
    qint16 xRange = 10;
    RegisterTriple xRangeReg;
    qint8 yMajor = 4;
    QString unit;
    qint8 decimals = 0;
    bool yFromRegisters = false;
    double yMin = 0, yMax = 100;
    RegisterTriple yMinReg, yMaxReg;
    int curves = 1;
    QVector<RegisterTriple> cursorRegs = {LocalTriple(500), LocalTriple(501), LocalTriple(502)};
    // none
    QByteArray display = PanelFiles::Bytes([](QDataStream& s) { s << qint8(0); });

    QByteArray Bytes() const
    {
        return PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(PanelFormat::ObjectMarker) << qint8(10) << rect;
            s.writeRawData(display.constData(), display.size());
            s << buffer << QColor(Qt::white) << QColor(Qt::lightGray) << scrollBar << cursor << QColor(Qt::black)
              << QColor(Qt::gray) << pattern << xMajor << qint8(1) << true << true << xLabels << timeFormat << dateFormat
              << QFont() << xFromRegister << xRange << xRangeReg;
            s << yMajor << qint8(2) << true << true << true << QFont() << unit << qint8(4) << decimals << yFromRegisters
              << yMin << yMax << yMinReg << yMaxReg << true << true << qint8(curves);
            for (int i = 0; i < curves; ++i)
                s << QPen(Qt::blue) << false;
            s << QColor(Qt::red);
            for (int i = 0; i < curves; ++i)
                s << cursorRegs.value(i);
            s << qint8(PanelFormat::EndMarker);
        });
    }
};

// Kind 11, field by field.
struct HistoryRecord
{
    qint16 group = 0;
    QVector<unsigned char> sources = {0, 1, 2};
    bool modeControl = false;
    RegisterTriple modeReg = LocalTriple(600);
    RegisterTriple startReg = LocalTriple(610);
    RegisterTriple endReg = LocalTriple(620);
    bool curveControl = false;
    RegisterTriple curveReg = LocalTriple(630);
    qint32 xRange = 100;
    bool scrollBar = false;

    QByteArray Bytes() const
    {
        return PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(PanelFormat::ObjectMarker) << qint8(11) << QRect(10, 10, 400, 300) << qint8(0);
            s << group << sources << modeControl << modeReg;
            for (int j = 0; j < 6; ++j)
                s << LocalTriple(quint16(startReg.address + j));
            for (int j = 0; j < 6; ++j)
                s << LocalTriple(quint16(endReg.address + j));
            s << curveControl << curveReg << QString("hh:mm") << QString("yy/MM/dd") << qint8(4) << qint8(1) << true
              << true << QFont() << xRange << false << RegisterTriple();
            s << qint8(4) << qint8(1) << true << true << QFont() << QString() << qint8(4) << qint8(0) << false << 0.0
              << 100.0 << RegisterTriple() << RegisterTriple();
            s << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::gray) << true << true
              << false << true << scrollBar << false << QColor(Qt::red);
            for (int i = 0; i < sources.size(); ++i)
                s << LocalTriple(quint16(700 + i));
            for (int i = 0; i < sources.size(); ++i)
                s << QPen(Qt::blue);
            s << qint8(PanelFormat::EndMarker);
        });
    }
};

// Kind 18, field by field.
struct XYRecord
{
    qint16 buffer = 0;
    int curves = 1;
    qint32 xMin = 0, xMax = 100;
    bool xFromRegisters = false;
    RegisterTriple xMinReg = LocalTriple(800), xMaxReg = LocalTriple(801);
    // none
    QByteArray display = PanelFiles::Bytes([](QDataStream& s) { s << qint8(0); });

    QByteArray Bytes() const
    {
        return PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(PanelFormat::ObjectMarker) << qint8(18) << QRect(10, 10, 400, 300);
            s.writeRawData(display.constData(), display.size());
            s << buffer << qint8(curves) << qint8(5) << qint8(3) << true << true << QFont() << xMin << xMax
              << xFromRegisters << xMinReg << xMaxReg;
            s << qint8(4) << qint8(1) << true << true << QFont() << QString() << qint8(4) << qint8(0) << false
              << qint32(0) << qint32(100) << RegisterTriple() << RegisterTriple();
            s << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::gray) << true << true
              << true << true;
            for (int i = 0; i < curves; ++i)
                s << QPen(Qt::blue) << false;
            s << qint8(PanelFormat::EndMarker);
        });
    }
};

// A block of real-time curve buffers (sample numbers, one sample a pass),
// curve i reading LW100 + i, with the clear bit LW11.0 when `clearUsed`;
// or of XY trend buffers, curve i's X from LW200 + i.
QByteArray RealTimeBuffers(int curves, qint32 records, quint16 attribute = U16, qint8 pattern = 0,
                           bool clearUsed = false)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint32(1) << false << false << quint8(curves) << records << false << clearUsed << qint32(1) << pattern;
        for (int i = 0; i < curves; ++i)
            s << LocalTriple(quint16(100 + i), attribute);
        s << LocalTriple(10, BitType) << LocalTriple(11, BitType);
    });
}

QByteArray XYBuffers(int curves, qint32 records, quint16 attribute = U16)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint32(1) << qint32(1) << quint8(curves) << records << false << false << false << false;
        s << LocalTriple(10, BitType) << LocalTriple(11, BitType);
        for (int i = 0; i < curves; ++i)
            s << LocalTriple(quint16(200 + i), attribute) << LocalTriple(quint16(100 + i), attribute);
    });
}

bool Load(GraphBuff& buffers, const QByteArray& block, GraphBuff::EnumControlType kind)
{
    buffers.Clear();
    QDataStream s(block);
    PanelFormat::Pin(s);
    return buffers.Init(s, kind);
}

QStringList YLabels(const QCustomPlot* plot)
{
    const auto ticker = qSharedPointerDynamicCast<QCPAxisTickerText>(plot->yAxis->ticker());
    return ticker ? QStringList(ticker->ticks().values()) : QStringList();
}

QVector<double> Keys(const QCPGraph* graph)
{
    QVector<double> keys;
    for (const QCPGraphData& point : *graph->data())
        keys.append(point.key);
    return keys;
}

QVector<double> Values(const QCPGraph* graph)
{
    QVector<double> values;
    for (const QCPGraphData& point : *graph->data())
        values.append(point.value);
    return values;
}

// HsParam of one group sampled every second: LW10 plain, LW11 in BCD.
void WriteOneSecondGroup()
{
    QFile hsParam(Utility::s_PathFileFolder + "/HsParam");
    QVERIFY(hsParam.open(QIODevice::WriteOnly));
    hsParam.write(PanelFiles::Bytes([](QDataStream& s) {
        s << true << qint32(1);
        s << false << false << true << qint16(1);
        PanelFiles::Triple(s, 900, BitType);
        s << false << qint32(1000) << qint32(0);
        PanelFiles::Triple(s, 901, BitType);
        s << qint32(2);
        PanelFiles::Triple(s, 10);
        PanelFiles::Triple(s, 11, U16 | Bcd);
        s << QStringLiteral(",?,?") << qint32(1) << qint32(0) << qint32(1);
        s << qint32(2) << qint8(0) << qint8(0);
        s << qint32(2) << false << false;
        s << qint32(2) << 1.0f << 1.0f;
        s << qint32(2) << 0.0f << 0.0f;
        s << quint8(0xCD);
    }));
}


// A property's value as text: a type of the library's own (a range,
// flags) by its bytes.
QString Text(const QVariant& value)
{
    if (value.userType() >= QMetaType::User)
        return QString::fromLatin1(
            QByteArray(static_cast<const char*>(value.constData()), QMetaType::sizeOf(value.userType())).toHex());
    QString text;
    QDebug(&text) << value;
    return text;
}

// The writable properties of an object that its class and the classes
// from `base` on declare, as "name=value", but its layer (named apart)
// and ticker (a pointer).
void AddProperties(QStringList& out, const QString& what, const QObject& object, const QMetaObject& base)
{
    const QMetaObject* type = object.metaObject();
    for (int i = base.propertyOffset(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        const QByteArray name = property.name();
        if (!property.isWritable() || name == "layer" || name == "ticker")
            continue;
        out << what + '.' + name + '=' + Text(property.read(&object));
    }
}

// All that a plot is set to: every property of the plot, its axes, their
// grids and tickers and its axis rectangle, what the widget paints over,
// its layers, curves and items. A plot set back to new must agree with a
// new one on every line.
QStringList Settings(QCustomPlot* plot)
{
    QStringList out;
    AddProperties(out, "plot", *plot, QCustomPlot::staticMetaObject);
    out << "plot.antialiased=" + QString::number(int(plot->antialiasedElements()))
        << "plot.notAntialiased=" + QString::number(int(plot->notAntialiasedElements()))
        << "plot.interactions=" + QString::number(int(plot->interactions()))
        << "plot.hints=" + QString::number(int(plot->plottingHints()))
        << "plot.opaque=" + QString::number(plot->testAttribute(Qt::WA_OpaquePaintEvent))
        << "plot.updates=" + QString::number(plot->updatesEnabled())
        << "plot.hidden=" + QString::number(plot->isHidden())
        << "plot.font=" + plot->font().toString()
        << "plot.size=" + QString::number(plot->width()) + 'x' + QString::number(plot->height())
        << "plot.contents=" + QString::number(plot->plottableCount()) + ' ' + QString::number(plot->itemCount())
               + ' ' + QString::number(plot->legend->itemCount());
    for (int i = 0; i < plot->layerCount(); ++i)
        out << "layer." + plot->layer(i)->name() + '=' + QString::number(plot->layer(i)->mode());
    QCPAxisRect* rect = plot->axisRect();
    AddProperties(out, "rect", *rect, QCPAxisRect::staticMetaObject);
    out << "rect.brush=" + Text(rect->backgroundBrush());
    for (QCPAxis* axis : rect->axes()) {
        const QString name = "axis" + QString::number(axis->axisType());
        AddProperties(out, name, *axis, QCPLayerable::staticMetaObject);
        AddProperties(out, name + ".grid", *axis->grid(), QCPLayerable::staticMetaObject);
        const QCPAxisTicker& ticker = *axis->ticker();
        out << name + ".layer=" + axis->layer()->name() << name + ".grid.layer=" + axis->grid()->layer()->name()
            << name + ".ticker=" + typeid(ticker).name() + ' ' + QString::number(ticker.tickCount()) + ' '
                   + QString::number(ticker.tickStepStrategy());
    }
    return out;
}

QString ScatterText(const QCPScatterStyle& style)
{
    return QString("shape %1 size %2 pen %3 brush %4 pixmap %5 path %6")
        .arg(int(style.shape()))
        .arg(style.size())
        .arg(Text(style.pen()), Text(style.brush()))
        .arg(style.pixmap().isNull())
        .arg(style.customPath().elementCount());
}

// All that a plottable is set to, as its plot has it: every property of
// its classes (the axes, graphs, group and layer it points at named by
// their place on the plot), where it stands among the plot's plottables
// and its layer's children, its points, its selection's look and, for a
// bar series, its stack. A plottable set back to new must agree with a new
// one made at its place on every line.
QStringList PlottableSettings(QCustomPlot* plot, QCPAbstractPlottable* plottable)
{
    const auto graphIndex = [plot](const QCPAbstractPlottable* graph) {
        for (int i = 0; i < plot->graphCount(); ++i) {
            if (plot->graph(i) == graph)
                return i;
        }
        return -1;
    };
    int place = -1;
    for (int i = 0; i < plot->plottableCount(); ++i) {
        if (plot->plottable(i) == plottable)
            place = i;
    }
    QStringList out;
    const QMetaObject* type = plottable->metaObject();
    const auto axisName = [plot](const QCPAxis* axis) {
        return axis == plot->xAxis ? "x" : axis == plot->yAxis ? "y" : axis ? "other" : "none";
    };
    for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        const QByteArray name = property.name();
        QString text;
        if (name == "keyAxis")
            text = axisName(plottable->keyAxis());
        else if (name == "valueAxis")
            text = axisName(plottable->valueAxis());
        else if (name == "parentPlot")
            text = QString::number(plottable->parentPlot() == plot);
        else if (name == "parentLayerable")
            text = QString::number(plottable->parentLayerable() == plot->axisRect());
        else if (name == "layer")
            text = plottable->layer() ? plottable->layer()->name() + ' '
                    + QString::number(plottable->layer()->children().indexOf(plottable))
                                      : QString("none");
        else if (name == "selection")
            text = QString::number(plottable->selection().dataRangeCount());
        else if (name == "selectionDecorator") {
            const QCPSelectionDecorator* decorator = plottable->selectionDecorator();
            text = decorator ? QString(typeid(*decorator).name()) + ' ' + Text(decorator->pen())
                    + Text(decorator->brush()) + ScatterText(decorator->scatterStyle())
                    + QString::number(int(decorator->usedScatterProperties()))
                             : QString("none");
        }
        else if (name == "scatterStyle")
            text = ScatterText(property.read(plottable).value<QCPScatterStyle>());
        else if (name == "channelFillGraph")
            text = QString::number(graphIndex(static_cast<QCPGraph*>(plottable)->channelFillGraph()));
        else if (name == "barsGroup")
            text = QString::number(static_cast<QCPBars*>(plottable)->barsGroup() != nullptr);
        else
            text = Text(property.read(plottable));
        out << name + '=' + text;
    }
    out << "objectName=" + plottable->objectName() << "dynamic=" + QString::number(plottable->dynamicPropertyNames().size())
        << "place=" + QString::number(place) + ' ' + QString::number(plot->plottableCount()) + ' '
               + QString::number(plot->graphCount()) + ' ' + QString::number(graphIndex(plottable));
    QCPPlottableInterface1D* points = plottable->interface1D();
    out << "points=" + QString::number(points->dataCount());
    if (auto* graph = qobject_cast<QCPGraph*>(plottable))
        out << "squeeze=" + QString::number(graph->data()->autoSqueeze());
    if (auto* curve = qobject_cast<QCPCurve*>(plottable))
        out << "squeeze=" + QString::number(curve->data()->autoSqueeze());
    if (auto* bars = qobject_cast<QCPBars*>(plottable))
        out << "squeeze=" + QString::number(bars->data()->autoSqueeze())
            << "stack=" + QString::number(bars->barBelow() != nullptr) + QString::number(bars->barAbove() != nullptr);
    return out;
}

// A plottable of each kind a chart takes of its canvas, and one set to
// what a chart could set on it; `other` is one beside it on the plot.
struct PlottableKind
{
    std::function<QCPAbstractPlottable*(ChartCanvas&)> take;
    std::function<void(QCPAbstractPlottable&, QCPAbstractPlottable& other)> use;
};

void UseAny(QCPAbstractPlottable& p)
{
    p.setObjectName("used");
    p.setProperty("mark", 1);
    p.setVisible(false);
    p.setAntialiased(false);
    p.setName("used");
    p.setAntialiasedFill(false);
    p.setAntialiasedScatters(false);
    p.setPen(QPen(Qt::red, 3, Qt::DashLine));
    p.setBrush(QBrush(Qt::green, Qt::Dense3Pattern));
    p.setKeyAxis(p.parentPlot()->yAxis2);
    p.setValueAxis(p.parentPlot()->xAxis2);
    p.setSelectable(QCP::stMultipleDataRanges);
    p.selectionDecorator()->setPen(QPen(Qt::magenta));
    p.selectionDecorator()->setBrush(QBrush(Qt::cyan));
    p.selectionDecorator()->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross, 9), QCPScatterStyle::spAll);
    p.setLayer("background");
}

} // namespace

Q_DECLARE_METATYPE(LabelLook)
Q_DECLARE_METATYPE(PlottableKind)

// The host window's signals that the charts follow.
class ChartHost : public QObject
{
    Q_OBJECT
public:
    int Followers() const { return receivers(SIGNAL(signalUpRealGraph())); }
Q_SIGNALS:
    void signalUpControl();
    void signalUpRealGraph();
};

class TestCharts : public QObject
{
    Q_OBJECT

    QWidget* m_Page = nullptr;
    GraphBuff m_Buffers;
    PanelServices m_Services;

    template<typename Chart>
    Chart* Read(const QByteArray& list)
    {
        ObjectContext context(m_Page);
        context.services = &m_Services;
        QDataStream s(list);
        PanelFormat::Pin(s);
        if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
            return nullptr;
        const QList<Chart*> charts = m_Page->findChildren<Chart*>();
        return charts.size() == 1 ? charts.first() : nullptr;
    }

    // A plot of 300 x 200 with both axes from 0 to 10 and their labels in
    // the look, drawn; its picture.
    static QImage Drawn(QCustomPlot* plot, const LabelLook& look)
    {
        plot->setGeometry(0, 0, 300, 200);
        plot->show();
        for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
            axis->setRange(0, 10);
            axis->setTickLabelFont(look.font);
            axis->setTickLabelColor(look.colour);
            axis->setTickLabelRotation(look.rotation);
            axis->setTickLabelSide(look.inside ? QCPAxis::lsInside : QCPAxis::lsOutside);
        }
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const QImage image = plot->grab().toImage();
        delete plot;
        return image;
    }

    // The chart's update step (every 101st tick of the 5 ms refresh).
    static void Step(ChartPlot* chart)
    {
        for (int i = 0; i < 101; ++i)
            chart->slotTimeUpdate();
    }

    void Sample(int passes)
    {
        for (int i = 0; i < passes; ++i)
            m_Buffers.Refresh();
    }

    // HsData0 of three items on the connection "seed" in the database
    // folder: a row every 10 s from 1000 s, item i holding i * 100 + row.
    static bool SeedHistoryRows()
    {
        QSqlQuery q(HsDataSchema::Connection("seed"));
        if (!q.exec(HsDataSchema::CreateStatement(0, 3)) || !q.prepare(HsDataSchema::InsertStatement(0, 3)))
            return false;
        for (int row = 0; row < 30; ++row) {
            const qint64 ms = (1000 + row * 10) * 1000LL;
            q.addBindValue(ms);
            q.addBindValue(ms);
            for (int item = 0; item < 3; ++item)
                q.addBindValue(QString::number(item * 100 + row));
            if (!q.exec())
                return false;
        }
        return true;
    }

    // The six registers from `first` hold t as local date and time.
    static void WriteLocalTime(quint16 first, const QDateTime& t)
    {
        const QList<int> parts{t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                               t.time().minute(), t.time().second()};
        for (int j = 0; j < 6; ++j)
            SetLocalWord(quint16(first + j), quint16(parts[j]));
    }

    // A trend chart of the record over a buffer of 100 samples a curve,
    // sampled four times (curve c's register, LW100 + c, holding
    // 10 (c + 1) + i at the i-th), its update step run, shown and drawn;
    // null where any of that failed.
    RealTimeCurve* SampledAndShown(const TrendRecord& record)
    {
        if (!Load(m_Buffers, RealTimeBuffers(record.curves, 100), GraphBuff::RealTimeCurve))
            return nullptr;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        if (!chart)
            return nullptr;
        for (int i = 0; i < 4; ++i) {
            for (int c = 0; c < record.curves; ++c)
                SetLocalWord(quint16(100 + c), quint16(10 * (c + 1) + i));
            Sample(1);
        }
        chart->slotGraphUpdate();
        Step(chart);
        m_Page->show();
        if (!QTest::qWaitForWindowExposed(m_Page))
            return nullptr;
        chart->Plot()->replot();
        return chart;
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        m_Buffers.Clear();
        m_Services = PanelServices::Process();
        m_Services.curves = &m_Buffers;
        m_Page = new QWidget;
        m_Page->resize(800, 480);
    }

    void cleanup()
    {
        delete m_Page;
        m_Page = nullptr;
    }

    // ---- the editor's records ----

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("curves");
        QTest::addColumn<QStringList>("yLabels");
        QTest::newRow("trend") << "trendchart_V109.bin" << 1 << QStringList{"0", "250", "500", "750", "1000"};
        QTest::newRow("trend, maximal") << "trendchart_max_V109.bin" << 6
                                        << QStringList{"-10°C", "-5°C", "0°C", "5°C", "10°C"};
        QTest::newRow("history") << "historychart_V109.bin" << 1 << QStringList();
        QTest::newRow("history, maximal") << "historychart_max_V109.bin" << 3 << QStringList();
        QTest::newRow("XY trend") << "xytrendchart_V109.bin" << 1 << QStringList();
        QTest::newRow("XY trend, maximal") << "xytrendchart_max_V109.bin" << 6 << QStringList();
    }
    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(int, curves);
        QFETCH(QStringList, yLabels);
        QFile fixture(PanelFixtures::Path("charts/" + file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        ObjectContext context(m_Page);
        context.services = &m_Services;
        const QByteArray list = fixture.readAll() + char(PanelFormat::EndMarker);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(ObjectFactory::ReadList(s, context));
        QVERIFY(s.atEnd());   // the end marker came right after the record
        const QList<ChartPlot*> charts = m_Page->findChildren<ChartPlot*>();
        QCOMPARE(charts.size(), 1);
        QCOMPARE(charts.first()->geometry(), QRect(50, 40, 200, 120));
        const QCustomPlot* plot = charts.first()->Plot();
        if (auto* xy = qobject_cast<XYTrendChart*>(charts.first()))
            QCOMPARE(xy->Curves().size(), curves);
        else
            QCOMPARE(plot->graphCount(), curves);
        if (!yLabels.isEmpty())
            QCOMPARE(YLabels(plot), yLabels);
        if (file == "trendchart_max_V109.bin") {
            auto* trend = qobject_cast<RealTimeCurve*>(charts.first());
            QVERIFY(trend->ScrollBar());
            QVERIFY(trend->CursorLine());
            QCOMPARE(trend->BufferPosition(), quint16(1));
            // absolute time: the time above the date
            const auto ticker = qSharedPointerDynamicCast<QCPAxisTickerDateTime>(plot->xAxis->ticker());
            QVERIFY(ticker);
            QCOMPARE(ticker->dateTimeFormat(), QString("hh:mm:ss\ndd/MM/yy"));
            // an X range above 32767 points is the unsigned number it was
            QCOMPARE(plot->xAxis->range().size(), 40000.0);
        }
    }

    // ---- the axes ----

    void yLabelsFollowTheRange_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("plain") << 0.0 << 100.0 << 4 << 0 << "" << QStringList{"0", "25", "50", "75", "100"};
        QTest::newRow("two decimals") << 0.0 << 100.0 << 4 << 2 << "" << QStringList{"0", "0.25", "0.5", "0.75", "1"};
        QTest::newRow("unit") << 0.0 << 1000.0 << 5 << 1 << "°C"
                              << QStringList{"0°C", "20°C", "40°C", "60°C", "80°C", "100°C"};
        // the labels of the rows above are made already: these are not theirs
        QTest::newRow("another unit") << 0.0 << 100.0 << 4 << 0 << "mm"
                                      << QStringList{"0mm", "25mm", "50mm", "75mm", "100mm"};
        QTest::newRow("other decimals") << 0.0 << 1000.0 << 5 << 2 << "°C"
                                        << QStringList{"0°C", "2°C", "4°C", "6°C", "8°C", "10°C"};
        QTest::newRow("negative") << -50.0 << 50.0 << 2 << 0 << "" << QStringList{"-50", "0", "50"};
        QTest::newRow("no major ticks") << 0.0 << 100.0 << 0 << 0 << "" << QStringList();
        QTest::newRow("full 32-bit range") << -2147483648.0 << 2147483647.0 << 1 << 0 << ""
                                           << QStringList{"-2147483648", "2147483647"};
    }
    void yLabelsFollowTheRange()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, major);
        QFETCH(int, decimals);
        QFETCH(QString, unit);
        QFETCH(QStringList, labels);
        TrendRecord record;
        record.yMin = lo;
        record.yMax = hi;
        record.yMajor = qint8(major);
        record.decimals = qint8(decimals);
        record.unit = unit;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        QCOMPARE(YLabels(chart->Plot()), labels);
        QCOMPARE(chart->Plot()->yAxis->range().upper, hi);
        QVERIFY(chart->Plot()->yAxis->range().lower < lo);   // the lowest tick is inside the range
    }

    void yRangeFromRegistersIgnoresAnEmptyRange()
    {
        TrendRecord record;
        record.yFromRegisters = true;
        record.yMinReg = LocalTriple(40);
        record.yMaxReg = LocalTriple(41, U16 | Bcd);
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        SetLocalWord(40, 0);
        SetLocalWord(41, 0x200);   // BCD 200
        Step(chart);
        QCOMPARE(chart->Plot()->yAxis->range().upper, 200.0);
        QCOMPARE(YLabels(chart->Plot()).last(), QString("200"));
        SetLocalWord(40, 300);     // minimum above maximum
        Step(chart);
        QCOMPARE(chart->Plot()->yAxis->range().upper, 200.0);
        SetLocalWord(40, 0);
        SetLocalWord(41, 0x1A0);   // a nibble above 9
        Step(chart);
        QCOMPARE(chart->Plot()->yAxis->range().upper, 200.0);
    }

    void xAxisByPattern_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<QString>("format");   // the ticker's, empty for numbers
        QTest::newRow("sample number") << 0 << "hh:mm" << false << "";
        QTest::newRow("absolute time") << 1 << "hh:mm" << true << "hh:mm\nyy/MM/dd";
        QTest::newRow("relative time, minutes") << 2 << "hh:mm" << true << "%h:%m";
        QTest::newRow("relative time, seconds") << 2 << "hh:mm:ss" << true << "%h:%m:%s";
        QTest::newRow("unknown pattern") << 7 << "hh:mm" << false << "";
    }
    void xAxisByPattern()
    {
        QFETCH(int, pattern);
        QFETCH(QString, timeFormat);
        QFETCH(bool, labels);
        QFETCH(QString, format);
        TrendRecord record;
        record.pattern = qint8(pattern);
        record.timeFormat = timeFormat;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        const QCPAxis* axis = chart->Plot()->xAxis;
        QCOMPARE(axis->tickLabels(), labels);
        QVERIFY(!axis->subTicks());
        if (const auto dates = qSharedPointerDynamicCast<QCPAxisTickerDateTime>(axis->ticker()))
            QCOMPARE(dates->dateTimeFormat(), format);
        else if (const auto times = qSharedPointerDynamicCast<QCPAxisTickerTime>(axis->ticker()))
            QCOMPARE(times->timeFormat(), format);
        else
            QVERIFY(format.isEmpty());
        QCOMPARE(axis->ticker()->tickCount(), 5);
    }

    // ---- the plot the charts draw on ----

    // The charts' plot labels its ticks with pictures that the whole run
    // shares: it shows what a plain plot of the same set-up shows, also
    // right after a plot of another look drew the same texts (the same
    // numbers on both axes, so that the side of the axis counts too).
    void canvasLooksLikeAPlainPlot_data()
    {
        QTest::addColumn<LabelLook>("shown");
        QTest::addColumn<LabelLook>("before");
        const LabelLook plain;
        LabelLook bold = plain, red = plain, turned = plain, inside = plain;
        bold.font = QFont(QFont().family(), 14, QFont::Bold);
        red.colour = Qt::red;
        turned.rotation = 30;
        inside.inside = true;
        QTest::newRow("after a bigger bold font") << plain << bold;
        QTest::newRow("bold after the plain font") << bold << plain;
        QTest::newRow("after another colour") << plain << red;
        QTest::newRow("another colour after black") << red << plain;
        QTest::newRow("after turned labels") << plain << turned;
        QTest::newRow("turned after upright labels") << turned << plain;
        QTest::newRow("after labels inside the axis rectangle") << plain << inside;
        QTest::newRow("inside after outside") << inside << plain;
    }
    void canvasLooksLikeAPlainPlot()
    {
        QFETCH(LabelLook, shown);
        QFETCH(LabelLook, before);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        QCOMPARE(Drawn(new ChartCanvas(m_Page), before), Drawn(new QCustomPlot(m_Page), before));
        const QImage plain = Drawn(new QCustomPlot(m_Page), shown);
        QCOMPARE(Drawn(new ChartCanvas(m_Page), shown), plain);
        // a second plot of the look makes no picture again
        const int pictures = SharedLabelPainter::PictureCount();
        QVERIFY(pictures > 0);
        QCOMPARE(Drawn(new ChartCanvas(m_Page), shown), plain);
        QCOMPARE(SharedLabelPainter::PictureCount(), pictures);
    }

    // An axis that keeps making new labels (a time axis stepping on) does
    // not grow the pictures kept for the run past their bound.
    void sharedLabelPicturesStayBounded()
    {
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        auto* plot = new ChartCanvas(m_Page);
        plot->setGeometry(0, 0, 300, 200);
        plot->show();
        for (int i = 0; i < 100; ++i) {
            plot->xAxis->setRange(i * 10, i * 10 + 10);
            plot->yAxis->setRange(i * 10, i * 10 + 10);
            plot->replot(QCustomPlot::rpImmediateRefresh);
        }
        QCOMPARE(SharedLabelPainter::PictureCount(), SharedLabelPainter::MaxPictures);
        delete plot;
    }

    // A chart drawn when it is first shown is not drawn again by the replot
    // that its plot queued as it was made; what it shows is the whole plot.
    void aShownChartIsDrawnOnce()
    {
        RealTimeCurve* chart = Read<RealTimeCurve>(TrendRecord().Bytes());
        QVERIFY(chart);
        QSignalSpy replots(chart->Plot(), &QCustomPlot::afterReplot);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        QCoreApplication::processEvents();
        QCOMPARE(replots.size(), 1);
        const QImage shown = chart->Plot()->grab().toImage();
        chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
        QCOMPARE(chart->Plot()->grab().toImage(), shown);
        // a replot asked for later is drawn
        chart->Plot()->replot(QCustomPlot::rpQueuedReplot);
        QCoreApplication::processEvents();
        QCOMPARE(replots.size(), 3);
    }

    // The plot draws no background of its own: around its axis rectangle
    // the chart's colour shows, inside it the plot area's; the chart's
    // margin below the plot shows the chart's colour too.
    void chartColourShowsAroundThePlotArea()
    {
        RealTimeCurve* chart = Read<RealTimeCurve>(TrendRecord().Bytes());
        QVERIFY(chart);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        const QImage image = m_Page->grab(chart->geometry()).toImage();
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        }
        for (int y = image.height() - 5; y < image.height(); ++y) {
            for (const int x : {0, image.width() / 2, image.width() - 1})
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        }
        // between the grid lines
        const QCustomPlot* plot = chart->Plot();
        const QPoint inside = plot->mapTo(chart, QPoint(int(plot->xAxis->coordToPixel(1)), int(plot->yAxis->coordToPixel(12))));
        QCOMPARE(image.pixelColor(inside), QColor(Qt::lightGray));
    }

    // A chart of an opaque colour covers what lies below it, the margin
    // under its plot too: over a sibling made before it, which reaches
    // into its place, it shows as it does alone.
    void aChartCoversWhatLiesBelowIt()
    {
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        const auto shown = [&](bool below) {
            QWidget* under = nullptr;
            if (below) {
                under = new QWidget(m_Page);
                under->setGeometry(0, 150, 800, 200);
                QPalette palette = under->palette();
                palette.setColor(QPalette::Window, Qt::red);
                under->setPalette(palette);
                under->setAutoFillBackground(true);
                under->show();
            }
            RealTimeCurve* chart = Read<RealTimeCurve>(TrendRecord().Bytes());
            chart->show();
            QCoreApplication::processEvents();
            const QImage image = m_Page->grab(chart->geometry()).toImage();
            delete chart;
            delete under;
            return image;
        };
        const QImage alone = shown(false);
        QCOMPARE(shown(true), alone);
    }

    // A chart whose plot shows only kept pictures (its curves without
    // points yet, a second chart of a look) is put down on a 32-bit device
    // as one picture of them over the chart's colour: it lands as blending
    // them one by one does (after a replot of its own), on devices of
    // premultiplied and of no alpha; a chart with points blends them as
    // always. A history chart's time axis follows the clock: its two
    // charts are made within one second, as a screen's are.
    void aChartIsPutDownAsItsPicturesBlended_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("points");
        TrendRecord bar;
        bar.scrollBar = true;
        TrendRecord two;
        two.curves = 2;
        two.unit = "mm";
        QTest::newRow("trend") << TrendRecord().Bytes() << false;
        QTest::newRow("trend of two curves") << two.Bytes() << false;
        QTest::newRow("trend with a scroll bar") << bar.Bytes() << false;
        QTest::newRow("XY trend") << XYRecord().Bytes() << false;
        QTest::newRow("history") << HistoryRecord().Bytes() << false;
        QTest::newRow("trend with points") << two.Bytes() << true;
    }
    void aChartIsPutDownAsItsPicturesBlended()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, points);
        QVERIFY(Load(m_Buffers, RealTimeBuffers(2, 100), GraphBuff::RealTimeCurve));
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        // the first chart of the look keeps its pictures for the next; on
        // a slow machine (the ARM build under emulation) the two may fall
        // in different seconds, and are then made again
        ChartPlot* chart = nullptr;
        for (int attempt = 0; attempt < 5 && !chart; ++attempt) {
            const qint64 second = QDateTime::currentSecsSinceEpoch();
            ChartPlot* first = Read<ChartPlot>(record);
            QVERIFY(first);
            first->show();
            QCoreApplication::processEvents();
            delete first;
            chart = Read<ChartPlot>(record);
            QVERIFY(chart);
            chart->show();
            QCoreApplication::processEvents();
            if (QDateTime::currentSecsSinceEpoch() != second) {
                delete chart;
                chart = nullptr;
            }
        }
        QVERIFY(chart);
        if (points) {
            for (int i = 0; i < 6; ++i) {
                SetLocalWord(100, quint16(i * 9));
                SetLocalWord(101, quint16(80 - i * 7));
                Sample(1);
            }
            Step(chart);
            QCoreApplication::processEvents();
        }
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
        const int before = ChartCanvas::PutDownWhole();
        const QList<QImage> shown = onDevices();
        QCOMPARE(ChartCanvas::PutDownWhole() - before, points ? 0 : 2);
        // drawn into its buffers anew, the plot blends them
        chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
        QCOMPARE(onDevices(), shown);
        QCOMPARE(ChartCanvas::PutDownWhole() - before, points ? 0 : 2);
    }

    // A chart's plot draws, and a scroll bar under it sits, where a vertical
    // box with the chart's bottom margin lays them out, at any size (lower
    // than the plot's least size or than the margin too) and after the
    // chart is resized while shown. (A plot alone may cover the margin,
    // which it fills with the chart's colour: where it draws counts.)
    void plotTakesThePlaceOfABoxLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scrollBar");
        for (const bool scrollBar : {false, true}) {
            const char* bar = scrollBar ? ", scroll bar" : "";
            QTest::newRow(qPrintable(QString("400 x 300%1").arg(bar))) << QSize(400, 300) << scrollBar;
            QTest::newRow(qPrintable(QString("30 x 20%1").arg(bar))) << QSize(30, 20) << scrollBar;
            QTest::newRow(qPrintable(QString("lower than the margin%1").arg(bar))) << QSize(60, 3) << scrollBar;
        }
    }
    void plotTakesThePlaceOfABoxLayout()
    {
        QFETCH(QSize, size);
        QFETCH(bool, scrollBar);
        TrendRecord record;
        record.scrollBar = scrollBar;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        chart->resize(size);
        // the box the chart's parts were laid out in, whose palette held
        // the chart's colour
        QWidget box(m_Page);
        QPalette palette = box.palette();
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
        box.setPalette(palette);
        box.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&box);
        layout->setContentsMargins(0, 0, 0, 5);
        layout->setSpacing(0);
        auto* plot = new QCustomPlot(&box);
        layout->addWidget(plot);
        auto* bar = scrollBar ? new HorizontalScrollBar(&box) : nullptr;
        if (bar)
            layout->addWidget(bar);
        box.resize(size);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        const auto places = [](const QWidget& widget) {
            QList<QRect> rects;
            for (const QWidget* part : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                const auto* plot = qobject_cast<const QCustomPlot*>(part);
                rects << (plot ? plot->viewport().translated(plot->pos()) : part->geometry());
            }
            return rects;
        };
        QCOMPARE(places(*chart), places(box));
        QCOMPARE(places(*chart).size(), scrollBar ? 2 : 1);
        if (bar)
            QCOMPARE(chart->ScrollBar()->grab().toImage(), bar->grab().toImage());
        chart->resize(size + QSize(50, 40));
        box.resize(size + QSize(50, 40));
        QCoreApplication::processEvents();
        QCOMPARE(places(*chart), places(box));
    }

    // ---- pictures kept from the first showing of a plot ----

    // A canvas shown as one before it, of the same look and size, takes the
    // pictures of its background, grid and axes that the first one drew;
    // one that differs in anything they draw from draws its own. Either
    // way it shows what the library's own replot draws, and a touch finds
    // its axes where that replot puts them.
    void aKeptPictureShowsOnlyItsOwnLook_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same look") << QString() << true;
        for (const char* change : {"size", "range", "axis pen", "tick pen", "label colour", "label font", "label text",
                                   "tick length", "offset", "no sub ticks", "no tick labels", "grid pen", "no grid",
                                   "plot area", "right axis", "time ticker", "legend", "item on the axes",
                                   "antialiased axes", "curve with points", "bars with points"})
            QTest::newRow(change) << QString::fromLatin1(change) << false;
    }
    void aKeptPictureShowsOnlyItsOwnLook()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        const auto shown = [&](const QString& change) {
            auto* plot = new ChartCanvas(m_Page);
            // the curves on a buffer of their own, as the charts have them
            plot->layer(QString::fromLatin1(ChartPlot::CurvesLayer()))->setMode(QCPLayer::lmBuffered);
            plot->setGeometry(0, 0, change == "size" ? 301 : 300, 200);
            plot->axisRect()->setBackground(QBrush(change == "plot area" ? Qt::yellow : Qt::lightGray));
            for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
                axis->setRange(0, change == "range" ? 12 : 10);
                axis->setBasePen(QPen(change == "axis pen" ? Qt::blue : Qt::black, 2));
                axis->setTickPen(QPen(change == "tick pen" ? Qt::blue : Qt::black, 2));
                axis->setTickLabelColor(change == "label colour" ? Qt::red : Qt::black);
                axis->setTickLabelFont(QFont(QFont().family(), change == "label font" ? 13 : 9));
                axis->setTickLength(0, change == "tick length" ? 8 : 5);
                axis->setOffset(change == "offset" ? 7 : 5);
                axis->setSubTicks(change != "no sub ticks");
                axis->setTickLabels(change != "no tick labels");
                axis->grid()->setPen(QPen(change == "grid pen" ? Qt::darkGreen : Qt::gray, 1));
                axis->grid()->setVisible(change != "no grid");
                axis->setAntialiased(change == "antialiased axes");
            }
            if (change == "label text")
                plot->yAxis->setLabel(QStringLiteral("mm"));
            if (change == "right axis")
                plot->yAxis2->setVisible(true);
            if (change == "time ticker")
                plot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTickerTime));
            if (change == "legend")
                plot->legend->setVisible(true);
            // a chart's curve as it is first shown: no points yet (or bars
            // in its place, which the key tells from no curve only by
            // their points)
            if (change == "bars with points") {
                auto* bars = new QCPBars(plot->xAxis, plot->yAxis);
                bars->setBrush(Qt::red);
                bars->setData({2, 6}, {4, 7});
            } else {
                QCPGraph* curve = plot->addGraph();
                curve->setPen(QPen(Qt::blue, 2));
                if (change == "curve with points")
                    curve->setData({1, 5, 9}, {2, 8, 3});
            }
            if (change == "item on the axes") {
                auto* line = new QCPItemStraightLine(plot);
                line->setLayer(QStringLiteral("axes"));
                line->point1->setCoords(3, 0);
                line->point2->setCoords(3, 10);
            }
            plot->show();
            return plot;
        };
        // the axes' answers to a touch all over the plot
        const auto touched = [](const QCustomPlot* plot) {
            QVector<double> distances;
            for (QCPAxis* axis : plot->axisRect()->axes()) {
                for (int y = 0; y < plot->height(); y += 3) {
                    for (int x = 0; x < plot->width(); x += 3)
                        distances << axis->selectTest(QPointF(x, y), false);
                }
            }
            return distances;
        };
        const auto check = [&](QCustomPlot* plot) {
            const QImage picture = plot->grab().toImage();
            const QVector<double> touches = touched(plot);
            plot->replot(QCustomPlot::rpImmediateRefresh);
            QCOMPARE(picture, plot->grab().toImage());
            QCOMPARE(touches, touched(plot));
        };

        QCustomPlot* first = shown(QString());
        const QImage firstPicture = first->grab().toImage();
        const int pictures = KeptPlotPictures::Count();
        QVERIFY(pictures > 0);
        const int taken = KeptPlotPictures::Taken();
        QCustomPlot* plot = shown(change);
        const QImage picture = plot->grab().toImage();
        // the same look: each of its buffers (the background and grid, the
        // curves' layer whose curve has no points, the axes) takes the kept
        // picture
        if (kept) {
            QCOMPARE(KeptPlotPictures::Count(), pictures);
            QCOMPARE(KeptPlotPictures::Taken(), taken + 3);
        }
        QCOMPARE(picture == firstPicture, kept);
        if (kept) {
            // its curve drawn alone, into the buffer that took no picture
            // of its own, shows as a whole replot draws it
            plot->graph(0)->setData({1, 5, 9}, {2, 8, 3});
            plot->layer(QString::fromLatin1(ChartPlot::CurvesLayer()))->replot();
            const QImage curveAlone = plot->grab().toImage();
            QVERIFY(curveAlone != picture);
            plot->replot(QCustomPlot::rpImmediateRefresh);
            QCOMPARE(curveAlone, plot->grab().toImage());
        }
        check(plot);
        if (QTest::currentTestFailed())
            return;
        // drawing again on what took a kept picture leaves that picture be
        plot->xAxis->setRange(2, 9);
        plot->replot(QCustomPlot::rpImmediateRefresh);
        delete plot;
        QCustomPlot* again = shown(QString());
        QCOMPARE(again->grab().toImage(), firstPicture);
        check(again);
        delete again;
        delete first;
    }

    // ---- canvases left by charts that went ----

    // A chart that goes leaves its canvas to the next chart, set back to
    // exactly how a new one is, whatever the chart that had it set on it.
    void aCanvasLeftIsTakenAsNew_data()
    {
        QTest::addColumn<QByteArray>("record");
        TrendRecord full;
        full.cursor = true;
        full.scrollBar = true;
        full.pattern = 1;
        full.curves = 3;
        full.unit = "mm";
        full.decimals = 1;
        TrendRecord bare;
        bare.xLabels = false;
        bare.xMajor = 0;
        QTest::newRow("trend: cursor, scroll bar, time axis") << full.Bytes();
        QTest::newRow("trend: no labels") << bare.Bytes();
        QTest::newRow("history") << HistoryRecord().Bytes();
        QTest::newRow("XY trend") << XYRecord().Bytes();
    }
    // Past the fonts the kept pictures' keys can name, canvases of other
    // fonts still show their own labels, as a replot of their own draws
    // them, also fonts that differ in nothing that moves the layout (an
    // underline); a font named before is still known by its name.
    void canvasesOfMoreFontsThanKeptShowTheirOwn()
    {
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        const auto shown = [&](const QFont& font) {
            auto* plot = new ChartCanvas(m_Page);
            plot->setGeometry(0, 0, 300, 200);
            for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
                axis->setRange(0, 10);
                axis->setTickLabelFont(font);
            }
            plot->show();
            QCoreApplication::processEvents();
            const QImage picture = plot->grab().toImage();
            plot->replot(QCustomPlot::rpImmediateRefresh);
            const bool same = picture == plot->grab().toImage();
            delete plot;
            return qMakePair(same, picture);
        };
        const QString family = QFont().family();
        for (int i = 0; i <= KeptPlotPictures::MaxKeyFonts; ++i)
            QVERIFY2(shown(QFont(family, 4 + i)).first, qPrintable(QString("%1 points").arg(4 + i)));
        QFont bold(family, 9, QFont::Bold);
        for (const bool underline : {false, true, false}) {
            bold.setUnderline(underline);
            QVERIFY2(shown(bold).first, underline ? "underlined" : "bold");
        }
        shown(QFont(family, 4));
        const int taken = KeptPlotPictures::Taken();
        QVERIFY(shown(QFont(family, 4)).first);
        QVERIFY(KeptPlotPictures::Taken() > taken);
    }

    void aCanvasLeftIsTakenAsNew()
    {
        QFETCH(QByteArray, record);
        QVERIFY(Load(m_Buffers, RealTimeBuffers(3, 100), GraphBuff::RealTimeCurve));
        ChartPlot* chart = Read<ChartPlot>(record);
        QVERIFY(chart);
        for (int i = 0; i < 4; ++i) {
            SetLocalWord(100, quint16(10 * i));
            Sample(1);
        }
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        QMetaObject::invokeMethod(chart, "slotGraphUpdate");
        Step(chart);
        QCoreApplication::processEvents();
        QPointer<QCustomPlot> left = chart->Plot();
        const int kept = ChartCanvas::Kept();
        // as a screen goes: its updates off, so that nothing paints
        m_Page->setUpdatesEnabled(false);
        delete chart;
        m_Page->setUpdatesEnabled(true);
        QVERIFY(left);
        QCOMPARE(ChartCanvas::Kept(), kept + 1);
        auto* fresh = new ChartCanvas(m_Page);
        ChartCanvas* taken = ChartCanvas::Take(m_Page);
        QCOMPARE(taken, left.data());
        QCOMPARE(Settings(taken), Settings(fresh));
    }

    // A chart's curves and bar series, left with its canvas, are set back
    // to new for the next chart: a plottable the next chart takes of the
    // canvas is one the chart before left, set to every property, place
    // and point a new one made there has, whatever the chart before set.
    void aPlottableLeftIsTakenAsNew_data()
    {
        QTest::addColumn<PlottableKind>("kind");
        const auto points = [](QCPAbstractPlottable& p) {
            const QVector<double> keys{1, 2, 3}, values{4, 5, 6};
            if (auto* graph = qobject_cast<QCPGraph*>(&p))
                graph->setData(keys, values);
            else if (auto* curve = qobject_cast<QCPCurve*>(&p))
                curve->setData(keys, values);
            else if (auto* bars = qobject_cast<QCPBars*>(&p))
                bars->setData(keys, values);
        };
        const auto selected = [](QCPAbstractPlottable& p) { p.setSelection(QCPDataSelection(QCPDataRange(0, 2))); };
        QTest::newRow("graph") << PlottableKind{
            [](ChartCanvas& canvas) { return canvas.NewGraph(); },
            [=](QCPAbstractPlottable& p, QCPAbstractPlottable& other) {
                UseAny(p);
                auto& graph = static_cast<QCPGraph&>(p);
                graph.data()->setAutoSqueeze(false);
                graph.setLineStyle(QCPGraph::lsImpulse);
                graph.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QPen(Qt::blue), QBrush(Qt::red), 7));
                graph.setScatterSkip(2);
                graph.setChannelFillGraph(static_cast<QCPGraph*>(&other));
                static_cast<QCPGraph&>(other).setChannelFillGraph(&graph);
                graph.setAdaptiveSampling(false);
                points(p);
                selected(p);
            }};
        QTest::newRow("XY curve") << PlottableKind{
            [](ChartCanvas& canvas) { return canvas.NewCurve(); },
            [=](QCPAbstractPlottable& p, QCPAbstractPlottable&) {
                UseAny(p);
                auto& curve = static_cast<QCPCurve&>(p);
                curve.data()->setAutoSqueeze(false);
                curve.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, 3));
                curve.setScatterSkip(1);
                curve.setLineStyle(QCPCurve::lsNone);
                points(p);
                selected(p);
            }};
        QTest::newRow("bar series") << PlottableKind{
            [](ChartCanvas& canvas) { return canvas.NewBars(); },
            [=](QCPAbstractPlottable& p, QCPAbstractPlottable& other) {
                UseAny(p);
                auto& bars = static_cast<QCPBars&>(p);
                bars.data()->setAutoSqueeze(false);
                bars.setWidth(0.25);
                bars.setWidthType(QCPBars::wtAbsolute);
                bars.setBaseValue(3);
                bars.setStackingGap(2);
                // on the other's axes, which it stacks on
                other.setKeyAxis(p.keyAxis());
                other.setValueAxis(p.valueAxis());
                bars.moveAbove(static_cast<QCPBars*>(&other));
                bars.setBarsGroup(new QCPBarsGroup(p.parentPlot()));
                points(p);
                selected(p);
            }};
    }
    void aPlottableLeftIsTakenAsNew()
    {
        QFETCH(PlottableKind, kind);
        while (ChartCanvas::Kept() > 0)
            delete ChartCanvas::Take(nullptr);
        ChartCanvas* used = ChartCanvas::Take(m_Page);
        QCPAbstractPlottable* first = kind.take(*used);
        QCPAbstractPlottable* second = kind.take(*used);
        kind.use(*first, *second);
        kind.use(*second, *first);
        // an item made after them lies above them on its layer
        new QCPItemText(used);
        ChartCanvas::Leave(used);
        ChartCanvas* taken = ChartCanvas::Take(m_Page);
        QCOMPARE(taken, used);
        QCOMPARE(taken->KeptPlottables(), 2);
        std::unique_ptr<ChartCanvas> fresh(new ChartCanvas(m_Page));
        for (int i = 0; i < 2; ++i) {
            QCPAbstractPlottable* again = kind.take(*taken);
            QVERIFY(again == first || again == second);
            QCOMPARE(PlottableSettings(taken, again), PlottableSettings(fresh.get(), kind.take(*fresh)));
        }
        QCOMPARE(taken->KeptPlottables(), 0);
        QCOMPARE(Settings(taken), Settings(fresh.get()));
        ChartCanvas::Leave(taken);
    }

    // A chart drawn on a canvas that another chart left shows exactly what
    // it shows on a new one, first and after its curves moved.
    void aChartOnACanvasLeftLooksAsOnANewOne_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("shown");
        TrendRecord trend;
        trend.cursor = true;
        trend.curves = 2;
        trend.unit = "mm";
        TrendRecord time = trend;
        time.pattern = 2;
        time.scrollBar = true;
        QTest::newRow("trend after an XY trend") << XYRecord().Bytes() << trend.Bytes();
        QTest::newRow("XY trend after a trend") << trend.Bytes() << XYRecord().Bytes();
        QTest::newRow("trend after a history chart") << HistoryRecord().Bytes() << trend.Bytes();
        QTest::newRow("time axis after sample numbers") << trend.Bytes() << time.Bytes();
    }
    void aChartOnACanvasLeftLooksAsOnANewOne()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, shown);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        // the chart shown, and after new samples
        const auto pictures = [&](ChartPlot* chart) {
            QList<QImage> images;
            for (int round = 0; round < 2; ++round) {
                for (int i = 0; i < 6; ++i) {
                    SetLocalWord(100, quint16(round * 40 + i * 7));
                    SetLocalWord(101, quint16(90 - i * 5));
                    SetLocalWord(200, quint16(i * 11));
                    Sample(1);
                }
                QMetaObject::invokeMethod(chart, "slotGraphUpdate");
                QMetaObject::invokeMethod(chart, "SlotGraphUpdate");
                Step(chart);
                QCoreApplication::processEvents();
                images << chart->grab().toImage();
            }
            return images;
        };
        const auto shownOn = [&](bool left) {
            // no canvas kept: the chart makes a new one
            while (ChartCanvas::Kept() > 0)
                delete ChartCanvas::Take(nullptr);
            if (left) {
                delete Read<ChartPlot>(before);
                [&] { QVERIFY(ChartCanvas::Kept() == 1); }();
            }
            ClearLocalWords();
            m_Buffers.Clear();
            [&] { QVERIFY(Load(m_Buffers, RealTimeBuffers(2, 100), GraphBuff::RealTimeCurve)); }();
            ChartPlot* chart = Read<ChartPlot>(shown);
            chart->show();
            const QList<QImage> images = pictures(chart);
            delete chart;
            return images;
        };
        const QList<QImage> onNew = shownOn(false);
        QCOMPARE(onNew.size(), 2);
        QVERIFY(onNew.at(0) != onNew.at(1));
        QCOMPARE(shownOn(true), onNew);
    }

    // A chart on a canvas that a chart of the same look left after showing
    // keeps the layout the canvas holds, and shows what it shows on a new
    // canvas. Where anything the layout reads differs (a range its
    // registers gave before its first showing, the font it takes from the
    // page, a look the chart before took later and replotted), it is laid
    // out anew.
    void aLayoutKeptShowsAsOneMade_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same record") << QString() << true;
        QTest::newRow("another place") << "place" << true;
        QTest::newRow("other cursor registers") << "registers" << true;
        QTest::newRow("a replot of the same look since") << "replotted" << true;
        for (const char* change : {"size", "Y range", "unit", "font", "time axis", "a replot since"})
            QTest::newRow(change) << QString::fromLatin1(change) << false;
    }
    void aLayoutKeptShowsAsOneMade()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        QVERIFY(Load(m_Buffers, RealTimeBuffers(1, 100), GraphBuff::RealTimeCurve));
        TrendRecord first;
        first.yFromRegisters = true;
        first.yMinReg = LocalTriple(40);
        first.yMaxReg = LocalTriple(41);
        first.unit = "mm";
        TrendRecord then = first;
        quint16 maximum = 100;
        const QFont pageFont = m_Page->font();
        QFont font = pageFont;
        if (change == "place")
            then.rect.moveTo(200, 120);
        else if (change == "registers")
            then.cursorRegs = {LocalTriple(510)};
        else if (change == "size")
            then.rect.setWidth(360);
        else if (change == "Y range")
            maximum = 1000;
        else if (change == "unit")
            then.unit = "mmm";
        else if (change == "font")
            font.setPixelSize(21);
        else if (change == "time axis")
            then.pattern = 2;
        // the chart as it shows, its axis rectangle and its margins
        struct Shown
        {
            QImage picture;
            QRect axes;
            QMargins margins;
            bool operator==(const Shown& o) const { return picture == o.picture && axes == o.axes && margins == o.margins; }
        };
        // the range from the registers taken before the chart first shows
        // (grabbed: its first showing replots it as it takes its size)
        const auto shown = [&](const TrendRecord& record, quint16 yMax, const QFont& onPage) {
            m_Page->setFont(onPage);
            SetLocalWord(40, 0);
            SetLocalWord(41, yMax);
            ChartPlot* chart = Read<ChartPlot>(record.Bytes());
            Shown seen;
            if (!chart)
                return seen;
            Step(chart);
            seen = {chart->grab().toImage(), chart->Plot()->axisRect()->rect(), chart->Plot()->axisRect()->margins()};
            if (change == "replotted")
                chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
            if (change == "a replot since") {
                // as a chart that changed its look later draws it
                QFont large = chart->Plot()->yAxis->tickLabelFont();
                large.setPixelSize(30);
                chart->Plot()->yAxis->setTickLabelFont(large);
                chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
            }
            delete chart;
            return seen;
        };
        const auto noneKept = [] {
            while (ChartCanvas::Kept() > 0)
                delete ChartCanvas::Take(nullptr);
        };
        // a replot of a canvas's own layout again (as the grab resizes it)
        // keeps it too: the layouts kept beyond those of a new canvas
        noneKept();
        int layouts = ChartCanvas::LayoutsKept();
        const Shown made = shown(then, maximum, font);
        QVERIFY(!made.picture.isNull());
        const int ownLayouts = ChartCanvas::LayoutsKept() - layouts;
        noneKept();
        shown(first, 100, pageFont);
        QCOMPARE(ChartCanvas::Kept(), 1);
        layouts = ChartCanvas::LayoutsKept();
        const Shown taken = shown(then, maximum, font);
        QCOMPARE(ChartCanvas::LayoutsKept() - layouts - ownLayouts, kept ? 1 : 0);
        QCOMPARE(taken.axes, made.axes);
        QCOMPARE(taken.margins, made.margins);
        QVERIFY(taken.picture == made.picture);
    }

    // ---- the real-time trend chart on its buffer ----

    // A screen shown again takes the real-time and XY trend charts kept
    // from its last showing: a kept chart shows, follows new samples and
    // answers a touch as a chart made anew for the same record beside it
    // does, whatever its last screen did to it. One touched, scrolled or
    // hidden there, or of another record, is made anew.
    void aKeptChartIsAsANewOne_data()
    {
        QTest::addColumn<QString>("before");
        // taken off its last screen, and taken again for the next
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("reused");
        QTest::newRow("shown as it was") << "" << true << true;
        QTest::newRow("its curves drawn") << "sampled" << true << true;
        QTest::newRow("stepped along its samples") << "stepped" << true << true;
        QTest::newRow("its scroll bar following") << "scroll bar" << true << true;
        QTest::newRow("its Y range from registers") << "y registers" << true << true;
        // a new chart keeps a new plot's ranges and no Y ticks
        QTest::newRow("empty ranges, Y from registers") << "empty ranges" << true << true;
        QTest::newRow("an absolute time axis") << "absolute" << true << true;
        QTest::newRow("hidden on the next screen") << "hidden next" << true << true;
        QTest::newRow("hidden on its last screen") << "hidden" << false << false;
        QTest::newRow("its cursor placed") << "cursor" << false << false;
        QTest::newRow("its scroll bar held") << "held" << false << false;
        QTest::newRow("another record") << "record" << true << false;
        QTest::newRow("XY trend shown as it was") << "xy" << true << true;
        QTest::newRow("XY trend with its curves drawn") << "xy sampled" << true << true;
        QTest::newRow("XY trend with its X range from registers") << "xy registers" << true << true;
        QTest::newRow("XY trend hidden on the next screen") << "xy hidden next" << true << true;
        QTest::newRow("XY trend of another record") << "xy record" << true << false;
    }
    void aKeptChartIsAsANewOne()
    {
        QFETCH(QString, before);
        QFETCH(bool, kept);
        QFETCH(bool, reused);
        const Bit shown{600, 0};
        const bool xy = before.startsWith("xy");
        if (xy)
            before = before.mid(3);
        const QByteArray display = PanelFiles::Bytes([&](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, shown);
            s << true;
        });
        XYRecord xyRecord;
        xyRecord.curves = 2;
        xyRecord.display = display;
        xyRecord.xFromRegisters = before == "registers";
        TrendRecord record;
        record.cursor = true;
        record.curves = 2;
        record.xRange = 10;
        record.display = display;
        record.scrollBar = before == "scroll bar" || before == "held";
        if (before == "empty ranges") {
            record.xRange = 0;
            record.yMin = 50;
            record.yMax = 50;
        }
        if (before == "y registers" || before == "empty ranges") {
            record.yFromRegisters = true;
            record.yMinReg = LocalTriple(610);
            record.yMaxReg = LocalTriple(611);
        }
        if (before == "absolute") {
            record.pattern = 1;
            record.xRange = 60;
        }
        SetBit(shown, true);
        QVERIFY(xy ? Load(m_Buffers, XYBuffers(2, 100), GraphBuff::XYTrend)
                   : Load(m_Buffers, RealTimeBuffers(2, 100), GraphBuff::RealTimeCurve));
        ChartHost host;
        const auto build = [&](QWidget* page) -> ChartPlot* {
            ObjectContext context(page);
            context.host = &host;
            context.services = &m_Services;
            const QByteArray list = xy ? xyRecord.Bytes() : record.Bytes();
            QDataStream s(list);
            PanelFormat::Pin(s);
            if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
                return nullptr;
            return page->findChild<ChartPlot*>(QString(), Qt::FindDirectChildrenOnly);
        };
        int sample = 0;
        const auto sampled = [&](int passes) {
            for (int i = 0; i < passes; ++i, ++sample) {
                SetLocalWord(100, quint16(10 + sample * 3));
                SetLocalWord(101, quint16(90 - sample));
                SetLocalWord(200, quint16(5 + sample * 2));
                SetLocalWord(201, quint16(50 - sample));
                Sample(1);
            }
        };
        // the host's sampling pass
        const auto updated = [xy](ChartPlot* chart) {
            QMetaObject::invokeMethod(chart, xy ? "SlotGraphUpdate" : "slotGraphUpdate");
        };
        // each curve's points
        const auto points = [](const ChartPlot* chart) {
            QList<QVector<double>> all;
            for (int i = 0; i < chart->Plot()->plottableCount(); ++i) {
                const QCPAbstractPlottable* plottable = chart->Plot()->plottable(i);
                QVector<double> each;
                if (const auto* graph = qobject_cast<const QCPGraph*>(plottable)) {
                    for (const QCPGraphData& point : *graph->data())
                        each << point.key << point.value;
                } else if (const auto* curve = qobject_cast<const QCPCurve*>(plottable)) {
                    for (const QCPCurveData& point : *curve->data())
                        each << point.key << point.value;
                }
                all << each;
            }
            return all;
        };
        // its first screen, and what happened to the chart there
        auto* first = new QWidget;
        first->resize(m_Page->size());
        const qint64 builtAt = QDateTime::currentSecsSinceEpoch();
        ChartPlot* gone = build(first);
        QVERIFY(gone);
        auto* trend = qobject_cast<RealTimeCurve*>(gone);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        sampled(4);
        updated(gone);
        if (before == "stepped" || before == "scroll bar" || before == "held" || before == "absolute"
            || before == "empty ranges")
            sampled(12);
        if (before == "y registers" || before == "empty ranges") {
            SetLocalWord(610, 20);
            SetLocalWord(611, 60);
        }
        if (before == "registers") {
            SetLocalWord(800, 30);
            SetLocalWord(801, 70);
        }
        if (before != "")
            Step(gone);
        // halfway to its next update step
        for (int i = 0; i < 50; ++i)
            gone->slotTimeUpdate();
        if (before == "hidden") {
            SetBit(shown, false);
            gone->slotTimeUpdate();
            QVERIFY(gone->isHidden());
            SetBit(shown, true);
        } else if (before == "cursor") {
            QTest::mouseClick(gone->Plot(), Qt::LeftButton, {}, QPoint(200, 100));
            QVERIFY(!trend->CursorText()->text().isEmpty());
        } else if (before == "held") {
            QTest::mouseClick(trend->ScrollBar()->PauseButton(), Qt::LeftButton);
            QVERIFY(trend->ScrollBar()->Hold());
        } else if (before == "stepped") {
            QVERIFY(gone->Plot()->xAxis->range().lower > 0);
        } else if (before == "scroll bar") {
            QCOMPARE(trend->ScrollBar()->Value(), trend->ScrollBar()->Maximum());
        }
        QCoreApplication::processEvents();
        gone->grab();
        const QPointer<ChartPlot> watched(gone);
        const auto keptNow = [] { return KeptCharts::Count<RealTimeCurve>() + KeptCharts::Count<XYTrendChart>(); };
        const int keptBefore = keptNow();
        ObjectFactory::KeepObjectsOf(first);
        delete first;
        QCOMPARE(!watched.isNull(), kept);
        QCOMPARE(keptNow(), keptBefore + (kept ? 1 : 0));
        if (before == "hidden next")
            SetBit(shown, false);
        if (before == "record") {
            record.unit = "mm";
            xyRecord.xMax = 200;
        }
        // the screen shown again beside one whose chart is made anew (none
        // is kept while the other screen holds it)
        QWidget fresh;
        fresh.resize(m_Page->size());
        // a time axis starts at the second it is made: a later one than
        // the first screen's, the same for both
        while (before == "absolute"
               && (QDateTime::currentSecsSinceEpoch() <= builtAt || QDateTime::currentMSecsSinceEpoch() % 1000 > 500))
            QTest::qWait(20);
        ChartPlot* again = build(m_Page);
        QVERIFY(again);
        QCOMPARE(again == watched.data(), reused);
        ChartPlot* made = build(&fresh);
        QVERIFY(made && made != again);
        // each follows the host's sampling once
        QCOMPARE(host.Followers(), 2);
        QCOMPARE(again->parentWidget(), m_Page);
        QCOMPARE(again->geometry(), made->geometry());
        QCOMPARE(again->isHidden(), made->isHidden());
        QCOMPARE(RefreshDemand::OwnedBy(again)->IsSet(), RefreshDemand::OwnedBy(made)->IsSet());
        // its first refresh, under its display condition read anew
        again->slotTimeUpdate();
        made->slotTimeUpdate();
        QCOMPARE(again->isHidden(), made->isHidden());
        SetBit(shown, true);
        again->slotTimeUpdate();
        made->slotTimeUpdate();
        // as shown, at its first update step, then after new samples
        const auto same = [&](const char* when, bool settled) {
            if (settled)
                QCoreApplication::processEvents();
            QVERIFY2(again->isVisible() && made->isVisible(), when);
            QVERIFY2(again->Plot()->xAxis->range() == made->Plot()->xAxis->range(), when);
            QVERIFY2(again->Plot()->yAxis->range() == made->Plot()->yAxis->range(), when);
            const auto yTicks = [](ChartPlot* chart) {
                return qSharedPointerDynamicCast<QCPAxisTickerText>(chart->Plot()->yAxis->ticker())->ticks();
            };
            QVERIFY2(yTicks(again) == yTicks(made), when);
            QVERIFY2(points(again) == points(made), when);
            QVERIFY2(m_Page->grab(again->geometry()).toImage() == fresh.grab(made->geometry()).toImage(), when);
        };
        m_Page->show();
        fresh.show();
        // drawn as it shows, before the main loop runs
        same("shown", false);
        QVERIFY(QTest::qWaitForWindowExposed(m_Page) && QTest::qWaitForWindowExposed(&fresh));
        // its first update step as a new one's, at the 101st tick
        for (int i = 0; i < 101; ++i) {
            again->slotTimeUpdate();
            made->slotTimeUpdate();
            if (i == 60)
                same("60 ticks", true);
        }
        same("first step", true);
        QVERIFY(!points(again).first().isEmpty());
        sampled(9);
        for (ChartPlot* chart : {again, made}) {
            updated(chart);
            Step(chart);
        }
        same("new samples", true);
        if (xy) {
            qDeleteAll(KeptControls<XYTrendChart>::List());
            KeptControls<XYTrendChart>::List().clear();
            return;
        }
        // a touch puts the cursor on the same sample and writes its values
        QVector<quint16> written;
        for (ChartPlot* chart : {again, made}) {
            SetLocalWord(500, 0);
            SetLocalWord(501, 0);
            QTest::mouseClick(chart->Plot(), Qt::LeftButton, {}, QPoint(150, 100));
            written << ReadLocalWord(500) << ReadLocalWord(501);
        }
        QVERIFY(written.at(0) != 0);
        QCOMPARE(written.mid(0, 2), written.mid(2, 2));
        QCOMPARE(qobject_cast<RealTimeCurve*>(again)->CursorText()->text(),
                 qobject_cast<RealTimeCurve*>(made)->CursorText()->text());
        same("touched", true);
        // no chart kept stays for the tests after this one
        qDeleteAll(KeptControls<RealTimeCurve>::List());
        KeptControls<RealTimeCurve>::List().clear();
    }

    void realTimeChartFollowsItsBuffer()
    {
        QVERIFY(Load(m_Buffers, RealTimeBuffers(1, 1000), GraphBuff::RealTimeCurve));
        TrendRecord record;
        record.xRange = 10;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        for (int i = 0; i < 4; ++i) {
            SetLocalWord(100, quint16(i * 10));
            Sample(1);
        }
        chart->slotGraphUpdate();
        Step(chart);
        // fewer samples than the width: drawn from the left edge
        QCOMPARE(chart->Plot()->xAxis->range().lower, 0.0);
        QCOMPARE(Values(chart->Plot()->graph(0)), (QVector<double>{0, 10, 20, 30}));
        // past the right edge: a fifth of the width, or more
        for (int i = 4; i < 12; ++i) {
            SetLocalWord(100, quint16(i * 10));
            Sample(1);
        }
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().lower, 2.0);
        QCOMPARE(chart->Plot()->xAxis->range().upper, 12.0);
        Sample(1);   // newest 12: within the window
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().upper, 12.0);
        Sample(1);   // newest 13: one past, the step is a fifth
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().upper, 14.0);
        // the window and one point on each side
        const QVector<double> keys = Keys(chart->Plot()->graph(0));
        QCOMPARE(keys.first(), 3.0);
        QCOMPARE(keys.last(), 13.0);
    }

    void realTimeChartJumpsBackAfterARestart()
    {
        QVERIFY(Load(m_Buffers, RealTimeBuffers(1, 1000), GraphBuff::RealTimeCurve));
        TrendRecord record;
        record.xRange = 10;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        Sample(40);
        Step(chart);
        QVERIFY(chart->Plot()->xAxis->range().lower > 20);
        m_Buffers.Clear();   // the numbering starts again
        QVERIFY(Load(m_Buffers, RealTimeBuffers(1, 1000), GraphBuff::RealTimeCurve));
        Sample(1);
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().lower, 0.0);
        QCOMPARE(chart->Plot()->xAxis->range().size(), 10.0);
    }

    // The clear bit empties the buffer: the chart shows no curve then,
    // whatever its window shows, and not the points it drew before until
    // the next sample comes.
    void aClearedBufferIsDrawnEmpty_data()
    {
        QTest::addColumn<qint8>("pattern");
        QTest::addColumn<int>("samples");
        QTest::newRow("sample numbers, the window moved on") << qint8(StcGraphData::SampleNumber) << 40;
        QTest::newRow("sample numbers, the first window") << qint8(StcGraphData::SampleNumber) << 4;
        QTest::newRow("absolute time") << qint8(StcGraphData::AbsoluteTime) << 4;
    }
    void aClearedBufferIsDrawnEmpty()
    {
        QFETCH(qint8, pattern);
        QFETCH(int, samples);
        QVERIFY(Load(m_Buffers, RealTimeBuffers(1, 1000, U16, pattern, true), GraphBuff::RealTimeCurve));
        TrendRecord record;
        record.pattern = pattern;
        record.xRange = 10;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        SetLocalWord(100, 7);
        Sample(samples);
        chart->slotGraphUpdate();
        Step(chart);
        QVERIFY(!Keys(chart->Plot()->graph(0)).isEmpty());
        SetLocalWord(11, 1);
        // the host signals each pass that emptied or sampled a buffer
        QVERIFY(m_Buffers.Refresh());
        chart->slotGraphUpdate();
        Step(chart);
        QVERIFY(Keys(chart->Plot()->graph(0)).isEmpty());
        delete chart;
    }

    void bcdSamplesWithBadDigitsAreNotDrawn()
    {
        QVERIFY(Load(m_Buffers, RealTimeBuffers(1, 100, U16 | Bcd), GraphBuff::RealTimeCurve));
        TrendRecord record;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        for (quint16 word : {0x12, 0x1A, 0x34}) {
            SetLocalWord(100, word);
            Sample(1);
        }
        chart->slotGraphUpdate();
        Step(chart);
        QCOMPARE(Keys(chart->Plot()->graph(0)), (QVector<double>{0, 2}));
        QCOMPARE(Values(chart->Plot()->graph(0)), (QVector<double>{12, 34}));
    }

    // New samples redraw the curves alone while the axes stay; what the
    // chart shows then is what a replot of the whole plot draws.
    void newSamplesLookAsAWholeReplotDraws_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<bool>("whole");
        QTest::newRow("within the window: the curves alone") << 3 << false;
        QTest::newRow("past the right edge: the axis moves, all of it") << 12 << true;
    }
    void newSamplesLookAsAWholeReplotDraws()
    {
        QFETCH(int, samples);
        QFETCH(bool, whole);
        QVERIFY(Load(m_Buffers, RealTimeBuffers(1, 1000), GraphBuff::RealTimeCurve));
        TrendRecord record;
        record.xRange = 10;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        for (int i = 0; i < 4; ++i) {
            SetLocalWord(100, quint16(i * 10));
            Sample(1);
        }
        chart->slotGraphUpdate();
        Step(chart);
        QCoreApplication::processEvents();
        const QImage before = chart->Plot()->grab().toImage();
        QSignalSpy replots(chart->Plot(), &QCustomPlot::afterReplot);
        for (int i = 0; i < samples; ++i) {
            SetLocalWord(100, quint16(90 - i * 7));
            Sample(1);
        }
        chart->slotGraphUpdate();
        Step(chart);
        QCoreApplication::processEvents();
        QCOMPARE(!replots.isEmpty(), whole);
        const QImage stepped = chart->Plot()->grab().toImage();
        QVERIFY(stepped != before);
        chart->Plot()->replot(QCustomPlot::rpImmediateRefresh);
        QCOMPARE(chart->Plot()->grab().toImage(), stepped);
    }

    // A shown chart paints again only when what it shows changed: a step
    // after ranges its first replot drew, or one whose points are those
    // drawn (a sampling pass that brought nothing new), paints nothing;
    // a new point does.
    void aStepOfNothingNewPaintsNothing_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("buffers");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("samples");
        const QByteArray trend = TrendRecord().Bytes(), xy = XYRecord().Bytes();
        const QByteArray trendBuffers = RealTimeBuffers(1, 1000), xyBuffers = XYBuffers(1, 100);
        QTest::newRow("trend, empty buffer") << trend << trendBuffers << int(GraphBuff::RealTimeCurve) << 0;
        QTest::newRow("trend, points drawn") << trend << trendBuffers << int(GraphBuff::RealTimeCurve) << 3;
        QTest::newRow("XY trend, empty buffer") << xy << xyBuffers << int(GraphBuff::XYTrend) << 0;
        QTest::newRow("XY trend, points drawn") << xy << xyBuffers << int(GraphBuff::XYTrend) << 3;
    }
    void aStepOfNothingNewPaintsNothing()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, buffers);
        QFETCH(int, kind);
        QFETCH(int, samples);
        QVERIFY(Load(m_Buffers, buffers, GraphBuff::EnumControlType(kind)));
        ChartPlot* chart = Read<ChartPlot>(record);
        QVERIFY(chart);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        const auto newSamples = [&](int passes, quint16 from) {
            for (int i = 0; i < passes; ++i) {
                SetLocalWord(100, quint16(from + i));
                SetLocalWord(200, quint16(from + i));
                Sample(1);
            }
            // what the host calls after a sampling pass that changed a buffer
            QVERIFY(QMetaObject::invokeMethod(chart, kind == GraphBuff::XYTrend ? "SlotGraphUpdate" : "slotGraphUpdate"));
        };
        QCoreApplication::processEvents();
        EventCounter paints(QEvent::Paint);
        chart->Plot()->installEventFilter(&paints);
        const auto paintsOfAStep = [&] {
            paints.count = 0;
            Step(chart);
            QCoreApplication::processEvents();
            return paints.count;
        };
        newSamples(samples, 10);
        // the first step: the ranges set as the chart was read are drawn
        const int first = paintsOfAStep();
        if (samples == 0)
            QCOMPARE(first, 0);
        newSamples(0, 0);
        QCOMPARE(paintsOfAStep(), 0);
        const QImage still = chart->Plot()->grab().toImage();
        newSamples(1, 50);
        QVERIFY(paintsOfAStep() > 0);
        QVERIFY(chart->Plot()->grab().toImage() != still);
    }

    void scrollBarHoldsTheWindow()
    {
        QVERIFY(Load(m_Buffers, RealTimeBuffers(1, 1000), GraphBuff::RealTimeCurve));
        TrendRecord record;
        record.xRange = 10;
        record.scrollBar = true;
        RealTimeCurve* chart = Read<RealTimeCurve>(record.Bytes());
        QVERIFY(chart);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        Sample(101);   // samples 0 to 100
        Step(chart);
        HorizontalScrollBar* bar = chart->ScrollBar();
        QVERIFY(!bar->Hold());   // following never holds
        QCOMPARE(bar->Value(), bar->Maximum());
        // the window covers a tenth of the buffer
        QCOMPARE(bar->HandleLength(), qMax(20, int(bar->Slider()->width() * 0.1)));
        QTest::mouseClick(bar->LeftButton(), Qt::LeftButton);
        QVERIFY(bar->Hold());
        const double held = chart->Plot()->xAxis->range().lower;
        QVERIFY(held < 90);
        Sample(20);
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().lower, held);   // held: no following
        QTest::mouseClick(bar->PauseButton(), Qt::LeftButton);
        QVERIFY(!bar->Hold());
        Step(chart);
        QVERIFY(chart->Plot()->xAxis->range().upper >= 120);
    }

    void scrollBarHandleAndGroove()
    {
        HorizontalScrollBar bar;
        bar.resize(600, 25);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSlider* slider = bar.Slider();
        slider->setFixedWidth(400);
        QTRY_COMPARE(slider->width(), 400);
        bar.SetHandleSize(0.05);
        QCOMPARE(bar.HandleLength(), 20);
        bar.SetHandleSize(0.57);   // cut to tenths
        QCOMPARE(bar.HandleLength(), 200);
        bar.SetHandleSize(1.5);
        QCOMPARE(bar.HandleLength(), 400);
        bar.SetHandleSize(0.1);
        bar.SetValue(0, true);
        QVERIFY(!bar.Hold());
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(200, 12));
        QCOMPARE(bar.Value(), 500);   // at once, where the press lands
        QVERIFY(bar.Hold());
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(200, 12));
    }

    void cursorWritesTheCurvesValues()
    {
        TrendRecord record;
        record.cursor = true;
        record.curves = 3;
        record.xRange = 10;
        // the third curve's cursor register is a bit: skipped
        record.cursorRegs = {LocalTriple(500), LocalTriple(501, U32), LocalTriple(503, BitType)};
        RealTimeCurve* chart = SampledAndShown(record);
        QVERIFY(chart);
        // halfway between samples 1 and 2: the later one
        const int pixel = int(chart->Plot()->xAxis->coordToPixel(1.5));
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pixel, 100), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        const double at = chart->Plot()->xAxis->pixelToCoord(pixel);
        chart->SlotMouseRelease(&release);
        const int expected = at < 1.5 ? 1 : 2;   // the pixel grid decides which side of the middle it is
        QCOMPARE(ReadLocalWord(500), quint16(10 + expected));
        QCOMPARE(DataRead<unsigned int>(501, 0, U32), 20u + expected);
        QCOMPARE(DataRead<bool>(503, 0, BitType), false);
        QCOMPARE(chart->CursorLine()->point1->key(), double(expected));
        QCOMPARE(chart->CursorText()->text(), QString::number(expected));
    }

    // A touch of the chart's margin below its plot is the chart's, not the
    // plot's, as when the plot did not cover the margin: it places no
    // cursor, also when it is dragged into the plot, and reaches the chart
    // where it was made; a touch that begins on the plot places the cursor
    // where it ends, in the margin too.
    void aTouchOfTheMarginIsTheCharts_data()
    {
        QTest::addColumn<bool>("pressBelow");
        QTest::addColumn<bool>("releaseBelow");
        QTest::addColumn<bool>("placed");
        QTest::newRow("in the margin") << true << true << false;
        QTest::newRow("from the margin into the plot") << true << false << false;
        QTest::newRow("from the plot into the margin") << false << true << true;
        QTest::newRow("in the plot") << false << false << true;
    }
    void aTouchOfTheMarginIsTheCharts()
    {
        QFETCH(bool, pressBelow);
        QFETCH(bool, releaseBelow);
        QFETCH(bool, placed);
        TrendRecord record;
        record.cursor = true;
        record.xRange = 10;
        RealTimeCurve* chart = SampledAndShown(record);
        QVERIFY(chart);
        struct Touches : QObject
        {
            QList<QPoint> presses, releases;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    presses << static_cast<QMouseEvent*>(event)->pos();
                else if (event->type() == QEvent::MouseButtonRelease)
                    releases << static_cast<QMouseEvent*>(event)->pos();
                return QObject::eventFilter(watched, event);
            }
        } touches;
        chart->installEventFilter(&touches);
        const QPointF before = chart->CursorLine()->point1->coords();
        const int x = int(chart->Plot()->xAxis->coordToPixel(2));
        const int margin = chart->height() - 2;
        const int plot = chart->height() / 2;
        const QPoint press(x, pressBelow ? margin : plot), release(x, releaseBelow ? margin : plot);
        QWindow* window = m_Page->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, chart->mapTo(m_Page, press));
        QTest::mouseMove(window, chart->mapTo(m_Page, release));
        QTest::mouseRelease(window, Qt::LeftButton, {}, chart->mapTo(m_Page, release));
        QCOMPARE(ReadLocalWord(500), quint16(placed ? 12 : 0));
        if (placed)
            QCOMPARE(chart->CursorLine()->point1->key(), 2.0);
        else
            QCOMPARE(chart->CursorLine()->point1->coords(), before);
        QCOMPARE(touches.presses, pressBelow ? QList<QPoint>{press} : QList<QPoint>());
        QCOMPARE(touches.releases, pressBelow ? QList<QPoint>{release} : QList<QPoint>());
    }

    void closestKeyAndCursorTexts()
    {
        const QVector<double> keys{0, 1, 2, 4};
        QCOMPARE(TrendPlot::GetClosest(keys, -5), 0);
        QCOMPARE(TrendPlot::GetClosest(keys, 1.5), 2);   // a tie goes to the later key
        QCOMPARE(TrendPlot::GetClosest(keys, 1.4), 1);
        QCOMPARE(TrendPlot::GetClosest(keys, 3.1), 3);
        QCOMPARE(TrendPlot::GetClosest(keys, 9), 3);
    }

    // ---- the history trend chart on HsData.db ----

    void historyChartReadsTheRowsAroundItsWindow()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString savedPath = Utility::s_DataBasePath;
        Utility::s_DataBasePath = folder.path();
        QVERIFY(SeedHistoryRows());
        HistoryRecord record;
        record.sources = {2, 0};
        record.xRange = 50;
        record.modeControl = true;
        record.curveControl = true;
        HistoryCurve* chart = Read<HistoryCurve>(record.Bytes());
        QVERIFY(chart);
        chart->SlotHsChange(1);   // another group's change
        QVERIFY(chart->Oldest() == 0);
        chart->SlotHsChange(0);
        QCOMPARE(chart->Oldest(), 1000.0);
        QCOMPARE(chart->Newest(), 1290.0);
        SetLocalWord(630, 0b11);
        Step(chart);
        // following: the newest row at the right; the rows just outside
        // the window reach the edges
        const QCPRange range = chart->Plot()->xAxis->range();
        QVERIFY(range.contains(1290));
        const QVector<double> keys = Keys(chart->Plot()->graph(0));
        QVERIFY(keys.first() < range.lower);
        QCOMPARE(Values(chart->Plot()->graph(0)).last(), 229.0);   // item 2, last row
        QCOMPARE(Values(chart->Plot()->graph(1)).last(), 29.0);    // item 0
        // queried period: 1970-01-01 00:16:50 to 00:18:20 local, written
        // in the registers as local date and time
        WriteLocalTime(610, QDateTime::fromSecsSinceEpoch(1010));
        WriteLocalTime(620, QDateTime::fromSecsSinceEpoch(1100));
        SetLocalWord(600, 1);
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().lower, 1010.0);
        QCOMPARE(chart->Plot()->xAxis->range().upper, 1100.0);
        QCOMPARE(Keys(chart->Plot()->graph(0)).first(), 1000.0);   // the row before
        QCOMPARE(Keys(chart->Plot()->graph(0)).last(), 1110.0);    // the row after
        // an invalid start date leaves the period
        SetLocalWord(612, 30);
        SetLocalWord(611, 2);
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().lower, 1010.0);
        // bit 0 only: the second curve hidden
        SetLocalWord(630, 0b01);
        Step(chart);
        QVERIFY(chart->Plot()->graph(0)->visible());
        QVERIFY(!chart->Plot()->graph(1)->visible());
        // back to following: the configured width again
        SetLocalWord(600, 0);
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().size(), 50.0);
        delete chart;
        QSqlDatabase::removeDatabase("seed");
        Utility::s_DataBasePath = savedPath;
    }

    // A group's rows cleared: the chart shows none of them, whatever period
    // it shows (following the newest row, or a queried one before it).
    void aClearedGroupIsDrawnEmpty_data()
    {
        QTest::addColumn<bool>("queried");
        QTest::newRow("following") << false;
        QTest::newRow("a queried period") << true;
    }
    void aClearedGroupIsDrawnEmpty()
    {
        QFETCH(bool, queried);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString savedPath = Utility::s_DataBasePath;
        Utility::s_DataBasePath = folder.path();
        const auto restore = qScopeGuard([&] {
            QSqlDatabase::removeDatabase("seed");
            Utility::s_DataBasePath = savedPath;
        });
        QVERIFY(SeedHistoryRows());
        HistoryRecord record;
        record.sources = {0};
        record.xRange = 50;
        record.modeControl = true;
        // 1970-01-01 00:16:50 to 00:18:20 local
        WriteLocalTime(610, QDateTime::fromSecsSinceEpoch(1010));
        WriteLocalTime(620, QDateTime::fromSecsSinceEpoch(1100));
        SetLocalWord(600, queried ? 1 : 0);
        std::unique_ptr<HistoryCurve> chart(Read<HistoryCurve>(record.Bytes()));
        QVERIFY(chart);
        chart->SlotHsChange(0);
        Step(chart.get());
        QVERIFY(!Keys(chart->Plot()->graph(0)).isEmpty());
        QVERIFY(QSqlQuery(HsDataSchema::Connection("seed")).exec("delete from HsData0"));
        chart->SlotHsChange(0);
        Step(chart.get());
        QVERIFY(Keys(chart->Plot()->graph(0)).isEmpty());
    }

    // Bit i of the curve register shows curve i once the register's value
    // is one a device sent (or the panel's own): before a device's first
    // answer the image's 0 hides no curve, so that the stored rows stay in
    // sight while the device is away.
    void historyCurveBitsActOnceTheyCame_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<quint16>("bits");
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("panel word") << false << false << quint16(0b10) << QList<bool>{false, true};
        QTest::newRow("device word, no answer yet") << true << false << quint16(0b10) << QList<bool>{true, true};
        QTest::newRow("device word, answered") << true << true << quint16(0b10) << QList<bool>{false, true};
        QTest::newRow("device word, 0 answered") << true << true << quint16(0) << QList<bool>{false, false};
    }
    void historyCurveBitsActOnceTheyCame()
    {
        QFETCH(bool, device);
        QFETCH(bool, delivered);
        QFETCH(quint16, bits);
        QFETCH(QList<bool>, shown);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        constexpr quint16 word = 40;
        HistoryRecord record;
        record.sources = {0, 1};
        record.curveControl = true;
        if (device) {
            record.curveReg = {quint16(ImageAnswers::Plc | U16), word};
            if (delivered)
                ImageAnswers::Deliver(word, {bits});
            else
                ImageAnswers::Place(word, {bits});
        } else {
            SetLocalWord(630, bits);
        }
        HistoryCurve* chart = Read<HistoryCurve>(record.Bytes());
        QVERIFY(chart);
        Step(chart);
        QCOMPARE(chart->Plot()->graphCount(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(chart->Plot()->graph(i)->visible() == shown.at(i), qPrintable(QString::number(i)));
        if (device && !delivered) {
            // the device's answer then hides the first curve
            ImageAnswers::Deliver(word, {bits});
            Step(chart);
            QVERIFY(!chart->Plot()->graph(0)->visible());
            QVERIFY(chart->Plot()->graph(1)->visible());
        }
        delete chart;
    }

    // The sampler's rows reach the chart through its change signal; the
    // BCD item is drawn decoded.
    void historyChartFollowsTheSampler()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        PanelPaths::Use(root.path());
        QDir().mkpath(Utility::s_PathFileFolder);
        WriteOneSecondGroup();
        QDateTime now(QDate(2024, 5, 7), QTime(8, 0, 0));
        HsDataSpl sampler;
        sampler.SetClock([&now] { return now; });
        sampler.SetCapacity([] { return 10; });
        QVERIFY(sampler.Init());
        m_Services.history = &sampler;
        HistoryRecord record;
        record.sources = {0, 1};
        record.xRange = 60;
        HistoryCurve* chart = Read<HistoryCurve>(record.Bytes());
        QVERIFY(chart);
        for (int second = 0; second < 5; ++second) {
            SetLocalWord(10, quint16(second));
            SetLocalWord(11, quint16(0x10 + second));   // BCD 10 to 14
            sampler.Refresh();
            now = now.addSecs(1);
        }
        sampler.SampleBuffToDisk();   // signals the group's change
        QCOMPARE(chart->Newest(), double(now.addSecs(-1).toSecsSinceEpoch()));
        Step(chart);
        QCOMPARE(Values(chart->Plot()->graph(0)), (QVector<double>{0, 1, 2, 3, 4}));
        QCOMPARE(Values(chart->Plot()->graph(1)), (QVector<double>{10, 11, 12, 13, 14}));
        delete chart;
        m_Services.history = nullptr;
    }

    // A chart opened on rows stored before it shows them at once, as after
    // a change of its group: no new row need come first, which it never
    // does while the group's device is away or its trigger rests.
    void historyChartShowsTheRowsStoredBeforeIt()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        PanelPaths::Use(root.path());
        QDir().mkpath(Utility::s_PathFileFolder);
        WriteOneSecondGroup();
        HsDataSpl sampler;
        sampler.SetClock([] { return QDateTime::fromSecsSinceEpoch(1030); });
        QVERIFY(sampler.Init());
        for (int s = 1000; s < 1025; ++s)
            sampler.AddSampleBuff(0, s * 1000LL, s * 1000LL, {QString::number(s - 1000), "0"});
        sampler.SampleBuffToDisk();
        m_Services.history = &sampler;
        HistoryRecord record;
        record.sources = {0};
        record.xRange = 40;
        HistoryCurve* chart = Read<HistoryCurve>(record.Bytes());
        QVERIFY(chart);
        QCOMPARE(chart->Oldest(), 1000.0);
        QCOMPARE(chart->Newest(), 1024.0);
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().lower, 1000.0);
        QCOMPARE(chart->Plot()->xAxis->range().upper, 1040.0);
        QCOMPARE(Values(chart->Plot()->graph(0)).size(), 25);
        QCOMPARE(Values(chart->Plot()->graph(0)).last(), 24.0);
        delete chart;
        m_Services.history = nullptr;
    }

    // Rows sampled after the clock was set back start before the first rows
    // of the table: the chart follows them, not the rows of the earlier
    // times.
    void historyChartFollowsTheRowsAfterTheClockWasSetBack_data()
    {
        QTest::addColumn<int>("back");
        QTest::newRow("ten minutes") << 600;
        QTest::newRow("a day") << 86400;
    }
    void historyChartFollowsTheRowsAfterTheClockWasSetBack()
    {
        QFETCH(int, back);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        PanelPaths::Use(root.path());
        QDir().mkpath(Utility::s_PathFileFolder);
        WriteOneSecondGroup();
        HsDataSpl sampler;
        sampler.SetClock([] { return QDateTime::fromSecsSinceEpoch(200'000); });
        QVERIFY(sampler.Init());
        const qint64 first = 100'000, after = first + 25 - back;
        for (qint64 s = first; s < first + 25; ++s)
            sampler.AddSampleBuff(0, s * 1000, s * 1000, {"1", "0"});
        for (qint64 s = after; s < after + 5; ++s)
            sampler.AddSampleBuff(0, s * 1000, s * 1000, {QString::number(s - after + 100), "0"});
        sampler.SampleBuffToDisk();
        m_Services.history = &sampler;
        HistoryRecord record;
        record.sources = {0};
        record.xRange = 40;
        HistoryCurve* chart = Read<HistoryCurve>(record.Bytes());
        QVERIFY(chart);
        QCOMPARE(chart->Newest(), double(after + 4));
        Step(chart);
        QVERIFY2(chart->Plot()->xAxis->range().contains(double(after + 4)),
                 qPrintable(QString::number(chart->Plot()->xAxis->range().lower, 'f', 0)));
        const QVector<double> values = Values(chart->Plot()->graph(0));
        for (double value : {100.0, 101.0, 102.0, 103.0, 104.0})
            QVERIFY2(values.contains(value), qPrintable(QString::number(value)));
        delete chart;
        m_Services.history = nullptr;
    }

    // The scroll bar runs over the rows the group stored, from its first to
    // its last: at its maximum the window ends at the newest row, and a
    // step back holds the window on older rows.
    void historyScrollBarRunsOverTheStoredRows()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        PanelPaths::Use(root.path());
        QDir().mkpath(Utility::s_PathFileFolder);
        WriteOneSecondGroup();
        HsDataSpl sampler;
        sampler.SetClock([] { return QDateTime::fromSecsSinceEpoch(2000); });
        QVERIFY(sampler.Init());
        for (int s = 1000; s < 2000; ++s) {
            sampler.AddSampleBuff(0, s * 1000LL, s * 1000LL, {QString::number(s), "0"});
            if (s % 10 == 9)
                sampler.SampleBuffToDisk();
        }
        m_Services.history = &sampler;
        HistoryRecord record;
        record.sources = {0};
        record.xRange = 100;
        record.scrollBar = true;
        HistoryCurve* chart = Read<HistoryCurve>(record.Bytes());
        QVERIFY(chart);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        Step(chart);
        HorizontalScrollBar* bar = chart->ScrollBar();
        QVERIFY(bar);
        QCOMPARE(bar->Value(), bar->Maximum());
        QCOMPARE(chart->Plot()->xAxis->range().upper, 1999.0);
        QCOMPARE(chart->Plot()->xAxis->range().size(), 100.0);
        QTest::mouseClick(bar->LeftButton(), Qt::LeftButton);
        QVERIFY(bar->Hold());
        const QCPRange held = chart->Plot()->xAxis->range();
        QVERIFY2(held.lower >= 1000 && held.upper < 1999, qPrintable(QString::number(held.lower)));
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range().lower, held.lower);
        const QVector<double> values = Values(chart->Plot()->graph(0));
        QVERIFY(!values.isEmpty());
        QVERIFY(values.first() <= held.lower && values.last() >= held.upper);
        delete chart;
        m_Services.history = nullptr;
    }

    // Seconds in which the group's device delivered nothing have no rows:
    // the curve breaks there instead of drawing a line across the gap,
    // and goes on with the rows after it.
    void historyChartShowsAGapWhereNoRowWasStored()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        PanelPaths::Use(root.path());
        QDir().mkpath(Utility::s_PathFileFolder);
        WriteOneSecondGroup();
        HsDataSpl sampler;
        sampler.SetClock([] { return QDateTime::fromSecsSinceEpoch(1030); });
        QVERIFY(sampler.Init());
        m_Services.history = &sampler;
        HistoryRecord record;
        record.sources = {0};
        record.xRange = 40;
        HistoryCurve* chart = Read<HistoryCurve>(record.Bytes());
        QVERIFY(chart);
        QVector<double> seconds;
        for (int s = 1000; s < 1025; ++s) {
            if (s >= 1005 && s < 1020)
                continue;
            seconds << s;
            sampler.AddSampleBuff(0, s * 1000LL, s * 1000LL, {"50", "0"});
        }
        sampler.SampleBuffToDisk();
        Step(chart);
        const QVector<double> keys = Keys(chart->Plot()->graph(0));
        const QVector<double> values = Values(chart->Plot()->graph(0));
        QCOMPARE(keys, seconds.mid(0, 5) + QVector<double>{1012} + seconds.mid(5));
        for (int i = 0; i < values.size(); ++i)
            QVERIFY2(i == 5 ? qIsNaN(values.at(i)) : values.at(i) == 50, qPrintable(QString::number(i)));
        // drawn: the line stands at 50 on both sides, not across the gap
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        QCustomPlot* plot = chart->Plot();
        QVERIFY(plot->xAxis->range().contains(1001) && plot->xAxis->range().contains(1023));
        plot->replot();
        const QImage image = plot->toPixmap().toImage();
        const auto blueNear = [&](double second) {
            const int x = int(plot->xAxis->coordToPixel(second));
            const int y = int(plot->yAxis->coordToPixel(50));
            for (int dy = -3; dy <= 3; ++dy) {
                const QColor c = image.pixelColor(x, y + dy);
                if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
                    return true;
            }
            return false;
        };
        QVERIFY(blueNear(1002.5));
        QVERIFY(blueNear(1022.5));
        for (double second : {1007.0, 1012.0, 1017.0})
            QVERIFY2(!blueNear(second), qPrintable(QString::number(second)));
        delete chart;
        m_Services.history = nullptr;
    }

    void gapsBreakOnlyPeriodicRows()
    {
        QVector<double> xs{1, 2, 3, 6, 7}, ys{1, 2, 3, 6, 7};
        QVector<double> keep = xs;
        HistoryCurve::BreakGaps(xs, ys, 0);   // a triggered group: no rhythm
        QCOMPARE(xs, keep);
        HistoryCurve::BreakGaps(xs, ys, 1.5);
        QCOMPARE(xs, (QVector<double>{1, 2, 3, 4.5, 6, 7}));
        QVERIFY(qIsNaN(ys.at(3)));
        xs = {10, 13, 16};
        ys = {1, 1, 1};
        HistoryCurve::BreakGaps(xs, ys, 3);   // every 2 s: 3 s apart is no gap
        QCOMPARE(xs.size(), 3);
    }

    // ---- the XY trend chart ----

    void xyChartDrawsThePathItsRegistersTook()
    {
        QVERIFY(Load(m_Buffers, XYBuffers(1, 100), GraphBuff::XYTrend));
        XYRecord record;
        XYTrendChart* chart = Read<XYTrendChart>(record.Bytes());
        QVERIFY(chart);
        // ticks from the default numeric ticker, no sub-ticks
        QCOMPARE(chart->Plot()->xAxis->ticker()->tickCount(), 5);
        QVERIFY(!chart->Plot()->xAxis->subTicks());
        const QList<QPair<quint16, quint16>> points{{0, 5}, {10, 6}, {20, 7}, {10, 8}};
        for (const auto& [x, y] : points) {
            SetLocalWord(200, x);
            SetLocalWord(100, y);
            Sample(1);
        }
        chart->SlotGraphUpdate();
        Step(chart);
        QVector<double> xs, ys;
        for (const QCPCurveData& point : *chart->Curves().first()->data()) {
            xs.append(point.key);
            ys.append(point.value);
        }
        QCOMPARE(xs, (QVector<double>{0, 10, 20, 10}));   // turns back: a path
        QCOMPARE(ys, (QVector<double>{5, 6, 7, 8}));
    }

    void xyChartRangeFromRegisters()
    {
        XYRecord record;
        record.xFromRegisters = true;
        XYTrendChart* chart = Read<XYTrendChart>(record.Bytes());
        QVERIFY(chart);
        SetLocalWord(800, 20);
        SetLocalWord(801, 80);
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range(), QCPRange(20, 80));
        SetLocalWord(800, 50);
        SetLocalWord(801, 20);   // minimum above maximum
        Step(chart);
        QCOMPARE(chart->Plot()->xAxis->range(), QCPRange(20, 80));
    }

    void xyBcdPointsWithBadDigitsAreDropped()
    {
        QVERIFY(Load(m_Buffers, XYBuffers(1, 100, U16 | Bcd), GraphBuff::XYTrend));
        XYRecord record;
        XYTrendChart* chart = Read<XYTrendChart>(record.Bytes());
        QVERIFY(chart);
        const QList<QPair<quint16, quint16>> points{{0x10, 0x1}, {0x1A, 0x2}, {0x30, 0x3}};
        for (const auto& [x, y] : points) {
            SetLocalWord(200, x);
            SetLocalWord(100, y);
            Sample(1);
        }
        chart->SlotGraphUpdate();
        Step(chart);
        QVector<double> xs;
        for (const QCPCurveData& point : *chart->Curves().first()->data())
            xs.append(point.key);
        QCOMPARE(xs, (QVector<double>{10, 30}));
    }

    // A damaged record whose place has sides an int cannot hold, or larger
    // than any screen, is refused before the chart takes the place: its
    // plot is laid out from the chart's size.
    void aPlaceBeyondMeasureIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("place");
        for (const char* file : {"charts/trendchart_V109.bin", "charts/historychart_V109.bin",
                                 "charts/xytrendchart_V109.bin", "xycurves/xycurvechart_twopoints_V109.bin"}) {
            for (const auto& [name, place] : PanelFiles::PlacesBeyondMeasure())
                QTest::newRow(qPrintable(QString("%1, %2").arg(file, name))) << QString(file) << place;
        }
    }

    void aPlaceBeyondMeasureIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QRect, place);
        QFile fixture(PanelFixtures::Path(file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray list =
            PanelFiles::WithPlace(fixture.readAll().append(char(PanelFormat::EndMarker)), place);
        ObjectContext context(m_Page);
        context.services = &m_Services;
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, context));
        const QList<ChartPlot*> charts = m_Page->findChildren<ChartPlot*>();
        QCOMPARE(charts.size(), 1);
        QVERIFY(ObjectFactory::SizeFits(charts.first()->geometry()));
    }

    // The charts' pens read through the pens kept are the pens the checked
    // reader reads from the same bytes, with the stream left where it
    // leaves it: pens read before (copied), others of the same length,
    // dashes, a picture-less gradient, a damaged pen and one cut short,
    // read twice over.
    void pensAreReadAsTheCheckedReaderReadsThem()
    {
        QLinearGradient gradient(0, 0, 10, 10);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        QPen dashed(Qt::darkGreen, 3, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
        dashed.setDashPattern({4, 2, 1, 2});
        dashed.setDashOffset(1.5);
        QPen cosmetic(Qt::black, 0);
        cosmetic.setCosmetic(true);
        const QList<QPen> pens{QPen(Qt::blue, 2), QPen(Qt::blue, 2), QPen(Qt::red, 2), QPen(QColor(0, 0, 255, 254), 2),
                               dashed, cosmetic, QPen(), QPen(QBrush(gradient), 2), QPen(Qt::blue, 2)};
        QByteArray bytes = PanelFiles::Bytes([&](QDataStream& s) {
            for (const QPen& pen : pens)
                s << pen << qint8(7);
        });
        // a pen whose style word names no style, then one cut short
        QByteArray damaged = PanelFiles::Bytes([](QDataStream& s) { s << QPen(Qt::blue, 2); });
        damaged[1] = char(0x0f);
        const QByteArray cut = PanelFiles::Bytes([](QDataStream& s) { s << QPen(Qt::blue, 2); });
        // each part on a stream of its own, the kept pens staying
        int read = 0;
        for (const QByteArray& part : {bytes + bytes, damaged, cut.left(cut.size() - 3)}) {
            QDataStream kept(part), checked(part);
            PanelFormat::Pin(kept);
            PanelFormat::Pin(checked);
            while (!checked.atEnd() && checked.status() == QDataStream::Ok) {
                QPen fromKept, fromChecked;
                qint8 mark = 0, checkedMark = 0;
                kept >> KeptPens::Pen(fromKept);
                checked >> StreamRead::Checked(fromChecked);
                QCOMPARE(kept.status(), checked.status());
                QCOMPARE(kept.device()->pos(), checked.device()->pos());
                if (checked.status() != QDataStream::Ok)
                    break;
                QCOMPARE(fromKept, fromChecked);
                QCOMPARE(fromKept.brush().style(), fromChecked.brush().style());
                if (part.size() > damaged.size()) {
                    QCOMPARE(fromKept, pens.at(read % pens.size()));
                    kept >> mark;
                    checked >> checkedMark;
                    QCOMPARE(mark, qint8(7));
                    QCOMPARE(checkedMark, qint8(7));
                }
                ++read;
            }
            if (part.size() <= damaged.size())
                QVERIFY(checked.status() != QDataStream::Ok);
        }
        QCOMPARE(read, 2 * pens.size());
    }

    void damagedCurveCountsStopTheList_data()
    {
        QTest::addColumn<QByteArray>("list");
        TrendRecord trend;
        trend.curves = 7;
        trend.cursorRegs.resize(7);
        XYRecord xy;
        xy.curves = 9;
        QTest::newRow("trend, 7 curves") << trend.Bytes();
        QTest::newRow("XY trend, 9 curves") << xy.Bytes();
    }
    void damagedCurveCountsStopTheList()
    {
        QFETCH(QByteArray, list);
        ObjectContext context(m_Page);
        context.services = &m_Services;
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, context));
        for (ChartPlot* chart : m_Page->findChildren<ChartPlot*>())
            QCOMPARE(chart->Plot()->plottableCount(), 0);
    }
};

QTEST_MAIN(TestCharts)
#include "tst_chartobjects.moc"

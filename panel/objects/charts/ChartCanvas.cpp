#include "charts/ChartCanvas.h"

#include "charts/ChartPlot.h"
#include "charts/KeptPlotPictures.h"
#include "charts/SharedLabelPainter.h"
#include "EightBitColours.h"
#include "Utility.h"
#include "WholePixels.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <QWheelEvent>

#include <typeinfo>

ChartCanvas::ChartCanvas(QWidget* parent)
    : QCustomPlot(parent)
{
    setAutoAddPlottableToLegend(false);
    if (QCPLayer* overlay = layer(QStringLiteral("overlay")))
        overlay->setMode(QCPLayer::lmLogical);
    // The top and right axes are never shown, yet each replot has their
    // tickers make ticks and labels: a ticker of no ticks spares that.
    static const QSharedPointer<QCPAxisTicker> none(new QCPAxisTickerText);
    xAxis2->setTicker(none);
    yAxis2->setTicker(none);
    for (QCPAxis* axis : axisRect()->axes())
        SharedLabelPainter::Install(axis);
    // Only the axis rectangle measures its margins; the plot's layout, the
    // rectangle's inset layout and the legend have no minimum margins, so
    // measuring gives each the margins it has: they keep them unmeasured.
    plotLayout()->setAutoMargins(QCP::msNone);
    axisRect()->insetLayout()->setAutoMargins(QCP::msNone);
    legend->setAutoMargins(QCP::msNone);
    m_Queued = mReplotQueued ? 1 : 0;
}

ChartCanvas::~ChartCanvas()
{
    // kept out of the plot, which deletes only its own plottables
    qDeleteAll(m_KeptGraphs);
    qDeleteAll(m_KeptCurves);
    qDeleteAll(m_KeptBars);
}

namespace ChartCanvasPool {

// A canvas as new that Renew copies from, on a parent never shown, and the
// kept canvases, each on a parent of its own, never shown either: a widget
// that changes parents is looked for all along the focus chain of the
// window it leaves, which on one parent of them all would hold every
// canvas kept. All go with the application.
struct Pool
{
    QWidget* holder = nullptr;
    ChartCanvas* model = nullptr;
    // new plottables of each kind kept, on the model
    QCPGraph* graph = nullptr;
    QCPCurve* curve = nullptr;
    QCPBars* bars = nullptr;
    QVector<QPair<ChartCanvas*, QWidget*>> kept;
    // parents of no canvas now
    QVector<QWidget*> spare;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

Pool& Made()
{
    Pool& pool = ThePool();
    if (!pool.holder) {
        pool.holder = new QWidget;
        pool.model = new ChartCanvas(pool.holder);
        pool.graph = new QCPGraph(pool.model->xAxis, pool.model->yAxis);
        pool.curve = new QCPCurve(pool.model->xAxis, pool.model->yAxis);
        pool.bars = new QCPBars(pool.model->xAxis, pool.model->yAxis);
        qAddPostRoutine([] {
            Pool& pool = ThePool();
            for (const auto& kept : qAsConst(pool.kept))
                delete kept.second;
            pool.kept.clear();
            qDeleteAll(pool.spare);
            pool.spare.clear();
            delete pool.holder;
            pool.holder = nullptr;
            pool.model = nullptr;
            pool.graph = nullptr;
            pool.curve = nullptr;
            pool.bars = nullptr;
        });
    }
    return pool;
}

// What the panel's charts set on an axis, as the model has it.
void CopyAxis(const QCPAxis& from, QCPAxis& to)
{
    to.setOffset(from.offset());
    to.setTicks(from.ticks());
    to.setTickPen(from.tickPen());
    to.setSubTickPen(from.subTickPen());
    to.setBasePen(from.basePen());
    to.setTickLength(from.tickLengthIn(), from.tickLengthOut());
    to.setSubTickLength(from.subTickLengthIn(), from.subTickLengthOut());
    to.setSubTicks(from.subTicks());
    to.setTickLabels(from.tickLabels());
    to.setTickLabelColor(from.tickLabelColor());
    to.setRange(from.range());
    QCPGrid& grid = *to.grid();
    grid.setVisible(from.grid()->visible());
    grid.setPen(from.grid()->pen());
    grid.setSubGridVisible(from.grid()->subGridVisible());
    grid.setSubGridPen(from.grid()->subGridPen());
    grid.setZeroLinePen(from.grid()->zeroLinePen());
}

// The axis keeps whether its margin is to be measured again in a
// protected member; a pointer to that member reaches it on any axis.
struct AxisMarginSlot : QCPAxis
{
    static bool QCPAxis::*Member() { return &AxisMarginSlot::mCachedMarginValid; }
};

} // namespace ChartCanvasPool

ChartCanvas* ChartCanvas::Take(QWidget* parent)
{
    ChartCanvasPool::Pool& pool = ChartCanvasPool::ThePool();
    if (pool.kept.isEmpty())
        return new ChartCanvas(parent);
    const QPair<ChartCanvas*, QWidget*> kept = pool.kept.takeLast();
    ChartCanvas* canvas = kept.first;
    canvas->setParent(parent);
    pool.spare.append(kept.second);
    canvas->Renew();
    return canvas;
}

void ChartCanvas::Leave(ChartCanvas* canvas)
{
    ChartCanvasPool::Pool& pool = ChartCanvasPool::Made();
    if (pool.kept.size() >= MaxKept) {
        delete canvas;
        return;
    }
    // what the chart put on it goes now, not as the next chart takes it
    QCoreApplication::removePostedEvents(canvas);
    canvas->m_Queued = 0;
    canvas->mReplotQueued = false;
    canvas->clearItems();
    const QList<QCPAbstractPlottable*> plottables = canvas->mPlottables;
    for (QCPAbstractPlottable* plottable : plottables) {
        if (!canvas->KeepPlottable(plottable))
            canvas->removePlottable(plottable);
    }
    canvas->mPaintBuffers.clear();
    canvas->m_FilledUnder = QColor();
    canvas->m_Covers = false;
    canvas->m_Below = 0;
    canvas->m_PressBelow = false;
    QWidget* holder = pool.spare.isEmpty() ? new QWidget : pool.spare.takeLast();
    canvas->setParent(holder);
    pool.kept.append(qMakePair(canvas, holder));
}

void ChartCanvas::PutAway()
{
    QCoreApplication::removePostedEvents(this);
    m_Queued = 0;
    mReplotQueued = false;
    mPaintBuffers.clear();
    m_PressBelow = false;
}

void ChartCanvas::TakenAgain()
{
    // its axes measure their margins and labels again, as new axes do
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->*ChartCanvasPool::AxisMarginSlot::Member() = false;
        SharedLabelPainter::Forget(axis);
    }
    QueueReplot();
    // a new canvas takes its size as it is first shown, and that replots
    // it from the kept pictures: one of the same size learns it again
    setAttribute(Qt::WA_PendingResizeEvent, true);
}

QCPRange ChartCanvas::NewRange()
{
    return ChartCanvasPool::Made().model->xAxis->range();
}

int ChartCanvas::Kept()
{
    return ChartCanvasPool::ThePool().kept.size();
}

void ChartCanvas::Renew()
{
    using namespace ChartCanvasPool;
    // What the charts set on their plot (a test holds this to every
    // property of the plot, its axes, grids and axis rectangle).
    const ChartCanvas& model = *ThePool().model;
    setBackground(model.mBackgroundBrush);
    setNoAntialiasingOnDrag(model.noAntialiasingOnDrag());
    setNotAntialiasedElements(model.notAntialiasedElements());
    setAntialiasedElements(model.antialiasedElements());
    m_Covers = false;
    m_Below = 0;
    m_PressBelow = false;
    setAttribute(Qt::WA_OpaquePaintEvent, model.testAttribute(Qt::WA_OpaquePaintEvent));
    // the axes know their rectangle; the plot would look for it in its layout
    xAxis->axisRect()->setBackground(model.xAxis->axisRect()->backgroundBrush());
    // a new plot's axes take its font, which is its parent's
    const QFont font = this->font();
    for (const auto& [axis, from] : {std::make_pair(xAxis, model.xAxis), std::make_pair(yAxis, model.yAxis)}) {
        CopyAxis(*from, *axis);
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        axis->setTickLabelFont(font);
        if (axis->labelFont() != font) {
            // a plot made under a parent of another font
            const QFont bold(font.family(), font.pointSize(), QFont::Bold);
            axis->setLabelFont(font);
            axis->setSelectedLabelFont(bold);
            axis->setSelectedTickLabelFont(bold);
        }
        axis->*AxisMarginSlot::Member() = false;
        SharedLabelPainter::Forget(axis);
    }
    layer(QString::fromLatin1(ChartPlot::CurvesLayer()))->setMode(QCPLayer::lmLogical);
    // where a new widget is, until its parent's layout places it
    setGeometry(QRect(QPoint(0, 0), model.size()));
    setViewport(rect());
    m_Queued = 0;
    m_FilledUnder = QColor();
    QueueReplot();
}

namespace ChartCanvasPlottables {

// What every plottable is set to, as `model` has it; the axes given.
void SetBack(QCPAbstractPlottable& to, const QCPAbstractPlottable& model, QCPAxis* key, QCPAxis* value)
{
    if (!to.objectName().isEmpty())
        to.setObjectName(QString());
    const QList<QByteArray> dynamic = to.dynamicPropertyNames();
    for (const QByteArray& name : dynamic)
        to.setProperty(name.constData(), QVariant());
    to.setVisible(model.visible());
    to.setAntialiased(model.antialiased());
    to.setName(model.name());
    to.setAntialiasedFill(model.antialiasedFill());
    to.setAntialiasedScatters(model.antialiasedScatters());
    to.setPen(model.pen());
    to.setBrush(model.brush());
    to.setKeyAxis(key);
    to.setValueAxis(value);
    to.setSelectable(model.selectable());
    if (to.selection() != model.selection())
        to.setSelection(model.selection());
    const QCPSelectionDecorator* decorator = model.selectionDecorator();
    if (!to.selectionDecorator() || typeid(*to.selectionDecorator()) != typeid(*decorator))
        to.setSelectionDecorator(new QCPSelectionDecorator);
    to.selectionDecorator()->copyFrom(decorator);
}

void SetBack(QCPGraph& to, const QCPGraph& model, QCPAxis* key, QCPAxis* value)
{
    SetBack(static_cast<QCPAbstractPlottable&>(to), model, key, value);
    to.data()->setAutoSqueeze(model.data()->autoSqueeze());
    to.setLineStyle(model.lineStyle());
    to.setScatterStyle(model.scatterStyle());
    to.setScatterSkip(model.scatterSkip());
    to.setChannelFillGraph(nullptr);
    to.setAdaptiveSampling(model.adaptiveSampling());
}

void SetBack(QCPCurve& to, const QCPCurve& model, QCPAxis* key, QCPAxis* value)
{
    SetBack(static_cast<QCPAbstractPlottable&>(to), model, key, value);
    to.data()->setAutoSqueeze(model.data()->autoSqueeze());
    to.setScatterStyle(model.scatterStyle());
    to.setScatterSkip(model.scatterSkip());
    to.setLineStyle(model.lineStyle());
}

void SetBack(QCPBars& to, const QCPBars& model, QCPAxis* key, QCPAxis* value)
{
    SetBack(static_cast<QCPAbstractPlottable&>(to), model, key, value);
    to.data()->setAutoSqueeze(model.data()->autoSqueeze());
    to.setWidth(model.width());
    to.setWidthType(model.widthType());
    to.setBaseValue(model.baseValue());
    to.setStackingGap(model.stackingGap());
}

} // namespace ChartCanvasPlottables

bool ChartCanvas::KeepPlottable(QCPAbstractPlottable* plottable)
{
    // one in the legend stays named there (no chart puts one there)
    if (legend && legend->hasItemWithPlottable(plottable))
        return false;
    const std::type_info& kind = typeid(*plottable);
    if (kind == typeid(QCPGraph) && m_KeptGraphs.size() < MaxKeptPlottables) {
        auto* graph = static_cast<QCPGraph*>(plottable);
        // no graph of the plot fills towards it any more
        for (QCPGraph* other : qAsConst(mGraphs)) {
            if (other->channelFillGraph() == graph)
                other->setChannelFillGraph(nullptr);
        }
        graph->setChannelFillGraph(nullptr);
        graph->data()->clear();
        mGraphs.removeOne(graph);
        m_KeptGraphs.append(graph);
    } else if (kind == typeid(QCPCurve) && m_KeptCurves.size() < MaxKeptPlottables) {
        auto* curve = static_cast<QCPCurve*>(plottable);
        curve->data()->clear();
        m_KeptCurves.append(curve);
    } else if (kind == typeid(QCPBars) && m_KeptBars.size() < MaxKeptPlottables) {
        auto* bars = static_cast<QCPBars*>(plottable);
        bars->setBarsGroup(nullptr);
        // out of any stack: the bars below and above it meet
        bars->moveBelow(nullptr);
        bars->data()->clear();
        m_KeptBars.append(bars);
    } else {
        return false;
    }
    mPlottables.removeOne(plottable);
    plottable->setLayer(static_cast<QCPLayer*>(nullptr));
    return true;
}

template <typename Plottable>
Plottable* ChartCanvas::Reused(QVector<Plottable*>& kept, const Plottable& model)
{
    QCPAxisRect* rect = xAxis->axisRect();
    while (!kept.isEmpty()) {
        Plottable* plottable = kept.takeLast();
        // made in the axis rectangle, its parent layerable for good
        if (plottable->parentLayerable() != rect) {
            delete plottable;
            continue;
        }
        ChartCanvasPlottables::SetBack(*plottable, model, xAxis, yAxis);
        // where a new one lands: last on the current layer, last of the
        // plot's plottables
        plottable->setLayer(currentLayer());
        registerPlottable(plottable);
        return plottable;
    }
    return nullptr;
}

// A canvas keeps plottables only once it was left, and the pool's models
// are made with the first canvas left.
QCPGraph* ChartCanvas::NewGraph()
{
    QCPGraph* graph = m_KeptGraphs.isEmpty() ? nullptr : Reused(m_KeptGraphs, *ChartCanvasPool::ThePool().graph);
    if (!graph)
        return addGraph(xAxis, yAxis);
    registerGraph(graph);
    graph->setName(QLatin1String("Graph ") + QString::number(mGraphs.size()));
    return graph;
}

QCPCurve* ChartCanvas::NewCurve()
{
    QCPCurve* curve = m_KeptCurves.isEmpty() ? nullptr : Reused(m_KeptCurves, *ChartCanvasPool::ThePool().curve);
    return curve ? curve : new QCPCurve(xAxis, yAxis);
}

QCPBars* ChartCanvas::NewBars()
{
    QCPBars* bars = m_KeptBars.isEmpty() ? nullptr : Reused(m_KeptBars, *ChartCanvasPool::ThePool().bars);
    return bars ? bars : new QCPBars(xAxis, yAxis);
}

void ChartCanvas::CoverChart(int rowsBelow)
{
    Q_ASSERT(m_FilledUnder.isValid() && m_FilledUnder.alpha() == 255);
    m_Covers = true;
    m_Below = qMax(0, rowsBelow);
    // every pixel is painted: Qt paints nothing of the chart under it
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setViewport(PlotRect());
}

void ChartCanvas::UncoverChart()
{
    m_Covers = false;
    m_Below = 0;
    m_PressBelow = false;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setViewport(rect());
}

void ChartCanvas::QueueReplot()
{
    // the library queues a call only when none is queued
    if (!mReplotQueued)
        ++m_Queued;
    QCustomPlot::replot(rpQueuedReplot);
}

bool ChartCanvas::PassedToChart(QEvent* event)
{
    QWidget* chart = parentWidget();
    if (!m_Covers || m_Below == 0 || !chart)
        return false;
    const int plotRows = PlotRect().height();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool first = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            && mouse->buttons() == mouse->button();
        if (first)
            m_PressBelow = mouse->pos().y() >= plotRows;
        // while a button is held, the widget pressed takes the mouse; a
        // move with none held goes where it is
        const bool held = event->type() == QEvent::MouseButtonRelease || mouse->buttons() != Qt::NoButton;
        const bool below = held ? m_PressBelow : mouse->pos().y() >= plotRows;
        if (event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
            m_PressBelow = false;
        if (!below)
            return false;
        QMouseEvent passed(mouse->type(), mouse->localPos() + QPointF(pos()), mouse->windowPos(), mouse->screenPos(),
                           mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->source());
        passed.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(chart, &passed);
        event->setAccepted(passed.isAccepted());
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->position().y() < plotRows)
            return false;
        QWheelEvent passed(wheel->position() + QPointF(pos()), wheel->globalPosition(), wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                           wheel->inverted(), wheel->source());
        passed.setTimestamp(wheel->timestamp());
        QCoreApplication::sendEvent(chart, &passed);
        event->setAccepted(passed.isAccepted());
        return true;
    }
    default:
        return false;
    }
}

bool ChartCanvas::event(QEvent* event)
{
    if (PassedToChart(event))
        return true;
    if (event->type() == QEvent::MetaCall && m_Queued > 0) {
        --m_Queued;
        // every replot clears the library's mark of a queued one as it
        // starts: one has drawn all there is since this was queued
        if (!mReplotQueued)
            return true;
    }
    return QCustomPlot::event(event);
}

void ChartCanvas::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    setViewport(PlotRect());
    ReplotFromKept();
}

void ChartCanvas::ReplotFromKept()
{
    // the steps of the library's replot, in its order, with what it
    // records and signals
    if (mReplotting)
        return;
    mReplotting = true;
    mReplotQueued = false;
    Q_EMIT beforeReplot();
    QElapsedTimer timer;
    timer.start();
    LayOut();
    // buffers that make their pictures only when drawn into, which those
    // taking kept pictures never are: the library makes as many of them as
    // it gives layers from those, and removes those it needs not
    if (mPaintBuffers.isEmpty() && !openGl()) {
        int buffered = 0;
        for (const QCPLayer* layer : qAsConst(mLayers))
            buffered += layer->mode() == QCPLayer::lmBuffered ? 1 : 0;
        for (int i = 0; i < 1 + 2 * buffered; ++i)
            mPaintBuffers.append(QSharedPointer<QCPAbstractPaintBuffer>(
                new KeptPlotPictures::Buffer(viewport().size(), mBufferDevicePixelRatio)));
    }
    setupPaintBuffers();
    KeptPlotPictures::DrawLayers(*this, mLayers, mPaintBuffers);
    for (const QSharedPointer<QCPAbstractPaintBuffer>& buffer : qAsConst(mPaintBuffers))
        buffer->setInvalidated(false);
    update();
    mReplotTime = timer.nsecsElapsed() * 1e-6;
    mReplotTimeAverage = qFuzzyIsNull(mReplotTimeAverage) ? mReplotTime : mReplotTimeAverage * 0.9 + mReplotTime * 0.1;
    Q_EMIT afterReplot();
    mReplotting = false;
}

namespace ChartCanvasLayouts {

int s_Kept = 0;

// The kinds of ticker whose settings are read here.
enum Kind { Unknown, Plain, Text, DateTime, Time };

} // namespace ChartCanvasLayouts

int ChartCanvas::LayoutsKept()
{
    return ChartCanvasLayouts::s_Kept;
}

bool ChartCanvas::AxisReads::operator==(const AxisReads& o) const
{
    return visible == o.visible && ticks == o.ticks && labels == o.labels && subTicks == o.subTicks && grid == o.grid
        && reversed == o.reversed && scale == o.scale && precision == o.precision && padding == o.padding
        && offset == o.offset && tickOut == o.tickOut && subTickOut == o.subTickOut && side == o.side
        && labelPadding == o.labelPadding && tickLabelPadding == o.tickLabelPadding && rotation == o.rotation
        && range == o.range && kind == o.kind && strategy == o.strategy && tickCount == o.tickCount
        && subTickCount == o.subTickCount && timeSpec == o.timeSpec && origin == o.origin
        && std::equal(std::begin(widths), std::end(widths), std::begin(o.widths)) && format == o.format
        && label == o.label && tickFormat == o.tickFormat && zone == o.zone && texts == o.texts
        && labelFont == o.labelFont && labelFont.resolve() == o.labelFont.resolve() && tickFont == o.tickFont
        && tickFont.resolve() == o.tickFont.resolve();
}

bool ChartCanvas::LaidOut::operator==(const LaidOut& o) const
{
    return known && o.known && viewport == o.viewport
        && std::equal(std::begin(axes), std::end(axes), std::begin(o.axes)) && locale == o.locale
        && project == o.project;
}

ChartCanvas::LaidOut ChartCanvas::Reads() const
{
    using namespace ChartCanvasLayouts;
    LaidOut reads;
    // the plot's own axes alone, one a side, none selected, in the plot's
    // one axis rectangle
    QCPAxisRect* rect = xAxis->axisRect();
    if (plotLayout()->elementCount() != 1 || plotLayout()->elementAt(0) != rect)
        return reads;
    for (const QCPAxis::AxisType side : {QCPAxis::atLeft, QCPAxis::atRight, QCPAxis::atTop, QCPAxis::atBottom}) {
        if (rect->axisCount(side) != 1)
            return reads;
    }
    reads.viewport = mViewport;
    reads.locale = locale();
    reads.project = Utility::s_HMIPath;
    const QCPAxis* const axes[] = {xAxis, yAxis, xAxis2, yAxis2};
    for (int i = 0; i < 4; ++i) {
        const QCPAxis& axis = *axes[i];
        AxisReads& to = reads.axes[i];
        const QCPAxisTicker* ticker = axis.ticker().data();
        if (!ticker || axis.selectedParts() != QCPAxis::spNone)
            return reads;
        to.visible = axis.visible();
        to.ticks = axis.ticks();
        to.labels = axis.tickLabels();
        to.subTicks = axis.subTicks();
        to.grid = axis.grid()->visible();
        to.reversed = axis.rangeReversed();
        to.scale = int(axis.scaleType());
        to.precision = axis.numberPrecision();
        to.padding = axis.padding();
        to.offset = axis.offset();
        to.tickOut = axis.tickLengthOut();
        to.subTickOut = axis.subTickLengthOut();
        to.side = int(axis.tickLabelSide());
        to.labelPadding = axis.labelPadding();
        to.tickLabelPadding = axis.tickLabelPadding();
        to.rotation = axis.tickLabelRotation();
        to.range = axis.range();
        to.format = axis.numberFormat();
        to.label = axis.label();
        to.labelFont = axis.labelFont();
        to.tickFont = axis.tickLabelFont();
        to.strategy = int(ticker->tickStepStrategy());
        to.tickCount = ticker->tickCount();
        to.origin = ticker->tickOrigin();
        const std::type_info& kind = typeid(*ticker);
        if (kind == typeid(QCPAxisTicker)) {
            to.kind = Plain;
        } else if (kind == typeid(QCPAxisTickerText)) {
            auto& text = const_cast<QCPAxisTickerText&>(static_cast<const QCPAxisTickerText&>(*ticker));
            to.kind = Text;
            to.subTickCount = text.subTickCount();
            to.texts = text.ticks();
        } else if (kind == typeid(QCPAxisTickerDateTime)) {
            const auto& dates = static_cast<const QCPAxisTickerDateTime&>(*ticker);
            to.kind = DateTime;
            to.tickFormat = dates.dateTimeFormat();
            to.timeSpec = int(dates.dateTimeSpec());
            to.zone = dates.timeZone().id();
        } else if (kind == typeid(QCPAxisTickerTime)) {
            const auto& times = static_cast<const QCPAxisTickerTime&>(*ticker);
            to.kind = Time;
            to.tickFormat = times.timeFormat();
            int unit = 0;
            for (const QCPAxisTickerTime::TimeUnit each :
                 {QCPAxisTickerTime::tuMilliseconds, QCPAxisTickerTime::tuSeconds, QCPAxisTickerTime::tuMinutes,
                  QCPAxisTickerTime::tuHours, QCPAxisTickerTime::tuDays})
                to.widths[unit++] = times.fieldWidth(each);
        } else {
            // its ticks may follow what is not read here
            return reads;
        }
    }
    reads.known = true;
    return reads;
}

void ChartCanvas::LayOut()
{
    LaidOut reads = Reads();
    if (reads == m_LaidOut) {
        ++ChartCanvasLayouts::s_Kept;
        Q_EMIT afterLayout();
        return;
    }
    QCustomPlot::updateLayout();
    m_LaidOut = std::move(reads);
}

void ChartCanvas::updateLayout()
{
    // a chart's later replots lay it out as it is then: that layout is the
    // one the canvas holds for the next chart
    LaidOut reads = Reads();
    QCustomPlot::updateLayout();
    m_LaidOut = std::move(reads);
}

namespace ChartCanvasWhole {

int s_Shown = 0;

} // namespace ChartCanvasWhole

int ChartCanvas::Composites()
{
    return KeptPlotPictures::Wholes();
}

int ChartCanvas::PutDownWhole()
{
    return ChartCanvasWhole::s_Shown;
}

void ChartCanvas::paintEvent(QPaintEvent* event)
{
    if (PaintWhole())
        return;
    if (m_Covers) {
        // what the chart filled under the canvas, and its rows below
        QPainter painter(this);
        painter.fillRect(rect(), m_FilledUnder);
    }
    QCustomPlot::paintEvent(event);
}

bool ChartCanvas::PaintWhole()
{
    // what the library's paint would draw: its own fill of one opaque
    // colour over the whole canvas, or none (a brush that fills with a
    // see-through colour draws nothing) over the colour filled under it;
    // no background picture, and each buffer blank or showing a kept
    // picture
    if (openGl() || !mBackgroundPixmap.isNull() || mBufferDevicePixelRatio != 1 || mViewport != PlotRect())
        return false;
    QColor under = m_FilledUnder;
    // the plot's own fill reaches its place only, not the rows below it
    if (mBackgroundBrush.style() == Qt::SolidPattern && mBackgroundBrush.color().alpha() == 255 && m_Below == 0)
        under = mBackgroundBrush.color();
    else if (mBackgroundBrush.style() != Qt::NoBrush
             && (mBackgroundBrush.style() != Qt::SolidPattern || mBackgroundBrush.color().alpha() != 0))
        return false;
    if (!under.isValid() || under.alpha() != 255)
        return false;
    QVarLengthArray<const QPixmap*, 8> shown;
    for (const QSharedPointer<QCPAbstractPaintBuffer>& buffer : qAsConst(mPaintBuffers)) {
        const auto* kept = dynamic_cast<const KeptPlotPictures::Buffer*>(buffer.data());
        if (!kept)
            return false;
        if (kept->Blank())
            continue;
        const QPixmap* picture = kept->Taken();
        if (!picture || picture->size() != mViewport.size() || picture->devicePixelRatio() != 1)
            return false;
        shown.append(picture);
    }
    QPainter painter(this);
    // Blending them in a picture of the device's pixels over the colour
    // comes out as blending them onto the device over it, only where the
    // device holds 32-bit pixels of premultiplied or no alpha and the
    // painter shifts by whole pixels.
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QImage::Format format = EightBitColours::Drawn(painter) && device
        ? static_cast<const QImage*>(device)->format()
        : QImage::Format_Invalid;
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || !WholePixels::ShiftsOnly(painter.deviceTransform())) {
        painter.end();
        return false;
    }
    QByteArray key;
    key.reserve(int(sizeof(qint64)) * (5 + shown.size()));
    const qint64 head[] = {qint64(format), qint64(under.rgba()), width(), height(), mViewport.height()};
    key.append(reinterpret_cast<const char*>(head), int(sizeof head));
    for (const QPixmap* picture : shown) {
        const qint64 name = picture->cacheKey();
        key.append(reinterpret_cast<const char*>(&name), int(sizeof name));
    }
    const QImage& whole = KeptPlotPictures::Whole(key, [&] {
        QImage made(size(), format);
        QPainter over(&made);
        over.fillRect(made.rect(), QBrush(under));
        for (const QPixmap* picture : shown)
            over.drawPixmap(0, 0, *picture);
        over.end();
        // every pixel is opaque: the same colours copy without blending
        return format == QImage::Format_RGB32 ? made : made.convertToFormat(QImage::Format_RGB32);
    });
    painter.drawImage(0, 0, whole);
    ++ChartCanvasWhole::s_Shown;
    return true;
}

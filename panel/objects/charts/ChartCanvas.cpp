#include "charts/ChartCanvas.h"

#include "charts/ChartPlot.h"
#include "charts/KeptPlotPictures.h"
#include "charts/SharedLabelPainter.h"
#include "EightBitColours.h"
#include "WholePixels.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QVarLengthArray>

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

ChartCanvas::~ChartCanvas() = default;

namespace ChartCanvasPool {

// The kept canvases' parent, never shown, and a canvas as new beside them
// that Renew copies from; both go with the application.
struct Pool
{
    QWidget* holder = nullptr;
    ChartCanvas* model = nullptr;
    QVector<ChartCanvas*> kept;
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
        qAddPostRoutine([] {
            Pool& pool = ThePool();
            pool.kept.clear();
            delete pool.holder;
            pool.holder = nullptr;
            pool.model = nullptr;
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
    ChartCanvas* canvas = pool.kept.takeLast();
    canvas->setParent(parent);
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
    canvas->clearPlottables();
    canvas->mPaintBuffers.clear();
    canvas->m_FilledUnder = QColor();
    canvas->setParent(pool.holder);
    pool.kept.append(canvas);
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

void ChartCanvas::QueueReplot()
{
    // the library queues a call only when none is queued
    if (!mReplotQueued)
        ++m_Queued;
    QCustomPlot::replot(rpQueuedReplot);
}

bool ChartCanvas::event(QEvent* event)
{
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
    setViewport(rect());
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
    updateLayout();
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
    if (!PaintWhole())
        QCustomPlot::paintEvent(event);
}

bool ChartCanvas::PaintWhole()
{
    // what the library's paint would draw: its own fill of one opaque
    // colour over the whole canvas, or none (a brush that fills with a
    // see-through colour draws nothing) over the colour filled under it;
    // no background picture, and each buffer blank or showing a kept
    // picture
    if (openGl() || !mBackgroundPixmap.isNull() || mBufferDevicePixelRatio != 1 || mViewport != rect())
        return false;
    QColor under = m_FilledUnder;
    if (mBackgroundBrush.style() == Qt::SolidPattern && mBackgroundBrush.color().alpha() == 255)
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
        if (!picture || picture->size() != size() || picture->devicePixelRatio() != 1)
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
    key.reserve(int(sizeof(qint64)) * (4 + shown.size()));
    const qint64 head[] = {qint64(format), qint64(under.rgba()), width(), height()};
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

#include "charts/ChartCanvas.h"

#include "charts/SharedLabelPainter.h"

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
    m_Queued = mReplotQueued ? 1 : 0;
}

ChartCanvas::~ChartCanvas() = default;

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

#include "charts/ChartCanvas.h"

#include "charts/SharedLabelPainter.h"

ChartCanvas::ChartCanvas(QWidget* parent)
    : QCustomPlot(parent)
{
    setAutoAddPlottableToLegend(false);
    if (QCPLayer* overlay = layer(QStringLiteral("overlay")))
        overlay->setMode(QCPLayer::lmLogical);
    for (QCPAxis* axis : axisRect()->axes())
        SharedLabelPainter::Install(axis);
}

ChartCanvas::~ChartCanvas() = default;

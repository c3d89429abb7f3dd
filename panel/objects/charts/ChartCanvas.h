#pragma once
// The QCustomPlot that every chart of the panel draws on, set up alike for
// all: the axes label their ticks with pictures shared by the whole run
// (SharedLabelPainter), the legend, which no chart shows, gets no entries
// (each entry would be measured again at every replot), and the overlay
// layer, which holds only the selection rectangle no chart uses, shares the
// axes' buffer instead of a buffer of its own. What a chart shows is the
// same as on a plot made plainly. GUI thread only.
#include <qcustomplot.h>

class ChartCanvas : public QCustomPlot
{
    Q_OBJECT
public:
    explicit ChartCanvas(QWidget* parent);
    ~ChartCanvas() override;
};

#pragma once
// The QCustomPlot that every chart of the panel draws on, set up alike for
// all: the axes label their ticks with pictures shared by the whole run
// (SharedLabelPainter), the legend, which no chart shows, gets no entries
// (each entry would be measured again at every replot), and the overlay
// layer, which holds only the selection rectangle no chart uses, shares the
// axes' buffer instead of a buffer of its own, and the top and right axes,
// which no chart shows, have a ticker of no ticks. A queued replot that an
// immediate one has overtaken does not draw the same again: QCustomPlot
// queues one as it is made, and the resize of its first showing replots
// it at once, so a screen of charts would draw each chart twice. What a
// chart shows is the same as on a plot made plainly. GUI thread only.
#include <qcustomplot.h>

class ChartCanvas : public QCustomPlot
{
    Q_OBJECT
public:
    explicit ChartCanvas(QWidget* parent);
    ~ChartCanvas() override;

    // A replot at the next pass of the main loop (rpQueuedReplot), left
    // out when an immediate one has run by then.
    void QueueReplot();

protected:
    bool event(QEvent* event) override;

private:
    // queued replots not delivered yet: the one QCustomPlot queued as it
    // was made, and those of QueueReplot; they are the only calls queued
    // to the plot
    int m_Queued = 0;
};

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
// chart shows is the same as on a plot made plainly.
//
// Making a plot and deleting it cost more than drawing it, and a panel
// shows the same kinds of chart screen after screen: a chart that goes
// leaves its canvas for the next chart (Leave), which takes it (Take) set
// back to exactly how a new canvas is: every property of the plot, its
// axes, grids and axis rectangle as a new one has them, no curves or items,
// no buffers (so no memory of pictures is kept), the label pictures of its
// axes forgotten, and one replot queued, as a new plot queues it. The
// curves and bar series of the chart that went stay with the canvas, out
// of the plot and without points, for the next chart's curves of their
// kind (NewGraph, NewCurve, NewBars), which take them set back to new.
//
// A canvas taken back holds the layout of its last chart: its axes' ticks,
// labels and margins and the axis rectangle's place. Laying a plot out
// gives the same for the same: the replot of a chart's first showing keeps
// the layout the canvas holds where that layout read exactly what this one
// would (the viewport, each axis's range, ticker, flags, fonts, lengths
// and paddings, the locale), however the last chart was laid out last (at
// its first showing or at a replot of the library's own). Charts of one
// look show the same ticks and margins screen after screen, and laying
// them out is a fifth of a chart's cost.
//
// The replot of a canvas's first showing, as it takes its size, takes the
// pictures of its background, grid and axes from those a canvas of the
// same look and size drew before in the run (KeptPlotPictures). Over the
// opaque colour its chart fills under it, or over its own fill of one
// opaque colour, a canvas whose buffers all show such kept pictures or
// nothing (a chart's curves before their first points) puts down the one
// opaque picture they make together over that colour, kept for the run,
// instead of blending each. GUI thread only.
#include <qcustomplot.h>

class ChartCanvas : public QCustomPlot
{
    Q_OBJECT
public:
    explicit ChartCanvas(QWidget* parent);
    ~ChartCanvas() override;

    // A canvas as a new one, on parent: one a chart left, or a new one.
    static ChartCanvas* Take(QWidget* parent);
    // The canvas of a chart that goes, which must not use it again: kept
    // for the next chart, unless MaxKept are kept already (then deleted).
    static void Leave(ChartCanvas* canvas);
    // The canvases kept now.
    static int Kept();
    // As many as the charts of a full screen. The canvases made never
    // outnumber the charts shown at once, and one kept holds no buffers
    // (some 25 KB).
    static constexpr int MaxKept = 300;

    // For a chart kept whole with its canvas when its screen goes: the
    // canvas lets go of what it drew (its buffers, a replot queued), as
    // one left does.
    void PutAway();
    // And as the chart is taken again: one replot queued, and the replot
    // of its showing, as a new canvas has them.
    void TakenAgain();
    // The range of a new plot's axes.
    static QCPRange NewRange();

    // The first replots, in the run, that kept the layout the canvas held.
    static int LayoutsKept();

    // A curve (a graph or an XY curve) or a bar series on the bottom and
    // left axes, on the current layer above what lies there, as a new one
    // made there is (addGraph's name for a graph): one that a chart before
    // left on the canvas, set back to the look of a new one, or a new one.
    // Making one and deleting it cost more than setting its look back.
    QCPGraph* NewGraph();
    QCPCurve* NewCurve();
    QCPBars* NewBars();
    // Kept of each kind on a canvas: as many as a chart has curves.
    static constexpr int MaxKeptPlottables = 6;
    // Those the canvas keeps now, of every kind.
    int KeptPlottables() const { return m_KeptGraphs.size() + m_KeptCurves.size() + m_KeptBars.size(); }

    // A replot at the next pass of the main loop (rpQueuedReplot), left
    // out when an immediate one has run by then.
    void QueueReplot();
    // The opaque colour the canvas's parent fills under the whole canvas
    // at every paint; an invalid colour when it does not.
    void SetFilledUnder(const QColor& colour) { m_FilledUnder = colour; }
    // The canvas takes the whole of its chart and fills the colour filled
    // under it (opaque) itself, under the plot and in the `rowsBelow` rows
    // below the plot's place, which the plot leaves to the chart: the chart
    // then has nothing of its own left to paint, and a screen of charts
    // paints one widget a chart, not two. A touch of those rows goes to the
    // chart, as it went before the canvas covered them, with the moves and
    // the release of a press that began there.
    void CoverChart(int rowsBelow);
    // Back to the plot's place alone, the chart filling under it.
    void UncoverChart();
    bool CoversChart() const { return m_Covers; }
    // The plot's place on the canvas: all of it but the rows it leaves.
    QRect PlotRect() const { return QRect(0, 0, width(), qMax(0, height() - m_Below)); }
    // The pictures of canvases put down whole over their colour, kept now,
    // and the paints that put one down in the run.
    static int Composites();
    static int PutDownWhole();

protected:
    bool event(QEvent* event) override;
    // As the library's: the viewport follows the size and the plot is
    // replotted at once, here from kept pictures where they show the same.
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // As the library's, with what it read kept.
    void updateLayout() override;

private:
    // What laying the canvas out reads that Renew or a chart may set: per
    // axis (bottom, left, top, right) its flags, range, ticker and look.
    struct AxisReads
    {
        bool visible = false, ticks = false, labels = false, subTicks = false, grid = false, reversed = false;
        int scale = 0, precision = 0, padding = 0, offset = 0, tickOut = 0, subTickOut = 0, side = 0;
        int labelPadding = 0, tickLabelPadding = 0;
        double rotation = 0;
        QCPRange range;
        QString format, label;
        QFont labelFont, tickFont;
        // the ticker: its kind (0 none known), its settings and those of
        // its kind (a text ticker's ticks and their texts)
        int kind = 0, strategy = 0, tickCount = 0, subTickCount = 0, timeSpec = 0;
        double origin = 0;
        QMap<double, QString> texts;
        QString tickFormat;
        QByteArray zone;
        int widths[5] = {0, 0, 0, 0, 0};
        bool operator==(const AxisReads& other) const;
    };
    struct LaidOut
    {
        // false: what the layout read is not all known here
        bool known = false;
        QRect viewport;
        AxisReads axes[4];
        QLocale locale;
        // the project folder, whose fonts the labels may be measured in
        QString project;
        bool operator==(const LaidOut& other) const;
    };
    LaidOut Reads() const;
    // The layout of a replot from kept pictures: the one the canvas holds
    // where it read the same, else the library's.
    void LayOut();
    // Puts down the kept pictures of the buffers as one over the colour
    // filled under the canvas; false where that would not land as blending
    // them does (nothing painted then).
    bool PaintWhole();
    // Back to how a new canvas is, on the parent it has now.
    void Renew();
    // A touch of the rows left to the chart, handed to it; false for any
    // other event.
    bool PassedToChart(QEvent* event);
    // A plottable of a chart that goes, out of the plot's lists and its
    // layer and without points, for the next chart; false where it is not
    // of a kind kept or as many are kept (the caller deletes it then).
    bool KeepPlottable(QCPAbstractPlottable* plottable);
    // One kept, set back to `model` (a new one of its kind) and put on the
    // plot as a new one is put; null where none is kept.
    template <typename Plottable>
    Plottable* Reused(QVector<Plottable*>& kept, const Plottable& model);
    // A replot as the library's replot(rpQueuedRefresh), whose buffers take
    // the pictures kept for the run that show what they would draw.
    void ReplotFromKept();

    // queued replots not delivered yet: the one QCustomPlot queued as it
    // was made, and those of QueueReplot; they are the only calls queued
    // to the plot
    int m_Queued = 0;
    QColor m_FilledUnder;
    // rows below the plot's place that the canvas fills for its chart (and
    // whose touches it hands on), and whether the press that holds the
    // mouse now began there
    bool m_Covers = false;
    int m_Below = 0;
    bool m_PressBelow = false;
    // what the layout the canvas holds read
    LaidOut m_LaidOut;
    // plottables of the charts before, out of the plot
    QVector<QCPGraph*> m_KeptGraphs;
    QVector<QCPCurve*> m_KeptCurves;
    QVector<QCPBars*> m_KeptBars;
};

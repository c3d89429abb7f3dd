#pragma once
// What the panel's charts (the real-time trend, the history trend and the
// XY trend chart) share: a QCustomPlot filling the widget, the chart and
// plot-area backgrounds, the axis look, the Y axis whose labelled ticks are
// computed from its range (value / 10^decimals, then the unit), a Y range
// that may follow two registers, the BCD decoding of curves kept in BCD
// registers, and the refresh rhythm: every 5 ms tick of the host (the chart
// holds a refresh demand, so idle ticks count too) shows or hides the chart
// by its display condition, and every 101st tick runs the chart's update
// step, which redraws only when something asked for it. The curves sit on
// a layer of their own: new points redraw that layer alone, while the axes,
// their labels and the grid, which only a range change moves, stay drawn.
// Points fetched again that are those shown draw nothing, and a range
// change that a replot of the whole plot has drawn since (the first one as
// the chart is shown, say) is not drawn again. GUI thread only.
#include "RefreshDemand.h"
#include "charts/ChartCanvas.h"
#include "charts/KeptRecord.h"
#include "StcRegTriple.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMap>
#include <QPalette>
#include <QPen>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class BaseExDisplayFnc;
class GraphBuff;
struct ObjectContext;
class QCPAbstractPlottable;
class QCPAxis;
class QCPCurve;
class QCPGraph;
class QCPAxisTickerText;
class QCustomPlot;
class QDataStream;
class QVBoxLayout;

class ChartPlot : public QWidget
{
    Q_OBJECT
public:
    ~ChartPlot() override;

    QCustomPlot* Plot() const { return m_Plot; }
    // Set by every change that may need a redraw; the update step clears it.
    bool ReplotPending() const { return m_Replot || m_PointsDue; }
    // The plot's layer that holds the curves (and the cursor's line and text).
    static const char* CurvesLayer() { return "main"; }
    // Hands the curves' points to the plot.
    virtual void UpdatePlotData() = 0;

    // The label of a Y tick at value: value / 10^decimals with two decimals,
    // trailing zeros (and a point before them) removed, then the unit.
    // GUI thread only (the labels made are kept for the run).
    static QString YTickLabel(double value, int decimals, const QString& unit);
    // The register's value as a number; a 16- or 32-bit BCD register is
    // decoded, and false for a value whose BCD digits are invalid, and
    // for one its device has not delivered yet (the image's 0 there is no
    // limit or width anybody set: the record's stays).
    static bool ReadNumber(const StcRegTriple& reg, double& value);
    // Decodes the BCD digits of each y (and of each x with decodeX); points
    // with invalid digits are dropped, the rest keep their order. Nothing
    // for vectors of different lengths.
    static void BcdFilter(quint16 attribute, QVector<double>& xs, QVector<double>& ys, bool decodeX);

    // For a chart kept whole across screens (KeptCharts). The bytes of the
    // record it was made from, read from `start` on, once it read them all.
    void NoteRecord(QDataStream& stream, qint64 start);
    // Whether it is at rest and was made from a record it knows, and not
    // hidden by its condition (which it would stay through setParent,
    // where a new chart is not hidden but not shown yet).
    bool Keepable() const;
    // Whether the record next on the stream is its own, and a new chart
    // made of it on context's screen would take the same looks and buffers.
    bool MadeAgainBy(QDataStream& stream, const ObjectContext& context) const;
    // Taken off its screen: the host's signals, its display condition and
    // refresh demand dropped, its canvas put away.
    void PutAway();
    // Taken onto context's screen for its own record, next on the stream:
    // as a chart made there anew from it, its display condition read anew.
    void Reuse(QDataStream& stream, const ObjectContext& context);

public Q_SLOTS:
    // The host's 5 ms tick.
    void slotTimeUpdate();

protected:
    ChartPlot(QWidget* parent, const QRect& rect);

    // The display condition of the record, which comes right after the
    // rectangle; false for a damaged one.
    bool ReadDisplayCondition(QDataStream& stream);
    // What a chart kept takes from its screen and host, noted as the
    // constructor begins, and that it read its record whole, at its end.
    void MadeOn(const ObjectContext& context) { m_Kept.MadeOn(context); }
    void ReadWhole() { m_Kept.ReadWhole(); }
    // Nothing touches the chart: no press in it, the pointer not over it.
    virtual bool AtRest() const;
    // The curve buffers it shows.
    virtual const GraphBuff* Buffers() const { return nullptr; }
    // Whether a chart made on context's screen would be served alike: by
    // the same buffers, or what else the chart takes from the services.
    virtual bool ServedAlike(const ObjectContext& context) const;
    // After Reuse set it back as the constructor leaves a new chart before
    // its own set-up of the ranges (no ticks counted, no redraw asked for,
    // the demand a new one holds, both axes at a new plot's range, no Y
    // ticks, the curves without points, its canvas to be drawn as a new
    // one is): what the chart's life moves of the rest of that set-up.
    virtual void SetBackAsRead() {}
    // The update step, every 101st tick (or every tick after StepEveryTick).
    virtual void UpdateStep() = 0;
    // A chart that counts its own refresh period in ticks steps on each.
    void StepEveryTick() { m_StepTicks = 1; }
    // For such a chart: the steps from now to the next one that may change
    // what it shows by itself (1: any may; 0: none before a register it
    // reads changes, which refreshes it). The window may sleep through
    // those between; SkipSteps counts them before the next step.
    virtual int StepsToNextChange() const { return 1; }
    virtual void SkipSteps(int steps) { Q_UNUSED(steps) }

    void SetAppearance(const QColor& chart, const QColor& plotArea);
    // What fills the chart around its plot area (nothing before
    // SetAppearance).
    const QBrush& Background() const { return m_Background; }
    void paintEvent(QPaintEvent* event) override;
    // The plot fills the chart but for a margin at the bottom; something
    // below the plot (a scroll bar) shares the rest with it in a vertical
    // box. A plot alone draws where such a box places it, without one:
    // laying a box out costs more than the plot's place, the whole width
    // over all but the margin (nothing in a chart lower than the margin).
    // On a chart of an opaque colour its canvas covers the margin too and
    // fills it with that colour.
    static constexpr int PlotMargin = 5;
    static QRect PlotPlace(const QSize& size);
    void AddBelowPlot(QWidget* widget);
    // The plot where it goes without a box: where the box would place it,
    // or over the whole chart where it shows the chart's margin itself.
    void PlacePlot();
    void resizeEvent(QResizeEvent* event) override;
    static void SetAxisStyle(QCPAxis* axis, bool ticks, bool labels, const QColor& colour, const QFont& font, bool grid,
                             const QColor& gridColour);
    void InitYAxisTicker(double minimum, double maximum, int major, int minor);
    void SetYAxisRange(double lo, double hi);
    void SetXAxisRange(double lo, double hi);
    void UpdateYAxisRange();
    // The look of one curve (graph or XY curve).
    void SetPlottableStyle(QCPAbstractPlottable* plottable, const QPen& pen, bool markers, bool lines, bool fill);
    // Curves whose value attribute word is BCD, by curve index.
    void SetBcdCurves(const QVector<quint16>& attributes);
    void BcdCurveFilter(int curve, QVector<double>& xs, QVector<double>& ys, bool decodeX = false) const;
    // The curves' points may have changed: the update step fetches them
    // and draws those that differ from the points shown. A change of a
    // range redraws the whole plot instead.
    void RequestReplot() { m_PointsDue = true; }
    // A curve was shown or hidden: its layer is drawn again.
    void CurvesChanged()
    {
        m_PointsDue = true;
        m_CurvesChanged = true;
    }
    // The points into a curve, unless it holds these already (a curve's
    // points are indexed in their order): a change draws the curves again.
    void SetPoints(QCPGraph* graph, const QVector<double>& xs, const QVector<double>& ys);
    void SetPoints(QCPCurve* curve, const QVector<double>& xs, const QVector<double>& ys);
    // When a redraw was asked for: the points, then the curves' layer alone
    // when only they changed, a queued replot of the whole plot when a range
    // changed since the last one; and the request cleared.
    void RedrawIfRequested();

    ChartCanvas* m_Plot;
    QSharedPointer<QCPAxisTickerText> m_YTicker;
    QString m_Unit;
    quint8 m_TotalDigits = 4;
    quint8 m_Decimals = 0;
    bool m_YFromRegisters = false;
    StcRegTriple m_YMinReg, m_YMaxReg;

private:
    void SetBack();

    QBrush m_Background{Qt::NoBrush};
    // the plot is shown (the record was read as far as the look), and the
    // box that shares the chart between it and what lies below it
    bool m_PlotPlaced = false;
    QVBoxLayout* m_Layout = nullptr;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    QMap<int, quint16> m_BcdCurves;
    // the Y range last applied, so that the same range again costs nothing
    double m_YLo = 0, m_YHi = 0;
    // the record's major Y tick count (the ticker refuses 0 and keeps its own)
    int m_YMajor = 0;
    int m_Ticks = 0;
    int m_StepTicks = 101;
    // a range changed since the whole plot was last drawn
    bool m_Replot = false;
    // the points are to be fetched again; the curves' layer shows other
    // points or curves than it drew
    bool m_PointsDue = false;
    bool m_CurvesChanged = false;
    // a replot of the whole plot is asked for and has not run yet: until it
    // has, the curves' layer has no buffer of the plot's size to draw into
    bool m_WholeDue = true;
    // the update step counts the ticks themselves, changed or not
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
    // for a chart kept whole: how it was made
    KeptRecord m_Kept;
};

#pragma once
// What the real-time and the history trend chart add to ChartPlot: a
// time-like X axis that follows the newest data (it steps right by a fifth
// of its width, or more, when the newest point passes the right edge, and
// a short span of data starts at the left edge), an optional scroll bar
// that moves the window back through the data and holds it there, and an
// optional cursor: a touch on the plot puts a vertical line on the nearest
// sample, writes each curve's value there to the curve's cursor register
// and shows the sample's X in the plot's top-left corner.
#include "charts/ChartPlot.h"

class HorizontalScrollBar;
class QCPItemStraightLine;
class QCPItemText;
class QMouseEvent;

class TrendPlot : public ChartPlot
{
    Q_OBJECT
public:
    HorizontalScrollBar* ScrollBar() const { return m_ScrollBar; }
    QCPItemStraightLine* CursorLine() const { return m_CursorLine; }
    QCPItemText* CursorText() const { return m_CursorText; }

    // The index of the key closest to x (keys ascending, not empty): ties
    // go to the later key.
    static int GetClosest(const QVector<double>& keys, double x);
    // Writes value i to register i by the register's value class; a bit or
    // other class is skipped (and logged).
    static void WriteAddr(const QVector<StcRegTriple>& registers, const QVector<double>& values);

public Q_SLOTS:
    void SlotSliderValueChanged(int value);
    void SlotMouseRelease(QMouseEvent* event);

protected:
    TrendPlot(QWidget* parent, const QRect& rect);

    // Where the data lies, in X: false when there is none.
    virtual bool DataSpan(double& oldest, double& newest) const = 0;
    // The cursor's text for the sample at x.
    virtual QString CursorLabel(double x) const = 0;
    // Whether the slider may move the window now.
    virtual bool SliderMoves() const { return true; }

    void AddScrollBar();
    void SetCurveStyle(int count, bool markers, bool lines, const QVector<QPen>& pens, const QVector<bool>& fills);
    void InitVerticalReferLine(const QColor& colour);
    void InitTextLabel(const QFont& font, const QColor& colour);
    // Nor is a cursor placed, nor does the scroll bar hold it.
    bool AtRest() const override;
    // After SetBack and the ranges set up: the cursor where a new chart
    // puts it, without its text, and the scroll bar as a new one.
    void SetBackTouch();
    // Follows the newest point unless the scroll bar holds the window.
    void XAxisStepping();
    // A span of data narrower than the window starts at its left edge;
    // `orEqual` counts a span as wide as the window too.
    void CurveAlignLLeft(bool orEqual);
    void UpdateHScrollBar();
    // The window moved to the width of `width` from its lower bound, unless
    // the width is not above 0 or differs from the current one by less
    // than a whole unit.
    void ApplyXWidth(double width);
    bool XWidthFromRegister(double& width) const;

    bool m_XFromRegister = false;
    StcRegTriple m_XRangeReg;
    QVector<StcRegTriple> m_CursorRegisters;

private:
    // The cursor line across the Y range at the X a new chart puts it.
    void PlaceCursorLine();

    HorizontalScrollBar* m_ScrollBar = nullptr;
    QCPItemStraightLine* m_CursorLine = nullptr;
    QCPItemText* m_CursorText = nullptr;
};

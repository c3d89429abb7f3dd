#pragma once
// The XY curve chart (object kind 19): up to six curves, each a fixed list
// of points whose X and Y values are registers, read anew at each refresh
// (a momentary profile, not a history). The chart refreshes periodically,
// or when its trigger word is 1: it then asks the host for the one-shot
// read of its table, draws once every channel has read it, and writes 0
// back into the trigger word, so that it never draws values read before
// the trigger. A point is drawn once its device delivered both its X and
// its Y: the image's 0 before that is no place the device chose. Axes, curve styles and BCD curves are the XY trend chart's.
// A chart not hidden by its condition is kept whole when its screen goes
// (KeptCharts), and one of the same record bytes comes back as it, as a
// new one: no points, no one-shot read asked for (one under way is left to
// the host, as a chart deleted leaves it), its period counted from its
// first tick, its ranges as read, its display condition read anew.
#include "charts/ChartPlot.h"
#include "SingleReadDone.h"

class QCPCurve;
class ScreenHost;
struct ObjectContext;

class XYCurveChart : public ChartPlot
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent.
    XYCurveChart(QDataStream& stream, const ObjectContext& context);
    ~XYCurveChart() override;

    const QVector<QCPCurve*>& Curves() const { return m_CurveList; }
    bool AutoUpdate() const { return m_Auto; }
    qint32 SingleReadList() const { return m_SingleRead; }
    void UpdatePlotData() override;

    // A point of a curve: the registers of its X and its Y.
    struct Point
    {
        StcRegTriple x, y;
    };

protected:
    // Every tick: the refresh by period or by trigger, the axis ranges and
    // a redraw when one is due.
    void UpdateStep() override;
    int StepsToNextChange() const override;
    void SkipSteps(int steps) override;
    bool ServedAlike(const ObjectContext& context) const override;
    void SetBackAsRead() override;

private:
    void SetCurveStyle(bool markers, bool lines, const QVector<QPen>& pens);
    unsigned int PeriodTicks() const;
    void NonautoUpdate();
    void UpdateXAxisRange();
    // Whether the devices delivered the point's X and Y.
    static bool PointCame(const Point& point);

    ScreenHost* m_Host;
    bool m_Auto = false;
    qint32 m_SingleRead = -1;
    qint32 m_Period = 10;
    StcRegTriple m_Trigger;
    QVector<QVector<Point>> m_Points;   // per curve
    // per curve: every point came, none is asked again
    QVector<bool> m_CurveCame;
    QVector<QCPCurve*> m_CurveList;
    bool m_XFromRegisters = false;
    StcRegTriple m_XMinReg, m_XMaxReg;
    double m_XStart[2] = {0, 0};
    double m_YStart[2] = {0, 0};
    // a chart drawn on request shows its points only once they were read
    bool m_PointsRead = false;
    bool m_Triggered = false;
    bool m_ReadRequested = false;
    quint64 m_ResetMark = 0;   // the image's delivery count when the trigger was last reset
    QVector<SingleReadDone> m_ReadDone;
    unsigned int m_TickCount = 0;
};

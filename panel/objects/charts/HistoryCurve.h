#pragma once
// The history trend chart (object kind 11): up to six items of one
// history-data group, read from the group's table in HsData.db, against a
// date-and-time X axis. It follows the newest rows like the real-time trend
// chart, or, while its display-mode register holds 1, shows the period
// between the start and end times held in two runs of six registers (year,
// month, day, hour, minute, second). Bit i of the curve-display register
// shows curve i. The chart reads through the GUI thread's own connection
// to the database, never the one the sampler writes through.
#include "charts/TrendPlot.h"
#include "FirstAnswer.h"

class HsDataSpl;
struct ObjectContext;

class HistoryCurve : public TrendPlot
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent.
    HistoryCurve(QDataStream& stream, const ObjectContext& context);
    ~HistoryCurve() override;

    quint16 Group() const { return m_Group; }
    const QVector<unsigned char>& DataSources() const { return m_Sources; }
    double Oldest() const { return m_Oldest; }
    double Newest() const { return m_Newest; }
    void UpdatePlotData() override;
    // Whether the display-mode register asks for the queried period.
    bool InQueryMode() const;
    // Breaks a curve (a point of no value between two) wherever two
    // neighbouring rows lie further apart than maxStep seconds: seconds in
    // which no device delivered the group's values show as a gap, not as a
    // line across it. maxStep 0 breaks nothing.
    static void BreakGaps(QVector<double>& xs, QVector<double>& ys, double maxStep);

public Q_SLOTS:
    // The table of `group` changed.
    void SlotHsChange(unsigned short group);

protected:
    void UpdateStep() override;
    bool DataSpan(double& oldest, double& newest) const override;
    QString CursorLabel(double x) const override;
    bool SliderMoves() const override { return !InQueryMode(); }

private:
    void QueryMode();
    void UpdateCurve();
    void UpdateXAxisRange();

    HsDataSpl* m_Sampler;
    quint16 m_Group = 0;
    QVector<unsigned char> m_Sources;
    bool m_ModeControl = false;
    StcRegTriple m_ModeReg;
    StcRegTriple m_StartReg, m_EndReg;
    bool m_CurveControl = false;
    StcRegTriple m_CurveReg;
    // The curve bits hide no curve before their device first sent them:
    // the image's 0 would hide every curve, stored rows and all, while the
    // device is away.
    FirstAnswer m_CurveBitsCame;
    quint32 m_XRange = 0;
    double m_Oldest = 0;
    double m_Newest = 0;
};

#pragma once
// The XY trend chart (object kind 18): up to six curves of one XY trend
// buffer, each sample a point whose X and Y both come from registers,
// joined in the order the samples were taken (a path, not a function
// graph). Both axes are numeric with ranges from the record, which may
// follow registers. Any sampling pass that changed a buffer redraws it at
// the next update step. A chart not hidden by its condition is kept whole
// when its screen goes (KeptCharts), and one of the same record bytes
// comes back as it, without points until its first update step, its
// ranges as read, its display condition read anew.
#include "charts/ChartPlot.h"

class GraphBuff;
class QCPCurve;
struct ObjectContext;

class XYTrendChart : public ChartPlot
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent.
    XYTrendChart(QDataStream& stream, const ObjectContext& context);
    ~XYTrendChart() override;

    quint16 BufferPosition() const { return m_Buffer; }
    const QVector<QCPCurve*>& Curves() const { return m_CurveList; }
    void UpdatePlotData() override;

public Q_SLOTS:
    void SlotGraphUpdate();

protected:
    void UpdateStep() override;
    const GraphBuff* Buffers() const override { return m_Curves; }
    void SetBackAsRead() override;

private:
    void SetCurveStyle(int count, bool markers, bool lines, const QVector<QPen>& pens);
    void UpdateXAxisRange();

    const GraphBuff* m_Curves;
    QVector<QCPCurve*> m_CurveList;
    quint16 m_Buffer = 0;
    bool m_XFromRegisters = false;
    StcRegTriple m_XMinReg, m_XMaxReg;
    double m_XStart[2] = {0, 0};
    double m_YStart[2] = {0, 0};
};

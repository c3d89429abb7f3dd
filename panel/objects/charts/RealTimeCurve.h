#pragma once
// The real-time trend chart (object kind 10): up to six curves of one
// curve buffer, which the timer thread samples in the background, against
// a sample-number, absolute-time or relative-time X axis. It follows new
// samples, can be scrolled back through the buffer and offers the cursor of
// TrendPlot. The buffer's points are copied out under the buffer's lock;
// only the window and one point on each side reach the plot.
#include "charts/TrendPlot.h"

class GraphBuff;
struct ObjectContext;

class RealTimeCurve : public TrendPlot
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent.
    RealTimeCurve(QDataStream& stream, const ObjectContext& context);
    ~RealTimeCurve() override;

    quint16 BufferPosition() const { return m_Buffer; }
    void UpdatePlotData() override;

public Q_SLOTS:
    // A sampling pass changed a buffer.
    void slotGraphUpdate();

protected:
    void UpdateStep() override;
    bool DataSpan(double& oldest, double& newest) const override;
    QString CursorLabel(double x) const override;

private:
    void InitXAxisTicker(int pattern, int range, int major, const QString& timeFormat, const QString& dateFormat);
    void UpdateXAxisRange();

    const GraphBuff* m_Curves;
    quint16 m_Buffer = 0;
    qint8 m_XPattern = 0;
};

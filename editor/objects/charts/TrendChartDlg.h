#pragma once
#include "charts/TrendChart.h"
#include "common/PropertyDialog.h"

class ChartAxisPage;
class ChartCurvePages;
class ChartLookPage;
class ChartSamplingPage;

namespace Ui {
class TrendChartDlg;
}

// Property dialog of the real-time trend chart (PropertyDialog): the
// sampling, the curves, the value axis and the look are the chart pages it
// shares with the other charts; the time axis and the cursor registers are
// its own. OK checks in this order: the triggers, the records the curves
// keep together, the X range, the Y range, the unit, the curve registers,
// the display bit and the cursor registers; then it asks whether settings
// that draw no curve are meant.
class TrendChartDlg : public PropertyDialog<TrendChart>
{
    Q_OBJECT
public:
    TrendChartDlg(const TrendChart* object, QWidget* parent = nullptr);
    ~TrendChartDlg() override;

public Q_SLOTS:
    void SlotXAxisPatternChanged(int pattern);
    void ckbEnShowScaleXStateChanged(int state);
    void ckbEnShowScaleLabXStateChanged(int state);
    void SlotXAxisRangeVariableStateChanged(int state);
    void SlotBtnXAxisRangeAddrClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    bool Confirm() override;

private:
    void LoadXAxis();
    bool CheckXRange(QString* failure);
    bool CheckCursorWriteAddr(QString* failure);

    Ui::TrendChartDlg* ui;
    ChartSamplingPage* m_Sampling;
    ChartCurvePages* m_Curves;
    ChartAxisPage* m_Y;
    ChartLookPage* m_Look;
};

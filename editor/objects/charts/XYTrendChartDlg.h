#pragma once
#include "charts/XYTrendChart.h"
#include "common/PropertyDialog.h"

class ChartAxisPage;
class ChartCurvePages;
class ChartLookPage;
class ChartSamplingPage;

namespace Ui {
class XYTrendChartDlg;
}

// Property dialog of the XY trend chart (PropertyDialog), made of the chart
// pages: the sampling, the curves with their X and Y registers, the two
// value axes and the look. OK checks in this order: the triggers, the
// curve registers, the fixed X range, the X range registers, the fixed Y
// range, the Y range registers, the unit, the display bit and the records
// the curves keep together.
class XYTrendChartDlg : public PropertyDialog<XYTrendChart>
{
    Q_OBJECT
public:
    XYTrendChartDlg(const XYTrendChart* object, QWidget* parent = nullptr);
    ~XYTrendChartDlg() override;

protected:
    bool Check(QString* failure) override;
    // The pages write everything.
    void WriteOwn() override {}

private:
    Ui::XYTrendChartDlg* ui;
    ChartSamplingPage* m_Sampling;
    ChartCurvePages* m_Curves;
    ChartAxisPage* m_X;
    ChartAxisPage* m_Y;
};

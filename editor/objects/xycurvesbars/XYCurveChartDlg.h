#pragma once
#include "common/PropertyDialog.h"
#include "xycurvesbars/XYCurveChart.h"

class ChartAxisPage;
class XYCurvePages;

namespace Ui {
class XYCurveChartDlg;
}

// Property dialog of the XY curve chart (PropertyDialog): the refresh,
// periodic or on the control word's request, the curves with their points
// (XYCurvePages), the two value axes and the look of the chart pages. OK
// checks in this order: the control word, the curves' points, the fixed X
// range, the X range registers, the fixed Y range, the Y range registers,
// the unit and the display bit.
class XYCurveChartDlg : public PropertyDialog<XYCurveChart>
{
    Q_OBJECT
public:
    XYCurveChartDlg(const XYCurveChart* object, QWidget* parent = nullptr);
    ~XYCurveChartDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(XYCurveChartData& data) const override;

private:
    // The period while the chart refreshes by itself, the control word
    // while it waits for requests.
    void ShowRefreshRows();

    Ui::XYCurveChartDlg* ui;
    XYCurvePages* m_Curves;
    ChartAxisPage* m_X;
    ChartAxisPage* m_Y;
};

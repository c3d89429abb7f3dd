#pragma once
#include "charts/HistoryChart.h"
#include "common/PropertyDialog.h"

#include <QList>

class ChartAxisPage;
class ChartLookPage;
class QComboBox;
class QPushButton;

namespace Ui {
class HistoryChartDlg;
}

// Property dialog of the history chart (PropertyDialog): the value axis
// and the look are the chart pages it shares with the other charts; the
// group and the curves' items, the query mode with its time registers, the
// curve display register and the time axis are its own. It opens only
// while the chart's group exists (the chart's data binding). OK checks in
// this order: the curve display register, the display-mode register and
// the time registers, the X range register, the Y range registers, the
// unit, the time span, the fixed Y range, the display bit, the curves'
// items and the cursor registers.
class HistoryChartDlg : public PropertyDialog<HistoryChart>
{
    Q_OBJECT
public:
    HistoryChartDlg(const HistoryChart* object, QWidget* parent = nullptr);
    ~HistoryChartDlg() override;

public Q_SLOTS:
    void cbHisDataSampleIndexChanged(int index);
    void spinNumCurvesValueChanged(int count);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    struct CurveRow
    {
        QWidget* label;
        QComboBox* source;
        QComboBox* lineType;
        QPushButton* colour;
    };
    void LoadOwn();
    void ConnectOwn();
    bool CheckTimeAddresses(QString* failure);
    bool CheckTimeSpan(QString* failure) const;
    bool CheckYValues(QString* failure);
    bool StoreCurves(QString* failure);
    bool CheckCursorWriteAddr(QString* failure);

    Ui::HistoryChartDlg* ui;
    ChartAxisPage* m_Y;
    ChartLookPage* m_Look;
    QList<CurveRow> m_Rows;
};

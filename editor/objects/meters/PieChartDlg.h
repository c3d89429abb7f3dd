#pragma once
#include "common/PropertyDialog.h"
#include "meters/PieChart.h"

#include <QList>

class QLabel;
class QPushButton;

namespace Ui {
class PieChartDlg;
}

// The property dialog of the pie chart (PropertyDialog): the slice count,
// data type, first value address, one colour per slice in use and the
// flashing rows; the display condition. OK checks the address for the
// whole run of registers the slices take.
class PieChartDlg : public PropertyDialog<PieChart>
{
    Q_OBJECT
public:
    PieChartDlg(const PieChart* object, QWidget* parent = nullptr);
    ~PieChartDlg() override;

public Q_SLOTS:
    void btnControlAddrClicked();
    void cbTotalDigitalcurrentIndexChanged(int index);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(PieChartData& data) const override;

private:
    // Marks slices 1 .. total + 1 in use and shows their rows alone.
    void ShowSlicesInUse();

    Ui::PieChartDlg* ui;
    QList<QLabel*> m_SliceLabels;
    QList<QPushButton*> m_SliceButtons;
};

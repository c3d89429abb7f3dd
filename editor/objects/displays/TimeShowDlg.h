#pragma once
#include "displays/ClockDialog.h"
#include "displays/TimeShow.h"

namespace Ui {
class TimeShowDlg;
}

// The property dialog of the time display (ClockDialog): its formats are
// the four times with and without seconds.
class TimeShowDlg : public ClockDialog<TimeShow>
{
    Q_OBJECT
public:
    TimeShowDlg(const TimeShow* object, QWidget* parent = nullptr);
    ~TimeShowDlg() override;

protected:
    QString LcdText() const override;

private:
    Ui::TimeShowDlg* ui;
};

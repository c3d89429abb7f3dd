#pragma once
#include "displays/ClockDialog.h"
#include "displays/DateShow.h"

namespace Ui {
class DateShowDlg;
}

// The property dialog of the date display (ClockDialog): its formats are
// the three orders of year, month and day, with the separator chosen
// apart. A separator not on the list stays until another is picked.
class DateShowDlg : public ClockDialog<DateShow>
{
    Q_OBJECT
public:
    DateShowDlg(const DateShow* object, QWidget* parent = nullptr);
    ~DateShowDlg() override;

public Q_SLOTS:
    void cbSplitCharTextChanged(const QString& separator);

protected:
    // The format as stored, blanks included: the digits show no separator.
    QString LcdText() const override;

private:
    Ui::DateShowDlg* ui;
};

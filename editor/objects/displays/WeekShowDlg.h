#pragma once
#include "common/PropertyDialog.h"
#include "displays/WeekShow.h"

namespace Ui {
class WeekShowDlg;
}

// The property dialog of the weekday display (PropertyDialog): it edits one
// day at a time (the state chosen), with the shared face, flashing,
// language, text-library and text-style rows bound to that day. Leaving a
// day checks its flashing bit first; OK checks the bit of the day shown.
class WeekShowDlg : public PropertyDialog<WeekShow>
{
    Q_OBJECT
public:
    WeekShowDlg(const WeekShow* object, QWidget* parent = nullptr);
    ~WeekShowDlg() override;

public Q_SLOTS:
    void cbCurStateIndexChanged(int index);
    void slotCkbAllStateSetTspChanged(int state);
    void ckbStateTextPropAllSameStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override {}

private:
    // The rows edit the day shown.
    void BindRows();
    // The rows show day `day`, running none of their slots.
    void ShowDay(int day);
    void ApplyRules();

    Ui::WeekShowDlg* ui;
};

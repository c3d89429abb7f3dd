#pragma once
#include "common/PropertyDialog.h"
#include "datatables/AlarmRangeWidgets.h"
#include "datatables/HistoryAlarmTable.h"

namespace Ui {
class HistoryAlarmTableDlg;
}

class QButtonGroup;

// The property dialog of the history alarm table (PropertyDialog):
// colours, the column titles, their font and the rows' font per language,
// the raise-time and clear-time columns with their formats, fixed widths,
// the row count, the colours of cleared and acknowledged rows; the display
// condition. The control register, the row order, the row numbers, the
// repeat count, the total time and the alarm range stay as stored. OK
// checks the display bit and leaves the table drawn in the editor's
// language.
class HistoryAlarmTableDlg : public PropertyDialog<HistoryAlarmTable>
{
    Q_OBJECT
public:
    HistoryAlarmTableDlg(const HistoryAlarmTable* object, QWidget* parent = nullptr);
    ~HistoryAlarmTableDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    AlarmRangeWidgets::Widgets Range() const;
    void ShowColumnWidgets();
    void ConnectOwn();

    Ui::HistoryAlarmTableDlg* ui;
    QButtonGroup* m_TimeOrder;
};

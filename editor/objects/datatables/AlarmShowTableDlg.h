#pragma once
#include "common/PropertyDialog.h"
#include "datatables/AlarmRangeWidgets.h"
#include "datatables/AlarmShowTable.h"

namespace Ui {
class AlarmShowTableDlg;
}

class ColumnTitleRows;
class QButtonGroup;

// The property dialog of the current alarm table (PropertyDialog):
// colours, the column titles, their font and the rows' font per language,
// the time/date column, fixed widths, the row count and the time/date
// format; the display condition. The row order and the alarm range stay
// as stored. OK checks the display bit and leaves the table drawn in the
// editor's language.
class AlarmShowTableDlg : public PropertyDialog<AlarmShowTable>
{
    Q_OBJECT
public:
    AlarmShowTableDlg(const AlarmShowTable* object, QWidget* parent = nullptr);
    ~AlarmShowTableDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    AlarmRangeWidgets::Widgets Range() const;
    void ShowColumnWidgets();
    void ConnectOwn();

    Ui::AlarmShowTableDlg* ui;
    QButtonGroup* m_TimeOrder;
};

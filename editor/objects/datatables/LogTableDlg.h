#pragma once
#include "common/PropertyDialog.h"
#include "datatables/LogTable.h"

namespace Ui {
class LogTableDlg;
}

class ColumnTitleRows;

// The property dialog of the operation-log table (PropertyDialog):
// colours, the column titles and their fonts per language, fixed widths,
// the entries' colour and the row count; the display condition. OK checks
// the display bit and leaves the table drawn in the panel's default
// language.
class LogTableDlg : public PropertyDialog<LogTable>
{
    Q_OBJECT
public:
    LogTableDlg(const LogTable* object, QWidget* parent = nullptr);
    ~LogTableDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    void ConnectOwn();
    void ShowWidths(bool shown);

    Ui::LogTableDlg* ui;
    ColumnTitleRows* m_Titles;
};
